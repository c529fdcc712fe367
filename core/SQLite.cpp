// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SQLite.h"

#include <sqlite3.h>
#include <unicode/unistr.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/okuma/Dosya.h"

namespace orlivo {

struct SaltOkunurDB::Baglanti {
    sqlite3* db = nullptr;
    std::chrono::steady_clock::time_point bitis;  // the progress handler ends any statement after it
    std::string yol;
    bool degismez = false;
    // The bytes of a store in memory, shared with its twins; they outlive the connection.
    std::shared_ptr<const char> bellek;
    size_t bellekBoyu = 0;

    void kapat() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
    ~Baglanti() { kapat(); }
};

std::string gecerliUtf8(std::string_view bayt) {
    std::string sonuc;
    icu::UnicodeString::fromUTF8(icu::StringPiece(bayt.data(), static_cast<int32_t>(bayt.size()))).toUTF8String(sonuc);
    return sonuc;
}

namespace {

// File-format versions 2 (WAL) in bytes 18 and 19 of a store's header become
// 1: an image in memory has no -wal of its own.
void walBasliginiKaldir(char* veri, size_t boy) {
    if (boy >= 20)
        for (size_t i : {18, 19})
            if (veri[i] == 2) veri[i] = 1;
}

// A statement that is finalized however its scope is left.
struct Deyim {
    sqlite3_stmt* s = nullptr;
    ~Deyim() { sqlite3_finalize(s); }
};

// The path as a file: URI. Everything but unreserved characters and "/" is
// percent-encoded, so "?", "#", "%" and non-ASCII bytes reach SQLite intact.
// The path is made absolute so that "file://" + path never reads an authority.
std::string uri(const std::string& yol, bool degismez) {
    std::error_code ec;
    std::string mutlak = std::filesystem::absolute(yol, ec).string();
    if (ec) mutlak = yol;
    static const char onaltilik[] = "0123456789ABCDEF";
    std::string u = mutlak.starts_with('/') ? "file://" : "file:";
    for (unsigned char c : mutlak) {
        const bool serbest = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '.' || c == '_' || c == '~' || c == '/';
        if (serbest) {
            u += static_cast<char>(c);
        } else {
            u += '%';
            u += onaltilik[c >> 4];
            u += onaltilik[c & 15];
        }
    }
    u += "?mode=ro";
    if (degismez) u += "&immutable=1";
    return u;
}

// SQLite's memory statistics take a global lock on every allocation, which
// serialises the connections of a parallel read. They must be off before the
// library initialises; nothing here reads them.
void sqliteyiHazirla() {
    static std::once_flag bir;
    std::call_once(bir, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

// Bounds that hold whatever the file holds. No value the reader takes from a
// store is longer than a name; a longer one is refused, not held in memory.
constexpr int enUzunDeger = 1 << 20;
// Every read is linear in the store's size: a statement still running after
// this much time per byte, on top of a fixed allowance, is stopped.
constexpr std::chrono::seconds sabitSure{5};
constexpr std::chrono::nanoseconds baytBasinaSure{100};
constexpr int adimAraligi = 10000;  // virtual machine steps between looks at the clock

int sureDoldu(void* bitis) {
    return std::chrono::steady_clock::now() > *static_cast<std::chrono::steady_clock::time_point*>(bitis);
}

int64_t boyutu(const std::string& yol) {
    std::error_code ec;
    const auto boy = std::filesystem::file_size(yol, ec);
    return ec ? 0 : static_cast<int64_t>(boy);
}

// Binds nothing, or what `bagla` binds, and calls `her` for every row.
void adimla(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& bagla,
            const std::function<void(const SaltOkunurDB::Satir&)>& her) {
    if (!db) throw OkumaHatasi::okunamadi(SQLITE_MISUSE);
    Deyim d;
    const int hazir = sqlite3_prepare_v2(db, sql.c_str(), -1, &d.s, nullptr);
    if (hazir != SQLITE_OK) throw OkumaHatasi::sonucKodundan(hazir, sqlite3_system_errno(db));
    bagla(d.s);
    const SaltOkunurDB::Satir satir(d.s);
    for (;;) {
        const int adim = sqlite3_step(d.s);
        if (adim == SQLITE_DONE) return;
        if (adim != SQLITE_ROW) throw OkumaHatasi::sonucKodundan(adim, sqlite3_system_errno(db));
        her(satir);
    }
}

}  // namespace

SaltOkunurDB::SaltOkunurDB(const std::string& yol, bool degismez, int beklemeMs) : b_(std::make_shared<Baglanti>()) {
    // A path that leads nowhere (also a link loop or an overlong path) is
    // bulunamadi; anything but a regular file is not a database, and SQLite
    // would wait forever on a FIFO. A path the file system refuses to look
    // into goes on to SQLite, which reports the access error.
    switch (dosya::tur(yol)) {
        case dosya::Tur::yok: throw OkumaHatasi::bulunamadi();
        case dosya::Tur::baska: throw OkumaHatasi::okunamadi(SQLITE_NOTADB);
        case dosya::Tur::duzenli:
        case dosya::Tur::erisilemez: break;
    }

    b_->yol = yol;
    b_->degismez = degismez;
    sqliteyiHazirla();
    const int bayraklar = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int sonuc = sqlite3_open_v2(uri(yol, degismez).c_str(), &b_->db, bayraklar, nullptr);
    if (sonuc != SQLITE_OK) {
        const int sistemHatasi = b_->db ? sqlite3_system_errno(b_->db) : 0;
        b_->kapat();
        throw OkumaHatasi::sonucKodundan(sonuc, sistemHatasi);
    }
    hazirla(beklemeMs, boyutu(yol) + (degismez ? 0 : boyutu(yol + "-wal")));
}

SaltOkunurDB::SaltOkunurDB() : b_(std::make_shared<Baglanti>()) {}

SaltOkunurDB SaltOkunurDB::bellekten(std::string bayt) {
    walBasliginiKaldir(bayt.data(), bayt.size());
    auto metin = std::make_shared<const std::string>(std::move(bayt));
    const char* veri = metin->data();
    const size_t boy = metin->size();
    return bellekten(std::shared_ptr<const char>(std::move(metin), veri), boy);
}

SaltOkunurDB SaltOkunurDB::bellekten(std::unique_ptr<char[]> bayt, size_t boy) {
    walBasliginiKaldir(bayt.get(), boy);
    std::shared_ptr<char[]> sahip(std::move(bayt));
    const char* veri = sahip.get();
    return bellekten(std::shared_ptr<const char>(std::move(sahip), veri), boy);
}

SaltOkunurDB SaltOkunurDB::bellekten(std::shared_ptr<const char> bellek, size_t boy) {
    SaltOkunurDB db;
    db.b_->degismez = true;
    db.b_->bellek = std::move(bellek);
    db.b_->bellekBoyu = boy;
    sqliteyiHazirla();
    int sonuc = sqlite3_open_v2(":memory:", &db.b_->db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (sonuc == SQLITE_OK) {
        // Without FREEONCLOSE or RESIZEABLE SQLite reads the caller's buffer in
        // place and never writes it, so the twins of a parallel scan share one copy.
        auto* veri = reinterpret_cast<unsigned char*>(const_cast<char*>(db.b_->bellek.get()));
        const auto n = static_cast<sqlite3_int64>(boy);
        sonuc = sqlite3_deserialize(db.b_->db, "main", veri, n, n, SQLITE_DESERIALIZE_READONLY);
    }
    if (sonuc != SQLITE_OK) {
        db.b_->kapat();
        throw OkumaHatasi::sonucKodundan(sonuc);
    }
    db.hazirla(varsayilanBeklemeMs, static_cast<int64_t>(boy));
    return db;
}

void SaltOkunurDB::hazirla(int beklemeMs, int64_t boyut) {
    b_->bitis = std::chrono::steady_clock::now() + sabitSure + baytBasinaSure * boyut;
    sqlite3_progress_handler(b_->db, adimAraligi, sureDoldu, &b_->bitis);
    sqlite3_limit(b_->db, SQLITE_LIMIT_LENGTH, enUzunDeger);
    try {
        sqlite3_busy_timeout(b_->db, beklemeMs);
        calistir("PRAGMA query_only=ON");
        calistir("PRAGMA temp_store=MEMORY");
        // A damaged page must end the read: without the check, a key range
        // scan can leave the tree early and miss rows without an error.
        calistir("PRAGMA cell_size_check=ON");
        semayiOku();
    } catch (...) {
        b_->kapat();
        throw;
    }
}

void SaltOkunurDB::semayiOku() const {
    satirlar("SELECT count(*) FROM sqlite_master", [](const Satir&) {});
}

bool SaltOkunurDB::tabloVarMi(const std::string& tablo) const {
    bool var = false;
    try {
        satirlar("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", {tablo},
                 [&](const Satir&) { var = true; });
    } catch (const OkumaHatasi&) {
        return false;
    }
    return var;
}

void SaltOkunurDB::gercekTablolar(std::initializer_list<const char*> tablolar) const {
    for (const char* tablo : tablolar) {
        // Names are looked up without regard to case, as SQLite resolves them.
        bool gercek = false;
        satirlar("SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE AND type IN ('table', 'view')", {tablo},
                 [&](const Satir& s) { gercek = s.metin(0) == "table"; });
        // hidden is 2 or 3 for a generated column, 1 for a hidden one.
        satirlar("SELECT 1 FROM pragma_table_xinfo(?1) WHERE hidden <> 0", {tablo},
                 [&](const Satir&) { gercek = false; });
        if (!gercek) throw OkumaHatasi::okunamadi(SQLITE_ERROR);
    }
}

bool SaltOkunurDB::sutunVarMi(const std::string& tablo, const std::string& sutun) const {
    bool var = false;
    try {
        satirlar("SELECT name FROM pragma_table_info(?)", {tablo}, [&](const Satir& s) {
            if (s.metin(0) == sutun) var = true;
        });
    } catch (const OkumaHatasi&) {
        return false;
    }
    return var;
}

void SaltOkunurDB::satirlar(const std::string& sql, const std::function<void(const Satir&)>& her) const {
    satirlar(sql, {}, her);
}

void SaltOkunurDB::satirlar(const std::string& sql, const std::vector<std::string>& degerler,
                            const std::function<void(const Satir&)>& her) const {
    adimla(
        b_->db, sql,
        [&](sqlite3_stmt* s) {
            for (size_t i = 0; i < degerler.size(); ++i)
                sqlite3_bind_text(s, static_cast<int>(i + 1), degerler[i].data(), static_cast<int>(degerler[i].size()),
                                  SQLITE_STATIC);
        },
        her);
}

void SaltOkunurDB::satirlar(const std::string& sql, int64_t ilk, int64_t son,
                            const std::function<void(const Satir&)>& her) const {
    adimla(
        b_->db, sql,
        [&](sqlite3_stmt* s) {
            sqlite3_bind_int64(s, 1, ilk);
            sqlite3_bind_int64(s, 2, son);
        },
        her);
}

void SaltOkunurDB::calistir(const std::string& sql) const {
    if (!b_->db) throw OkumaHatasi::okunamadi(SQLITE_MISUSE);
    const int sonuc = sqlite3_exec(b_->db, sql.c_str(), nullptr, nullptr, nullptr);
    if (sonuc != SQLITE_OK) throw OkumaHatasi::sonucKodundan(sonuc);
}

void SaltOkunurDB::kapat() { b_->kapat(); }

SaltOkunurDB SaltOkunurDB::ikiz(int beklemeMs) const {
    if (!b_->db) throw OkumaHatasi::okunamadi(SQLITE_MISUSE);
    if (b_->bellek) return bellekten(b_->bellek, b_->bellekBoyu);
    return SaltOkunurDB(b_->yol, b_->degismez, beklemeMs);
}

bool SaltOkunurDB::degismezMi() const { return b_->degismez; }

std::optional<std::string> SaltOkunurDB::Satir::metin(int sutun) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, sutun));
    if (!p) return std::nullopt;
    return gecerliUtf8(std::string_view(p, static_cast<size_t>(sqlite3_column_bytes(s_, sutun))));
}

int64_t SaltOkunurDB::Satir::tamsayi(int sutun) const { return sqlite3_column_int64(s_, sutun); }

double SaltOkunurDB::Satir::ondalik(int sutun) const { return sqlite3_column_double(s_, sutun); }

bool SaltOkunurDB::Satir::bosMu(int sutun) const { return sqlite3_column_type(s_, sutun) == SQLITE_NULL; }

}  // namespace orlivo
