// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Strictly read-only access to SQLite files the WhatsApp client may be using.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/OkumaHatasi.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orlivo {

// Invalid UTF-8 sequences replaced by U+FFFD; valid text comes back unchanged.
std::string gecerliUtf8(std::string_view bayt);

class SaltOkunurDB {
public:
    // A view of the current row, valid only inside the row callback.
    class Satir {
    public:
        explicit Satir(sqlite3_stmt* s) : s_(s) {}
        std::optional<std::string> metin(int sutun) const;  // invalid UTF-8 replaced
        int64_t tamsayi(int sutun) const;                   // NULL reads 0
        double ondalik(int sutun) const;
        bool bosMu(int sutun) const;
        sqlite3_stmt* ham() const { return s_; }  // for allocation-free hot loops

    private:
        sqlite3_stmt* s_;
    };

    static constexpr int varsayilanBeklemeMs = 5000;  // how long a lock of the client is waited out

    // Throws OkumaHatasi. degismez selects SQLite's immutable mode. Every
    // connection refuses values over a length no name reaches (SQLITE_TOOBIG)
    // and stops statements past a deadline linear in the file's size
    // (SQLITE_INTERRUPT), so no file costs more than its size in time or memory.
    SaltOkunurDB(const std::string& yol, bool degismez, int beklemeMs = varsayilanBeklemeMs);
    // A store held in memory (joined with its -wal, or a decrypted backup),
    // read-only: SQLite reads these bytes in place and never writes them, and
    // a WAL-mode store is read as the plain image it is. Throws OkumaHatasi.
    static SaltOkunurDB bellekten(std::string bayt);
    // The same for `boy` bytes of a buffer, which need not have been zeroed first.
    static SaltOkunurDB bellekten(std::unique_ptr<char[]> bayt, size_t boy);

    // Reads the schema, the first real read: it finds a file that is not a
    // database and a lock held by the client, and inside BEGIN it starts the
    // transaction's snapshot. Throws OkumaHatasi.
    void semayiOku() const;
    bool tabloVarMi(const std::string& tablo) const;                            // never throws
    bool sutunVarMi(const std::string& tablo, const std::string& sutun) const;  // never throws
    // Throws okunamadi(SQLITE_ERROR) unless every name is a real table with
    // stored columns only: a view in its place, or a generated column, could
    // cost any time or memory per row read. The client's Core Data tables have
    // neither, so a generated column is refused wherever it stands in the table.
    void gercekTablolar(std::initializer_list<const char*> tablolar) const;
    // Calls `her` once per row. Throws OkumaHatasi, or what `her` throws.
    void satirlar(const std::string& sql, const std::function<void(const Satir&)>& her) const;
    // The same with `degerler` bound as text to the parameters ?1, ?2, ...
    void satirlar(const std::string& sql, const std::vector<std::string>& degerler,
                  const std::function<void(const Satir&)>& her) const;
    // The same with the integers `ilk` and `son` bound to ?1 and ?2: a key range.
    void satirlar(const std::string& sql, int64_t ilk, int64_t son, const std::function<void(const Satir&)>& her) const;
    void calistir(const std::string& sql) const;
    void kapat();  // closing twice does nothing
    // One more connection to the very file or bytes this one opened, in the same mode.
    SaltOkunurDB ikiz(int beklemeMs) const;
    bool degismezMi() const;  // immutable mode or bytes in memory: nothing changes under it

private:
    SaltOkunurDB();
    static SaltOkunurDB bellekten(std::shared_ptr<const char> bellek, size_t boy);
    // The settings, bounds and first read of a new connection to `boyut` bytes.
    void hazirla(int beklemeMs, int64_t boyut);
    struct Baglanti;
    std::shared_ptr<Baglanti> b_;  // copies share the connection
};

}  // namespace orlivo
