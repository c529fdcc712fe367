// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/Kisilik.h"

using namespace orlivo;

// Checks the two pure parts of Kisilik: the raw names, which must survive a round trip and match
// exactly, and the rule that picks one personality from a person's message figures. The second
// test walks that rule along its limits, a row on each side where the limit matters.
TEST(Kisilik, HamDeger) {
    for (Kisilik k : kisilik::allCases) EXPECT_EQ(kisilik::hamDegerden(kisilik::hamDeger(k)), k);
    EXPECT_STREQ(kisilik::hamDeger(Kisilik::hizliCevapci), "hizliCevapci");
    // Matching is exact: a capital first letter, a shortened name or a trailing space gives no
    // value, and so does an empty text.
    for (const char* yanlis : {"", "GeceKusu", "gece", "sohbetUstasi "})
        EXPECT_FALSE(kisilik::hamDegerden(yanlis)) << yanlis;
}

TEST(Kisilik, Sec) {
    using G = kisilik::Girdi;
    struct Durum {
        const char* ne;
        G girdi;
        Kisilik beklenen;
    };
    // The rows fit a score of value over threshold. Night 0.3 / 0.2 and group 0.9 / 0.6 are both
    // 1.5, so the earlier trait wins; night 0.38 / 0.2 is 1.9 and loses to instant replies at 2.0.
    // Fields a row leaves out keep their defaults.
    const Durum durumlar[] = {
        {"too few sent", {.gonderilen = 19, .gece = 1, .medya = 1}, Kisilik::sohbetUstasi},
        {"nothing pronounced",
         {.gonderilen = 500, .gece = 0.1, .baslatma = 0.5, .grup = 0.3, .medya = 0.1, .birebir = 40, .birebirPayim = 0},
         Kisilik::sohbetUstasi},
        {"night at 20 %", {.gonderilen = 20, .gece = 0.2}, Kisilik::geceKusu},
        {"tie goes to the earlier trait", {.gonderilen = 20, .gece = 0.3, .grup = 0.9}, Kisilik::geceKusu},
        {"starter at 60 %", {.gonderilen = 20, .baslatma = 0.6, .grup = 0.5}, Kisilik::baslatici},
        {"group at 60 %", {.gonderilen = 20, .grup = 0.6}, Kisilik::grupRuhu},
        {"two-minute median", {.gonderilen = 20, .hizliOrnek = 20, .hizliOrtanca = 120}, Kisilik::hizliCevapci},
        {"just over two minutes", {.gonderilen = 20, .hizliOrnek = 20, .hizliOrtanca = 121}, Kisilik::sohbetUstasi},
        {"19 quick samples", {.gonderilen = 20, .hizliOrnek = 19, .hizliOrtanca = 1}, Kisilik::sohbetUstasi},
        {"instant replies cap at 2.0",
         {.gonderilen = 20, .gece = 0.38, .hizliOrnek = 20, .hizliOrtanca = 0},
         Kisilik::hizliCevapci},
        {"media at 15 %", {.gonderilen = 20, .medya = 0.15}, Kisilik::medyaGurusu},
        {"listener at 30 %", {.gonderilen = 20, .birebir = 50, .birebirPayim = 0.3}, Kisilik::dinleyici},
        {"silent listener beats everything",
         {.gonderilen = 20, .gece = 0.9, .grup = 1, .medya = 0.9, .birebir = 60, .birebirPayim = 0},
         Kisilik::dinleyici},
        {"listener needs 50 one-to-one", {.gonderilen = 20, .birebir = 49, .birebirPayim = 0}, Kisilik::sohbetUstasi},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(kisilik::sec(d.girdi), d.beklenen) << d.ne;
}
