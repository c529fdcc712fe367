// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orlivo-uret: the generated folder is deterministic, shaped like the
// client's files, and reads back with the counts the generator promises.
#include <gtest/gtest.h>

#include "core/Analiz.h"
#include "core/Arama.h"
#include "tests/ortak/GeciciKlasor.h"
#include "core/Okuyucu.h"
#include "tests/ortak/Program.h"
#include "tests/core/UretilenDepo.h"
#include "core/YilOzeti.h"

namespace fs = std::filesystem;
using orlivo::test::calistir;
using orlivo::test::GeciciKlasor;
using orlivo::test::sorgu;
using orlivo::test::uret;

namespace {

constexpr const char* simdi = "1797638400";  // 2026-12-19
const char* const tercihYolu = "Library/Preferences/group.net.whatsapp.WhatsApp.shared.plist";

}  // namespace

TEST(Uret, AyniTohumAyniDosyalarFarkliTohumFarkliDepo) {
    const GeciciKlasor geciciA("uret-a");
    const auto a = uret(geciciA.yol, simdi, {"--tohum", "5", "--mesaj", "3000"});
    const GeciciKlasor geciciB("uret-b");
    const auto b = uret(geciciB.yol, simdi, {"--tohum", "5", "--mesaj", "3000"});
    const GeciciKlasor geciciC("uret-c");
    const auto c = uret(geciciC.yol, simdi, {"--tohum", "6", "--mesaj", "3000"});
    for (const char* dosya : {"ChatStorage.sqlite", "ContactsV2.sqlite", tercihYolu}) {
        const std::string icerik = orlivo::test::dosyaOku(a / dosya);
        EXPECT_FALSE(icerik.empty()) << dosya;
        EXPECT_EQ(icerik, orlivo::test::dosyaOku(b / dosya)) << dosya;
    }
    EXPECT_NE(orlivo::test::dosyaOku(a / "ChatStorage.sqlite"), orlivo::test::dosyaOku(c / "ChatStorage.sqlite"));
}

TEST(Uret, IstemcininDeposuGibiDurur) {
    const GeciciKlasor gecici("uret-bicim");
    const auto k = uret(gecici.yol, simdi, {"--mesaj", "2000"});
    const fs::path db = k / "ChatStorage.sqlite";
    // WAL mode in the header (read and write version 2), nothing left beside it.
    const std::string bas = orlivo::test::dosyaOku(db).substr(18, 2);
    EXPECT_EQ(bas, std::string("\2\2"));
    EXPECT_FALSE(fs::exists(k / "ChatStorage.sqlite-wal"));
    EXPECT_FALSE(fs::exists(k / "ChatStorage.sqlite-shm"));
    // Core Data: every Z table carries the three bookkeeping columns.
    EXPECT_EQ(sorgu(db,
                    "SELECT count(*) FROM sqlite_master m WHERE type = 'table' AND name LIKE 'Z%' "
                    "AND name NOT IN ('Z_PRIMARYKEY', 'Z_METADATA') AND (SELECT count(*) FROM "
                    "pragma_table_info(m.name) WHERE name IN ('Z_PK', 'Z_ENT', 'Z_OPT')) <> 3"),
              0);
    // Dates as the client leaves them: whole seconds beside fractions.
    EXPECT_GT(sorgu(db, "SELECT count(*) FROM ZWAMESSAGE WHERE typeof(ZMESSAGEDATE) = 'integer'"), 0);
    EXPECT_GT(sorgu(db, "SELECT count(*) FROM ZWAMESSAGE WHERE typeof(ZMESSAGEDATE) = 'real'"), 0);
    // Outgoing rows have no sender; group system messages mostly no member.
    EXPECT_EQ(sorgu(db, "SELECT count(*) FROM ZWAMESSAGE WHERE ZISFROMME = 1 AND ZFROMJID IS NOT NULL"), 0);
    EXPECT_GT(sorgu(db, "SELECT count(*) FROM ZWAMESSAGE WHERE ZMESSAGETYPE = 6 AND ZGROUPMEMBER IS NULL"), 0);
    EXPECT_GT(sorgu(db, "SELECT count(*) FROM ZWACHATSESSION WHERE ZCONTACTJID LIKE '%@lid'"), 0);
    EXPECT_GT(sorgu(k / "ContactsV2.sqlite", "SELECT count(*) FROM ZWAADDRESSBOOKCONTACT WHERE ZLID LIKE '%@lid'"), 0);
}

TEST(Uret, OkuyucuSozVerilenSayilariBulur) {
    const GeciciKlasor gecici("uret-oku");
    const auto k = uret(gecici.yol, simdi, {"--tohum", "11", "--mesaj", "4321"});
    const auto [veri, o] = orlivo::whatsAppOkuyucu::oku(k.string(), {}, std::stod(simdi));
    EXPECT_EQ(o.mesaj, 4321);
    EXPECT_EQ(veri.mesajlar().size(), 4321u);
    EXPECT_FALSE(o.rehberOkunamadi);
    EXPECT_EQ(o.kendiKimlikAyardan, 1);
    EXPECT_EQ(o.kendiKimlikUyelikten, 1);  // the linked identity, from the memberships
    EXPECT_EQ(o.benimKimlik, 2);
    EXPECT_EQ(o.kendiSohbetimAtlandi, 1);
    EXPECT_EQ(o.tarihiGecersiz, 2);
    EXPECT_EQ(o.grup, 13);
    EXPECT_EQ(o.grupAyrildimDurum, 2);
    EXPECT_EQ(o.grupAyrildimUyelik, 2);
    EXPECT_EQ(o.grupAyrildimIkisi, 1);
    EXPECT_GT(o.grupMesajiGondereniBilinmeyen, 0);
    EXPECT_GE(o.ayniGruptaAyniAdFarkliKisi, 1);
    for (int tip : {6, 10, 14}) EXPECT_GT(o.sayilmayanTip.count(tip), 0u) << tip;
    // Every naming source is in use.
    for (int64_t n : {o.kisiRehberden, o.kisiSohbetAdindan, o.kisiProfilAdindan, o.kisiAdMesajdan, o.kisiAdUyeden,
                      o.kisiNumaradan, o.kisiTaninmayan})
        EXPECT_GT(n, 0);
    EXPECT_GE(o.yillar.size(), 7u);  // several years of history
}

TEST(Uret, RehbersizVeTercihsizKlasorDeOkunur) {
    const GeciciKlasor gecici("uret-yalin");
    const auto k = uret(gecici.yol, simdi, {"--mesaj", "1500", "--rehber", "0", "--tercih", "0"});
    EXPECT_FALSE(fs::exists(k / "ContactsV2.sqlite"));
    EXPECT_FALSE(fs::exists(k / tercihYolu));
    const auto [veri, o] = orlivo::whatsAppOkuyucu::oku(k.string(), {}, std::stod(simdi));
    EXPECT_EQ(o.kisiRehberden, 0);
    EXPECT_EQ(o.kendiKimlikAyardan, 0);
    EXPECT_EQ(o.kendiKimlikUyelikten, 1);
    // Unknown to the reader, the notes-to-self chat is an ordinary chat now.
    EXPECT_EQ(o.kendiSohbetimAtlandi, 0);
    EXPECT_GT(o.mesaj, 1500);
}

// The sample has to fill every page of the recap and every list of the
// browser, whenever it is generated: late in the recap year, in the spring
// after it, and on the day a new recap year begins.
TEST(Uret, OrnekHerListeyiVeHerSayfayiDoldurur) {
    const orlivo::Takvim takvim = orlivo::Takvim::kullanici();
    for (const char* an : {"1797638400", "1804982400", "1825018200"}) {  // 2026-12-19, 2027-03-14, 2027-11-01 00:30
        SCOPED_TRACE(an);
        const GeciciKlasor gecici("uret-ornek");
        const fs::path k = gecici.yol;
        ASSERT_EQ(calistir(ORLIVO_URET, {"--ornek", "--cikti", k.string(), "--simdi", an}).kod, 0);
        const double simdi = std::stod(an);
        const auto [veri, o] = orlivo::whatsAppOkuyucu::oku(k.string(), {}, simdi);
        EXPECT_GE(o.kisi, 40);
        EXPECT_GE(o.grup, 12);
        for (std::optional<double> bas : {std::optional<double>(), std::optional<double>(simdi - 31536000)}) {
            const orlivo::Analiz a(veri, bas, simdi, takvim);
            for (const auto& [ad, liste] : orlivo::Analiz::listeler)
                EXPECT_FALSE((a.*liste)().empty()) << ad << (bas ? " yil" : " tum");
        }
        const orlivo::Arama arama(veri);
        EXPECT_FALSE(arama.hicYazismadiklarim(2).empty());
        EXPECT_FALSE(arama.rehberdeOlmayanlar(2).empty());
        const orlivo::YilOzeti y(veri, orlivo::YilOzeti::ozetYili(simdi, takvim), simdi, takvim);
        EXPECT_TRUE(y.veriYilBasindanOnce);
        EXPECT_EQ(y.enCokKisiler.size(), 5u);
        EXPECT_FALSE(y.enCokGruplar.empty());
        EXPECT_TRUE(y.enYogunGun.has_value());
        EXPECT_FALSE(y.medyaGonderilen.empty());
        EXPECT_FALSE(y.medyaGelen.empty());
        EXPECT_TRUE(y.enCokMedyaGonderen.has_value());
        EXPECT_TRUE(y.enHizliCevapVeren.has_value());
        EXPECT_TRUE(y.benimOrtancaCevabim.has_value());
        EXPECT_TRUE(y.baslatmaPayim.has_value());
        EXPECT_FALSE(y.yeniDostlar.empty());
    }
}

TEST(Uret, HataliArgumanlar) {
    for (const std::vector<std::string>& a :
         std::vector<std::vector<std::string>>{{},
                                               {"--mesaj", "10"},
                                               {"--cikti"},
                                               {"--cikti", "x", "--mesaj", "-1"},
                                               {"--cikti", "x", "--rehber", "2"},
                                               {"--cikti", "x", "--tohum", "abc"},
                                               {"--cikti", "x", "--bilinmeyen", "1"},
                                               {"--cikti", "x", "--simdi", "inf"},
                                               {"--cikti", "x", "--simdi", "nan"},
                                               {"--cikti", "x", "--simdi", "1e300"}}) {
        const auto c = calistir(ORLIVO_URET, a);
        EXPECT_EQ(c.kod, 2) << ::testing::PrintToString(a);
        EXPECT_NE(c.hata.find("Kullanım"), std::string::npos);
    }
}

// Both tools word a bad command line alike: the option and what is wrong with it.
TEST(Uret, AraclarHataliArgumaniAyniSozlerleSoyler) {
    const std::pair<std::vector<std::string>, std::string> durumlar[] = {
        {{"--simdi", "1700000000", "--bilinmeyen"}, "bilinmeyen argüman: --bilinmeyen"},
        {{"--simdi"}, "--simdi bir değer bekliyor"},
        {{"--simdi", "yarin"}, "geçersiz değer: --simdi yarin"},
    };
    for (const char* program : {ORLIVO_URET, ORLIVO_RAPOR}) {
        for (const auto& [argumanlar, satir] : durumlar) {
            const auto c = calistir(program, argumanlar);
            EXPECT_EQ(c.kod, 2) << program;
            EXPECT_EQ(c.hata.substr(0, c.hata.find('\n')), fs::path(program).filename().string() + ": " + satir);
        }
    }
}

// The 2012 shape reads like the same world of today without its address
// book: the same chats, people and messages, the names of the old address
// book by their numbers, and the user's identity from OwnJabberID. As a
// backup it lies in the app's own domain.
TEST(Uret, EskiBicimAyniDunyayiVerir) {
    const GeciciKlasor gecici("uret-eski");
    const fs::path eski = uret(fs::path(gecici.yol) / "eski", simdi, {"--tohum", "3", "--mesaj", "3000", "--eski"});
    const fs::path bugun =
        uret(fs::path(gecici.yol) / "bugun", simdi, {"--tohum", "3", "--mesaj", "3000", "--rehber", "0"});
    const fs::path yedek =
        uret(fs::path(gecici.yol) / "yedek", simdi, {"--tohum", "3", "--mesaj", "3000", "--eski", "--yedek"});
    EXPECT_TRUE(fs::exists(eski / "Documents/Contacts.sqlite"));
    EXPECT_FALSE(fs::exists(eski / "ChatStorage.sqlite"));

    const double an = std::stod(simdi);
    const auto [ev, eo] = orlivo::whatsAppOkuyucu::oku(eski.string(), {}, an);
    const auto [bv, bo] = orlivo::whatsAppOkuyucu::oku(bugun.string(), {}, an);
    EXPECT_EQ(eo.mesaj, bo.mesaj);
    EXPECT_EQ(eo.birebir, bo.birebir);
    EXPECT_EQ(eo.grup, bo.grup);
    EXPECT_EQ(eo.kisi, bo.kisi);
    EXPECT_EQ(eo.benimKimlik, bo.benimKimlik);
    EXPECT_EQ(eo.kendiKimlikAyardan, 1);
    EXPECT_EQ(eo.kendiSohbetimAtlandi, 1);
    EXPECT_EQ(eo.eksikler, (std::vector<std::string>{"ZWACHATSESSION.ZSESSIONTYPE", "ZWACHATSESSION.ZREMOVED",
                                                     "ZWAGROUPMEMBER.ZFIRSTNAME", "ZWAPROFILEPUSHNAME"}));
    EXPECT_GT(eo.kisiRehberden, 0);
    EXPECT_GT(eo.kisiSohbetAdindan, 0);
    EXPECT_EQ(bo.kisiRehberden, 0);
    // Every person the old address book names is named so in today's one too.
    const GeciciKlasor tamGecici("uret-eski-tam");
    const fs::path tam = uret(tamGecici.yol, simdi, {"--tohum", "3", "--mesaj", "3000"});
    const orlivo::Veri tv = orlivo::whatsAppOkuyucu::oku(tam.string(), {}, an).first;
    int64_t ayni = 0;
    for (const orlivo::Kisi& k : ev.kisiler) {
        if (!k.rehberde) continue;
        const auto it = std::find_if(tv.kisiler.begin(), tv.kisiler.end(),
                                     [&](const orlivo::Kisi& t) { return t.anahtar == k.anahtar; });
        ASSERT_NE(it, tv.kisiler.end()) << k.anahtar;
        EXPECT_TRUE(it->rehberde) << k.anahtar;
        ayni += it->ad == k.ad;
    }
    EXPECT_EQ(ayni, eo.kisiRehberden);

    const auto [yv, yo] = orlivo::whatsAppOkuyucu::oku(yedek.string(), {}, an);
    EXPECT_EQ(yo.mesaj, eo.mesaj);
    EXPECT_EQ(yo.kisiRehberden, eo.kisiRehberden);
    EXPECT_EQ(yo.kendiKimlikAyardan, 1);
}
