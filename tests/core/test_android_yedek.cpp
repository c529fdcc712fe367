// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The encrypted local backup of an Android phone: its bytes under a fixed key
// and IV, the errors of a wrong key and of a changed or cut file, and the whole
// read of a generated crypt15 and crypt14 against the same world's iPhone store.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "core/okuma/AndroidYedek.h"
#include "tests/ortak/GeciciKlasor.h"
#include "tests/core/Goruntu.h"
#include "tests/core/Hatasi.h"
#include "tests/ortak/Program.h"
#include "tests/core/UretilenDepo.h"

namespace fs = std::filesystem;
using nlohmann::json;
using orlivo::OkumaHatasi;
using orlivo::test::calistir;
namespace android = orlivo::whatsAppOkuyucu::android;

namespace {

const std::string simdi = "1797638400";  // 2026-12-19
const std::string anahtar = "0123 4567 89ab cdef 0123 4567 89ab cdef 0123 4567 89ab cdef 0123 4567 89ab cdef";
const std::string baskaAnahtar = "1123 4567 89ab cdef 0123 4567 89ab cdef 0123 4567 89ab cdef 0123 4567 89ab cdef";
const std::string depo = std::string("SQLite format 3\0", 16) + "OrlivoOrlivoOrlivoOrlivo";
const std::string iv = [] {
    std::string s;
    for (char c = 0; c < 16; ++c) s += c;
    return s;
}();

// A rooted phone's 158-byte key file: the serialized Java array's head, the
// cipher and key versions, the server salt, the Google ID salt and its hash,
// an empty IV, and the AES key `sonu` repeated.
std::string anahtarDosyasi(char sonu) {
    return std::string("\xac\xed\x00\x05ur\x00\x02[B\xac\xf3\x17\xf8\x06\x08T\xe0\x02\x00\x00xp\x00\x00\x00\x83", 27) +
           std::string("\x00\x01\x01", 3) + std::string(32, '\x11') + std::string(16, '\x22') +
           std::string(32, '\x44') + std::string(16, '\0') + std::string(32, sonu);
}
const std::string anahtarDosyam = anahtarDosyasi('\x5c'), baskaAnahtarDosyasi = anahtarDosyasi('\x5d');

// A short length-delimited protobuf field, as the backup's header holds them.
std::string alan(int no, const std::string& bayt) {
    return std::string{static_cast<char>(no << 3 | 2), static_cast<char>(bayt.size())} + bayt;
}

std::string onaltilik(const std::string& s) {
    static const char h[] = "0123456789abcdef";
    std::string o;
    for (unsigned char c : s) o += {h[c >> 4], h[c & 15]};
    return o;
}

void dosyaYaz(const fs::path& yol, const std::string& icerik) { std::ofstream(yol, std::ios::binary) << icerik; }

OkumaHatasi cozHatasi(const std::string& dosya, const std::string& verilen, const char* ad = "msgstore.db.crypt15") {
    return orlivo::test::hatasi([&] { android::coz(ad, dosya, verilen); });
}

}  // namespace

// Header (its length, the features mark, key type and IV), the ciphertext and
// tag of the compressed store, then the MD5 of all before.
TEST(AndroidYedegi, SabitAnahtarVeIvIleBeklenenBaytlar) {
    const std::string yedek = android::yedekYaz(depo, anahtar, iv).bayt;
    EXPECT_EQ(onaltilik(yedek),
              "160108011a120a10000102030405060708090a0b0c0d0e0f7f21fbda9df20fb4d664c96e7834c603e65267958cc957ad083a"
              "6f6754e1114cd3b6a7569240e9fe3c70a6763ff4c37dc09c21be15dfc6cc62c2d2330a8bc0");
    // The digits in one run, or as lines of four groups, open it alike.
    EXPECT_EQ(android::coz("msgstore.db.crypt15", yedek, anahtar), depo);
    EXPECT_EQ(android::coz("msgstore.db.crypt15", yedek,
                           "0123456789abcdef0123456789ABCDEF\n0123456789abcdef0123456789abcdef\n"),
              depo);
    // encrypted_backup.key: the root key at the end of a serialized Java array.
    std::string javaDizisi = "\xac\xed\x00\x05ur\x00\x02[B\xac\xf3\x17\xf8\x06\x08T\xe0\x02\x00\x00xp\x00\x00\x00\x20";
    for (size_t i = 0; i < 64; i += 2)
        javaDizisi += static_cast<char>(std::stoi(std::string("0123456789abcdef").substr(i % 16, 2), nullptr, 16));
    EXPECT_EQ(android::coz("msgstore.db.crypt15", yedek, javaDizisi), depo);
}

// Under the key file: key type 0 and the key file's own data with the IV, the
// ciphertext and tag of the compressed store, then the MD5 of all before.
TEST(AndroidYedegi, Crypt14AnahtarDosyasiylaBeklenenBaytlar) {
    const android::Yedek yedek = android::yedekYaz(depo, anahtarDosyam, iv);
    EXPECT_EQ(yedek.ad, "msgstore.db.crypt14");
    EXPECT_EQ(onaltilik(yedek.bayt),
              "51010800124d0a0200011201311a201111111111111111111111111111111111111111111111111111111111111111"
              "2210222222222222222222222222222222222a10000102030405060708090a0b0c0d0e0f0f6324abb4a37bec30d993e2"
              "84cab0cc1e9fa2667a3f5222bde74b560029b3cd1ec07896f748f87ea61a64f6582156fe2fb154c9e049ff6e0d7dab8035"
              "5221");
    EXPECT_EQ(android::coz("msgstore.db.crypt14", yedek.bayt, anahtarDosyam), depo);
}

// Clients wrote the header in several lengths: the earliest without the
// features mark and with only the version and the phone number's last digits
// (the IV at byte 66, the ciphertext at 99), later ones with the mark and a
// features table (the IV at 67, the ciphertext at 191 or beyond), and a backup
// in parts ends without the MD5. The same ciphertext opens behind each.
TEST(AndroidYedegi, Crypt14BasligininHerBoyuOkunur) {
    const std::string yedek = android::yedekYaz(depo, anahtarDosyam, iv).bayt;
    const size_t ustBoyu = 2 + static_cast<unsigned char>(yedek[0]);
    const std::string govde = yedek.substr(ustBoyu, yedek.size() - ustBoyu - 16);  // ciphertext and tag
    const std::string veri = alan(1, std::string("\x00\x01", 2)) + alan(2, "1") + alan(3, std::string(32, '\x11')) +
                             alan(4, std::string(16, '\x22')) + alan(5, iv);
    const std::string anahtarTuru("\x08\x00", 2);
    const auto surum = [](const std::string& s) { return alan(1, s) + alan(3, "67"); };
    const auto tablo = [](int son) {  // the features table: fields 4 to `son` true, 38 unused
        std::string t;
        for (int no = 4; no <= son; ++no) {
            if (no == 38) continue;
            const int etiket = no << 3;  // a varint of two bytes from field 16 on
            if (etiket < 0x80) t += static_cast<char>(etiket);
            else t += {static_cast<char>(0x80 | (etiket & 0x7f)), static_cast<char>(etiket >> 7)};
            t += '\x01';
        }
        return t;
    };
    const struct {
        const char* ne;
        std::string on;  // what comes before the ciphertext, but for the header's length
        size_t ivYeri, veriYeri;
    } durumlar[] = {
        {"işaretsiz, yalnız sürüm", anahtarTuru + alan(2, veri) + alan(4, surum("2.21.8.17")), 66, 99},
        {"işaretli, özellik tablolu", "\x01" + anahtarTuru + alan(2, veri) + alan(4, surum("2.21.11.15") + tablo(37)),
         67, 191},
        {"işaretli, uzun özellik tablosu",
         "\x01" + anahtarTuru + alan(2, veri) + alan(4, surum("2.22.4.14") + tablo(39)), 67, 193},
    };
    for (const auto& d : durumlar) {
        const size_t boy = d.on.size() - (d.on[0] == '\x01' ? 1 : 0);
        const std::string dosya = static_cast<char>(boy) + d.on + govde;
        EXPECT_EQ(dosya.find(iv), d.ivYeri) << d.ne;
        EXPECT_EQ(dosya.find(govde), d.veriYeri) << d.ne;
        EXPECT_EQ(android::coz("msgstore.db.crypt14", dosya, anahtarDosyam), depo) << d.ne;
    }
}

// Stores of many pieces: one that does not compress, and one that inflates far
// beyond the first guess at its size with a header that names no size.
TEST(AndroidYedegi, BuyukDepoParcaParcaAcilir) {
    std::string rastgele = std::string("SQLite format 3\0", 16);
    uint32_t x = 7;
    while (rastgele.size() < (3u << 20)) {
        x = x * 1664525u + 1013904223u;
        rastgele += static_cast<char>(x >> 24);
    }
    std::string sifirlar = std::string("SQLite format 3\0", 16) + std::string(5u << 20, '\0');
    for (const std::string* d : {&rastgele, &sifirlar}) {
        const std::string yedek = android::yedekYaz(*d, anahtar, iv).bayt;
        EXPECT_TRUE(android::coz("msgstore.db.crypt15", yedek, anahtar) == *d) << d->size();
        EXPECT_EQ(cozHatasi(yedek, baskaAnahtar).tur, OkumaHatasi::Tur::yanlisAnahtar);
    }
}

TEST(AndroidYedegi, YanlisAnahtarDegisenVeKesilenYedekKendiHatasiniVerir) {
    const std::string yedek = android::yedekYaz(depo, anahtar, iv).bayt;
    std::string cevrik = yedek;
    cevrik[40] ^= 1;  // a byte of the ciphertext
    const std::string c14 = android::yedekYaz(depo, anahtarDosyam, iv).bayt;
    std::string c14Cevrik = c14;
    c14Cevrik[c14.size() - 40] ^= 1;
    // A header whose key data holds no IV.
    std::string ivsiz = c14;
    ivsiz[ivsiz.find(alan(5, iv))] = 6 << 3 | 2;
    const struct {
        const char* ne;
        std::string dosya, anahtar;
        OkumaHatasi::Tur tur;
    } durumlar[] = {
        {"başka anahtar", yedek, baskaAnahtar, OkumaHatasi::Tur::yanlisAnahtar},
        {"anahtar değil", yedek, "1234 5678", OkumaHatasi::Tur::yanlisAnahtar},
        {"çevrilmiş bayt", cevrik, anahtar, OkumaHatasi::Tur::yanlisAnahtar},
        {"sonu kesik", yedek.substr(0, yedek.size() - 20), anahtar, OkumaHatasi::Tur::yanlisAnahtar},
        {"başlığın ortasında kesik", yedek.substr(0, 12), anahtar, OkumaHatasi::Tur::bozukYedek},
        {"boş", "", anahtar, OkumaHatasi::Tur::bozukYedek},
        {"crypt14, başka anahtar dosyası", c14, baskaAnahtarDosyasi, OkumaHatasi::Tur::yanlisAnahtar},
        {"crypt14, çevrilmiş bayt", c14Cevrik, anahtarDosyam, OkumaHatasi::Tur::yanlisAnahtar},
        {"crypt14, 64 hane", c14, anahtar, OkumaHatasi::Tur::yanlisAnahtar},
        {"crypt14, sonu kesik", c14.substr(0, c14.size() - 20), anahtarDosyam, OkumaHatasi::Tur::yanlisAnahtar},
        {"crypt14, IV'siz başlık", ivsiz, anahtarDosyam, OkumaHatasi::Tur::bozukYedek},
    };
    for (const auto& d : durumlar) EXPECT_EQ(cozHatasi(d.dosya, d.anahtar).tur, d.tur) << d.ne;
    // A crypt12 asks for the key file; the 64 digits never open it.
    EXPECT_EQ(cozHatasi(std::string(200, 'x'), anahtar, "msgstore.db.crypt12").tur, OkumaHatasi::Tur::yanlisAnahtar);
}

class AndroidYedegiOkuma : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gecici_.emplace("android-yedek");
        kok_ = gecici_->yol;
        dosyaYaz(kok_ / "anahtar.txt", anahtar);
        dosyaYaz(kok_ / "yanlis.txt", baskaAnahtar);
        dosyaYaz(kok_ / "key", anahtarDosyam);
        uret(kok_ / "iphone", {});
        uret(kok_ / "sifreli", {"--android", "--sifreli-yedek", (kok_ / "anahtar.txt").string()});
        uret(kok_ / "crypt14", {"--android", "--sifreli-yedek", (kok_ / "key").string()});
    }
    static void TearDownTestSuite() { gecici_.reset(); }

    static void uret(const fs::path& cikti, std::vector<std::string> ekler) {
        ekler.insert(ekler.begin(), {"--mesaj", "2500", "--tohum", "5"});
        orlivo::test::uret(cikti, simdi, ekler);
    }

    static orlivo::test::Cikti rapor(const fs::path& klasor, const std::vector<std::string>& ekler) {
        std::vector<std::string> a = {"--klasor", klasor.string(), "--simdi", simdi, "--json", "--ayrinti"};
        a.insert(a.end(), ekler.begin(), ekler.end());
        return calistir(ORLIVO_RAPOR, a);
    }

    static inline std::optional<orlivo::test::GeciciKlasor> gecici_;
    static inline fs::path kok_;
};

TEST_F(AndroidYedegiOkuma, CozulenYedekIphoneIleAyniRaporuVerir) {
    const auto once = orlivo::test::goruntu((kok_ / "sifreli").string());
    const auto c14Once = orlivo::test::goruntu((kok_ / "crypt14").string());
    const auto iphone = rapor(kok_ / "iphone", {});
    const auto dosyadan = rapor(kok_ / "sifreli", {"--anahtar", (kok_ / "anahtar.txt").string()});
    const auto c14 = rapor(kok_ / "crypt14", {"--anahtar", (kok_ / "key").string()});
    // The key on standard input, as a pipe gives it.
    const auto girdiden =
        calistir("/bin/sh", {"-c", "\"$0\" --klasor \"$1\" --simdi \"$2\" --json --ayrinti --anahtar - < \"$3\"",
                             ORLIVO_RAPOR, (kok_ / "sifreli").string(), simdi, (kok_ / "anahtar.txt").string()});
    ASSERT_EQ(dosyadan.kod, 0) << dosyadan.hata;
    ASSERT_EQ(girdiden.kod, 0) << girdiden.hata;
    ASSERT_EQ(c14.kod, 0) << c14.hata;
    json a = json::parse(dosyadan.standart), i = json::parse(iphone.standart), a14 = json::parse(c14.standart);
    EXPECT_EQ(a["kaynak"]["yol"], (kok_ / "sifreli" / "msgstore.db.crypt15").string());
    EXPECT_EQ(a14["kaynak"]["yol"], (kok_ / "crypt14" / "msgstore.db.crypt14").string());
    EXPECT_EQ(json::parse(girdiden.standart), a);
    for (json* j : {&a, &i, &a14}) {
        j->erase("kaynak");
        j->erase("okumaOzeti");
    }
    EXPECT_EQ(a, i);
    EXPECT_EQ(a14, i);
    EXPECT_EQ(orlivo::test::goruntu((kok_ / "sifreli").string()), once);
    EXPECT_EQ(orlivo::test::goruntu((kok_ / "crypt14").string()), c14Once);

    // A wrong key and no key each say so, with exit 3 and nothing on standard output.
    for (const auto& ekler :
         {std::vector<std::string>{"--anahtar", (kok_ / "yanlis.txt").string()}, std::vector<std::string>{}}) {
        const auto c = rapor(kok_ / "sifreli", ekler);
        EXPECT_EQ(c.kod, 3);
        EXPECT_TRUE(c.standart.empty());
        EXPECT_NE(c.hata.find(ekler.empty() ? "64 haneli" : "anahtar yedeği açmıyor"), std::string::npos) << c.hata;
    }
}

// The phone's Databases folder: msgstore.db.crypt15 when there, else
// msgstore.db.crypt14, else the newest daily backup by the date in its name,
// which is the backup's date; of one day's, crypt15 before crypt14.
TEST_F(AndroidYedegiOkuma, YedekKlasorundenGuncelYedekSecilir) {
    const fs::path klasor = kok_ / "Databases";
    fs::create_directories(klasor);
    const fs::path yedek = kok_ / "sifreli" / "msgstore.db.crypt15", c14 = kok_ / "crypt14" / "msgstore.db.crypt14";
    fs::copy_file(yedek, klasor / "msgstore-2026-12-18.1.db.crypt15");
    fs::copy_file(c14, klasor / "msgstore-2026-12-18.1.db.crypt14");
    dosyaYaz(klasor / "msgstore-2026-12-01.1.db.crypt15", "eski ve bozuk");
    dosyaYaz(klasor / "msgstore-2025-12-30.1.db.crypt15", "daha eski");
    const auto c = rapor(klasor, {"--anahtar", (kok_ / "anahtar.txt").string()});
    ASSERT_EQ(c.kod, 0) << c.hata;
    const json k = json::parse(c.standart)["kaynak"];
    EXPECT_EQ(k["yol"], (klasor / "msgstore-2026-12-18.1.db.crypt15").string());
    EXPECT_EQ(k["yedekTarihi"], "2026-12-18T00:00:00Z");

    fs::copy_file(c14, klasor / "msgstore.db.crypt14");
    const auto anahtarDosyasiyla = rapor(klasor, {"--anahtar", (kok_ / "key").string()});
    ASSERT_EQ(anahtarDosyasiyla.kod, 0) << anahtarDosyasiyla.hata;
    EXPECT_EQ(json::parse(anahtarDosyasiyla.standart)["kaynak"]["yol"], (klasor / "msgstore.db.crypt14").string());

    fs::copy_file(yedek, klasor / "msgstore.db.crypt15");
    const auto guncel = rapor(kok_, {"--anahtar", (kok_ / "anahtar.txt").string()});  // the folder above it
    ASSERT_EQ(guncel.kod, 0) << guncel.hata;
    EXPECT_EQ(json::parse(guncel.standart)["kaynak"]["yol"], (klasor / "msgstore.db.crypt15").string());

    // One backup chosen in the file dialog is read as chosen, dated by its name;
    // another file of the folder is nothing of the phone's.
    const fs::path secilen = klasor / "msgstore-2025-12-30.1.db.crypt15";
    fs::copy_file(yedek, secilen, fs::copy_options::overwrite_existing);
    const auto tek = rapor(secilen, {"--anahtar", (kok_ / "anahtar.txt").string()});
    ASSERT_EQ(tek.kod, 0) << tek.hata;
    EXPECT_EQ(json::parse(tek.standart)["kaynak"]["yol"], secilen.string());
    EXPECT_EQ(json::parse(tek.standart)["kaynak"]["yedekTarihi"], "2025-12-30T00:00:00Z");
    dosyaYaz(klasor / "notlar.txt", "bir not");
    EXPECT_EQ(rapor(klasor / "notlar.txt", {}).kod, 3);
}

// A backup has no names: an address-book export lying beside it, or given with
// --rehber, names the people the iPhone's address book names.
TEST_F(AndroidYedegiOkuma, RehberKartlariAdlandirir) {
    uret(kok_ / "kartli", {"--android", "--rehber", "0", "--vcf", "--sifreli-yedek", (kok_ / "anahtar.txt").string()});
    const fs::path kartlar = kok_ / "rehber-disarida.vcf";
    fs::rename(kok_ / "kartli" / "rehber.vcf", kartlar);
    const std::vector<std::string> anahtarla = {"--anahtar", (kok_ / "anahtar.txt").string()};
    const auto adsiz = rapor(kok_ / "kartli", anahtarla);
    auto verilen = anahtarla;
    verilen.insert(verilen.end(), {"--rehber", kartlar.string()});
    const auto verilmis = rapor(kok_ / "kartli", verilen);
    fs::rename(kartlar, kok_ / "kartli" / "rehber.vcf");
    const auto yaninda = rapor(kok_ / "kartli", anahtarla);
    const auto iphone = rapor(kok_ / "iphone", {});
    for (const auto* c : {&adsiz, &verilmis, &yaninda, &iphone}) ASSERT_EQ(c->kod, 0) << c->hata;

    const auto adlar = [](const std::string& cikti) {
        std::map<std::string, std::string> a;
        const json j = json::parse(cikti);
        for (const json& k : j["kisiler"])
            if (k["rehberde"].get<bool>()) a[k["anahtar"].get<std::string>()] = k["ad"].get<std::string>();
        return a;
    };
    const auto beklenen = adlar(iphone.standart);
    ASSERT_GT(beklenen.size(), 10u);
    EXPECT_TRUE(adlar(adsiz.standart).empty());
    EXPECT_EQ(adlar(verilmis.standart), beklenen);
    EXPECT_EQ(adlar(yaninda.standart), beklenen);
    // Without a name, a number is shown as people write it.
    bool uluslararasi = false;
    const json adsizJson = json::parse(adsiz.standart);
    for (const json& k : adsizJson["kisiler"]) uluslararasi |= k["ad"].get<std::string>().starts_with("+90 5");
    EXPECT_TRUE(uluslararasi);

    const auto yok = rapor(kok_ / "kartli", {"--rehber", (kok_ / "yok.vcf").string()});
    EXPECT_EQ(yok.kod, 2);
    EXPECT_NE(yok.hata.find("rehber okunamadı"), std::string::npos) << yok.hata;
}
