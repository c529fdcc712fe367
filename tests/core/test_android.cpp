// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Android phones: msgstore.db in both layouts and in the middle of the
// client's migration between them reads as the same world as an iPhone store.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/okuma/Android.h"
#include "tests/ortak/GeciciKlasor.h"
#include "tests/core/Goruntu.h"
#include "tests/ortak/Program.h"
#include "tests/core/UretilenDepo.h"

namespace fs = std::filesystem;
using nlohmann::json;
using orlivo::MesajTuru;
using orlivo::test::calistir;
namespace android = orlivo::whatsAppOkuyucu::android;

namespace {

const std::string simdi = "1797638400";  // 2026-12-19

json rapor(const fs::path& klasor) {
    const auto c = calistir(ORLIVO_RAPOR, {"--klasor", klasor.string(), "--simdi", simdi, "--json", "--ayrinti"});
    EXPECT_EQ(c.kod, 0) << c.hata;
    return c.kod == 0 ? json::parse(c.standart) : json();
}

// Everything but what names the source and the counters of its tables.
json ortakKismi(json j) {
    j.erase("kaynak");
    j.erase("okumaOzeti");
    return j;
}

class Android : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gecici_.emplace("android");
        kok_ = gecici_->yol;
        uret(kok_ / "iphone", {});
        uret(kok_ / "yeni", {"--android"});
        uret(kok_ / "eski", {"--android", "--eski-duzen"});
        iphone_ = rapor(kok_ / "iphone");
    }
    static void TearDownTestSuite() { gecici_.reset(); }

    // Every folder here holds the same 2500 messages.
    static void uret(const fs::path& cikti, std::vector<std::string> ekler) {
        ekler.insert(ekler.begin(), {"--mesaj", "2500", "--tohum", "5"});
        orlivo::test::uret(cikti, simdi, ekler);
    }

    static fs::path kopya(const std::string& kaynak, const std::string& ad) {
        const fs::path k = kok_ / ad;
        fs::remove_all(k);
        fs::copy(kok_ / kaynak, k, fs::copy_options::recursive);
        return k;
    }

    static inline std::optional<orlivo::test::GeciciKlasor> gecici_;
    static inline fs::path kok_;
    static inline json iphone_;
};

}  // namespace

// The counters that differ describe each platform's tables: Android keeps no
// group state (a group left shows in the past members), no member first names
// and no push name on messages (wa.db's wa_name holds the person's own name),
// its own type numbers, and the message table that was read.
TEST_F(Android, HerIkiDuzenIphoneIleAyniRaporuVerirVeDosyalariDegistirmez) {
    const std::vector<std::string> farkliSayaclar = {
        "grupAyrildimDurum", "grupAyrildimUyelik", "grupAyrildimIkisi", "kisiProfilAdindan",    "kisiAdMesajdan",
        "kisiAdUyeden",      "rehberKisi",         "sayilmayanTip",     "kendiKimlikUyelikten", "mesajTablosu"};
    for (const auto& [klasor, tablo] : {std::pair{"yeni", "message"}, std::pair{"eski", "messages"}}) {
        const auto once = orlivo::test::goruntu((kok_ / klasor).string());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a write would show in the times
        const json a = rapor(kok_ / klasor);
        EXPECT_EQ(ortakKismi(a), ortakKismi(iphone_)) << klasor;
        EXPECT_EQ(a["kaynak"], (json{{"tur", "android"},
                                     {"yol", (kok_ / klasor).string()},
                                     {"yedekTarihi", nullptr},
                                     {"istemci", "WhatsApp"}}));
        EXPECT_EQ(a["okumaOzeti"]["mesajTablosu"], tablo);
        for (const auto& [ad, deger] : a["okumaOzeti"].items()) {
            if (std::find(farkliSayaclar.begin(), farkliSayaclar.end(), ad) == farkliSayaclar.end()) {
                EXPECT_EQ(deger, iphone_["okumaOzeti"][ad]) << klasor << " " << ad;
            }
        }
        EXPECT_EQ(orlivo::test::goruntu((kok_ / klasor).string()), once) << klasor;
    }
    // msgstore.db chosen on its own finds wa.db and the preferences beside it.
    const json tek = rapor(kok_ / "yeni" / "msgstore.db");
    EXPECT_EQ(ortakKismi(tek), ortakKismi(iphone_));
    EXPECT_EQ(tek["kaynak"]["yol"], (kok_ / "yeni" / "msgstore.db").string());
}

// A store the client is migrating holds both message tables; only the one
// holding the messages is read, never both.
TEST_F(Android, GecisOrtasindakiDepoMesajlariTutanTabloyuOkur) {
    const fs::path yeni = kopya("yeni", "gecis-yeni"), eski = kopya("eski", "gecis-eski");
    // The older tables left behind with a few rows, after the move.
    orlivo::test::yaz((yeni / "msgstore.db").string(),
                      "CREATE TABLE chat_list (_id INTEGER PRIMARY KEY, key_remote_jid TEXT, subject TEXT);"
                      "CREATE TABLE messages (_id INTEGER PRIMARY KEY, key_remote_jid TEXT, key_from_me INTEGER,"
                      " media_wa_type INTEGER, timestamp INTEGER, remote_resource TEXT, status INTEGER);"
                      "INSERT INTO messages (key_remote_jid, key_from_me, media_wa_type, timestamp)"
                      " SELECT 'x@s.whatsapp.net', 1, 0, 1700000000000 FROM (SELECT 1 UNION SELECT 2);");
    // The current tables begun, a part of the messages copied.
    orlivo::test::yaz((eski / "msgstore.db").string(),
                      "CREATE TABLE chat (_id INTEGER PRIMARY KEY, jid_row_id INTEGER, subject TEXT);"
                      "CREATE TABLE message (_id INTEGER PRIMARY KEY, chat_row_id INTEGER, from_me INTEGER,"
                      " message_type INTEGER, timestamp INTEGER, sender_jid_row_id INTEGER);"
                      "INSERT INTO message SELECT _id, 1, key_from_me, 0, timestamp, NULL FROM messages LIMIT 100;");
    for (const auto& [klasor, tablo] : {std::pair{yeni, "message"}, std::pair{eski, "messages"}}) {
        const json a = rapor(klasor);
        EXPECT_EQ(a["okumaOzeti"]["mesajTablosu"], tablo);
        EXPECT_EQ(a["mesajlar"], iphone_["mesajlar"]) << tablo;
    }
}

TEST(AndroidTurleri, MesajOlanTiplerTurunuAlirDigerleriSayilmaz) {
    using T = MesajTuru;
    const std::pair<int64_t, std::optional<MesajTuru>> durumlar[] = {
        {0, T::yazi},
        {1, T::foto},
        {2, T::ses},
        {3, T::video},
        {4, T::yazi},
        {5, T::yazi},
        {9, T::belge},
        {13, T::gif},
        {14, T::yazi},
        {16, T::yazi},
        {20, T::cikartma},
        {42, T::foto},
        {43, T::video},
        // system rows, calls, waiting for keys, deleted, group notices, polls; out of range
        {7, std::nullopt},
        {8, std::nullopt},
        {10, std::nullopt},
        {11, std::nullopt},
        {15, std::nullopt},
        {27, std::nullopt},
        {46, std::nullopt},
        {63, std::nullopt},
        {64, std::nullopt},
        {-1, std::nullopt},
        {INT64_MAX, std::nullopt}};
    for (const auto& [tip, tur] : durumlar) EXPECT_EQ(android::tur(tip), tur) << tip;
}

TEST(AndroidTercihleri, KendiNumarasiKayittanYaDaUlkeKoduVeNumaradan) {
    const auto dize = [](const char* ad, const char* deger) {
        return std::string("<string name=\"") + ad + "\">" + deger + "</string>";
    };
    const std::string kok = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>";
    const std::pair<std::string, std::vector<std::string>> durumlar[] = {
        {kok + dize("registration_jid", "905321234567") + "</map>", {"905321234567@s.whatsapp.net"}},
        {kok + dize("registration_jid", "905321234567@s.whatsapp.net") + "</map>", {"905321234567@s.whatsapp.net"}},
        {kok + dize("cc", "49") + dize("ph", "15112345678") + "</map>", {"4915112345678@s.whatsapp.net"}},
        // no number, or something else where it belongs
        {kok + dize("push_name", "Ben &amp; ben") + "</map>", {}},
        {kok + dize("registration_jid", "12&lt;3") + "</map>", {}},
        {kok + "<string name=\"registration_jid\">905", {}},
        {"", {}},
    };
    for (const auto& [xml, beklenen] : durumlar) EXPECT_EQ(android::kendiKimlikleri(xml), beklenen) << xml;
}
