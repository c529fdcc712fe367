// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds tiny WhatsApp client folders for tests: ChatStorage.sqlite with the
// client's Core Data tables, and on demand ContactsV2.sqlite and the
// preferences plist. The folder is temporary and removed with the builder.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tests/ortak/GeciciKlasor.h"
#include "tests/core/Hatasi.h"
#include "core/SQLite.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orlivo::test {

// One ZWAMESSAGE row. `an` is in seconds since 1970 (stored as the client
// does, relative to 2001).
struct MesajSatiri {
    int64_t sohbet = 0;  // ZWACHATSESSION.Z_PK
    double an = 1.6e9;
    int64_t tip = 0;  // ZMESSAGETYPE
    bool benden = false;
    std::optional<int64_t> uye = std::nullopt;  // ZWAGROUPMEMBER.Z_PK
    std::optional<std::string> pushAdi = std::nullopt;
};

class DepoYapici {
public:
    // wal: the stores are in WAL mode, as the client keeps them.
    explicit DepoYapici(bool wal = true);
    ~DepoYapici();
    DepoYapici(const DepoYapici&) = delete;
    DepoYapici& operator=(const DepoYapici&) = delete;

    const std::string& klasor() const { return klasor_.yol; }
    std::string sohbetYolu() const { return klasor_.yol + "/ChatStorage.sqlite"; }
    std::string rehberYolu() const { return klasor_.yol + "/ContactsV2.sqlite"; }
    std::string ayarYolu() const;

    // Each returns the new row's Z_PK.
    int64_t grupBilgisi(int64_t durum);
    int64_t sohbet(int64_t tur, const std::optional<std::string>& jid, const std::optional<std::string>& ad = {},
                   std::optional<int64_t> grupBilgisi = {}, int64_t kaldirildi = 0);
    int64_t birebir(const std::string& jid, const std::optional<std::string>& ad = {});
    int64_t grup(const std::string& jid, const std::string& ad, int64_t durum = 0);
    int64_t uye(int64_t sohbet, const std::optional<std::string>& jid, bool aktif = true,
                const std::optional<std::string>& ilkAd = {});
    int64_t mesaj(const MesajSatiri& m);
    void profil(const std::string& jid, const std::optional<std::string>& pushAdi);
    // ContactsV2.sqlite is created on first use.
    void rehber(const std::optional<std::string>& whatsappId, const std::optional<std::string>& lid,
                const std::optional<std::string>& ad);
    // The preferences plist (XML) with the keys given.
    void ayarlar(const std::map<std::string, std::string>& anahtarlar);

    // Free SQL against the chat or contacts store (schema changes, odd values).
    void sohbetSql(const std::string& sql);
    void rehberSql(const std::string& sql);

    // Closes the stores: their content is then all in the main files. Any
    // further call opens them again.
    void kapat();

private:
    sqlite3* ac(sqlite3*& db, const std::string& yol, const char* sema);
    sqlite3* sohbetDb();
    sqlite3* rehberDb();
    int64_t ekle(sqlite3* db, const std::string& sql, std::initializer_list<std::optional<std::string>> degerler);

    bool wal_;
    GeciciKlasor klasor_{"test"};
    sqlite3* sohbet_ = nullptr;
    sqlite3* rehber_ = nullptr;
};

}  // namespace orlivo::test
