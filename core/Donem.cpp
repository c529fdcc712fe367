// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Donem.h"

namespace orlivo::donem {

namespace {
// Keeps the texts and length of each period in one table, which the forward lookups index by enum
// value and the reverse ones scan for an exact match.
struct Satir {
    Donem donem;
    const char* baslik;
    const char* vakaAdi;
    double geri;  // seconds back from now; 0 for no lower bound
};
// Rows must stand in the order of the Donem enum, since satir uses the enum value as the index.
constexpr Satir tablo[] = {
    {Donem::tum, "Tüm zamanlar", "tum", 0},
    {Donem::yil, "Son 1 yıl", "yil", 365 * 86400.0},
    {Donem::ay, "Son 30 gün", "ay", 30 * 86400.0},
};

const Satir& satir(Donem d) { return tablo[static_cast<int>(d)]; }
}  // namespace

const char* baslik(Donem d) { return satir(d).baslik; }
const char* vakaAdi(Donem d) { return satir(d).vakaAdi; }

std::optional<Donem> basliktan(std::string_view b) {
    for (const Satir& s : tablo)
        if (b == s.baslik) return s.donem;
    return std::nullopt;
}

std::optional<Donem> vakaAdindan(std::string_view ad) {
    for (const Satir& s : tablo)
        if (ad == s.vakaAdi) return s.donem;
    return std::nullopt;
}

std::optional<double> baslangic(Donem d, double simdi) {
    if (satir(d).geri == 0) return std::nullopt;
    // For ay this is simdi minus 2,592,000 seconds.
    return simdi - satir(d).geri;
}

}  // namespace orlivo::donem
