// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A store and its -wal joined in memory: every committed transaction and
// nothing else, whatever the -wal holds.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "tests/core/DepoYapici.h"
#include "tests/core/Hatasi.h"
#include "core/SQLite.h"
#include "core/okuma/WalGoruntusu.h"

using namespace orlivo;
using test::DepoYapici;

namespace {

std::string oku(const std::string& yol) {
    std::ifstream f(yol, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The bytes in a buffer with no spare room, so that the -wal's pages need a bigger one.
dosya::Tampon tampon(const std::string& bayt) {
    dosya::Tampon t{std::make_unique<char[]>(bayt.size()), bayt.size(), bayt.size()};
    std::memcpy(t.veri.get(), bayt.data(), bayt.size());
    return t;
}

int64_t mesajlar(const std::string& depo, const std::string& wal) {
    dosya::Tampon goruntu = walIleBirlestir(tampon(depo), wal);
    int64_t n = -1;
    SaltOkunurDB::bellekten(std::move(goruntu.veri), goruntu.boy)
        .satirlar("SELECT count(*) FROM ZWAMESSAGE", [&](const SaltOkunurDB::Satir& s) { n = s.tamsayi(0); });
    return n;
}

uint32_t be32(const std::string& s, size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data() + i);
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

void be32Yaz(std::string& s, size_t i, uint32_t d) {
    for (int k = 0; k < 4; ++k) s[i + k] = static_cast<char>(d >> (24 - 8 * k));
}

// Recomputes every frame's checksum after a frame header was edited; the
// test's -wal is written by this machine, little-endian.
void toplamlariYenile(std::string& wal, uint32_t sayfa) {
    uint32_t s0 = be32(wal, 24), s1 = be32(wal, 28);
    const auto topla = [&](size_t bas, size_t n) {
        for (size_t i = bas; i < bas + n; i += 8) {
            uint32_t x0, x1;
            std::memcpy(&x0, wal.data() + i, 4);
            std::memcpy(&x1, wal.data() + i + 4, 4);
            s0 += x0 + s1;
            s1 += x1 + s0;
        }
    };
    for (size_t k = 32; k + 24 + sayfa <= wal.size(); k += 24 + sayfa) {
        topla(k, 8);
        topla(k + 24, sayfa);
        be32Yaz(wal, k + 16, s0);
        be32Yaz(wal, k + 20, s1);
    }
}

}  // namespace

TEST(WalGoruntusu, OnlyCommittedFramesOfThisWal) {
    // Three commits of 100 messages each, all in the -wal.
    DepoYapici d;
    const auto s = d.birebir("905551110001@s.whatsapp.net");
    d.kapat();
    d.sohbetSql("PRAGMA wal_autocheckpoint=0");
    for (int parti = 0; parti < 3; ++parti) {
        std::string sql = "BEGIN;";
        for (int i = 0; i < 100; ++i)
            sql += "INSERT INTO ZWAMESSAGE (ZCHATSESSION, ZMESSAGEDATE, ZTEXT) VALUES (" + std::to_string(s) +
                   ", 700000000, printf('%.500c', 'x'));";
        d.sohbetSql(sql + "COMMIT;");
    }
    const std::string depo = oku(d.sohbetYolu()), wal = oku(d.sohbetYolu() + "-wal");
    const uint32_t sayfa = be32(wal, 8);
    const size_t cerceve = 24 + sayfa;
    const size_t cerceveler = (wal.size() - 32) / cerceve;
    ASSERT_GT(cerceveler, 6u);
    // The frame that commits the second batch.
    size_t ikinci = 0;
    for (size_t k = 0, commit = 0; k < cerceveler; ++k)
        if (be32(wal, 32 + k * cerceve + 4) != 0 && ++commit == 2) ikinci = k;
    ASSERT_GT(ikinci, 0u);
    ASSERT_EQ(mesajlar(depo, ""), 0);

    const struct {
        const char* ad;
        std::function<void(std::string&)> boz;
        int64_t mesaj;
    } durumlar[] = {
        {"whole -wal", [](std::string&) {}, 300},
        {"last commit cut short", [&](std::string& w) { w.resize(w.size() - sayfa / 2); }, 200},
        {"a frame of the second commit damaged", [&](std::string& w) { w[32 + ikinci * cerceve + 24 + 100] ^= 1; },
         100},
        {"frames of the next commit without theirs", [&](std::string& w) { w.resize(32 + ikinci * cerceve); }, 100},
        {"another -wal's salt", [](std::string& w) { w[16] ^= 1; }, 0},
        {"header checksum wrong", [](std::string& w) { w[24] ^= 1; }, 0},
        {"page size no power of two", [](std::string& w) { be32Yaz(w, 8, 1000); }, 0},
        {"not a -wal", [](std::string& w) { w.assign(4096, 'x'); }, 0},
        {"empty", [](std::string& w) { w.clear(); }, 0},
    };
    for (const auto& c : durumlar) {
        std::string w = wal;
        c.boz(w);
        EXPECT_EQ(mesajlar(depo, w), c.mesaj) << c.ad;
    }
}

// A -wal whose commit claims a store far larger than the files: no image of
// that size is made.
TEST(WalGoruntusu, ClaimsBeyondTheFilesAreRefused) {
    DepoYapici d;
    d.birebir("905551110001@s.whatsapp.net");
    d.kapat();
    d.sohbetSql("PRAGMA wal_autocheckpoint=0");
    d.sohbetSql("INSERT INTO ZWAMESSAGE (ZCHATSESSION, ZMESSAGEDATE) VALUES (1, 700000000)");
    const std::string depo = oku(d.sohbetYolu());
    std::string wal = oku(d.sohbetYolu() + "-wal");
    const uint32_t sayfa = be32(wal, 8);
    ASSERT_EQ(be32(wal, 0), 0x377f0682u) << "the checksum helper reads little-endian words";
    const size_t son = 32 + ((wal.size() - 32) / (24 + sayfa) - 1) * (24 + sayfa);
    be32Yaz(wal, son + 4, 0x7fffffff);
    toplamlariYenile(wal, sayfa);
    EXPECT_EQ(test::hatasi([&] { walIleBirlestir(tampon(depo), wal); }), OkumaHatasi::okunamadi(SQLITE_CORRUPT));
    be32Yaz(wal, 4, 3007001);
    EXPECT_EQ(test::hatasi([&] { walIleBirlestir(tampon(depo), wal); }), OkumaHatasi::okunamadi(SQLITE_CANTOPEN));
}
