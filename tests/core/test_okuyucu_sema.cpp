// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stores of every age: the reader reads what a store has, counts what it
// lacks, and names the table or column no message can be counted without.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/core/DepoYapici.h"
#include "core/okuma/EskiRehber.h"
#include "tests/core/Hatasi.h"
#include "core/Okuyucu.h"
#include "tests/core/UretilenDepo.h"

using namespace orlivo;
using test::DepoYapici;

namespace fs = std::filesystem;

namespace {

constexpr double simdi = 1.7e9;

// A one-to-one chat, a group with one member, and a broadcast list, which is no chat.
void doldur(DepoYapici& d) {
    const auto ali = d.birebir("905551112233@s.whatsapp.net", "Ali");
    const auto g = d.grup("120363@g.us", "Aile");
    const auto ayse = d.uye(g, "905554445566@s.whatsapp.net", true, "Ayşe");
    const auto liste = d.sohbet(2, "1500000000@broadcast", "Liste");
    d.mesaj({.sohbet = ali, .an = simdi - 100, .tip = 1});
    d.mesaj({.sohbet = ali, .an = simdi - 90, .benden = true});
    d.mesaj({.sohbet = g, .an = simdi - 50, .uye = ayse});
    d.mesaj({.sohbet = liste, .an = simdi - 40, .benden = true});
}

// The table rebuilt with only `sutunlar`, as the oldest stores may have it.
std::string yalniz(const std::string& tablo, const std::string& sutunlar) {
    return "CREATE TABLE yeni AS SELECT " + sutunlar + " FROM " + tablo + "; DROP TABLE " + tablo +
           "; ALTER TABLE yeni RENAME TO " + tablo + ";";
}

}  // namespace

TEST(Sema, ReadsWhatTheStoreHasAndCountsTheRest) {
    const std::string eski2012 =
        "ALTER TABLE ZWACHATSESSION DROP COLUMN ZSESSIONTYPE; ALTER TABLE ZWACHATSESSION DROP COLUMN ZREMOVED;"
        "ALTER TABLE ZWAGROUPMEMBER DROP COLUMN ZFIRSTNAME; DROP TABLE ZWAPROFILEPUSHNAME;";
    const std::string gerekliler =
        "DROP TABLE ZWAGROUPINFO; DROP TABLE ZWAGROUPMEMBER; DROP TABLE ZWAPROFILEPUSHNAME;" +
        yalniz("ZWACHATSESSION", "Z_PK, ZCONTACTJID") + yalniz("ZWAMESSAGE", "ZCHATSESSION, ZMESSAGEDATE, ZISFROMME");
    const struct {
        const char* ad;
        std::string sql;
        std::vector<std::string> eksikler;
        std::string aliAdi, grupAdi;  // from the partner name, else the number, or none for a group
        MesajTuru aliTuru;            // without a type every message is text
        int64_t bilinmeyen;           // group messages whose sender is not known
    } durumlar[] = {
        {"bugün", "", {}, "Ali", "Aile", MesajTuru::foto, 0},
        {"2012",
         eski2012,
         {"ZWACHATSESSION.ZSESSIONTYPE", "ZWACHATSESSION.ZREMOVED", "ZWAGROUPMEMBER.ZFIRSTNAME", "ZWAPROFILEPUSHNAME"},
         "Ali",
         "Aile",
         MesajTuru::foto,
         0},
        {"yalnız gerekliler",
         gerekliler,
         {"ZWACHATSESSION.ZSESSIONTYPE", "ZWACHATSESSION.ZREMOVED", "ZWACHATSESSION.ZPARTNERNAME",
          "ZWACHATSESSION.ZGROUPINFO", "ZWAGROUPINFO", "ZWAGROUPMEMBER", "ZWAPROFILEPUSHNAME",
          "ZWAMESSAGE.ZMESSAGETYPE", "ZWAMESSAGE.ZGROUPMEMBER", "ZWAMESSAGE.ZPUSHNAME"},
         "+90 555 111 22 33",
         "Adsız grup",
         MesajTuru::yazi,
         1},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        DepoYapici d;
        doldur(d);
        if (!c.sql.empty()) d.sohbetSql(c.sql);
        d.kapat();
        const auto [v, oz] = whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
        EXPECT_EQ(oz.eksikler, c.eksikler);
        ASSERT_EQ(v.sohbetler.size(), 2u);  // the broadcast list is no chat, with or without a session type
        EXPECT_FALSE(v.sohbetler[0].grup);
        EXPECT_TRUE(v.sohbetler[1].grup);
        EXPECT_EQ(v.sohbetler[1].ad, c.grupAdi);
        EXPECT_EQ(v.sohbetler[0].ad, c.aliAdi);
        ASSERT_EQ(v.mesajlar().size(), 3u);
        EXPECT_EQ(v.mesajlar(0)[0].tur, c.aliTuru);
        EXPECT_EQ(oz.grupMesajiGondereniBilinmeyen, c.bilinmeyen);
    }
}

TEST(Sema, WithoutTheRemovedFlagNoChatIsRemoved) {
    DepoYapici d;
    const auto silinen = d.sohbet(0, "905550000001@s.whatsapp.net", "Silinen", std::nullopt, 1);
    d.mesaj({.sohbet = silinen, .an = simdi - 10});
    d.kapat();
    EXPECT_EQ(whatsAppOkuyucu::oku(d.klasor(), {}, simdi).first.sohbetler.size(), 0u);
    d.sohbetSql("ALTER TABLE ZWACHATSESSION DROP COLUMN ZREMOVED");
    d.kapat();
    EXPECT_EQ(whatsAppOkuyucu::oku(d.klasor(), {}, simdi).first.sohbetler.size(), 1u);
}

TEST(Sema, AMissingRequiredTableOrColumnIsNamed) {
    const struct {
        const char* sql;
        const char* tablo;
        const char* sutun;
    } durumlar[] = {
        {"ALTER TABLE ZWACHATSESSION RENAME COLUMN Z_PK TO Z_ANAHTAR", "ZWACHATSESSION", "Z_PK"},
        {"ALTER TABLE ZWACHATSESSION DROP COLUMN ZCONTACTJID", "ZWACHATSESSION", "ZCONTACTJID"},
        {"DROP INDEX ZWAMESSAGE_ZCHATSESSION_INDEX; ALTER TABLE ZWAMESSAGE DROP COLUMN ZCHATSESSION", "ZWAMESSAGE",
         "ZCHATSESSION"},
        {"ALTER TABLE ZWAMESSAGE DROP COLUMN ZMESSAGEDATE", "ZWAMESSAGE", "ZMESSAGEDATE"},
        {"ALTER TABLE ZWAMESSAGE DROP COLUMN ZISFROMME", "ZWAMESSAGE", "ZISFROMME"},
        {"DROP TABLE ZWAMESSAGE", "ZWAMESSAGE", ""},
        {"DROP TABLE ZWACHATSESSION", "ZWACHATSESSION", ""},
    };
    for (const auto& c : durumlar) {
        DepoYapici d;
        doldur(d);
        d.sohbetSql(c.sql);
        d.kapat();
        EXPECT_EQ(test::hatasi([&] { whatsAppOkuyucu::oku(d.klasor(), {}, simdi); }),
                  OkumaHatasi::bilinmeyenDuzen(c.tablo, c.sutun))
            << c.sql;
    }
}

TEST(Sema, AStoreWithoutTablesIsEmpty) {
    const test::GeciciKlasor k("sema-bos");
    std::ofstream(k.yol + "/ChatStorage.sqlite");  // 0 bytes
    EXPECT_EQ(test::hatasi([&] { whatsAppOkuyucu::oku(k.yol, {}, simdi); }), OkumaHatasi::bosDepo());
}

// Typed numbers name an identity by the longest ending their digits share
// with it, at least seven, and only when one card has it.
TEST(EskiRehber, MatchesTheLongestUniqueEnding) {
    const EskiRehber r({{"05321234567", 1, "Ayşe"},       // without the country code
                        {"+90 532 765 43 21", 2, "Can"},  // with it, as typed
                        {"905327654321", 2, "Can"},       // the same card twice
                        {"02125550101", 3, "Ev"},
                        {"03125550101", 4, "İş"},  // the same last ten digits as Ev
                        {"2468024", 5, "Kısa"},
                        {"4445566", 6, "Uzun eşleşen"},
                        {"904445566", 7, "Daha uzun eşleşen"}});
    const struct {
        const char* kimlik;
        const char* ad;  // nullptr: no card
    } durumlar[] = {
        {"905321234567@s.whatsapp.net", "Ayşe"},
        {"905321234567:12@s.whatsapp.net", "Ayşe"},  // a device part is no part of the number
        {"905327654321@s.whatsapp.net", "Can"},
        {"902125550101@s.whatsapp.net", "Ev"},     // 0212 ends in 2125550101, 0312 only in 125550101
        {"905125550101@s.whatsapp.net", nullptr},  // Ev and İş both share 9 digits
        {"492468024@s.whatsapp.net", "Kısa"},
        {"90904445566@s.whatsapp.net", "Daha uzun eşleşen"},
        {"905329999999@s.whatsapp.net", nullptr},
        {"5321234567@lid", nullptr},       // no phone number
        {"4567@s.whatsapp.net", nullptr},  // too short to tell
    };
    for (const auto& c : durumlar) {
        const EskiRehber::Numara* n = r.eslesen(c.kimlik);
        if (c.ad) {
            ASSERT_NE(n, nullptr) << c.kimlik;
            EXPECT_EQ(n->ad, c.ad) << c.kimlik;
        } else {
            EXPECT_EQ(n, nullptr) << c.kimlik << " " << n->ad;
        }
    }
}
