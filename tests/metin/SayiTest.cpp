// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "metin/Dil.h"
#include "metin/Sayi.h"

using namespace orlivo;

namespace {

// Before main, so the recap calendar is built in a known zone.
const bool bolge = (setenv("TZ", "Europe/Istanbul", 1), true);

// That is 09:00 UTC, with Istanbul three hours ahead. Noon leaves room on both sides, so a zone a
// few hours off would still give March 1.
constexpr double birMart2025Ogle = 1740819600;  // 2025-03-01 12:00 in Istanbul

// One row per language: `dil` goes to dil::ayarla and the other fields are the exact strings
// expected for the fixed inputs of the loop that reads them.
struct Bicimler {
    std::string dil, tam, yalin, yuzde, saat, tarih, tarihYilsiz, dakika, saatSure;
};

}  // namespace

TEST(Sayi, FormatsInTheChosenLanguage) {
    ASSERT_TRUE(bolge);
    const Bicimler durumlar[] = {
        {"en", "1,234,567", "1032", "46%", "2:00\u202fPM", "March 1, 2025", "March 1", "2 min", "2 h"},
        {"tr", "1.234.567", "1032", "%46", "14:00", "1 Mart 2025", "1 Mart", "2 dk", "2 saat"},
        {"de", "1.234.567", "1032", "46\u00a0%", "14:00", "1. März 2025", "1. März", "2 Min.", "2 Std."},
        {"ja", "1,234,567", "1032", "46%", "14:00", "2025年3月1日", "3月1日", "2分", "2時間"},
        {"pt", "1.234.567", "1032", "46%", "14:00", "1 de março de 2025", "1 de março", "2 min", "2 h"},
        {"ar", "١٬٢٣٤٬٥٦٧", "١٠٣٢", "٤٦٪؜", "٢:٠٠ م", "١ مارس ٢٠٢٥", "١ مارس", "٢ د", "٢ س"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dil);
        dil::ayarla(d.dil);
        EXPECT_EQ(sayi::tam(1234567), d.tam);
        // Unlike tam, yalin puts in no grouping: 1032 stays "1032", not "1,032".
        EXPECT_EQ(sayi::yalin(1032), d.yalin);
        EXPECT_EQ(sayi::yuzde(0.456), d.yuzde);
        EXPECT_EQ(sayi::saat(14), d.saat);
        EXPECT_EQ(sayi::tarih(birMart2025Ogle, true), d.tarih);
        EXPECT_EQ(sayi::tarih(birMart2025Ogle, false), d.tarihYilsiz);
        EXPECT_EQ(sayi::sure(90), d.dakika);
        EXPECT_EQ(sayi::sure(5400), d.saatSure);
    }
}

// The unit is chosen from the unrounded seconds: 3599 is still below an hour, so 59.98 minutes
// becomes "60 min", not "1 h". Halves round up: 90 s is 1.5 minutes and gives 2, while 89.9 gives
// 1. Hours are the largest unit, so two days read "48 h".
TEST(Sayi, DurationsRoundToMinutesThenHours) {
    // The sayi calls take no language, so the one set here is shared state and each test must set
    // its own first.
    dil::ayarla("en");
    const std::pair<double, const char*> durumlar[] = {
        {-5, "a minute"}, {0, "a minute"}, {59.9, "a minute"}, {60, "1 min"}, {89.9, "1 min"},  {90, "2 min"},
        {3599, "60 min"}, {3600, "1 h"},   {5399, "1 h"},      {5400, "2 h"}, {172800, "48 h"},
    };
    for (const auto& [saniye, beklenen] : durumlar) EXPECT_EQ(sayi::sure(saniye), beklenen) << saniye;
    EXPECT_EQ(sayi::sure(std::nan("")), "a minute");
}

TEST(Sayi, PortugueseFormatsAsBrazil) {
    dil::ayarla("pt-PT");
    EXPECT_EQ(sayi::yerel(), "pt-BR");
    dil::ayarla("en");
    EXPECT_EQ(sayi::yerel(), "en");
    EXPECT_EQ(sayi::saat(0), "12:00\u202fAM");
    EXPECT_EQ(sayi::saat(99), "11:00\u202fPM");  // out of range is held to the day
    EXPECT_EQ(sayi::yuzde(1), "100%");
    EXPECT_EQ(sayi::yuzde(0), "0%");
}
