// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures of the time page, derived from one weekday-by-hour heat map.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Analiz.h"
#include "core/Gunler.h"

namespace orlivo {

struct ZamanOzeti {
    int64_t enBuyuk = 1;  // largest cell, at least 1: the scale of the cell opacities
    int64_t genelToplam = 0;
    std::array<int64_t, 7> gunToplamlari{};
    std::array<int64_t, 24> saatToplamlari{};
    std::string enYogunSaat;  // "09:00", or "—" without messages
    std::string enYogunGun;   // "Pazartesi", or "—"
    std::string gece;         // share of 00:00-05:59 as "%12", or "—"
};

ZamanOzeti zamanOzeti(const Analiz::IsiHaritasi& harita);

// "%02d:00"
std::string saatMetni(int saat);
// A share as a whole percentage, halves away from zero: 0.125 -> "%13".
std::string yuzdeMetni(double pay);

}  // namespace orlivo
