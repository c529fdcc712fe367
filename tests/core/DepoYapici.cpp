// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/core/DepoYapici.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace orlivo::test {

namespace {

// The client's tables with the columns Orlivo reads and a few it does not.
const char* const sohbetSemasi = R"(
CREATE TABLE IF NOT EXISTS ZWAGROUPINFO (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,
  ZSTATE INTEGER, ZCHATSESSION INTEGER, ZCREATIONDATE TIMESTAMP);
CREATE TABLE IF NOT EXISTS ZWACHATSESSION (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,
  ZSESSIONTYPE INTEGER, ZREMOVED INTEGER, ZGROUPINFO INTEGER, ZCONTACTJID VARCHAR,
  ZPARTNERNAME VARCHAR, ZLASTMESSAGEDATE TIMESTAMP);
CREATE TABLE IF NOT EXISTS ZWAGROUPMEMBER (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,
  ZISACTIVE INTEGER, ZCHATSESSION INTEGER, ZMEMBERJID VARCHAR, ZFIRSTNAME VARCHAR);
CREATE TABLE IF NOT EXISTS ZWAMESSAGE (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,
  ZISFROMME INTEGER, ZMESSAGETYPE INTEGER, ZCHATSESSION INTEGER, ZGROUPMEMBER INTEGER,
  ZMESSAGEDATE TIMESTAMP, ZFROMJID VARCHAR, ZPUSHNAME VARCHAR, ZTEXT VARCHAR);
CREATE INDEX IF NOT EXISTS ZWAMESSAGE_ZCHATSESSION_INDEX ON ZWAMESSAGE (ZCHATSESSION);
CREATE INDEX IF NOT EXISTS ZWAMESSAGE_ZGROUPMEMBER_INDEX ON ZWAMESSAGE (ZGROUPMEMBER);
CREATE INDEX IF NOT EXISTS ZWAGROUPMEMBER_ZCHATSESSION_INDEX ON ZWAGROUPMEMBER (ZCHATSESSION);
CREATE TABLE IF NOT EXISTS ZWAPROFILEPUSHNAME (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,
  ZJID VARCHAR, ZPUSHNAME VARCHAR);
)";

// Like the chat tables, this uses IF NOT EXISTS because ac() runs the schema on each opening, also
// when kapat() closed a store that already has its tables and rows.
const char* const rehberSemasi = R"(
CREATE TABLE IF NOT EXISTS ZWAADDRESSBOOKCONTACT (Z_PK INTEGER PRIMARY KEY, Z_ENT INTEGER, Z_OPT INTEGER,
  ZWHATSAPPID VARCHAR, ZLID VARCHAR, ZFULLNAME VARCHAR, ZPHONENUMBER VARCHAR);
)";

// Runs all the statements in `sql`. An error becomes an exception that carries SQLite's message
// and the SQL, so a test stops where its set-up failed.
void calistir(sqlite3* db, const std::string& sql) {
    char* hata = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &hata) != SQLITE_OK) {
        // The message is copied before sqlite3_free() releases it. The "?" covers a null pointer,
        // from which a std::string must not be built.
        const std::string mesaj = hata ? hata : "?";
        sqlite3_free(hata);
        throw std::runtime_error("DepoYapici: " + mesaj + " in " + sql);
    }
}

// 17 significant digits bring a double back unchanged from its text; std::to_string would cut it
// to six decimals. The longest result, about 24 characters, fits the buffer.
std::string sayi(double d) {
    char b[32];
    std::snprintf(b, sizeof b, "%.17g", d);
    return b;
}

// An absent number stays absent, so ekle() leaves the column NULL instead of writing 0.
std::optional<std::string> sayi(std::optional<int64_t> d) {
    return d ? std::optional(std::to_string(*d)) : std::nullopt;
}

// Works character by character over the input, so the ampersand of an entity just written is not
// escaped again. Quotes can stay, as ayarlar() puts the text between tags and not in attributes.
std::string xmlKacis(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '&') r += "&amp;";
        else if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else r += c;
    }
    return r;
}

}  // namespace

// The chat store is created at once, so the folder has ChatStorage.sqlite even when a test adds no
// rows. The contacts store waits for the first rehberDb().
DepoYapici::DepoYapici(bool wal) : wal_(wal) { sohbetDb(); }

// The stores close before the folder goes with klasor_.
DepoYapici::~DepoYapici() { kapat(); }

std::string DepoYapici::ayarYolu() const {
    return klasor_.yol + "/Library/Preferences/group.net.whatsapp.WhatsApp.shared.plist";
}

// `db` is a reference to sohbet_ or rehber_: the first call fills the member and later calls
// return it. After kapat() has set it to null, the next call opens the same file again.
sqlite3* DepoYapici::ac(sqlite3*& db, const std::string& yol, const char* sema) {
    if (db) return db;
    if (sqlite3_open(yol.c_str(), &db) != SQLITE_OK) throw std::runtime_error("DepoYapici: open " + yol);
    // Comes before the schema, so the tables too are written in the journal mode the test chose.
    calistir(db, wal_ ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE");
    // This setting belongs to the connection, not the file, and so is given on each opening.
    // Skipping the disk syncs keeps tests fast, and a temporary folder need not survive a power
    // cut.
    calistir(db, "PRAGMA synchronous=OFF");
    calistir(db, sema);
    return db;
}

sqlite3* DepoYapici::sohbetDb() { return ac(sohbet_, sohbetYolu(), sohbetSemasi); }

sqlite3* DepoYapici::rehberDb() { return ac(rehber_, rehberYolu(), rehberSemasi); }

// Inserts one row; `degerler` must be in the order of the question marks in `sql`. A failure at
// either step throws.
int64_t DepoYapici::ekle(sqlite3* db, const std::string& sql,
                         std::initializer_list<std::optional<std::string>> degerler) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("DepoYapici: ") + sqlite3_errmsg(db));
    // SQLite numbers parameters from 1.
    int i = 1;
    // Values go in as text; the columns' affinity stores numbers as numbers.
    for (const auto& d : degerler) {
        // An empty optional is not bound, and SQLite reads an unbound parameter as NULL. Its
        // number is still used up below, or the later values would move one column to the left.
        if (d) sqlite3_bind_text(s, i, d->data(), static_cast<int>(d->size()), SQLITE_TRANSIENT);
        ++i;
    }
    // The result is kept so that the statement is finalized before a possible throw and does not
    // leak.
    const int adim = sqlite3_step(s);
    sqlite3_finalize(s);
    if (adim != SQLITE_DONE) throw std::runtime_error(std::string("DepoYapici: ") + sqlite3_errmsg(db));
    // Z_PK is an INTEGER PRIMARY KEY and thus the rowid itself, so this is the key other rows can
    // refer to.
    return sqlite3_last_insert_rowid(db);
}

int64_t DepoYapici::grupBilgisi(int64_t durum) {
    return ekle(sohbetDb(), "INSERT INTO ZWAGROUPINFO (Z_ENT, Z_OPT, ZSTATE) VALUES (5, 1, ?)",
                {std::to_string(durum)});
}

// birebir() passes 0 as `tur` and grup() passes 1. Called directly, it can also make rows those
// two would not, such as a chat without a JID or a removed one.
int64_t DepoYapici::sohbet(int64_t tur, const std::optional<std::string>& jid, const std::optional<std::string>& ad,
                           std::optional<int64_t> grupBilgisi, int64_t kaldirildi) {
    return ekle(sohbetDb(),
                "INSERT INTO ZWACHATSESSION (Z_ENT, Z_OPT, ZSESSIONTYPE, ZCONTACTJID, ZPARTNERNAME, ZGROUPINFO, "
                "ZREMOVED) VALUES (3, 1, ?, ?, ?, ?, ?)",
                {std::to_string(tur), jid, ad, sayi(grupBilgisi), std::to_string(kaldirildi)});
}

int64_t DepoYapici::birebir(const std::string& jid, const std::optional<std::string>& ad) { return sohbet(0, jid, ad); }

int64_t DepoYapici::grup(const std::string& jid, const std::string& ad, int64_t durum) {
    // The info row goes in first because the chat row stores its Z_PK. The link is one way:
    // ZCHATSESSION of the info row stays NULL.
    return sohbet(1, jid, ad, grupBilgisi(durum));
}

int64_t DepoYapici::uye(int64_t sohbet, const std::optional<std::string>& jid, bool aktif,
                        const std::optional<std::string>& ilkAd) {
    return ekle(sohbetDb(),
                "INSERT INTO ZWAGROUPMEMBER (Z_ENT, Z_OPT, ZCHATSESSION, ZMEMBERJID, ZISACTIVE, ZFIRSTNAME) "
                "VALUES (4, 1, ?, ?, ?, ?)",
                {std::to_string(sohbet), jid, aktif ? "1" : "0", ilkAd});
}

int64_t DepoYapici::mesaj(const MesajSatiri& m) {
    // 978307200 is 2001-01-01 00:00 UTC in Unix time. The default `an` of 1.6e9 is thus stored as
    // 621692800. ZFROMJID is left NULL.
    return ekle(sohbetDb(),
                "INSERT INTO ZWAMESSAGE (Z_ENT, Z_OPT, ZCHATSESSION, ZMESSAGEDATE, ZMESSAGETYPE, ZISFROMME, "
                "ZGROUPMEMBER, ZPUSHNAME, ZTEXT) VALUES (9, 1, ?, ?, ?, ?, ?, ?, 'metin')",
                {std::to_string(m.sohbet), sayi(m.an - 978307200), std::to_string(m.tip), m.benden ? "1" : "0",
                 sayi(m.uye), m.pushAdi});
}

void DepoYapici::profil(const std::string& jid, const std::optional<std::string>& pushAdi) {
    ekle(sohbetDb(), "INSERT INTO ZWAPROFILEPUSHNAME (Z_ENT, Z_OPT, ZJID, ZPUSHNAME) VALUES (7, 1, ?, ?)",
         {jid, pushAdi});
}

void DepoYapici::rehber(const std::optional<std::string>& whatsappId, const std::optional<std::string>& lid,
                        const std::optional<std::string>& ad) {
    ekle(rehberDb(),
         "INSERT INTO ZWAADDRESSBOOKCONTACT (Z_ENT, Z_OPT, ZWHATSAPPID, ZLID, ZFULLNAME) VALUES (2, 1, ?, ?, ?)",
         {whatsappId, lid, ad});
}

// Each call writes the whole file anew, so keys of an earlier call are gone unless given again.
void DepoYapici::ayarlar(const std::map<std::string, std::string>& anahtarlar) {
    // The stream creates the file but not the folders above it.
    std::filesystem::create_directories(std::filesystem::path(ayarYolu()).parent_path());
    std::ofstream f(ayarYolu());
    f << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [k, v] : anahtarlar)
        f << "<key>" << xmlKacis(k) << "</key><string>" << xmlKacis(v) << "</string>\n";
    f << "</dict>\n</plist>\n";
}

void DepoYapici::sohbetSql(const std::string& sql) { calistir(sohbetDb(), sql); }

void DepoYapici::rehberSql(const std::string& sql) { calistir(rehberDb(), sql); }

// Closing the last connection to a WAL store moves the log into the main file. sqlite3_close()
// accepts null, so a contacts store never opened is no special case. Setting both to null lets
// ac() reopen them and makes a second call, such as the destructor's, harmless.
void DepoYapici::kapat() {
    sqlite3_close(sohbet_);
    sqlite3_close(rehber_);
    sohbet_ = rehber_ = nullptr;
}

}  // namespace orlivo::test
