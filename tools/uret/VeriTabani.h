// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A thin writing wrapper over sqlite3 for building stores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace uret {

class Komut {
public:
    Komut(sqlite3* db, const std::string& sql);
    ~Komut();
    Komut(const Komut&) = delete;
    Komut& operator=(const Komut&) = delete;

    // Binds the next parameter; `bos` leaves it NULL.
    Komut& tam(int64_t deger);
    Komut& ondalik(double deger);
    Komut& metin(const std::string& deger);
    Komut& metin(const std::optional<std::string>& deger);
    Komut& blob(const std::string& deger);
    Komut& bos();
    void calistir();  // steps once, then resets for the next row

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
    int sira_ = 0;
};

class VeriTabani {
public:
    enum class Ac { yeni, var };
    // Ac::yeni creates a new database file, removing an existing one and its
    // journals first; Ac::var opens the existing file.
    explicit VeriTabani(const std::string& yol, Ac ac = Ac::yeni);
    ~VeriTabani();
    VeriTabani(const VeriTabani&) = delete;
    VeriTabani& operator=(const VeriTabani&) = delete;

    void calistir(const std::string& sql);
    Komut komut(const std::string& sql) { return Komut(db_, sql); }

    // Writing runs without a journal; the finished file is left in WAL mode,
    // as the client keeps it, with the log checkpointed away on close.
    void hizliYazmayaBasla();
    void bitir();
    // What is written from here on stays in the -wal when the file is closed.
    void walaBirak();

private:
    sqlite3* db_ = nullptr;
};

// NULL in place of an empty text, as the client leaves a name it lacks.
inline std::optional<std::string> bossaYok(const std::string& s) {
    if (s.empty()) return std::nullopt;
    return s;
}

// Moves the newest tenth of the messages of a finished store into its -wal,
// where a running client keeps what it wrote last; no -shm is left beside it.
void sonMesajlariWaldaBirak(const std::string& yol);

}  // namespace uret
