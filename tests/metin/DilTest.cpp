#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "Dil.h"
#include "Platform.h"

using namespace orlivo;

namespace {

std::vector<std::string> yerTutucular(const std::string& metin) {
    static const std::regex desen("%[@d]");
    std::vector<std::string> hepsi;
    for (auto it = std::sregex_iterator(metin.begin(), metin.end(), desen); it != std::sregex_iterator(); ++it) {
        hepsi.push_back(it->str());
    }
    return hepsi;
}

}  // namespace

TEST(Dil, EveryTableHasEveryKeyWithTheEnglishPlaceholders) {
    ASSERT_EQ(Dil::tablo().size(), std::size(Dil::kodlar));
    for (const char* kod : Dil::kodlar) {
        SCOPED_TRACE(kod);
        const Dil::Tablo& tablo = *Dil::tablo().at(kod);
        EXPECT_EQ(tablo.size(), std::size(k::allCases));
        for (K anahtar : k::allCases) {
            SCOPED_TRACE(k::hamDeger(anahtar));
            const auto it = tablo.find(anahtar);
            ASSERT_NE(it, tablo.end());
            const std::string& ingilizce = Dil::en().at(anahtar);
            EXPECT_FALSE(it->second.empty());
            EXPECT_EQ(yerTutucular(it->second), yerTutucular(ingilizce));
            if (ingilizce.find("Orlivo") != std::string::npos) {
                EXPECT_NE(it->second.find("Orlivo"), std::string::npos);
            }
        }
    }
}

TEST(Dil, KeysKeepTheirNamesAndOrder) {
    ASSERT_EQ(std::size(k::allCases), 132u);
    EXPECT_STREQ(k::hamDeger(k::allCases[0]), "yukleniyor");
    EXPECT_STREQ(k::hamDeger(K::girisBaslik), "girisBaslik");
    EXPECT_STREQ(k::hamDeger(k::allCases[131]), "dialogFiltre");
    for (K anahtar : k::allCases) EXPECT_EQ(k::hamDegerden(k::hamDeger(anahtar)), anahtar);
    EXPECT_EQ(k::hamDegerden("girisbaslik"), std::nullopt);
    EXPECT_EQ(Dil::tr().at(K::izinAdim3), "3. Buraya dönüp \"Yeniden dene\"ye bas.");
    EXPECT_EQ(Dil::en().at(K::girisBaslik), "Your %@\nin chats");
}

// The tables keep the Mac's texts; a build for Linux shows the other forms.
TEST(Dil, TextsOfThisSystem) {
    Dil::ayarla("en");
    const std::pair<K, K> ciftler[] = {{K::girisGizlilik, K::girisGizlilikLinux},
                                       {K::hataBulunamadi, K::hataBulunamadiLinux},
                                       {K::ayarlariAc, K::ayarlariAcLinux}};
    for (const auto& [macte, linuxta] : ciftler)
        EXPECT_EQ(Dil::t(macte), Dil::en().at(platform::mac ? macte : linuxta)) << k::hamDeger(macte);
    EXPECT_EQ(Dil::en().at(K::girisGizlilik), "Nothing leaves this Mac. Message texts are never read.");
    if (!platform::mac) EXPECT_EQ(Dil::t(K::girisGizlilik), "Nothing leaves this computer. Message texts are never read.");
    EXPECT_EQ(Dil::t(K::hataOkuma), Dil::en().at(K::hataOkuma));
}

TEST(Dil, ChoosesTheFirstSupportedPreferredLanguage) {
    struct Durum {
        std::vector<std::string> tercihler;
        std::string beklenen;
    };
    const Durum durumlar[] = {
        {{"de-DE", "en-US"}, "de"},
        {{"sv-SE", "fr-FR"}, "fr"},
        {{"sv", "fi", "da"}, "en"},
        {{}, "en"},
        {{"zh-TW"}, "zh-Hant"},
        {{"zh-SG"}, "zh-Hans"},
        {{"zh"}, "zh-Hans"},
        {{"zh-Hant-CN"}, "zh-Hant"},
        {{"zh-HK"}, "zh-Hant"},
        {{"zh-MO"}, "zh-Hant"},
        {{"zh-Hans-HK"}, "zh-Hans"},
        {{"pt-BR"}, "pt"},
        {{"pt-PT"}, "pt"},
        {{"sv", "zh-TW", "de"}, "zh-Hant"},
        {{"de", "zh-TW"}, "de"},
        {{"tr-TR"}, "tr"},
        {{"ar-EG"}, "ar"},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(Dil::sec(d.tercihler), d.beklenen) << testing::PrintToString(d.tercihler);
    }
    // Every table code chooses itself, so a chosen code can be set again.
    for (const char* kod : Dil::kodlar) EXPECT_EQ(Dil::sec({kod}), kod);
}

TEST(Dil, ReadsThePreferredLanguagesFromTheEnvironment) {
    setenv("LANGUAGE", "sv_SE:pt_BR.UTF-8::C", 1);
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "tr_TR.UTF-8@euro", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Dil::ortamTercihleri(), (std::vector<std::string>{"sv-SE", "pt-BR", "tr-TR"}));
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_TRUE(Dil::ortamTercihleri().empty());
    setenv("LANG", "POSIX", 1);
    EXPECT_EQ(Dil::sec(Dil::ortamTercihleri()), "en");
}

TEST(Dil, LooksUpAndFillsInTheChosenLanguage) {
    Dil::ayarla("tr_TR");
    EXPECT_EQ(Dil::secili(), "tr");
    EXPECT_EQ(Dil::t(K::geri), "Geri");
    EXPECT_EQ(Dil::t(K::birinciMesaj, {"1.234"}), "Birlikte 1.234 mesaj");
    Dil::ayarla("zh-Hant-TW");
    EXPECT_EQ(Dil::secili(), "zh-Hant");
    Dil::ayarla("xx");
    EXPECT_EQ(Dil::secili(), "en");
    EXPECT_EQ(Dil::t(K::medyaEnCok, {"Ayşe", "12"}), "Most media from Ayşe (12)");
}

TEST(Dil, FillingDoesNotReadPlaceholdersInsideArguments) {
    EXPECT_EQ(Dil::doldur("%@ – %@", {"%@x", "y"}), "%@x – y");
    EXPECT_EQ(Dil::doldur("code %d.", {"14"}), "code 14.");
    EXPECT_EQ(Dil::doldur("%@ and %@", {"one"}), "one and %@");
    EXPECT_EQ(Dil::doldur("100%", {"x"}), "100%");
}
