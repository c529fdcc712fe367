// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Short Turkish texts for counts, durations and ages.
#pragma once

#include <cstdint>
#include <string>

namespace orlivo::bicim {

std::string sayi(double sayi);    // 1234567 -> "1.234.567", truncated
std::string sure(double saniye);  // "5 dk", "2 saat", rounded
std::string once(double saniye);  // "bugün", "3 gün önce", truncated
// The number without grouping and with the ablative suffix, which follows
// the last spoken word: "2019'dan" (dokuz), "2020'den" (yirmi), "2023'ten" (üç).
std::string sayidan(int64_t sayi);
// The same with the possessive suffix: "77'si" (yedi), "76'sı" (altı),
// "79'u" (dokuz), "100'ü" (yüz), "75'i" (beş).
std::string sayisi(int64_t sayi);
// A percentage, the sign first as Turkish writes it: "%77".
std::string yuzde(int64_t yuzde);

}  // namespace orlivo::bicim
