// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The read and the analysis on several threads: the same results as on one,
// and every connection of a read in one snapshot while a writer commits.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "core/Analiz.h"
#include "tests/core/DepoYapici.h"
#include "core/Okuyucu.h"
#include "core/Paralel.h"
#include "tests/ortak/GeciciKlasor.h"
#include "tests/ortak/Program.h"
#include "tests/core/UretilenDepo.h"

using namespace orlivo;
using test::DepoYapici;
using test::MesajSatiri;

namespace {

constexpr double simdi = 1797638400;  // 2026-12-19
const std::string simdiMetni = "1797638400";

// Sets the thread count for one scope.
struct Iplik {
    explicit Iplik(int n) { paralel::ayarla(n); }
    ~Iplik() { paralel::ayarla(0); }
};

std::pair<Veri, OkumaOzeti> oku(const std::string& klasor, int iplik) {
    const Iplik i(iplik);
    return whatsAppOkuyucu::oku(klasor, {}, simdi);
}

// gtest prints a struct as its bytes: a failed comparison of whole values
// names the fields that differ, with both values. A field missing from these
// lists still fails the comparison, only unnamed.
template <class T>
void fark(std::string& metin, const char* alan, const T& x, const T& y) {
    if (!(x == y))
        metin += std::string("\n  ") + alan + ": " + ::testing::PrintToString(x) + " / " + ::testing::PrintToString(y);
}
#define FARK(alan) fark(metin, #alan, x.alan, y.alan)
std::string bitir(const std::string& metin) { return metin.empty() ? " in a field not named here" : metin; }

std::string farklar(const Veri& x, const Veri& y) {
    std::string metin;
    FARK(kisiler);
    FARK(sohbetler);
    FARK(mesajlar());
    FARK(aralik());
    return bitir(metin);
}

std::string farklar(const OkumaOzeti& x, const OkumaOzeti& y) {
    std::string metin;
    FARK(rehberKisi);
    FARK(kisi);
    FARK(kisiRehberden);
    FARK(kisiSohbetAdindan);
    FARK(kisiProfilAdindan);
    FARK(kisiNumaradan);
    FARK(kisiTaninmayan);
    FARK(birebir);
    FARK(grup);
    FARK(grupAyrildimDurum);
    FARK(grupAyrildimUyelik);
    FARK(grupAyrildimIkisi);
    FARK(benimKimlik);
    FARK(mesaj);
    FARK(grupMesajiGondereniBilinmeyen);
    FARK(sayilmayanTip);
    FARK(ayniGruptaAyniAdFarkliKisi);
    FARK(yillar);
    FARK(degismezAcildi);
    FARK(kisiAdMesajdan);
    FARK(kisiAdUyeden);
    FARK(tarihiGecersiz);
    FARK(kendiKimlikAyardan);
    FARK(kendiKimlikUyelikten);
    FARK(kendiSohbetimAtlandi);
    FARK(rehberOkunamadi);
    FARK(mesajTablosu);
    FARK(eksikler);
    FARK(tarihSirasiDigerDosyadan);
    FARK(tarihSirasiYerelden);
    return bitir(metin);
}

std::string farklar(const Analiz& x, const Analiz& y) {
    std::string metin;
    FARK(birebirBenden);
    FARK(birebirOndan);
    FARK(medyaOndan);
    FARK(grupMesajiOndan);
    FARK(grupMedyaOndan);
    FARK(grupToplam);
    FARK(grupBenden);
    FARK(grupMedya);
    FARK(isiHaritasi);
    FARK(isiHaritasiBenim);
    FARK(yillar);
    FARK(toplamMesaj);
    FARK(toplamBenden);
    FARK(toplamMedya);
    FARK(baslangic);
    FARK(simdi);
    FARK(benBaslattim);
    FARK(oBaslatti);
    FARK(cevapSureleri);
    return bitir(metin);
}
#undef FARK

void ayniOkuma(const std::pair<Veri, OkumaOzeti>& a, const std::pair<Veri, OkumaOzeti>& b) {
    EXPECT_TRUE(a.first == b.first) << farklar(a.first, b.first);
    EXPECT_TRUE(a.second == b.second) << farklar(a.second, b.second);
}

}  // namespace

// Rows spread over a wide key span, so that every few rows fall in a range of
// their own: the join of the ranges must give what one scan gives, for each
// rule that depends on row order.
TEST(Paralel, AraliklarBirlesinceTekTaramayaEsit) {
    DepoYapici d;
    const auto g = d.grup("1@g.us", "G");
    const auto ali = d.uye(g, "905551110001@s.whatsapp.net");
    const auto veli = d.uye(g, "905551110002@s.whatsapp.net");
    const auto can = d.uye(g, "905551110003@s.whatsapp.net");
    const auto benim = d.uye(g, "905559999999@s.whatsapp.net");
    const auto b = d.birebir("905551110009@s.whatsapp.net");
    const double an = 1.7e9;
    const MesajSatiri satirlar[] = {
        {g, an, 0, false, veli, "Veli ilk"},
        {g, an + 5, 0, false, ali, "Ali ilk"},
        {b, an + 1, 6},                           // not counted
        {g, an + 2, 0, true, benim},              // my own member record
        {g, an + 5, 0, false, ali, "Ali sonra"},  // same date: the first row keeps its name
        {b, 1e9, 0},                              // before 2009
        {g, an + 3, 0, false, 999},               // unknown member record
        {g, an + 4, 2, false, can, "Can"},
        {b, an + 9, 6},
        {g, an + 6, 0, false, veli, "Veli son"},  // a later date wins
        {b, an - 3, 1, true},
        {g, an + 7, 0, false, can, "Can tarihsiz"},  // its date is cleared below: the dated name stays
    };
    for (const MesajSatiri& m : satirlar) d.mesaj(m);
    d.sohbetSql("UPDATE ZWAMESSAGE SET ZMESSAGEDATE = NULL WHERE Z_PK = 12");
    d.sohbetSql("UPDATE ZWAMESSAGE SET Z_PK = Z_PK * 40000");
    d.kapat();

    const auto tek = oku(d.klasor(), 1);
    const auto cok = oku(d.klasor(), 8);
    ayniOkuma(tek, cok);
    std::vector<std::string> adlar;
    for (const Kisi& k : cok.first.kisiler) adlar.push_back(k.ad);
    EXPECT_EQ(adlar, (std::vector<std::string>{"+90 555 111 00 09", "~ Ali ilk", "~ Veli son", "~ Can"}));
    EXPECT_EQ(cok.second.sayilmayanTip, (std::map<int64_t, int64_t>{{6, 2}}));
    EXPECT_EQ(cok.second.tarihiGecersiz, 1);
    EXPECT_EQ(cok.second.grupMesajiGondereniBilinmeyen, 1);
}

class ParalelUretilmis : public ::testing::Test {
protected:
    // Enough messages for eight connections.
    static void SetUpTestSuite() {
        kok_.emplace("paralel");
        klasor_ = kok_->yol;
        test::uret(klasor_, simdiMetni, {"--mesaj", "140000", "--tohum", "3"});
    }
    static void TearDownTestSuite() { kok_.reset(); }
    static inline std::optional<test::GeciciKlasor> kok_;
    static inline std::filesystem::path klasor_;
};

TEST_F(ParalelUretilmis, OkumaVeAnalizHerIplikSayisindaAyni) {
    const auto tek = oku(klasor_.string(), 1);
    const auto cok = oku(klasor_.string(), 8);
    ayniOkuma(tek, cok);

    const Takvim takvim = Takvim::kullanici();
    for (const std::optional<double> baslangic :
         {std::optional<double>(), std::optional<double>(simdi - 365 * 86400.0)}) {
        std::optional<Analiz> a, b;
        {
            const Iplik i(1);
            a.emplace(tek.first, baslangic, simdi, takvim);
        }
        {
            const Iplik i(8);
            b.emplace(tek.first, baslangic, simdi, takvim);
        }
        EXPECT_TRUE(*a == *b) << farklar(*a, *b);
    }
}

TEST_F(ParalelUretilmis, RaporJsonuHerIplikSayisindaBaytBaytAyni) {
    for (const std::vector<std::string>& ek :
         {std::vector<std::string>{"--json", "--ayrinti"}, std::vector<std::string>{"--json", "--donem", "yil"}}) {
        std::string ilk;
        for (const char* n : {"1", "2", "8"}) {
            std::vector<std::string> a = {"--klasor", klasor_.string(), "--simdi", simdiMetni, "--paralel", n};
            a.insert(a.end(), ek.begin(), ek.end());
            const auto c = test::calistir(ORLIVO_RAPOR, a);
            ASSERT_EQ(c.kod, 0) << c.hata;
            if (ilk.empty()) ilk = c.standart;
            else EXPECT_TRUE(c.standart == ilk) << "--paralel " << n << " " << ::testing::PrintToString(ek);
        }
    }
}

// A writer keeps committing batches of ten messages, each batch spread over the
// whole key span, while the store is read on eight connections: a connection
// in another snapshot would count part of a batch.
class ParalelYazarken : public ::testing::TestWithParam<bool> {};

TEST_P(ParalelYazarken, HerOkumaTamPartilerSayar) {
    const bool wal = GetParam();
    constexpr int64_t ilk = 40000, parti = 10, aralik = 4001;
    DepoYapici d(wal);
    const auto b = d.birebir("905551110001@s.whatsapp.net");
    // Even keys 2 .. 80000; the writer fills in odd ones.
    d.sohbetSql("WITH RECURSIVE s(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM s WHERE x < " + std::to_string(ilk) +
                ") INSERT INTO ZWAMESSAGE (Z_PK, Z_ENT, Z_OPT, ZCHATSESSION, ZMESSAGEDATE, ZMESSAGETYPE, ZISFROMME)"
                " SELECT 2 * x, 9, 1, " +
                std::to_string(b) + ", 700000000 + x, 0, x % 2 FROM s");
    d.kapat();

    int boru[2];
    ASSERT_EQ(pipe(boru), 0);
    const pid_t yazar = fork();
    ASSERT_GE(yazar, 0);
    if (yazar == 0) {
        close(boru[0]);
        sqlite3* db = nullptr;
        if (sqlite3_open(d.sohbetYolu().c_str(), &db) != SQLITE_OK) _exit(1);
        sqlite3_busy_timeout(db, 10000);
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        for (int64_t j = 0; j < aralik - parti; ++j) {
            std::string sql = "BEGIN IMMEDIATE;";
            for (int64_t i = 0; i < parti; ++i)
                sql +=
                    "INSERT INTO ZWAMESSAGE (Z_PK, Z_ENT, Z_OPT, ZCHATSESSION, ZMESSAGEDATE, ZMESSAGETYPE) VALUES (" +
                    std::to_string(2 * (j + aralik * i) + 1) + ", 9, 1, " + std::to_string(b) + ", 700000000, 0);";
            if (sqlite3_exec(db, (sql + "COMMIT").c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) _exit(2);
            if (j == 0 && write(boru[1], "x", 1) != 1) _exit(3);
        }
        _exit(0);
    }
    close(boru[1]);
    char bayt;
    ASSERT_EQ(read(boru[0], &bayt, 1), 1);  // the writer is under way
    close(boru[0]);

    std::set<int64_t> gorulen;
    for (int r = 0; r < 20; ++r) {
        try {
            const int64_t mesaj = oku(d.klasor(), 8).second.mesaj;
            EXPECT_EQ((mesaj - ilk) % parti, 0) << mesaj;
            gorulen.insert(mesaj);
        } catch (const OkumaHatasi& h) {
            EXPECT_EQ(h, OkumaHatasi::mesgul());  // the writer's lock outlasted the wait
        }
    }
    kill(yazar, SIGKILL);
    int durum = 0;
    waitpid(yazar, &durum, 0);
    EXPECT_GT(gorulen.size(), 1u) << "the reads never met a commit";
}

INSTANTIATE_TEST_SUITE_P(Gunluk, ParalelYazarken, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Wal" : "GeriAlma"; });

// Under an address-space cap no thread's stack can be mapped: every job still
// runs, on the calling thread, and a whole read then succeeds on one thread.
TEST(Paralel, IplikBaslamayincaAzIplikleSurer) {
    DepoYapici d;
    const auto s = d.birebir("905551110001@s.whatsapp.net");
    for (int i = 0; i < 100; ++i) d.mesaj({.sohbet = s, .an = 1.7e9 - i});
    d.kapat();
    std::fflush(nullptr);
    const pid_t cocuk = fork();
    if (cocuk == 0) {
        long sayfa = 0;
        std::FILE* f = std::fopen("/proc/self/statm", "r");
        if (!f || std::fscanf(f, "%ld", &sayfa) != 1) _exit(2);
        std::fclose(f);
        const rlim_t sinir = static_cast<rlim_t>(sayfa) * sysconf(_SC_PAGESIZE) + (rlim_t{4} << 20);
        const rlimit r{sinir, sinir};
        if (setrlimit(RLIMIT_AS, &r) != 0) _exit(2);
        std::atomic<int> yapilan{0};
        try {
            paralel::calistir(16, 8, [&](size_t, size_t) { ++yapilan; });
            if (yapilan != 16) _exit(3);
            if (whatsAppOkuyucu::oku(d.klasor(), {}, 1.7e9).second.mesaj != 100) _exit(4);
        } catch (...) {
            _exit(5);
        }
        _exit(0);
    }
    int durum = 0;
    waitpid(cocuk, &durum, 0);
    EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0) << durum;
}
