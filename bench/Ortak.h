// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared pieces of the benchmarks: generated stores cached between runs, a
// stopwatch, the bare sqlite3 loop every figure is compared with, running a
// child program with its peak memory, and the exit code that says whether
// every target was met.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Paralel.h"
#include "tests/ortak/Program.h"

namespace bench {

inline constexpr double simdi = 1797638400;  // 2026-12-19, fixed so runs compare
inline const char* const simdiMetni = "1797638400";

// Set once a figure misses its target or a program fails; bitir() then gives 1.
inline bool basarisiz = false;

// "ok" or "OVER" for a figure against its upper target; over counts as failed.
inline const char* hedefe(double deger, double hedef) {
    if (deger <= hedef) return "ok";
    basarisiz = true;
    return "OVER";
}

// The benchmark's exit code: 1 when a target was missed or a program failed.
inline int bitir() {
    if (basarisiz) std::printf("FAILED: a target was missed or a program failed\n");
    return basarisiz ? 1 : 0;
}

// Runs a program with its standard output thrown away; with `cekirdekler`
// only on those CPUs. A failure is reported and counts as failed.
inline orlivo::test::Cikti calistir(const std::string& program, const std::vector<std::string>& argumanlar,
                                    const std::vector<int>& cekirdekler = {}) {
    orlivo::test::Secenek secenek;
    secenek.cekirdekler = cekirdekler;
    secenek.standartAtilsin = true;
    auto c = orlivo::test::calistir(program, argumanlar, secenek);
    if (c.kod != 0) {
        std::printf("%s failed (exit %d): %s\n", program.c_str(), c.kod, c.hata.c_str());
        basarisiz = true;
    }
    return c;
}

// A generated folder with `mesaj` messages, made once and kept in the
// temporary folder until the generator changes; with `wal` the newest tenth
// of them only in the -wal, as a running client leaves them.
inline std::string depo(int64_t mesaj, bool wal = false) {
    namespace fs = std::filesystem;
    const fs::path klasor = fs::temp_directory_path() / "orlivo-bench" / (std::to_string(mesaj) + (wal ? "-wal" : ""));
    const fs::path db = klasor / "ChatStorage.sqlite";
    if (!fs::exists(db) || fs::last_write_time(db) < fs::last_write_time(ORLIVO_URET)) {
        std::vector<std::string> a = {"--cikti", klasor.string(), "--mesaj", std::to_string(mesaj), "--tohum",
                                      "7",       "--simdi",       simdiMetni};
        if (wal) a.push_back("--wal");
        const auto c = calistir(ORLIVO_URET, a);
        if (c.kod != 0) throw std::runtime_error("orlivo-uret failed");
        std::printf("generated %lld messages in %.2f s\n", static_cast<long long>(mesaj), c.saniye);
    }
    return klasor.string();
}

template <class F>
double enIyiSure(F&& is, int tekrar = 3) {
    double enIyi = 1e300;
    for (int i = 0; i < tekrar; ++i) {
        const auto bas = std::chrono::steady_clock::now();
        is();
        const std::chrono::duration<double> sure = std::chrono::steady_clock::now() - bas;
        enIyi = std::min(enIyi, sure.count());
    }
    return enIyi;
}

// The reader's message statement stepped over with nothing else done: the
// five columns read, summed so the work cannot be optimised away. With
// `itmeAdi` the push name is read as a sixth column, as the reader does.
inline double ciplakDongu(const std::string& klasor, bool itmeAdi = false) {
    const std::string uri = "file:" + klasor + "/ChatStorage.sqlite?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + uri);
    sqlite3_stmt* s = nullptr;
    const std::string sql = std::string("SELECT ZCHATSESSION, ZISFROMME, ZMESSAGETYPE, ZMESSAGEDATE, ZGROUPMEMBER") +
                            (itmeAdi ? ", ZPUSHNAME" : "") + "\nFROM ZWAMESSAGE";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr);
    double toplam = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        toplam +=
            static_cast<double>(sqlite3_column_int64(s, 0) + sqlite3_column_int64(s, 1) + sqlite3_column_int64(s, 2));
        toplam += sqlite3_column_double(s, 3);
        if (sqlite3_column_type(s, 4) != SQLITE_NULL) toplam += static_cast<double>(sqlite3_column_int64(s, 4));
        if (itmeAdi) toplam += sqlite3_column_bytes(s, 5);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return toplam;
}

// A time and its ratio to `taban`, against the target `hedef` (none when 0).
inline void oran(const char* ad, double deger, double taban, double hedef) {
    const double r = deger / taban;
    if (hedef > 0)
        std::printf("%-40s %8.3f s  ratio %.3f  (target <= %.2f) %s\n", ad, deger, r, hedef, hedefe(r, hedef));
    else std::printf("%-40s %8.3f s  ratio %.3f\n", ad, deger, r);
}

// The threads the programs use by default, and the machine's cores and load.
inline void makine() {
    double yuk[1] = {0};
    getloadavg(yuk, 1);
    std::printf("threads %d (cores %u), load average %.1f\n", orlivo::paralel::iplikSayisi(),
                std::thread::hardware_concurrency(), yuk[0]);
}

// The fastest of `tekrar` runs of a child, with its time and peak memory.
inline orlivo::test::Cikti enIyiCocuk(const std::string& program, const std::vector<std::string>& argumanlar,
                                      const std::vector<int>& cekirdekler = {}, int tekrar = 3) {
    orlivo::test::Cikti enIyi = calistir(program, argumanlar, cekirdekler);
    for (int i = 1; i < tekrar; ++i)
        if (auto c = calistir(program, argumanlar, cekirdekler); c.saniye < enIyi.saniye) enIyi = std::move(c);
    return enIyi;
}

}  // namespace bench
