// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every read error in words: a headline and a next step for each kind, the
// SQLite code only in the small print, in every language.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "metin/Dil.h"
#include "metin/HataMetni.h"
#include "core/Platform.h"

using namespace orlivo;

namespace {

// One error of every kind, and of each SQLite code that has its own words.
const OkumaHatasi hatalar[] = {
    OkumaHatasi::erisimYok(SQLITE_PERM),
    OkumaHatasi::erisimYok(SQLITE_CANTOPEN),
    OkumaHatasi::okunamadi(SQLITE_NOTADB),
    OkumaHatasi::okunamadi(SQLITE_CORRUPT | (1 << 8)),
    OkumaHatasi::okunamadi(SQLITE_IOERR),
    OkumaHatasi::bulunamadi(),
    OkumaHatasi::mesgul(),
    OkumaHatasi::sifreliYedek("/y"),
    OkumaHatasi::eskiYedek("/y"),
    OkumaHatasi::yedekteYok("/y"),
    OkumaHatasi::kaynakYetersiz(SQLITE_NOMEM),
    OkumaHatasi::bosDepo(),
    OkumaHatasi::bilinmeyenDuzen("ZWAMESSAGE", "ZMESSAGEDATE"),
    OkumaHatasi::bilinmeyenDuzen("ZWACHATSESSION", ""),
};

}  // namespace

TEST(HataMetni, TurkishForEveryCase) {
    ASSERT_FALSE(platform::mac);  // the texts of this computer and the chosen folder
    // Each row pairs an error with its headline, next step and small print. Code 267 is
    // SQLITE_CORRUPT, 11, with 256 added by the extended part, and still gets the words for a
    // damaged database. Only erisimYok and okunamadi rows expect small print; kaynakYetersiz(7)
    // carries a code too, but shows none.
    const struct {
        OkumaHatasi hata;
        HataMetni metin;
    } durumlar[] = {
        {OkumaHatasi::erisimYok(3),
         {"Orlivo'nun WhatsApp verisini okuyabilmesi için izin gerekiyor.",
          "Kullanıcının klasörü ve içindeki dosyaları okuyabildiğinden emin ol, sonra yeniden dene.", "SQLite kodu 3"}},
        {OkumaHatasi::erisimYok(14),
         {"Sohbet veritabanı açılamadı.",
          "Kullanıcının klasörü ve içindeki dosyaları okuyabildiğinden emin ol, sonra yeniden dene.",
          "SQLite kodu 14"}},
        {OkumaHatasi::okunamadi(26),
         {"Sohbet dosyası bir veritabanı değil.",
          "Klasörde WhatsApp verisinden başka bir şey olabilir. WhatsApp klasörünü ya da bir iPhone yedeğini seç.",
          "SQLite kodu 26"}},
        {OkumaHatasi::okunamadi(267),
         {"Sohbet veritabanı bozuk.", "Yeni bir kopya ya da yedek alıp onu seç.", "SQLite kodu 267"}},
        {OkumaHatasi::okunamadi(1032),  // no words of its own: the code is small print, without grouping
         {"Veri okunamadı.", "Yeniden dene. Olmazsa yeni bir kopya ya da yedek alıp onu seç.", "SQLite kodu 1032"}},
        {OkumaHatasi::mesgul(), {"WhatsApp şu an veriyi kullanıyor.", "Birkaç saniye sonra yeniden dene.", ""}},
        {OkumaHatasi::bulunamadi(),
         {"Bu klasörde WhatsApp verisi bulunamadı.",
          "Şifresiz bir iPhone yedeği (idevicebackup2 backup ile alınmış), Android telefonun Databases klasörü ya da "
          "msgstore.db dosyası, dışa aktarılan sohbetler (.zip ya da .txt) ya da Mac'teki WhatsApp klasörünün bir "
          "kopyasını seç.",
          ""}},
        {OkumaHatasi::kaynakYetersiz(7),
         {"Okurken bilgisayarın belleği ya da kaynakları yetmedi.", "Başka programları kapatıp yeniden dene.", ""}},
        {OkumaHatasi::bosDepo(),
         {"Sohbet veritabanı boş.",
          "Kopya yarım kalmış olabilir. WhatsApp klasörünü yeniden kopyala ya da yeniden yedekle, sonra onu seç.", ""}},
        {OkumaHatasi::bilinmeyenDuzen("ZWAMESSAGE", "ZMESSAGEDATE"),
         {"Sohbet veritabanının ZWAMESSAGE tablosunda ZMESSAGEDATE sütunu yok.",
          "Bu WhatsApp sürümü verisini Orlivo'nun bilmediği bir biçimde tutuyor. Başka bir kopya ya da yedek seç.",
          ""}},
        {OkumaHatasi::bilinmeyenDuzen("ZWACHATSESSION", ""),
         {"Sohbet veritabanında ZWACHATSESSION tablosu yok.",
          "Bu WhatsApp sürümü verisini Orlivo'nun bilmediği bir biçimde tutuyor. Başka bir kopya ya da yedek seç.",
          ""}},
        {OkumaHatasi::sifreliYedek("/y"),
         {"Bu iPhone yedeği şifreli.",
          "Orlivo şifreli yedekleri okuyamaz. Şifrelemeyi kapat (idevicebackup2 encryption off ya da Finder / iTunes'ta "
          "\"Yerel yedeği şifrele\" kutusunun işaretini kaldır), yeniden yedekle ve yeni yedeği seç.",
          ""}},
    };
    for (const auto& d : durumlar) {
        // No language is chosen before this call: the Turkish words are expected from the function
        // itself.
        const HataMetni m = hataMetniTurkce(d.hata);
        // The three parts are compared one by one, so a failure shows which one differs. The later
        // two also print the headline, as several rows share the same next step.
        EXPECT_EQ(m.baslik, d.metin.baslik);
        EXPECT_EQ(m.adim, d.metin.adim) << d.metin.baslik;
        EXPECT_EQ(m.ayrinti, d.metin.ayrinti) << d.metin.baslik;
    }
}

TEST(HataMetni, EveryLanguageWordsEveryCase) {
    // The chosen language is shared by the whole test program, so it is kept here and put back at
    // the end. The checks in between are EXPECTs, which carry on after a failure and so do not
    // skip that last step.
    const std::string dil = dil::secili();
    // Every error is worded in every language, which reaches combinations that the exact Turkish
    // texts above do not cover. Only properties that hold in any language are checked here.
    for (const char* kod : dil::kodlar) {
        dil::ayarla(kod);
        for (const OkumaHatasi& h : hatalar) {
            const HataMetni m = hataMetni(h);
            // The headline and the step are both required; the small print is not, because many
            // errors have none.
            EXPECT_FALSE(m.baslik.empty() || m.adim.empty()) << kod << " " << m.baslik;
            // A percent sign left in a headline would mean that a placeholder was not filled in.
            EXPECT_EQ(m.baslik.find('%'), std::string::npos) << kod << " " << m.baslik;
            // The step has to add something, so repeating the headline does not count.
            EXPECT_NE(m.baslik, m.adim) << kod;
            // A missing table or column is named as the store names it.
            EXPECT_NE(m.baslik.find(h.tablo), std::string::npos) << kod << " " << m.baslik;
            // This also holds for an error without a column: searching for an empty string
            // succeeds at position 0. The loop therefore needs no special case for the errors that
            // name nothing.
            EXPECT_NE(m.baslik.find(h.sutun), std::string::npos) << kod << " " << m.baslik;
        }
    }
    dil::ayarla("en");
    // ZISFROMME is in none of the errors listed above, so this sentence shows that the column
    // comes from the error and not from a fixed text.
    EXPECT_EQ(hataMetni(OkumaHatasi::bilinmeyenDuzen("ZWAMESSAGE", "ZISFROMME")).baslik,
              "The chat database's ZWAMESSAGE table has no ZISFROMME column.");
    // The small print is translated as well: the same code reads "SQLite kodu 26" in Turkish.
    EXPECT_EQ(hataMetni(OkumaHatasi::okunamadi(26)).ayrinti, "SQLite code 26");
    // Puts back the language that was chosen when the test began.
    dil::ayarla(dil);
}
