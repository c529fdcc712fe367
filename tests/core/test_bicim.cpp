// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/Bicim.h"

namespace bicim = orlivo::bicim;

// Digits are grouped in threes with dots, and a fraction is cut rather than rounded: 12.99 gives
// "12".
TEST(Bicim, Sayi) {
    const std::pair<double, const char*> durumlar[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {12.99, "12"}, {1e15, "1.000.000.000.000.000"},
    };
    for (const auto& [x, beklenen] : durumlar) EXPECT_EQ(bicim::sayi(x), beklenen) << x;
}

// The unit is picked from the raw seconds before rounding, so 3599 stays in minutes and reads "60
// dk", while 3600 is "1 saat". Halves go up: 90 s is 1.5 minutes and gives "2 dk". Nothing falls
// below "1 dk", not even 0, and hours get no thousands dot.
TEST(Bicim, SureYuvarlar) {
    const std::pair<double, const char*> durumlar[] = {
        {0, "1 dk"},      {30, "1 dk"},     {59.9, "1 dk"},       {60, "1 dk"},
        {89, "1 dk"},     {90, "2 dk"},     {3599, "60 dk"},      {3600, "1 saat"},
        {5399, "1 saat"}, {5400, "2 saat"}, {360000, "100 saat"}, {3600000, "1000 saat"},
    };
    for (const auto& [x, beklenen] : durumlar) EXPECT_EQ(bicim::sure(x), beklenen) << x;
}

// Unlike durations, ages are cut down to whole units: 29.9 days is 29. Months count 30 days and
// years 365, so day 364 still reads "12 ay önce" (364 / 30 = 12.13). A moment in the future, with
// a negative age, counts as today.
TEST(Bicim, OnceKeser) {
    constexpr double gun = 86400;
    const std::pair<double, const char*> durumlar[] = {
        {0, "bugün"},
        {86399, "bugün"},
        {-5 * gun, "bugün"},
        {gun, "1 gün önce"},
        {29.9 * gun, "29 gün önce"},
        {30 * gun, "1 ay önce"},
        {59 * gun, "1 ay önce"},
        {60 * gun, "2 ay önce"},
        {364 * gun, "12 ay önce"},
        {365 * gun, "1 yıl önce"},
        {729 * gun, "1 yıl önce"},
        {730 * gun, "2 yıl önce"},
    };
    for (const auto& [x, beklenen] : durumlar) EXPECT_EQ(bicim::once(x), beklenen) << x / gun;
}

TEST(Bicim, IpliklerArasindaPaylasilir) {
    std::vector<std::thread> iplikler;
    // Sized before the threads start, so each one writes its own element and the vector never
    // reallocates under them.
    std::vector<std::string> sonuclar(8);
    for (size_t i = 0; i < sonuclar.size(); ++i)
        iplikler.emplace_back([&, i] { sonuclar[i] = bicim::sayi(1234567 + static_cast<double>(i)); });
    // Every thread must be joined before its result is read.
    for (auto& t : iplikler) t.join();
    for (size_t i = 0; i < sonuclar.size(); ++i) EXPECT_EQ(sonuclar[i], "1.234.5" + std::to_string(67 + i));
}

// The suffix follows the last spoken word of the number, not its last digit: 2040 ends in "kırk"
// and takes 'tan, 2000 ends in "bin" and takes 'den. The sign plays no part.
TEST(Bicim, SayidanSonSesliVeSertSessizeUyar) {
    const std::pair<int64_t, const char*> durumlar[] = {
        {2019, "2019'dan"}, {2020, "2020'den"}, {2023, "2023'ten"},
        {2026, "2026'dan"}, {2024, "2024'ten"}, {2030, "2030'dan"},
        {2040, "2040'tan"}, {2060, "2060'tan"}, {2070, "2070'ten"},
        {2080, "2080'den"}, {2000, "2000'den"}, {2100, "2100'den"},
        {1, "1'den"},       {6, "6'dan"},       {9, "9'dan"},
        {10, "10'dan"},     {0, "0'dan"},       {3000000, "3000000'dan"},
        {-5, "-5'ten"},
    };
    for (const auto& [sayi, beklenen] : durumlar) EXPECT_EQ(bicim::sayidan(sayi), beklenen) << sayi;
}

// After a final vowel an s is put in: 6 is "altı", so 6'sı. Otherwise only the vowel varies: 2500
// ends in "yüz", so 'ü.
TEST(Bicim, SayisiSonSesliyleDortluUyumaVeKaynastirmaya) {
    const std::pair<int64_t, const char*> durumlar[] = {
        {0, "0'ı"},
        {1, "1'i"},
        {2, "2'si"},
        {3, "3'ü"},
        {4, "4'ü"},
        {5, "5'i"},
        {6, "6'sı"},
        {7, "7'si"},
        {8, "8'i"},
        {9, "9'u"},
        {10, "10'u"},
        {20, "20'si"},
        {30, "30'u"},
        {40, "40'ı"},
        {50, "50'si"},
        {60, "60'ı"},
        {70, "70'i"},
        {80, "80'i"},
        {90, "90'ı"},
        {100, "100'ü"},
        {1000, "1000'i"},
        {1000000, "1000000'u"},
        {3000000000, "3000000000'ı"},
        {75, "75'i"},
        {76, "76'sı"},
        {77, "77'si"},
        {79, "79'u"},
        {83, "83'ü"},
        {110, "110'u"},
        {2000, "2000'i"},
        {2500, "2500'ü"},
        {2026, "2026'sı"},
        {12040, "12040'ı"},
        {-2, "-2'si"},
    };
    for (const auto& [sayi, beklenen] : durumlar) EXPECT_EQ(bicim::sayisi(sayi), beklenen) << sayi;
}
