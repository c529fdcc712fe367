// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Identities, the user's own identities, membership and display names.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/core/DepoYapici.h"
#include "core/okuma/Kimlik.h"
#include "core/Okuyucu.h"

using namespace orlivo;
using test::DepoYapici;

namespace {

constexpr double simdi = 1.7e9;
const std::string tel1 = "905551110001@s.whatsapp.net", tel2 = "905551110002@s.whatsapp.net",
                  tel3 = "905551110003@s.whatsapp.net", ben = "905559999999@s.whatsapp.net";

std::pair<Veri, OkumaOzeti> oku(DepoYapici& d) {
    d.kapat();
    return whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
}

std::vector<std::string> adlar(const Veri& v) {
    std::vector<std::string> a;
    for (const Kisi& k : v.kisiler) a.push_back(k.ad);
    return a;
}

}  // namespace

TEST(Kimlik, AddressBookJoinsPhoneAndLinkedIdentities) {
    DepoYapici d;
    d.rehber(tel1, "111@lid", "  Ali  ");
    d.rehber(tel1, "", "İkinci ad");  // the first name seen wins; an empty ZLID maps nothing
    d.rehber(tel2, "222@lid", " \t ");
    d.rehber(std::nullopt, "333@lid", "Kimliksiz");
    const auto s = d.birebir("111@lid", "Sohbetteki ad");
    const auto g = d.grup("1@g.us", "G");
    const auto u = d.uye(g, tel1);
    d.uye(g, "222@lid");
    d.mesaj({.sohbet = g, .an = simdi, .uye = u});
    d.mesaj({.sohbet = s, .an = simdi});
    const auto [v, oz] = oku(d);
    ASSERT_EQ(v.kisiler.size(), 2u);
    EXPECT_EQ(v.kisiler[0], (Kisi{0, tel1, "Ali", true}));
    // Known only by its linked identity: no phone-number alias to show.
    EXPECT_EQ(v.kisiler[1], (Kisi{1, tel2, "Tanınmayan kişi 0002", false}));
    EXPECT_EQ(v.sohbetler[0].ad, "Ali");
    EXPECT_EQ(v.mesajlar(1)[0].gonderen, 0);
    EXPECT_EQ(oz.rehberKisi, 1);
    EXPECT_EQ(oz.kisiRehberden, 1);
    EXPECT_EQ(oz.kisiTaninmayan, 1);
    EXPECT_FALSE(oz.rehberOkunamadi);
}

TEST(Kimlik, AddressBookWithoutLinkedColumnKeepsNames) {
    DepoYapici d;
    d.rehber(tel1, std::nullopt, "Ali");
    d.rehberSql("ALTER TABLE ZWAADDRESSBOOKCONTACT DROP COLUMN ZLID");
    d.birebir(tel1);
    const auto [v, oz] = oku(d);
    EXPECT_EQ(v.kisiler[0].ad, "Ali");
    EXPECT_FALSE(oz.rehberOkunamadi);
}

TEST(Kimlik, BrokenAddressBookIsTolerated) {
    for (const char* icerik : {"", "metin dosyası, veritabanı değil", "SQLite format 3\0bozuk"}) {
        DepoYapici d;
        d.birebir(tel1, "Ali");
        d.kapat();
        std::ofstream(d.rehberYolu(), std::ios::binary) << icerik;
        const auto [v, oz] = whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
        EXPECT_EQ(v.kisiler[0].ad, "Ali");
        // An empty file is an empty database without the contacts table.
        EXPECT_EQ(oz.rehberOkunamadi, *icerik != 0) << icerik;
    }
}

TEST(Kimlik, NamingRulesInOrder) {
    DepoYapici d;
    d.rehber("905550000001@s.whatsapp.net", std::nullopt, "Rehberdeki");
    const std::string kimlikler[] = {
        "905550000001@s.whatsapp.net",     // address book beats everything
        "905550000002@s.whatsapp.net",     // partner name beats the profile name
        "905550000003@s.whatsapp.net",     // profile name
        "905550000004@s.whatsapp.net",     // latest push name on its messages
        "905550000005@s.whatsapp.net",     // member first name
        "905550000006:12@s.whatsapp.net",  // number without the device part
        "5551234@lid",
        "12@lid",
        "çğüşöı@lid",
    };
    d.birebir(kimlikler[0], "Sohbet adı");
    d.birebir(kimlikler[1], "Ortak");
    d.profil(kimlikler[1], "Profil 2");
    d.profil(kimlikler[2], " Profil ");
    d.profil(kimlikler[2] + "x", "Başkası");
    const auto g = d.grup("1@g.us", "G");
    for (size_t i = 2; i < std::size(kimlikler); ++i) d.uye(g, kimlikler[i], true, i == 4 ? "İlk" : "");
    const auto u3 = d.uye(g, kimlikler[3], false, "İlk ad yok sayılır");
    d.mesaj({.sohbet = g, .an = simdi - 10, .uye = u3, .pushAdi = "Yeni"});
    d.mesaj({.sohbet = g, .an = simdi - 20, .uye = u3, .pushAdi = "Eski"});
    d.mesaj({.sohbet = g, .an = simdi - 30, .uye = u3, .pushAdi = " "});
    const auto [v, oz] = oku(d);
    EXPECT_EQ(adlar(v),
              (std::vector<std::string>{"Rehberdeki", "Ortak", "~ Profil", "~ Yeni", "~ İlk", "+90 555 000 00 06",
                                        "Tanınmayan kişi 1234", "Tanınmayan kişi 12", "Tanınmayan kişi üşöı"}));
    EXPECT_TRUE(v.kisiler[0].rehberde);
    EXPECT_FALSE(v.kisiler[1].rehberde);
    EXPECT_EQ(oz.kisiRehberden, 1);
    EXPECT_EQ(oz.kisiSohbetAdindan, 1);
    EXPECT_EQ(oz.kisiProfilAdindan, 1);
    EXPECT_EQ(oz.kisiAdMesajdan, 1);
    EXPECT_EQ(oz.kisiAdUyeden, 1);
    EXPECT_EQ(oz.kisiNumaradan, 1);
    EXPECT_EQ(oz.kisiTaninmayan, 3);
}

TEST(Kimlik, UnknownNameEdgeForms) {
    EXPECT_EQ(kimlik::taninmayanAdi("abc"), "Tanınmayan kişi abc");
    EXPECT_EQ(kimlik::taninmayanAdi("@lid"), "Tanınmayan kişi ");
    EXPECT_EQ(kimlik::taninmayanAdi("12345e\xCC\x81@lid"), "Tanınmayan kişi 345e\xCC\x81");  // e + accent is one letter
}

TEST(Kimlik, OwnIdentitiesFromPreferences) {
    DepoYapici d;
    d.rehber(ben, "999@lid", "Ben");
    d.ayarlar({{"OwnJabberID", ben}, {"LastOwnJabberID", "999@lid"}, {"Baska", "1@lid"}});
    d.birebir(ben);        // self chat: skipped
    d.birebir("999@lid");  // also the user, by its linked identity
    const auto s = d.birebir(tel1);
    const auto g = d.grup("1@g.us", "G");
    const auto kendim = d.uye(g, "999@lid");
    d.uye(g, tel2, true);
    d.mesaj({.sohbet = g, .an = simdi, .uye = kendim});  // not marked as mine, still mine
    d.mesaj({.sohbet = s, .an = simdi});
    const auto [v, oz] = oku(d);
    ASSERT_EQ(v.sohbetler.size(), 2u);
    EXPECT_EQ(oz.kendiSohbetimAtlandi, 2);
    EXPECT_EQ(oz.kendiKimlikAyardan, 2);
    EXPECT_EQ(oz.benimKimlik, 2);
    EXPECT_EQ(v.kisiler.size(), 2u);
    EXPECT_EQ(v.sohbetler[1].uyeler, (std::vector<int64_t>{1}));
    EXPECT_EQ(v.mesajlar(1)[0].gonderen, Mesaj::ben);
}

TEST(Kimlik, PreferencesThatGiveNothing) {
    const char* plistler[] = {
        "bozuk <plist",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>905559999999@s.whatsapp.net</string></array></plist>",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>OwnJabberID</key><integer>5</integer>"
        "<key>LastOwnJabberID</key><string>kimlik-yok</string></dict></plist>",
        "bplist00\xd1\x01\x02",
    };
    for (const char* p : plistler) {
        DepoYapici d;
        d.birebir(ben);
        d.ayarlar({});
        std::ofstream(d.ayarYolu(), std::ios::binary) << p;
        const auto [v, oz] = oku(d);
        EXPECT_EQ(oz.kendiKimlikAyardan, 0) << p;
        // Without own identities a chat with the user's number is an ordinary chat.
        EXPECT_EQ(v.sohbetler.size(), 1u) << p;
    }
}

TEST(Kimlik, OwnIdentityInferredFromNearlyAllGroups) {
    const struct {
        int gruplar, benimGrup;
        bool cikarilir;
    } durumlar[] = {{10, 9, true}, {10, 8, false}, {3, 3, true}, {2, 2, false}};
    for (const auto& c : durumlar) {
        DepoYapici d;
        for (int i = 0; i < c.gruplar; ++i) {
            const auto g = d.grup(std::to_string(i) + "@g.us", "G");
            if (i < c.benimGrup) d.uye(g, ben, i % 2 == 0);  // inactive rows count too
            d.uye(g, "90555000000" + std::to_string(i) + "@s.whatsapp.net");
        }
        const auto [v, oz] = oku(d);
        const bool benKisi =
            std::any_of(v.kisiler.begin(), v.kisiler.end(), [](const Kisi& k) { return k.anahtar == ben; });
        EXPECT_EQ(oz.kendiKimlikUyelikten, c.cikarilir ? 1 : 0) << c.gruplar << "/" << c.benimGrup;
        EXPECT_EQ(oz.benimKimlik, c.cikarilir ? 1 : 0);
        EXPECT_EQ(benKisi, !c.cikarilir);
    }
}

TEST(Kimlik, TiedInferenceTakesTheUsersIdentityElseTheFirstMet) {
    // tel1 and the user's linked identity are both in every group; tel1 is met first.
    DepoYapici d;
    d.rehber(ben, "999@lid", std::nullopt);
    d.ayarlar({{"OwnJabberID", ben}});
    for (int i = 0; i < 3; ++i) {
        const auto g = d.grup(std::to_string(i) + "@g.us", "G");
        d.uye(g, tel1);
        d.uye(g, "999@lid");
    }
    const auto [v, oz] = oku(d);
    EXPECT_EQ(oz.kendiKimlikUyelikten, 1);
    EXPECT_EQ(oz.benimKimlik, 2);
    ASSERT_EQ(v.kisiler.size(), 1u);
    EXPECT_EQ(v.kisiler[0].anahtar, tel1);

    DepoYapici e;
    for (int i = 0; i < 3; ++i) {
        const auto g = e.grup(std::to_string(i) + "@g.us", "G");
        e.uye(g, tel2);
        e.uye(g, tel1);
    }
    const auto [w, oz2] = oku(e);
    ASSERT_EQ(w.kisiler.size(), 1u);
    EXPECT_EQ(w.kisiler[0].anahtar, tel1);  // tel2 had the first row and was taken as the user
}

// A phone store without preferences: in every group the user's "@lid" row
// comes first, inactive, then the user's number, active. Both tie for the
// most groups; the number, active everywhere, is the user, so no group is left.
// With both active, the phone-number identity still wins over the linked one.
TEST(Kimlik, TiedInferencePrefersActiveThenPhoneNumberIdentity) {
    for (const bool lidAktif : {false, true}) {
        DepoYapici d;
        for (int i = 0; i < 3; ++i) {
            const auto g = d.grup(std::to_string(i) + "@g.us", "G");
            d.uye(g, "999@lid", lidAktif);
            d.uye(g, ben);
            if (i < 2) d.uye(g, tel1);
        }
        const auto [v, oz] = oku(d);
        EXPECT_EQ(oz.kendiKimlikUyelikten, 1) << lidAktif;
        std::vector<std::string> anahtarlar;
        for (const Kisi& k : v.kisiler) anahtarlar.push_back(k.anahtar);
        EXPECT_EQ(anahtarlar, (std::vector<std::string>{"999@lid", tel1})) << lidAktif;
        for (const Sohbet& s : v.sohbetler) {
            EXPECT_FALSE(s.ayrildim) << lidAktif;
            EXPECT_EQ(s.uyeler.size(), (s.id < 2 ? 1u : 0u) + (lidAktif ? 1u : 0u)) << lidAktif;
        }
    }
}

TEST(Kimlik, OwnMemberRecordsComeFromMyMessages) {
    DepoYapici d;
    const auto g = d.grup("1@g.us", "G");
    const auto kendim = d.uye(g, ben);
    const auto digeri = d.uye(g, tel1);
    d.mesaj({.sohbet = g, .an = simdi - 2, .benden = true, .uye = kendim});
    d.mesaj({.sohbet = g, .an = simdi - 1, .uye = kendim});
    d.mesaj({.sohbet = g, .an = simdi, .uye = digeri});
    const auto [v, oz] = oku(d);
    EXPECT_EQ(oz.benimKimlik, 1);
    EXPECT_EQ(oz.kendiKimlikUyelikten, 0);
    ASSERT_EQ(v.kisiler.size(), 1u);
    std::vector<int32_t> gonderenler;
    for (const Mesaj& m : v.mesajlar(0)) gonderenler.push_back(m.gonderen);
    EXPECT_EQ(gonderenler, (std::vector<int32_t>{Mesaj::ben, Mesaj::ben, 0}));
    EXPECT_EQ(v.sohbetler[0].uyeler, (std::vector<int64_t>{0}));
}

TEST(Kimlik, LeftGroupsAndCurrentMembers) {
    DepoYapici d;
    d.ayarlar({{"OwnJabberID", ben}});
    const struct {
        int64_t durum;
        std::vector<bool> benimSatirlar;
        bool ayrildim;
    } gruplar[] = {
        {5, {true}, true},          // state 5 with an active membership
        {0, {false, false}, true},  // every own row inactive
        {5, {false}, true},         // both
        {0, {false, true}, false},  // one own row still active
        {0, {}, false},             // no own row, state 0
        {5, {}, true},              // no own row, state 5
    };
    int i = 0;
    for (const auto& g : gruplar) {
        const auto s = d.grup(std::to_string(i++) + "@g.us", "G", g.durum);
        for (bool aktif : g.benimSatirlar) d.uye(s, ben, aktif);
        d.uye(s, "90555000000" + std::to_string(i) + "@s.whatsapp.net", true);
    }
    const auto g0 = 1;  // Z_PK of the first group chat
    d.uye(g0, tel3, true);
    d.uye(g0, tel2, false);                           // inactive: a person, not a member
    d.uye(g0, tel3, true);                            // repeated row
    d.uye(999, "905551110004@s.whatsapp.net", true);  // chat unknown: identity only
    const auto [v, oz] = oku(d);
    for (size_t c = 0; c < std::size(gruplar); ++c) EXPECT_EQ(v.sohbetler[c].ayrildim, gruplar[c].ayrildim) << c;
    EXPECT_EQ(oz.grupAyrildimDurum, 3);
    EXPECT_EQ(oz.grupAyrildimUyelik, 2);
    EXPECT_EQ(oz.grupAyrildimIkisi, 1);
    // People in membership row order.
    EXPECT_EQ(adlar(v), (std::vector<std::string>{"+90 555 000 00 01", "+90 555 000 00 02", "+90 555 000 00 03",
                                                  "+90 555 000 00 04", "+90 555 000 00 05", "+90 555 000 00 06",
                                                  "+90 555 111 00 03", "+90 555 111 00 02"}));
    EXPECT_EQ(v.sohbetler[0].uyeler, (std::vector<int64_t>{0, 6}));
    EXPECT_EQ(v.sohbetler[1].uyeler, (std::vector<int64_t>{1}));
}

TEST(Kimlik, GroupSendersAndNumbering) {
    DepoYapici d;
    const auto g = d.grup("1@g.us", "G");
    const auto s = d.birebir(tel1);
    d.uye(g, tel2);
    const auto yalnizKimlik = d.uye(999, tel3);  // member of an unknown chat: still a sender
    d.mesaj({.sohbet = g, .an = simdi - 3, .uye = yalnizKimlik});
    d.mesaj({.sohbet = g, .an = simdi - 2});               // no member record
    d.mesaj({.sohbet = g, .an = simdi - 1, .uye = 4242});  // member record unknown
    d.mesaj({.sohbet = s, .an = simdi, .uye = 4242});      // one-to-one: always the partner
    const auto [v, oz] = oku(d);
    // Partners first, then members, then senders met in the messages.
    std::vector<std::string> anahtarlar;
    for (const Kisi& k : v.kisiler) anahtarlar.push_back(k.anahtar);
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{tel1, tel2, tel3}));
    std::vector<int32_t> gonderenler;
    for (const Mesaj& m : v.mesajlar(0)) gonderenler.push_back(m.gonderen);
    EXPECT_EQ(gonderenler, (std::vector<int32_t>{2, Mesaj::bilinmiyor, Mesaj::bilinmiyor}));
    EXPECT_EQ(v.mesajlar(1)[0].gonderen, 0);
    EXPECT_EQ(oz.grupMesajiGondereniBilinmeyen, 2);
}

TEST(Kimlik, SameNameTwiceInAGroupIsCounted) {
    DepoYapici d;
    const auto g = d.grup("1@g.us", "G");
    for (const auto& k : {tel1, tel2, tel3}) d.uye(g, k, true, "Mehmet");
    d.uye(g, "905551110004@s.whatsapp.net", true, "mehmet");
    const auto [v, oz] = oku(d);
    EXPECT_EQ(oz.ayniGruptaAyniAdFarkliKisi, 2);
    EXPECT_EQ(v.kisiler[0].ad, "~ Mehmet");
}

TEST(Kimlik, MessagePushNamesMatchSqliteLatestPerMember) {
    // The reader gathers push names during its one message scan; the choice
    // must equal SQLite's max(ZMESSAGEDATE) with a bare ZPUSHNAME per member.
    DepoYapici d;
    const auto g = d.grup("1@g.us", "G");
    const std::string a = "1001@lid", b = "1002@lid", c = "1003@lid", dd = "1004@lid", e = "1005@lid", f = "1006@lid";
    const auto rA1 = d.uye(g, a), rA2 = d.uye(g, a), rB = d.uye(g, b), rC = d.uye(g, c), rD = d.uye(g, dd),
               rE = d.uye(g, e), rF = d.uye(g, f, true, "İlk");
    const auto m = [&](int64_t uye, std::optional<double> an, const char* ad, int64_t tip = 0, int64_t sohbet = 1) {
        const auto no = d.mesaj({.sohbet = sohbet, .an = an.value_or(simdi), .tip = tip, .uye = uye, .pushAdi = ad});
        if (!an) d.sohbetSql("UPDATE ZWAMESSAGE SET ZMESSAGEDATE = NULL WHERE Z_PK = " + std::to_string(no));
    };
    m(rA1, simdi - 50, "A eski");
    m(rA1, simdi - 10, "A yeni");
    m(rA2, simdi - 90, "A ikinci");  // a later member record of the same identity overrides
    m(rB, simdi - 20, "B ilk");
    m(rB, simdi - 20, "B eşit");  // equal dates: the first row stays
    m(rC, std::nullopt, "C boş tarih 1");
    m(rC, std::nullopt, "C boş tarih 2");
    m(rD, std::nullopt, "D boş tarih");
    m(rD, simdi - 30, "D tarihli");
    m(rD, std::nullopt, "D sonra boş");
    m(rE, simdi - 40, "E yazı");
    m(rE, simdi - 5, " E sistem ", 6, 999);  // any type and any chat count for names
    m(rF, simdi - 60, "F eski");
    m(rF, simdi - 3, "");
    m(rF, simdi - 2, " \t");  // latest, but blank after trimming
    d.kapat();

    std::map<int64_t, std::string> sqlite;
    {
        SaltOkunurDB db(d.sohbetYolu(), false);
        db.satirlar(
            "SELECT ZGROUPMEMBER, ZPUSHNAME, max(ZMESSAGEDATE) FROM ZWAMESSAGE\n"
            "WHERE ZGROUPMEMBER IS NOT NULL AND ZPUSHNAME IS NOT NULL AND ZPUSHNAME <> ''\n"
            "GROUP BY ZGROUPMEMBER",
            [&](const SaltOkunurDB::Satir& s) { sqlite[s.tamsayi(0)] = *s.metin(1); });
    }
    EXPECT_EQ(sqlite, (std::map<int64_t, std::string>{{rA1, "A yeni"},
                                                      {rA2, "A ikinci"},
                                                      {rB, "B ilk"},
                                                      {rC, "C boş tarih 2"},
                                                      {rD, "D tarihli"},
                                                      {rE, " E sistem "},
                                                      {rF, " \t"}}));
    const auto [v, oz] = whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
    EXPECT_EQ(adlar(v), (std::vector<std::string>{"~ A ikinci", "~ B ilk", "~ C boş tarih 2", "~ D tarihli",
                                                  "~ E sistem", "~ İlk"}));
    EXPECT_EQ(oz.kisiAdMesajdan, 5);
}
