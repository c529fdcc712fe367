// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader on small hand-built stores: reading order, filters, the date
// rule and the read summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/core/DepoYapici.h"
#include "tests/ortak/GeciciKlasor.h"
#include "core/Okuyucu.h"
#include "core/okuma/PkHarita.h"

using namespace orlivo;
using test::DepoYapici;
using test::MesajSatiri;

namespace {

// The moment passed to the reader as now. The date rule depends on it, so a fixed value keeps the
// results the same on any day.
constexpr double simdi = 1.7e9;  // 2023-11-14 22:13:20 UTC

// Closes the store and reads it in one step, so a test has to write all its rows and SQL changes
// before calling this. The progress messages are collected only when a list is given.
std::pair<Veri, OkumaOzeti> oku(DepoYapici& d, std::vector<std::string>* ilerleme = nullptr) {
    d.kapat();
    return whatsAppOkuyucu::oku(
        d.klasor(),
        [&](const std::string& m) {
            if (ilerleme) ilerleme->push_back(m);
        },
        simdi);
}

}  // namespace

// One small store followed through the whole reader: a named chat, an unnamed one and a group.
// Numbers are given in reading order, so the people of the two one-to-one chats are 0 and 1 and
// the group member, read later, is 2.
TEST(Okuyucu, ReadsChatsPeopleAndMessagesInOrder) {
    DepoYapici d;
    // The blanks and the tab around the name must be gone in the result.
    const auto ali = d.birebir("905551112233@s.whatsapp.net", "  Ali Veli\t");
    // Without a name and with an identity that is no phone number, the chat is shown as an unknown
    // person with the last four digits, here 6789.
    const auto lid = d.birebir("123456789@lid");
    const auto g = d.grup("120363@g.us", " Aile ");
    const auto uyeAyse = d.uye(g, "905554445566@s.whatsapp.net", true, "Ayşe");
    // Written before the older message on purpose, so that the order checked below can only come
    // from sorting.
    d.mesaj({.sohbet = ali, .an = simdi - 100, .tip = 1});
    d.mesaj({.sohbet = ali, .an = simdi - 200, .benden = true});
    d.mesaj({.sohbet = g, .an = simdi - 50, .tip = 15, .uye = uyeAyse});
    d.mesaj({.sohbet = lid, .an = simdi - 10, .tip = 7});
    std::vector<std::string> ilerleme;
    const auto [v, oz] = oku(d, &ilerleme);

    // The texts and their order are both fixed: one message for each stage of reading.
    EXPECT_EQ(ilerleme, (std::vector<std::string>{"Rehber okunuyor", "Kişiler okunuyor", "Sohbetler okunuyor",
                                                  "Grup üyeleri okunuyor", "Mesajlar okunuyor", "Hesaplanıyor"}));
    ASSERT_EQ(v.sohbetler.size(), 3u);
    EXPECT_EQ(v.sohbetler[0], (Sohbet{0, false, "Ali Veli", 0, false, {}}));
    EXPECT_EQ(v.sohbetler[1], (Sohbet{1, false, "Tanınmayan kişi 6789", 1, false, {}}));
    // A group has no person of its own and lists its members by their number, here 2.
    EXPECT_EQ(v.sohbetler[2], (Sohbet{2, true, "Aile", std::nullopt, false, {2}}));
    ASSERT_EQ(v.kisiler.size(), 3u);
    EXPECT_EQ(v.kisiler[0], (Kisi{0, "905551112233@s.whatsapp.net", "Ali Veli", false}));
    // The name the member chose is marked with "~", which sets it apart from a name taken from the
    // chat, such as "Ali Veli".
    EXPECT_EQ(v.kisiler[2], (Kisi{2, "905554445566@s.whatsapp.net", "~ Ayşe", false}));

    ASSERT_EQ(v.mesajlar().size(), 4u);
    const Mesaj& ilk = v.mesajlar(0)[0];  // sorted by time within the chat
    EXPECT_EQ(ilk.gonderen, Mesaj::ben);
    EXPECT_EQ(ilk.tarih, simdi - 200);
    // An incoming message in a one-to-one chat names no sender in its row, so the person of the
    // chat is taken.
    EXPECT_EQ(v.mesajlar(0)[1].gonderen, 0);
    EXPECT_EQ(v.mesajlar(0)[1].tur, MesajTuru::foto);
    EXPECT_EQ(v.mesajlar(1)[0].tur, MesajTuru::link);
    EXPECT_EQ(v.mesajlar(2)[0].gonderen, 2);
    EXPECT_EQ(v.mesajlar(2)[0].tur, MesajTuru::cikartma);

    EXPECT_EQ(oz.kisi, 3);
    EXPECT_EQ(oz.birebir, 2);
    EXPECT_EQ(oz.grup, 1);
    EXPECT_EQ(oz.mesaj, 4);
    // Each of the three people got a name in a different way, so each of these counts is 1: from
    // the chat, not found at all, and from the group member.
    EXPECT_EQ(oz.kisiSohbetAdindan, 1);
    EXPECT_EQ(oz.kisiTaninmayan, 1);
    EXPECT_EQ(oz.kisiAdUyeden, 1);
    EXPECT_EQ(oz.yillar, (std::map<int64_t, int64_t>{{2023, 4}}));
}

TEST(Okuyucu, ChatRecordFilters) {
    DepoYapici d;
    const auto ok = d.birebir("905551112233@s.whatsapp.net");
    const std::optional<std::string> yok;
    // Each record fails for one reason: its state, its type, or an identity that does not fit the
    // type. The last one only starts like a valid identity, so the ending has to match in full.
    const int64_t reddedilen[] = {
        d.sohbet(0, "905551112299@s.whatsapp.net", {}, {}, 1),  // removed
        d.sohbet(2, "status@broadcast"),                        // broadcast session
        d.sohbet(3, "905551112244@s.whatsapp.net"),             // status
        d.sohbet(5, "1203@newsletter"),                         // channel
        d.sohbet(0, "120363@g.us"),                             // one-to-one with a group identity
        d.sohbet(1, "905551112255@s.whatsapp.net"),             // group with a person identity
        d.sohbet(0, yok),                                       // no identity
        d.sohbet(0, "90555@s.whatsapp.netx"),
    };
    // A chat whose removed mark is NULL counts as not removed and must stay.
    d.sohbetSql("UPDATE ZWACHATSESSION SET ZREMOVED = NULL WHERE Z_PK = " + std::to_string(ok));
    for (int64_t s : reddedilen) d.mesaj({.sohbet = s, .an = simdi});
    d.mesaj({.sohbet = 999, .an = simdi});  // no such chat
    d.mesaj({.sohbet = ok, .an = simdi});
    const auto [v, oz] = oku(d);
    ASSERT_EQ(v.sohbetler.size(), 1u);
    EXPECT_EQ(v.kisiler.size(), 1u);
    EXPECT_EQ(v.mesajlar().size(), 1u);
    // Messages of refused or absent chats disappear without a count: the summary reports bad dates
    // and uncounted types only for other reasons.
    EXPECT_EQ(oz.tarihiGecersiz, 0);
    EXPECT_TRUE(oz.sayilmayanTip.empty());
}

TEST(Okuyucu, GroupNamesAndStates) {
    DepoYapici d;
    d.grup("1@g.us", "   ");
    d.sohbet(1, "2@g.us", std::nullopt, std::nullopt);
    d.sohbet(1, "3@g.us", "Bilinmeyen kayıt", 999);  // group record that does not exist: state 0
    const auto [v, oz] = oku(d);
    ASSERT_EQ(v.sohbetler.size(), 3u);
    EXPECT_EQ(v.sohbetler[0].ad, "Adsız grup");
    EXPECT_EQ(v.sohbetler[1].ad, "Adsız grup");
    EXPECT_EQ(v.sohbetler[2].ad, "Bilinmeyen kayıt");
    for (const Sohbet& s : v.sohbetler) EXPECT_FALSE(s.ayrildim);
}

TEST(Okuyucu, UncountedTypesAndTheDateRule) {
    DepoYapici d;
    const auto s = d.birebir("905551112233@s.whatsapp.net");
    const double bas = 1230768000;  // 2009-01-01 00:00:00 UTC
    // All of these have a date far before 2009, yet they appear only under their type. The type is
    // therefore judged before the date, and a row is not counted twice.
    for (int64_t tip : {6, 6, 9, 10, 12, 13, 14, 16, -3}) d.mesaj({.sohbet = s, .an = 0, .tip = tip});
    d.mesaj({.sohbet = 999, .an = simdi, .tip = 6});  // counted as a type even without a chat
    // Both ends of the allowed span are included: the first second of 2009 and exactly one day
    // after now. One second before, one second or half a second too late, and 1e300 are refused.
    const double zamanlar[] = {bas - 1, bas, simdi + 86400, simdi + 86401, simdi + 86400.5, 1e300};
    for (double an : zamanlar) d.mesaj({.sohbet = s, .an = an});
    const auto sonNo = d.mesaj({.sohbet = s, .an = simdi});
    // A message without a date is left out as well, but not counted as invalid: the count below is
    // 4, for the four refused values above.
    d.sohbetSql("UPDATE ZWAMESSAGE SET ZMESSAGEDATE = NULL WHERE Z_PK = " + std::to_string(sonNo));
    const auto [v, oz] = oku(d);

    // Type 6 has three messages: two from the loop and the one whose chat does not exist.
    EXPECT_EQ(oz.sayilmayanTip,
              (std::map<int64_t, int64_t>{{-3, 1}, {6, 3}, {9, 1}, {10, 1}, {12, 1}, {13, 1}, {14, 1}, {16, 1}}));
    std::vector<double> kalan;
    for (const Mesaj& m : v.mesajlar()) kalan.push_back(m.tarih);
    EXPECT_EQ(kalan, (std::vector<double>{bas, simdi + 86400}));
    EXPECT_EQ(oz.tarihiGecersiz, 4);
    // In Istanbul (UTC+2 in 2009) the first moment of 2009 UTC is already 2009.
    EXPECT_EQ(oz.yillar, (std::map<int64_t, int64_t>{{2009, 1}, {2023, 1}}));
}

TEST(Okuyucu, IntegerAndRealDatesInOneColumn) {
    DepoYapici d;
    const auto s = d.birebir("905551112233@s.whatsapp.net");
    // Written as raw SQL so that one date is stored as an integer and the other as a real number
    // in the same column.
    d.sohbetSql(
        "INSERT INTO ZWAMESSAGE (ZCHATSESSION, ZMESSAGEDATE, ZMESSAGETYPE, ZISFROMME) VALUES"
        "(" +
        std::to_string(s) + ", 700000000, 0, 0), (" + std::to_string(s) + ", 700000000.25, 0, 1)");
    const auto [v, oz] = oku(d);
    ASSERT_EQ(v.mesajlar().size(), 2u);
    // Stored dates count from 2001-01-01 UTC, so 978307200 seconds are added: 700000000 becomes
    // 1678307200. The fraction of the second row must survive, as 0.25 does exactly in a double.
    EXPECT_EQ(v.mesajlar()[0].tarih, 1678307200.0);
    EXPECT_EQ(v.mesajlar()[1].tarih, 1678307200.25);
}

TEST(Okuyucu, OptionalTablesAndColumns) {
    DepoYapici d;
    const auto g = d.grup("1@g.us", "G");
    const auto u = d.uye(g, "905551112233@s.whatsapp.net", true, "Ayşe");
    d.profil("905551112233@s.whatsapp.net", "Profil");
    d.mesaj({.sohbet = g, .an = simdi, .uye = u, .pushAdi = "Mesajdaki"});
    // All three sources that name this person are removed after being filled, so the reader has to
    // manage without the table and the columns.
    d.sohbetSql(
        "DROP TABLE ZWAPROFILEPUSHNAME; ALTER TABLE ZWAMESSAGE DROP COLUMN ZPUSHNAME;"
        "ALTER TABLE ZWAGROUPMEMBER DROP COLUMN ZFIRSTNAME");
    const auto [v, oz] = oku(d);
    ASSERT_EQ(v.kisiler.size(), 1u);
    // With no name left, the phone number from the identity is shown, grouped for reading.
    EXPECT_EQ(v.kisiler[0].ad, "+90 555 111 22 33");
    EXPECT_EQ(v.mesajlar().size(), 1u);
}

// SQLite allows a value of nearly any type in an ordinary column, so the reader cannot count on
// the declared one. The test asks for a complete read with usable names more than for an exact
// meaning of each odd value.
TEST(Okuyucu, WrongTypedValuesAreReadWithoutHarm) {
    DepoYapici d;
    const auto g = d.grup("1@g.us", "G");
    const auto u = d.uye(g, "905551112233@s.whatsapp.net");
    // Every column read, with text, real, blob and NULL in place of what the client writes.
    d.sohbetSql(
        "INSERT INTO ZWACHATSESSION (Z_PK, ZSESSIONTYPE, ZCONTACTJID, ZPARTNERNAME, ZGROUPINFO, ZREMOVED) VALUES"
        "(50, '0', '905550000001@s.whatsapp.net', x'FF41', 'x', 0.0),"
        "(51, 0.0, x'393035353530303030303240732e77686174736170702e6e6574', 12, NULL, NULL),"
        "(52, x'00', '905550000003@s.whatsapp.net', NULL, NULL, 0),"
        "(53, NULL, '905550000004@s.whatsapp.net', NULL, NULL, 0),"
        "(54, 1, 42, 'Sayı', NULL, 0), (55, 1, '9@g.us', NULL, 'x', 0), (56, 1, '8@g.us', NULL, 71, 0)");
    d.sohbetSql("INSERT INTO ZWAGROUPINFO (Z_PK, ZSTATE) VALUES (70, 'y'), (71, 5.5), (72, x'05')");
    d.sohbetSql(
        "INSERT INTO ZWAGROUPMEMBER (Z_PK, ZCHATSESSION, ZMEMBERJID, ZISACTIVE, ZFIRSTNAME) VALUES"
        "(299, 'abc', 'x@s.whatsapp.net', 'evet', 3.5), (300, 1.0, NULL, 1, 'Yok'),"
        "(301, x'00', x'FFFE40732e77686174736170702e6e6574', NULL, x'FF')");
    d.sohbetSql(
        "INSERT INTO ZWAMESSAGE (ZCHATSESSION, ZISFROMME, ZMESSAGETYPE, ZMESSAGEDATE, ZGROUPMEMBER, ZPUSHNAME)"
        " VALUES (50, 'x', '1', '700000000', NULL, NULL), (51, 1.0, 0.0, 700000000, 'abc', 5),"
        "(50, x'01', x'01', x'01', x'01', x'FF'), ('50', NULL, NULL, 700000000.5, NULL, ''),"
        "(" +
        std::to_string(g) + ", 0, 0, 700000000, '" + std::to_string(u) +
        "', 'Ad'),"
        "(" +
        std::to_string(g) + ", 0, 0, 'metin', 301, 'Ad')");
    const auto [v, oz] = oku(d);
    EXPECT_EQ(v.sohbetler.size(), 5u);
    // The stored name is the bytes FF 41. FF cannot occur in UTF-8 and becomes the replacement
    // character U+FFFD, while 41 stays as "A". The literal is split because "A" would otherwise be
    // read as a further hex digit of the escape.
    EXPECT_EQ(v.sohbetler[1].ad,
              "\xEF\xBF\xBD"
              "A");
    for (const Kisi& k : v.kisiler) EXPECT_FALSE(k.ad.empty());
    // A lower bound only: what matters is that usable rows are still read among the odd ones.
    EXPECT_GE(v.mesajlar().size(), 4u);
}

// Small keys live in a flat vector and the others in a sparse part, and callers must not notice
// the difference. The keys cover zero, negative numbers, both 64-bit extremes and gaps, and each
// value is the position of its key so that a mix-up shows.
TEST(PkHarita, AnyKeysAndBoundedFlatPart) {
    PkHarita<int> h;
    // Hostile keys that double each time must not grow the flat vector with them.
    std::vector<int64_t> anahtarlar = {5, 0, -1, INT64_MIN, INT64_MAX, (1 << 20) + 7, 3};
    for (int64_t k = 65536; k < (int64_t{1} << 40); k *= 2) anahtarlar.push_back(k);
    for (size_t i = 0; i < anahtarlar.size(); ++i) h.koy(anahtarlar[i], static_cast<int>(i));
    for (int64_t k = 100; k < 200; ++k) h.koy(k, -1);  // the flat part grows past an earlier sparse key
    // Storing under an existing key replaces the value: key 5 held its position 0 and now holds
    // 50.
    h.koy(5, 50);
    for (size_t i = 0; i < anahtarlar.size(); ++i) {
        ASSERT_NE(h.bul(anahtarlar[i]), nullptr) << anahtarlar[i];
        EXPECT_EQ(*h.bul(anahtarlar[i]), anahtarlar[i] == 5 ? 50 : static_cast<int>(i));
    }
    // These keys lie beside stored ones or in gaps between them, such as 1 and 2 between 0 and 3,
    // or 99 and 200 around the run. A slot that exists but was never filled must read as absent.
    for (int64_t yok : {int64_t{1}, int64_t{2}, int64_t{99}, int64_t{200}, int64_t{-2}, int64_t{1} << 41})
        EXPECT_EQ(h.bul(yok), nullptr) << yok;
    size_t adet = 0;
    h.herBiri([&](int64_t, int) { ++adet; });
    // Key 5 was stored twice but is visited once, and no empty slot is visited: 7 + 24 + 100 keys
    // make 131.
    EXPECT_EQ(adet, anahtarlar.size() + 100);
}

TEST(Okuyucu, SampleFolderBesideTheProgramElseTheBuildTrees) {
    namespace fs = std::filesystem;
    test::GeciciKlasor kok("ornek");
    // The layout of an installed program: the executable in bin, and its data in share next to
    // bin.
    const fs::path program = fs::path(kok.yol) / "bin" / "orlivo";
    fs::create_directories(program.parent_path());
    std::ofstream(program.string()) << "";
    const std::string yedek = whatsAppOkuyucu::ornekKlasoru(program.string());
    // rfind with start 0 can match only at the beginning, so npos means the path does not lie
    // under the temporary folder.
    EXPECT_EQ(yedek.rfind(kok.yol, 0), std::string::npos) << yedek;  // no sample beside it yet
    EXPECT_TRUE(yedek.ends_with("/share/orlivo/ornek-veri")) << yedek;

    // The temporary folder may be reached through a symbolic link, so its real path is taken to
    // match the returned text. Only the root is resolved, because the folders below it do not
    // exist yet.
    const fs::path ornek = fs::canonical(kok.yol) / "share" / "orlivo" / "ornek-veri";
    fs::create_directories(ornek);
    EXPECT_EQ(whatsAppOkuyucu::ornekKlasoru(program.string()), ornek.string());
    // A program path that does not exist leads to the same fallback as a program without sample
    // data beside it.
    EXPECT_EQ(whatsAppOkuyucu::ornekKlasoru("/yok/bin/orlivo"), yedek);
}
