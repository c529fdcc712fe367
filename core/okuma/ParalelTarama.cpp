// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/ParalelTarama.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

#include "core/Paralel.h"

namespace orlivo {

namespace {

using Satir = SaltOkunurDB::Satir;
using Aralik = ParalelTarama::Aralik;

constexpr uint64_t baglantiBasinaEnAz = 16384;  // keys; fewer are not worth a connection
constexpr size_t baglantiBasinaAralik = 16;     // small ranges, taken by whichever connection is free
constexpr int yardimciBeklemeMs = 100;          // a lock an extra connection has to wait for ends the attempt
constexpr int anlikGoruntuDenemesi = 3;
// Each connection reads its range once from start to end: a large page cache
// only costs allocator time.
constexpr const char* yardimciOnbellegi = "PRAGMA cache_size=64";

using Genis = unsigned __int128;  // a range may span all of int64

Genis anahtarSayisi(const Aralik& r) {
    return static_cast<Genis>(static_cast<uint64_t>(r.second) - static_cast<uint64_t>(r.first)) + 1;
}

// The key `adim` keys after `a`.
int64_t ileri(int64_t a, Genis adim) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(adim));
}

int64_t tekSayi(const SaltOkunurDB& db, const std::string& sql, bool& bos) {
    int64_t deger = 0;
    bos = true;
    db.satirlar(sql, [&](const Satir& s) {
        bos = s.bosMu(0);
        deger = s.tamsayi(0);
    });
    return deger;
}

// A number of this connection's view; counts commits of other connections.
int64_t veriSurumu(const SaltOkunurDB& db) {
    bool bos;
    return tekSayi(db, "PRAGMA data_version", bos);
}

// Ends a read transaction; there is nothing to undo.
void bitir(const SaltOkunurDB& db) {
    try {
        db.calistir("COMMIT");
    } catch (const OkumaHatasi&) {
    }
}

}  // namespace

ParalelTarama::ParalelTarama(const SaltOkunurDB& ana, const std::string& tablo, int iplik) : ana_(ana), tablo_(tablo) {
    if (!ana.degismezMi() && iplik > 1) {
        ana.satirlar("PRAGMA journal_mode", [&](const Satir& s) { wal_ = s.metin(0) == "wal"; });
    }
    // Why all connections read one state of the store:
    // - immutable mode: SQLite takes the file as unchanging; every connection
    //   reads the same bytes.
    // - rollback journal: the main connection's read transaction holds a SHARED
    //   lock from its first read until this object ends, after every extra
    //   connection has finished. A writer needs the EXCLUSIVE lock to commit,
    //   which it cannot get while any SHARED lock is held; so no commit lands
    //   between the main snapshot and the end of the last extra read.
    // - WAL: readers never block writers, so commits can land at any time. Each
    //   read transaction sees every commit made before it began. data_version,
    //   read on a connection outside any transaction, changes when another
    //   connection commits; read once before the first transaction begins and
    //   once after the last one has, an unchanged value means no commit came in
    //   between, so all of them began on the same state. Otherwise every
    //   transaction is ended and the whole start is tried again; after a few
    //   failures the main connection reads alone.
    for (int deneme = 1;; ++deneme) {
        std::optional<SaltOkunurDB> bekci;
        int64_t once = 0;
        if (wal_ && iplik > 1) {
            try {
                bekci = ana.ikiz(yardimciBeklemeMs);
                once = veriSurumu(*bekci);
            } catch (const OkumaHatasi&) {
                iplik = 1;
                bekci.reset();
            }
        }
        ana.calistir("BEGIN");
        sinirlariBul();  // the first read: the main snapshot starts here
        const uint64_t anahtar = bos_ || !rowidVar_ ? 0 : static_cast<uint64_t>(enCok_) - static_cast<uint64_t>(enAz_);
        const uint64_t yeter = anahtar / baglantiBasinaEnAz + 1;  // connections the keys are worth
        const size_t yardimci = static_cast<size_t>(std::min<uint64_t>(std::max(iplik, 1), yeter)) - 1;
        try {
            anlikGoruntu(yardimci);
            if (!bekci || veriSurumu(*bekci) == once) return;
        } catch (const OkumaHatasi&) {
            yardimcilar_.clear();  // no common snapshot to be had: read alone
            return;
        }
        for (const SaltOkunurDB& y : yardimcilar_) bitir(y);
        bitir(ana);
        if (deneme == anlikGoruntuDenemesi) {
            yardimcilar_.clear();
            ana.calistir("BEGIN");
            sinirlariBul();
            return;
        }
    }
}

ParalelTarama::~ParalelTarama() {
    yardimcilar_.clear();  // the extra connections end first
    bitir(ana_);
}

// min() and max() separately: each is one seek at an end of the table, while a
// query asking for both reads the whole table.
void ParalelTarama::sinirlariBul() {
    try {
        enAz_ = tekSayi(ana_, "SELECT min(rowid) FROM " + tablo_, bos_);
        enCok_ = tekSayi(ana_, "SELECT max(rowid) FROM " + tablo_, bos_);
        rowidVar_ = true;
    } catch (const OkumaHatasi& h) {
        // No such table, or no rowid: tara reports the first and reads the other
        // in one piece. Anything else, damage above all, ends the read.
        if (h != OkumaHatasi::okunamadi(SQLITE_ERROR)) throw;
        rowidVar_ = false;
        bos_ = false;
        ana_.semayiOku();
    }
}

// Opens the extra connections (kept across attempts) and starts their read
// transactions with a first read.
void ParalelTarama::anlikGoruntu(size_t yardimci) {
    while (yardimcilar_.size() > yardimci) yardimcilar_.pop_back();
    while (yardimcilar_.size() < yardimci) {
        yardimcilar_.push_back(ana_.ikiz(yardimciBeklemeMs));
        yardimcilar_.back().calistir(yardimciOnbellegi);
    }
    for (const SaltOkunurDB& y : yardimcilar_) {
        y.calistir("BEGIN");
        y.semayiOku();
    }
}

std::vector<Aralik> ParalelTarama::araliklar() const {
    // An empty table still gets its one range: the statement reports missing columns.
    if (bos_ || yardimcilar_.empty()) return {{enAz_, enCok_}};
    // Keys are unique, so a range holds at most as many rows as keys; the probes
    // cut away the keys in no use, a few times over finer ranges, so that the
    // remaining ranges are about equal in keys in use and so in rows.
    const size_t hedef = baglantiSayisi() * baglantiBasinaAralik;
    std::vector<Aralik> parcalar{{enAz_, enCok_}};
    const std::string yoklama = "SELECT rowid FROM " + tablo_ + " WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid LIMIT 1";
    for (int tur = 0; tur < 3; ++tur) {
        Genis toplam = 0;
        for (const Aralik& p : parcalar) toplam += anahtarSayisi(p);
        std::vector<Aralik> yeni;
        for (const Aralik& p : parcalar) {
            const Genis genislik = anahtarSayisi(p);
            const Genis adet = std::max<Genis>(1, genislik * hedef / toplam);
            for (Genis k = 0; k < adet; ++k) {
                const int64_t bas = ileri(p.first, genislik * k / adet);
                const int64_t son = ileri(p.first, genislik * (k + 1) / adet - 1);
                // The range now starts at its first key in use; none: it is dropped.
                ana_.satirlar(yoklama, bas, son, [&](const Satir& s) { yeni.push_back({s.tamsayi(0), son}); });
            }
        }
        parcalar = std::move(yeni);
    }
    return parcalar;
}

void ParalelTarama::tara(const std::string& sutunlar, const std::function<void(const std::vector<Aralik>&)>& hazirla,
                         const std::function<void(size_t, size_t, const Satir&)>& her) {
    if (!rowidVar_) {
        hazirla({{INT64_MIN, INT64_MAX}});
        ana_.satirlar("SELECT " + sutunlar + " FROM " + tablo_, [&](const Satir& s) { her(0, 0, s); });
        return;
    }
    const std::vector<Aralik> parcalar = araliklar();
    hazirla(parcalar);
    const std::string sorgu = "SELECT " + sutunlar + " FROM " + tablo_ + " WHERE rowid BETWEEN ?1 AND ?2";
    const auto baglanti = [&](size_t no) -> const SaltOkunurDB& { return no == 0 ? ana_ : yardimcilar_[no - 1]; };
    try {
        paralel::calistir(parcalar.size(), baglantiSayisi(), [&](size_t i, size_t iplikNo) {
            baglanti(iplikNo).satirlar(sorgu, parcalar[i].first, parcalar[i].second,
                                       [&](const Satir& s) { her(i, iplikNo, s); });
        });
    } catch (...) {
        yardimcilar_.clear();
        throw;
    }
    yardimcilar_.clear();
}

}  // namespace orlivo
