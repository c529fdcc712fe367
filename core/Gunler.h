// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Weekday names, Monday first, as the rows of a heat map.
#pragma once

#include <array>

namespace orlivo::gunler {

inline constexpr std::array<const char*, 7> kisa = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};
inline constexpr std::array<const char*, 7> uzun = {"Pazartesi", "Salı",      "Çarşamba", "Perşembe",
                                                    "Cuma",      "Cumartesi", "Pazar"};

}  // namespace orlivo::gunler
