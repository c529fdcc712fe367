// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/WalGoruntusu.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/OkumaHatasi.h"

namespace orlivo {

namespace {

// The -wal format: a 32-byte header, then frames of a 24-byte header and one
// page. Its integers are big-endian; the checksums' words are in the byte
// order the magic number names.
constexpr uint32_t walSihri = 0x377f0682;  // low bit 1: big-endian checksum words
constexpr uint32_t walSurumu = 3007000;
constexpr size_t basBoyu = 32, cerceveBasBoyu = 24;

uint32_t be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t le32(const unsigned char* p) {
    return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

struct Toplam {
    uint32_t s0 = 0, s1 = 0;
    bool operator==(const Toplam&) const = default;
};

// SQLite's running checksum over `n` bytes, a multiple of 8.
Toplam topla(Toplam t, const unsigned char* p, size_t n, bool buyukSonlu) {
    for (size_t i = 0; i < n; i += 8) {
        t.s0 += (buyukSonlu ? be32(p + i) : le32(p + i)) + t.s1;
        t.s1 += (buyukSonlu ? be32(p + i + 4) : le32(p + i + 4)) + t.s0;
    }
    return t;
}

}  // namespace

dosya::Tampon walIleBirlestir(dosya::Tampon depo, std::string_view walMetni) {
    const auto* wal = reinterpret_cast<const unsigned char*>(walMetni.data());
    struct Sayfa {
        uint32_t no;
        size_t konum;  // of the page's bytes in the -wal
    };
    std::vector<Sayfa> sayfalar;
    uint32_t sayfaBoyu = 0, sayfaSayisi = 0;  // the store's size after the last commit, in pages
    size_t islenen = 0;                       // frames up to the last commit
    if (walMetni.size() >= basBoyu && (be32(wal) & ~1u) == walSihri) {
        if (be32(wal + 4) != walSurumu) throw OkumaHatasi::okunamadi(SQLITE_CANTOPEN);
        const bool buyukSonlu = be32(wal) & 1;
        sayfaBoyu = be32(wal + 8);
        Toplam t = topla({}, wal, 24, buyukSonlu);
        const bool gecerli = sayfaBoyu >= 512 && sayfaBoyu <= 65536 && (sayfaBoyu & (sayfaBoyu - 1)) == 0 &&
                             t == Toplam{be32(wal + 24), be32(wal + 28)};
        for (size_t k = basBoyu; gecerli && walMetni.size() - k >= cerceveBasBoyu + sayfaBoyu;
             k += cerceveBasBoyu + sayfaBoyu) {
            const unsigned char* c = wal + k;
            // A frame of this -wal carries its salts and continues its checksum.
            if (be32(c) == 0 || std::memcmp(c + 8, wal + 16, 8) != 0) break;
            t = topla(topla(t, c, 8, buyukSonlu), c + cerceveBasBoyu, sayfaBoyu, buyukSonlu);
            if (t != Toplam{be32(c + 16), be32(c + 20)}) break;
            sayfalar.push_back({be32(c), k + cerceveBasBoyu});
            if (const uint32_t boy = be32(c + 4); boy != 0) {
                sayfaSayisi = boy;
                islenen = sayfalar.size();
            }
        }
    }
    if (islenen > 0) {
        // Pages no frame wrote are zeros, so a store larger than its files is damage.
        const uint64_t boy = uint64_t{sayfaSayisi} * sayfaBoyu;
        if (boy > depo.boy + walMetni.size()) throw OkumaHatasi::okunamadi(SQLITE_CORRUPT);
        if (boy > depo.kapasite) {
            dosya::Tampon buyuk{std::make_unique_for_overwrite<char[]>(boy), depo.boy, boy};
            std::memcpy(buyuk.veri.get(), depo.veri.get(), depo.boy);
            depo = std::move(buyuk);
        }
        if (boy > depo.boy) std::memset(depo.veri.get() + depo.boy, 0, boy - depo.boy);
        depo.boy = boy;
        for (size_t i = 0; i < islenen; ++i)
            if (sayfalar[i].no <= sayfaSayisi)
                std::memcpy(depo.veri.get() + uint64_t{sayfalar[i].no - 1} * sayfaBoyu, wal + sayfalar[i].konum,
                            sayfaBoyu);
    }
    return depo;
}

}  // namespace orlivo
