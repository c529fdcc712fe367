// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// iPhone backups: found through Manifest.db, read exactly like the client's
// folder, never changed; backups that cannot be read say why.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/ortak/GeciciKlasor.h"
#include "tests/core/Goruntu.h"
#include "tests/core/Hatasi.h"
#include "core/Okuyucu.h"
#include "tests/ortak/Program.h"
#include "tests/core/UretilenDepo.h"
#include "core/Yedek.h"

namespace fs = std::filesystem;
using nlohmann::json;
using orlivo::Kaynak;
using orlivo::OkumaHatasi;
using orlivo::test::calistir;
using orlivo::test::yaz;
namespace okuyucu = orlivo::whatsAppOkuyucu;

namespace {

const std::string simdi = "1797638400";  // 2026-12-19
const std::string birAyOnce = "1795046400";
const std::string alan = "AppDomainGroup-group.net.whatsapp.WhatsApp.shared";

// Every folder here holds the same 1500 messages.
void uret(const fs::path& cikti, std::vector<std::string> ekler, const std::string& an = simdi) {
    ekler.insert(ekler.begin(), {"--mesaj", "1500", "--tohum", "3"});
    orlivo::test::uret(cikti, an, ekler);
}

json rapor(const fs::path& klasor) {
    const auto c = calistir(ORLIVO_RAPOR, {"--klasor", klasor.string(), "--simdi", simdi, "--json"});
    EXPECT_EQ(c.kod, 0) << c.hata;
    return c.kod == 0 ? json::parse(c.standart) : json();
}

json kaynaksiz(json j) {
    j.erase("kaynak");
    return j;
}

// The rows of the main file alone, its -wal ignored.
int64_t mesajSatirlari(const fs::path& db) {
    return orlivo::test::sorgu("file:" + db.string() + "?immutable=1", "SELECT count(*) FROM ZWAMESSAGE");
}

OkumaHatasi hatasi(const fs::path& klasor) {
    return orlivo::test::hatasi([&] { okuyucu::kaynakBul(klasor.string()); });
}

class Yedek : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gecici_.emplace("yedek");
        kok_ = gecici_->yol;
        uret(kok_ / "klasor", {});
        uret(kok_ / "yedek", {"--yedek"});
    }
    static void TearDownTestSuite() { gecici_.reset(); }

    // A copy of the generated backup for a test to change.
    static fs::path kopya(const std::string& ad) {
        const fs::path k = kok_ / ad;
        fs::remove_all(k);
        fs::copy(kok_ / "yedek", k, fs::copy_options::recursive);
        return k;
    }

    static inline std::optional<orlivo::test::GeciciKlasor> gecici_;
    static inline fs::path kok_;
};

}  // namespace

TEST_F(Yedek, AyniVeriKlasorleAyniRaporuVerirVeDegismez) {
    uret(kok_ / "klasor-wal", {"--wal"});
    uret(kok_ / "yedek-wal", {"--yedek", "--wal"});
    // The newest messages are only in the -wal: a read that missed it would differ.
    ASSERT_TRUE(fs::exists(kok_ / "klasor-wal" / "ChatStorage.sqlite-wal"));
    fs::create_directories(kok_ / "yedekler");
    uret(kok_ / "yedekler" / "eski", {"--yedek"}, birAyOnce);
    fs::copy(kok_ / "yedek", kok_ / "yedekler" / "yeni", fs::copy_options::recursive);

    const struct {
        const char* yedek;
        const char* klasor;
        const char* okunan;
    } durumlar[] = {
        {"yedek", "klasor", "yedek"},
        {"yedek-wal", "klasor-wal", "yedek-wal"},
        {"yedekler", "klasor", "yedekler/yeni"},
    };
    for (const auto& d : durumlar) {
        const auto once = orlivo::test::goruntu((kok_ / d.yedek).string());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a write would show in the times
        const json y = rapor(kok_ / d.yedek), k = rapor(kok_ / d.klasor);
        EXPECT_EQ(kaynaksiz(y), kaynaksiz(k)) << d.yedek;
        EXPECT_EQ(y["kaynak"], (json{{"tur", "yedek"},
                                     {"yol", (kok_ / d.okunan).string()},
                                     {"yedekTarihi", "2026-12-19T00:00:00Z"},
                                     {"istemci", "WhatsApp"}}))
            << d.yedek;
        EXPECT_EQ(k["kaynak"]["tur"], "klasor");
        EXPECT_EQ(orlivo::test::goruntu((kok_ / d.yedek).string()), once) << d.yedek;
    }
    // Without its -wal the store holds fewer messages: the -wal was read.
    EXPECT_LT(mesajSatirlari(kok_ / "klasor-wal" / "ChatStorage.sqlite"),
              mesajSatirlari(kok_ / "klasor" / "ChatStorage.sqlite"));
}

// The store and its hashed -wal are joined in memory: nothing is written to
// the temporary folder, by a failed read neither.
TEST_F(Yedek, WalIleDiskteKopyaYok) {
    uret(kok_ / "kopyali", {"--yedek", "--wal"});
    const Kaynak k = okuyucu::kaynakBul((kok_ / "kopyali").string());
    ASSERT_FALSE(k.sohbet.wal.empty());
    orlivo::test::GeciciKlasor tmp("kopya");
    setenv("TMPDIR", tmp.yol.c_str(), 1);
    EXPECT_EQ(okuyucu::oku(k, {}, std::stod(simdi)).second.mesaj, 1500);
    EXPECT_TRUE(fs::is_empty(tmp.yol));
    std::ofstream(k.sohbet.yol, std::ios::trunc) << "bozuk";
    EXPECT_THROW(okuyucu::oku(k, {}, std::stod(simdi)), OkumaHatasi);
    EXPECT_TRUE(fs::is_empty(tmp.yol));
    unsetenv("TMPDIR");
}

TEST_F(Yedek, TarihsizYedeklerdenManifestinZamaniyleEnYenisi) {
    const fs::path k = kok_ / "tarihsiz";
    fs::create_directories(k);
    for (const char* ad : {"a", "b"}) {
        fs::copy(kok_ / "yedek", k / ad, fs::copy_options::recursive);
        fs::remove(k / ad / "Info.plist");
    }
    fs::last_write_time(k / "a" / "Manifest.db", fs::last_write_time(k / "b" / "Manifest.db") + std::chrono::hours(1));
    const Kaynak secilen = okuyucu::kaynakBul(k.string());
    EXPECT_EQ(secilen.yol, (k / "a").string());
    EXPECT_FALSE(secilen.yedekTarihi);
}

TEST_F(Yedek, OkunamayanYedeklerNedeniniSoyler) {
    const fs::path sifreli = kok_ / "sifreli";
    uret(sifreli, {"--yedek", "--sifreli"});
    EXPECT_EQ(hatasi(sifreli), OkumaHatasi::sifreliYedek(sifreli.string()));
    const auto c = calistir(ORLIVO_RAPOR, {"--klasor", sifreli.string()});
    EXPECT_EQ(c.kod, 3);
    EXPECT_NE(c.hata.find("şifreli"), std::string::npos) << c.hata;
    EXPECT_NE(c.hata.find("idevicebackup2 encryption off"), std::string::npos) << c.hata;

    const fs::path eski = kok_ / "eski" / "00008030-0001";
    fs::create_directories(eski);
    std::ofstream(eski / "Manifest.mbdb") << "mbdb";
    EXPECT_EQ(hatasi(eski), OkumaHatasi::eskiYedek(eski.string()));
    EXPECT_EQ(hatasi(eski.parent_path()), OkumaHatasi::eskiYedek(eski.string()));
    EXPECT_EQ(calistir(ORLIVO_RAPOR, {"--klasor", eski.string()}).kod, 3);

    // No client in the backup, or a file ID that would step out of it.
    const fs::path yok = kopya("istemcisiz");
    yaz(yok / "Manifest.db", "UPDATE Files SET domain = 'HomeDomain' WHERE domain = '" + alan + "'");
    const fs::path kacak = kopya("kacak");
    yaz(kacak / "Manifest.db",
        "UPDATE Files SET fileID = '../../klasor/ChatStorage.sqlite' "
        "WHERE relativePath = 'ChatStorage.sqlite'");
    for (const fs::path& y : {yok, kacak}) {
        EXPECT_EQ(hatasi(y), OkumaHatasi::yedekteYok(y.string()));
    }
}

TEST_F(Yedek, IsletmeIstemcisiVeRehbersizYedek) {
    const fs::path isletme = kopya("isletme");
    yaz(isletme / "Manifest.db",
        "UPDATE Files SET domain = 'AppDomainGroup-group.net.whatsapp.WhatsAppSMB.shared', relativePath = "
        "replace(relativePath, 'WhatsApp.shared.plist', 'WhatsAppSMB.shared.plist') WHERE domain = '" +
            alan + "'");
    const Kaynak k = okuyucu::kaynakBul(isletme.string());
    EXPECT_EQ(k.istemci, "WhatsApp Business");
    const auto [veri, ozet] = okuyucu::oku(k, {}, std::stod(simdi));
    EXPECT_EQ(ozet.kendiKimlikAyardan, 1) << "the business client's own preferences file";
    EXPECT_EQ(ozet.mesaj, 1500);

    const fs::path rehbersiz = kopya("rehbersiz");
    yaz(rehbersiz / "Manifest.db", "DELETE FROM Files WHERE relativePath = 'ContactsV2.sqlite'");
    const auto [v, o] = okuyucu::oku(rehbersiz.string(), {}, std::stod(simdi));
    EXPECT_EQ(o.rehberKisi, 0);
    EXPECT_FALSE(o.rehberOkunamadi);
    EXPECT_EQ(o.mesaj, 1500);
}

// "Last Backup Date" as Info.plist holds it: only a date of the iPhone's
// years counts, whatever else stands there.
TEST_F(Yedek, YedekTarihiYalnizAnlamliYillarda) {
    const fs::path k = kopya("tarihler");
    const struct {
        const char* deger;
        std::optional<double> tarih;
    } durumlar[] = {
        {"2022-06-03T10:00:00Z", 1654250400},
        {"2080-01-01T00:00:00Z", 3471292800},
        {"garbage", std::nullopt},
        {"0001-01-01T00:00:00Z", std::nullopt},
        {"99999-01-01T00:00:00Z", std::nullopt},
        {"2006-12-31T23:59:59Z", std::nullopt},
        {"2100-01-01T00:00:00Z", std::nullopt},
    };
    for (const auto& c : durumlar) {
        std::ofstream(k / "Info.plist", std::ios::trunc)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>Last Backup Date</key><date>"
            << c.deger << "</date></dict></plist>\n";
        EXPECT_EQ(okuyucu::kaynakBul(k.string()).yedekTarihi, c.tarih) << c.deger;
    }
}

// A folder of backups whose newest cannot be read: the newest readable one is
// read, and the report says which was skipped and why.
TEST_F(Yedek, OkunamayanEnYeniYedekAtlanirVeSoylenir) {
    const fs::path k = kok_ / "atlanan";
    fs::create_directories(k);
    uret(k / "eski", {"--yedek"}, birAyOnce);
    uret(k / "yeni", {"--yedek", "--sifreli"});
    const Kaynak secilen = okuyucu::kaynakBul(k.string());
    EXPECT_EQ(secilen.yol, (k / "eski").string());
    ASSERT_EQ(secilen.atlananlar.size(), 1u);
    EXPECT_EQ(secilen.atlananlar[0].yol, (k / "yeni").string());
    EXPECT_EQ(secilen.atlananlar[0].neden, OkumaHatasi::sifreliYedek((k / "yeni").string()));
    const auto c = calistir(ORLIVO_RAPOR, {"--klasor", k.string(), "--simdi", simdi});
    EXPECT_EQ(c.kod, 0) << c.hata;
    EXPECT_NE(c.hata.find("atlandı: " + (k / "yeni").string()), std::string::npos) << c.hata;
    EXPECT_NE(c.hata.find("şifreli"), std::string::npos) << c.hata;
    // None readable: the error of the newest.
    yaz(k / "eski" / "Manifest.db", "UPDATE Files SET domain = 'HomeDomain'");
    EXPECT_EQ(hatasi(k), OkumaHatasi::sifreliYedek((k / "yeni").string()));
}

// Without the shared folder's preferences, the user's identity is the
// OwnJabberID of the app's own ones, in a backup as in a folder.
TEST_F(Yedek, KimlikUygulamaKlasorununTercihinden) {
    const fs::path y = kopya("uygulama-tercihi");
    yaz(y / "Manifest.db",
        "UPDATE Files SET domain = 'AppDomain-net.whatsapp.WhatsApp', relativePath = "
        "'Library/Preferences/net.whatsapp.WhatsApp.plist' WHERE relativePath LIKE '%WhatsApp.shared.plist'");
    const Kaynak k = okuyucu::kaynakBul(y.string());
    EXPECT_FALSE(k.ayarlar.empty());
    EXPECT_EQ(okuyucu::oku(k, {}, std::stod(simdi)).second.kendiKimlikAyardan, 1);

    const fs::path klasor = kok_ / "uygulama-tercihi-klasor";
    fs::copy(kok_ / "klasor", klasor, fs::copy_options::recursive);
    const fs::path tercihler = klasor / "Library/Preferences";
    fs::rename(tercihler / "group.net.whatsapp.WhatsApp.shared.plist", tercihler / "net.whatsapp.WhatsApp.plist");
    EXPECT_EQ(okuyucu::oku(klasor.string(), {}, std::stod(simdi)).second.kendiKimlikAyardan, 1);
}
