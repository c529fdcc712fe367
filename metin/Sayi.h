// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers, shares, durations, hours and dates of the recap, written in the
// chosen language's locale.
#pragma once

#include <cstdint>
#include <string>

#include "core/Takvim.h"

namespace orlivo {

namespace sayi {
// The formatting locale: the chosen language, with "pt" as Brazilian Portuguese.
std::string yerel();
std::string tam(int64_t);                  // integer with grouping: "12,345"
std::string yalin(int64_t);                // the locale's digits without grouping, for %d placeholders
std::string yuzde(double pay);             // share as a whole percentage: 0.456 -> "46%"
std::string degisim(double oran);          // signed whole percentage: 0.18 -> "+18%", -0.05 -> "-5%"
std::string sure(double saniye);           // "a minute", "5 min", "2 h"
std::string saat(int saat);                // hour of day, 12- or 24-hour as the locale prefers
std::string tarih(double an, bool yilli);  // day and full month name, with the year or not
std::string ay(int ay);                    // short month name on its own, 1 = January: "Jan"
}  // namespace sayi

}  // namespace orlivo
