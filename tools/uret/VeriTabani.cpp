// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/uret/VeriTabani.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace uret {

namespace {

// Wraps sqlite3 so that failures to open, prepare, step, execute or close surface as
// std::runtime_error. A Komut binds values by position, and calistir steps it and makes it ready
// for the next row. A new store goes through hizliYazmayaBasla, the inserts and bitir, with each
// Komut gone before bitir. sonMesajlariWaldaBirak then works on the finished file.
void denetle(sqlite3* db, int sonuc, const std::string& ne) {
    if (sonuc != SQLITE_OK && sonuc != SQLITE_DONE && sonuc != SQLITE_ROW)
        throw std::runtime_error(ne + ": " + sqlite3_errmsg(db));
}

}  // namespace

Komut::Komut(sqlite3* db, const std::string& sql) : db_(db) {
    // If this throws, the destructor does not run, but sqlite3_prepare_v2 has left s_ null and
    // nothing leaks.
    denetle(db_, sqlite3_prepare_v2(db_, sql.c_str(), -1, &s_, nullptr), sql);
}

Komut::~Komut() { sqlite3_finalize(s_); }

Komut& Komut::tam(int64_t deger) {
    sqlite3_bind_int64(s_, ++sira_, deger);
    return *this;
}

Komut& Komut::ondalik(double deger) {
    sqlite3_bind_double(s_, ++sira_, deger);
    return *this;
}

Komut& Komut::metin(const std::string& deger) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary string may be passed.
    sqlite3_bind_text(s_, ++sira_, deger.data(), static_cast<int>(deger.size()), SQLITE_TRANSIENT);
    return *this;
}

Komut& Komut::blob(const std::string& deger) {
    sqlite3_bind_blob(s_, ++sira_, deger.data(), static_cast<int>(deger.size()), SQLITE_TRANSIENT);
    return *this;
}

Komut& Komut::metin(const std::optional<std::string>& deger) { return deger ? metin(*deger) : bos(); }

Komut& Komut::bos() {
    sqlite3_bind_null(s_, ++sira_);
    return *this;
}

void Komut::calistir() {
    denetle(db_, sqlite3_step(s_), sqlite3_sql(s_));
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
    sira_ = 0;
}

VeriTabani::VeriTabani(const std::string& yol, Ac ac) {
    // A leftover -wal or -journal could otherwise be applied to the new file.
    if (ac == Ac::yeni)
        for (const char* ek : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(yol + ek);
    if (sqlite3_open(yol.c_str(), &db_) != SQLITE_OK) {
        // sqlite3_open usually hands back a handle even on failure; it carries the message and
        // must be closed.
        const std::string hata = db_ ? sqlite3_errmsg(db_) : "bellek yok";
        sqlite3_close(db_);
        throw std::runtime_error(yol + ": " + hata);
    }
}

VeriTabani::~VeriTabani() { sqlite3_close(db_); }

void VeriTabani::calistir(const std::string& sql) {
    char* hata = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &hata) != SQLITE_OK) {
        const std::string metin = hata ? hata : "?";
        sqlite3_free(hata);
        throw std::runtime_error(metin);
    }
}

// BEGIN comes last because the journal mode can't be changed inside a transaction.
void VeriTabani::hizliYazmayaBasla() { calistir("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN"); }

void VeriTabani::walaBirak() {
    // Otherwise closing the last connection would checkpoint the log and delete it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    calistir("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0");
}

void VeriTabani::bitir() {
    calistir("COMMIT; PRAGMA journal_mode=WAL; PRAGMA wal_checkpoint(TRUNCATE)");
    denetle(db_, sqlite3_close(db_), "kapatma");
    // Keeps the destructor from closing the handle twice.
    db_ = nullptr;
}

void sonMesajlariWaldaBirak(const std::string& yol) {
    {
        VeriTabani db(yol, VeriTabani::Ac::var);
        db.walaBirak();
        // With 60000 messages, keys 54001 to 60000 are moved. The checkpoint between delete and
        // insert puts the deletion into the main file, so the rows exist only in the -wal.
        db.calistir(
            "CREATE TEMP TABLE son AS SELECT * FROM ZWAMESSAGE WHERE Z_PK > (SELECT max(Z_PK) * 0.9 FROM ZWAMESSAGE);"
            "DELETE FROM ZWAMESSAGE WHERE Z_PK IN (SELECT Z_PK FROM temp.son);"
            "PRAGMA wal_checkpoint(TRUNCATE);"
            "INSERT INTO ZWAMESSAGE SELECT * FROM temp.son");
    }
    std::filesystem::remove(yol + "-shm");
}

}  // namespace uret
