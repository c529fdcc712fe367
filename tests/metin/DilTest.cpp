// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "metin/Diller.h"
#include "core/Platform.h"

using namespace orlivo;

namespace {

// The placeholders (%@, %d) of a text, in order.
std::vector<std::string> yerTutucular(const std::string& metin) {
    std::vector<std::string> hepsi;
    // Comparing i + 1 with the size keeps the look-ahead in bounds and also holds for an empty
    // text, where size() - 1 would wrap around. The i++ inside substr steps over the letter just
    // taken. "Most media from %@ (%@)" would give two entries.
    for (size_t i = 0; i + 1 < metin.size(); ++i)
        if (metin[i] == '%' && (metin[i + 1] == '@' || metin[i + 1] == 'd')) hepsi.push_back(metin.substr(i++, 2));
    return hepsi;
}

}  // namespace

TEST(Dil, EveryTableHasEveryKeyWithTheEnglishPlaceholders) {
    // Equal sizes here, and at() throwing for a missing code below, together mean that no table is
    // missing.
    ASSERT_EQ(dil::tablo().size(), std::size(dil::kodlar));
    for (const char* kod : dil::kodlar) {
        SCOPED_TRACE(kod);
        const dil::Tablo& tablo = *dil::tablo().at(kod);
        // With every key found in the loop below, an equal size also rules out surplus keys.
        EXPECT_EQ(tablo.size(), std::size(metinAnahtari::allCases));
        for (MetinAnahtari anahtar : metinAnahtari::allCases) {
            SCOPED_TRACE(metinAnahtari::hamDeger(anahtar));
            const auto it = tablo.find(anahtar);
            // This must be an ASSERT, because the iterator is dereferenced next and end() must not
            // be.
            ASSERT_NE(it, tablo.end());
            const std::string& ingilizce = dil::en().at(anahtar);
            EXPECT_FALSE(it->second.empty());
            // The order is compared as well as the number. Arguments are filled in by position, so
            // a translation that swapped %@ and %d would put a count where a name belongs.
            EXPECT_EQ(yerTutucular(it->second), yerTutucular(ingilizce));
            // The program's name must survive translation wherever the English text has it.
            if (ingilizce.find("Orlivo") != std::string::npos) {
                EXPECT_NE(it->second.find("Orlivo"), std::string::npos);
            }
        }
    }
}

// Every key has a name of its own that reads back to it, exactly as written.
TEST(Dil, KeysHaveDistinctNamesThatReadBack) {
    std::set<std::string> adlar;
    for (MetinAnahtari anahtar : metinAnahtari::allCases) {
        const std::string ad = metinAnahtari::hamDeger(anahtar);
        EXPECT_FALSE(ad.empty());
        // insert reports false when the name is already in the set, which is how two keys sharing
        // a name are caught.
        EXPECT_TRUE(adlar.insert(ad).second) << "twice: " << ad;
        EXPECT_EQ(metinAnahtari::hamDegerden(ad), anahtar) << ad;
    }
    // Names are matched with their case: girisBaslik is a key, its lower-case spelling is not, and
    // an unknown name gives no value instead of a default key.
    EXPECT_EQ(metinAnahtari::hamDegerden("girisbaslik"), std::nullopt);
    EXPECT_EQ(metinAnahtari::hamDegerden(""), std::nullopt);
    EXPECT_EQ(dil::tr().at(MetinAnahtari::izinAdim3), "3. Buraya dönüp \"Yeniden dene\"ye bas.");
    EXPECT_EQ(dil::en().at(MetinAnahtari::girisBaslik), "Your %@\nin chats");
}

// The tables keep the Mac's texts; a build for Linux shows the other forms.
TEST(Dil, TextsOfThisSystem) {
    dil::ayarla("en");
    // Each pair holds the key that callers ask for and the key whose text replaces it when the
    // build is not for a Mac.
    const std::pair<MetinAnahtari, MetinAnahtari> ciftler[] = {
        {MetinAnahtari::girisGizlilik, MetinAnahtari::girisGizlilikLinux},
        {MetinAnahtari::hataBulunamadi, MetinAnahtari::hataBulunamadiLinux},
        {MetinAnahtari::ayarlariAc, MetinAnahtari::ayarlariAcLinux}};
    for (const auto& [macte, linuxta] : ciftler)
        EXPECT_EQ(dil::t(macte), dil::en().at(platform::mac ? macte : linuxta)) << metinAnahtari::hamDeger(macte);
    // The table is read directly here, so the Mac wording is expected on every system; only dil::t
    // makes the switch.
    EXPECT_EQ(dil::en().at(MetinAnahtari::girisGizlilik), "Nothing leaves this Mac. Message texts are never read.");
    if (!platform::mac) {
        EXPECT_EQ(dil::t(MetinAnahtari::girisGizlilik), "Nothing leaves this computer. Message texts are never read.");
    }
    // A key without a second form comes back unchanged on either system.
    EXPECT_EQ(dil::t(MetinAnahtari::hataOkuma), dil::en().at(MetinAnahtari::hataOkuma));
}

TEST(Dil, ChoosesTheFirstSupportedPreferredLanguage) {
    struct Durum {
        std::vector<std::string> tercihler;
        std::string beklenen;
    };
    // The order of the list decides, and unsupported languages are skipped: sv then zh-TW then de
    // gives zh-Hant. For Chinese a written script beats the region, so zh-Hans-HK stays zh-Hans,
    // while TW, HK and MO alone mean zh-Hant. When nothing matches the answer is en.
    const Durum durumlar[] = {
        {{"de-DE", "en-US"}, "de"},  {{"sv-SE", "fr-FR"}, "fr"},
        {{"sv", "fi", "da"}, "en"},  {{}, "en"},
        {{"zh-TW"}, "zh-Hant"},      {{"zh-SG"}, "zh-Hans"},
        {{"zh"}, "zh-Hans"},         {{"zh-Hant-CN"}, "zh-Hant"},
        {{"zh-HK"}, "zh-Hant"},      {{"zh-MO"}, "zh-Hant"},
        {{"zh-Hans-HK"}, "zh-Hans"}, {{"pt-BR"}, "pt"},
        {{"pt-PT"}, "pt"},           {{"sv", "zh-TW", "de"}, "zh-Hant"},
        {{"de", "zh-TW"}, "de"},     {{"tr-TR"}, "tr"},
        {{"ar-EG"}, "ar"},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(dil::sec(d.tercihler), d.beklenen) << testing::PrintToString(d.tercihler);
    }
    // Every table code chooses itself, so a chosen code can be set again.
    for (const char* kod : dil::kodlar) EXPECT_EQ(dil::sec({kod}), kod);
}

TEST(Dil, ReadsThePreferredLanguagesFromTheEnvironment) {
    // One value covers several rules: the encoding is cut off, underscores become hyphens, and the
    // empty entry and C are dropped. The final 1 makes setenv replace a value inherited from the
    // shell.
    setenv("LANGUAGE", "sv_SE:pt_BR.UTF-8::C", 1);
    // An empty LC_ALL counts as not set, so LC_MESSAGES is read next. As that has a value, LANG's
    // de_DE does not appear in the result.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "tr_TR.UTF-8@euro", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(dil::ortamTercihleri(), (std::vector<std::string>{"sv-SE", "pt-BR", "tr-TR"}));
    // With these two gone only LANG is left to read. C.UTF-8 without its encoding is C, which
    // names no language, so the list is empty.
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_TRUE(dil::ortamTercihleri().empty());
    setenv("LANG", "POSIX", 1);
    // An empty list is a valid input to dil::sec and leads to English.
    EXPECT_EQ(dil::sec(dil::ortamTercihleri()), "en");
}

TEST(Dil, LooksUpAndFillsInTheChosenLanguage) {
    // The code need not be a table's own: the underscore form with a region is resolved to tr
    // before it is stored.
    dil::ayarla("tr_TR");
    EXPECT_EQ(dil::secili(), "tr");
    EXPECT_EQ(dil::t(MetinAnahtari::geri), "Geri");
    // The number arrives already formatted as text; filling in does not group digits.
    EXPECT_EQ(dil::t(MetinAnahtari::birinciMesaj, {"1.234"}), "Birlikte 1.234 mesaj");
    dil::ayarla("zh-Hant-TW");
    EXPECT_EQ(dil::secili(), "zh-Hant");
    // An unknown code switches to English and does not keep the zh-Hant chosen just before.
    dil::ayarla("xx");
    EXPECT_EQ(dil::secili(), "en");
    EXPECT_EQ(dil::t(MetinAnahtari::medyaEnCok, {"Ayşe", "12"}), "Most media from Ayşe (12)");
}

TEST(Dil, FillingDoesNotReadPlaceholdersInsideArguments) {
    // The text is filled in one pass, so the %@ brought in by the first argument stays as it is
    // and "y" goes to the second placeholder.
    EXPECT_EQ(dil::doldur("%@ – %@", {"%@x", "y"}), "%@x – y");
    EXPECT_EQ(dil::doldur("code %d.", {"14"}), "code 14.");
    // Too few arguments leave the remaining placeholder in the text. Too many are ignored, as in
    // the next case, where the lone % at the end is not a placeholder either.
    EXPECT_EQ(dil::doldur("%@ and %@", {"one"}), "one and %@");
    EXPECT_EQ(dil::doldur("100%", {"x"}), "100%");
}
