// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tarayici/TarayiciDegerleri.h"

namespace {

// N is taken from the array, so the 7 days and 24 hours share one bounds check.
template <size_t N>
double oge(const std::array<int64_t, N>& dizi, int i) {
    return i >= 0 && static_cast<size_t>(i) < N ? static_cast<double>(dizi[static_cast<size_t>(i)]) : 0;
}

}  // namespace

// The day is checked here and the hour in oge, so hucre(7, 0) and hucre(0, 24) both return 0.
double IsiHaritasiDegeri::hucre(int gun, int saat) const {
    return gun >= 0 && gun < 7 ? oge(harita_[static_cast<size_t>(gun)], saat) : 0;
}

double IsiHaritasiDegeri::gunToplami(int gun) const { return oge(ozet_.gunToplamlari, gun); }

double IsiHaritasiDegeri::saatToplami(int saat) const { return oge(ozet_.saatToplamlari, saat); }
