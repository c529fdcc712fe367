// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Japanese and Chinese words held together for the line breaker.
#include <gtest/gtest.h>

#include "metin/Kirma.h"

using namespace orlivo;

namespace {

const std::string wj = "\u2060";

std::string birlesiksiz(std::string s) {
    for (size_t i; (i = s.find(wj)) != std::string::npos;) s.erase(i, wj.size());
    return s;
}

}  // namespace

TEST(Kirma, JapaneseWordsHoldTogetherAndNothingElseChanges) {
    EXPECT_EQ(kirma::kelimeleriTut("メッセージ", "ja"), "メ" + wj + "ッ" + wj + "セ" + wj + "ー" + wj + "ジ");
    const std::string cumle = "OrlivoはWhatsAppのチャットから一年のまとめと統計を作ります。";
    const std::string tutulan = kirma::kelimeleriTut(cumle, "ja");
    EXPECT_EQ(birlesiksiz(tutulan), cumle);
    EXPECT_NE(tutulan.find("チ" + wj + "ャ" + wj + "ッ" + wj + "ト"), std::string::npos);
    EXPECT_NE(tutulan.find("Orlivoは"), std::string::npos);  // no joiner in or after a Latin word
    EXPECT_EQ(tutulan.find(wj + "。"), std::string::npos);   // punctuation keeps its own break rules
}

TEST(Kirma, ChineseWordsHoldTogetherOtherLanguagesAreLeftAlone) {
    for (const char* dil : {"zh-Hans", "zh-Hant"}) {
        const std::string metin = "年度回顾和统计";
        const std::string tutulan = kirma::kelimeleriTut(metin, dil);
        EXPECT_EQ(birlesiksiz(tutulan), metin) << dil;
        EXPECT_NE(tutulan, metin) << dil;
    }
    for (const char* dil : {"en", "tr", "ko", "ar"})
        EXPECT_EQ(kirma::kelimeleriTut("メッセージ 年度 Mesaj", dil), "メッセージ 年度 Mesaj") << dil;
}
