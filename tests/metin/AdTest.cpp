// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "metin/Ad.h"
#include "metin/Dil.h"

using namespace orlivo;

namespace {

// Checks how person and group names become display text, and how hiding them leaves initials or a
// general word. Each case goes through ad::kisi or ad::grup with a small in-memory Veri and an id,
// once with names shown and, for some, once hidden. The ids are positions in the list handed to
// this helper, so a table row's index is also the id to ask for. The expected words are Turkish,
// so tests that spell them out choose that language first.
Veri kisilerle(const std::vector<std::string>& adlar) {
    std::vector<Kisi> kisiler;
    // The size is read before the push, so the first person gets id 0 and ids stay equal to
    // positions.
    for (const auto& ad : adlar) kisiler.push_back({static_cast<int64_t>(kisiler.size()), "k" + ad, ad, true});
    return Veri(kisiler, {}, {});
}

}  // namespace

TEST(Ad, PeopleAreCleanedAndPlaceholdersBecomeSomeone) {
    dil::ayarla("tr");  // initials upper-case without the Turkish dotted İ
    struct Durum {
        std::string ad, gorunen, gizli;
    };
    // A name without a usable letter, such as a phone number or joiners alone, reads "Biri" in
    // both forms. Initials come from the first two words that start with a letter: three words
    // give "A.Y.", and the leading heart in the last row is passed over.
    const Durum durumlar[] = {
        {"~ Deniz", "Deniz", "D."},
        {"  Ayşe Yılmaz Kaya\n", "Ayşe Yılmaz Kaya", "A.Y."},
        {"\u200e~\u200eMert\u200f", "Mert", "M."},
        {"+90 555 111 22 33", "Biri", "Biri"},
        {"~+90 555 111 22 33", "Biri", "Biri"},
        {"Tanınmayan kişi 1234", "Biri", "Biri"},
        {"", "Biri", "Biri"},
        {"\u200d\u200d", "Biri", "Biri"},
        {"ılgın işık", "ılgın işık", "I.I."},
        {"e\u0301lodie  x", "e\u0301lodie  x", "E\u0301.X."},
        {"Anne 👨\u200d👩\u200d👧", "Anne 👨👩👧", "A."},
        {"Elif 💕", "Elif 💕", "E."},
        {"💕 Elif", "💕 Elif", "E."},
    };
    std::vector<std::string> adlar;
    for (const auto& d : durumlar) adlar.push_back(d.ad);
    const Veri veri = kisilerle(adlar);
    for (size_t i = 0; i < std::size(durumlar); ++i) {
        // Names the failing row, since both checks share the same two lines for every case.
        SCOPED_TRACE(durumlar[i].ad);
        EXPECT_EQ(ad::kisi(veri, static_cast<int64_t>(i), false), durumlar[i].gorunen);
        EXPECT_EQ(ad::kisi(veri, static_cast<int64_t>(i), true), durumlar[i].gizli);
    }
    // The ids just outside the list, -1 and 13 for 13 people, must read as someone unknown.
    EXPECT_EQ(ad::kisi(veri, -1, false), "Biri");
    EXPECT_EQ(ad::kisi(veri, static_cast<int64_t>(adlar.size()), false), "Biri");
}

TEST(Ad, GroupsShowTheirNameOnlyWhenNamedAndNotHidden) {
    dil::ayarla("tr");
    // Group 1 carries a placeholder as its name and group 2 an empty one; both must read like a
    // group that has no name.
    const Veri veri({},
                    {{0, true, "Aile 🏡", std::nullopt, false, {}},
                     {1, true, "Adsız grup", std::nullopt, false, {}},
                     {2, true, "", std::nullopt, false, {}}},
                    {});
    EXPECT_EQ(ad::grup(veri, 0, false), "Aile 🏡");
    EXPECT_EQ(ad::grup(veri, 0, true), "Bir grup");
    EXPECT_EQ(ad::grup(veri, 1, false), "Bir grup");
    EXPECT_EQ(ad::grup(veri, 2, false), "Bir grup");
    // Neither 3 nor -1 is the id of a group here, and both fall back to the general word.
    EXPECT_EQ(ad::grup(veri, 3, false), "Bir grup");
    EXPECT_EQ(ad::grup(veri, -1, false), "Bir grup");
}

TEST(Ad, CleaningDropsOnlyFormatCharacters) {
    EXPECT_EQ(ad::temizle("\u202aAli\u202c \u2066Veli\u2069\ufeff"), "Ali Veli");
    EXPECT_EQ(ad::temizle("a\u00adb"), "ab");              // soft hyphen is Cf too
    EXPECT_EQ(ad::temizle("Zoë ❤\ufe0f"), "Zoë ❤\ufe0f");  // variation selectors are not Cf
    // The language is not chosen in this test, so the expected word is looked up instead of
    // spelled out.
    EXPECT_EQ(ad::basHarfler("   "), dil::t(MetinAnahtari::biri));
    EXPECT_EQ(ad::basHarfler("Ayşe"), "A.");
}
