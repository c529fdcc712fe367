// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole report on a 2,000,000-message Android store, and on the same
// store as a crypt15 backup (decrypted, inflated and read in memory), against
// a bare single-threaded sqlite3 loop over its message table.
#include <cstdio>
#include <fstream>

#include "bench/Ortak.h"

namespace {

// Builds or reuses two generated stores, one plain and one encrypted, then times the bare loop on
// the plain one and the report on both. The loop's time is the divisor of both ratios, so it is
// measured first. This key is fixed because a cached backup outlives the run: changing it leaves
// that backup encrypted with the old key until its folder is deleted.
const std::string anahtar = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

// A generated Android folder, made once and kept until the generator changes.
std::string androidDepo(const std::string& ad, std::vector<std::string> ekler) {
    namespace fs = std::filesystem;
    const fs::path kok = fs::temp_directory_path() / "orlivo-bench";
    const fs::path klasor = kok / ad;
    fs::create_directories(kok);
    // Written on every call, before the cache check, since the report needs the key file even when
    // nothing is generated. The temporary stream closes at the semicolon, so a child started later
    // finds the text on disk.
    std::ofstream(kok / "anahtar.txt") << anahtar;
    const fs::path damga = klasor / "tamam";
    // The stamp is created only after the generator succeeds. An interrupted run leaves none, so
    // the next one clears the half-written folder and starts again; a rebuilt generator is newer
    // than the stamp and has the same effect.
    if (!fs::exists(damga) || fs::last_write_time(damga) < fs::last_write_time(ORLIVO_URET)) {
        fs::remove_all(klasor);
        ekler.insert(ekler.begin(), {"--cikti", klasor.string(), "--mesaj", "2000000", "--tohum", "7", "--simdi",
                                     bench::simdiMetni, "--android"});
        const auto c = bench::calistir(ORLIVO_URET, ekler);
        if (c.kod != 0) throw std::runtime_error("orlivo-uret failed");
        std::ofstream(damga) << "";
        std::printf("generated %s in %.2f s\n", ad.c_str(), c.saniye);
    }
    return klasor.string();
}

// The sum is returned so that the caller can use it. A NULL column reads as 0 through
// sqlite3_column_int64, so no type test is needed.
double ciplakDongu(const std::string& klasor) {
    const std::string uri = "file:" + klasor + "/msgstore.db?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + uri);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT chat_row_id, from_me, message_type, timestamp, sender_jid_row_id, _id FROM message",
                       -1, &s, nullptr);
    double toplam = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        for (int i = 0; i < 6; ++i) toplam += static_cast<double>(sqlite3_column_int64(s, i));
    sqlite3_finalize(s);
    sqlite3_close(db);
    return toplam;
}

}  // namespace

int main() {
    bench::makine();
    const std::string duz = androidDepo("android", {});
    const std::string kok = (std::filesystem::temp_directory_path() / "orlivo-bench").string();
    const std::string sifreli = androidDepo("android-crypt15", {"--sifreli-yedek", kok + "/anahtar.txt"});
    volatile double isaret = 0;
    const double taban = bench::enIyiSure([&] { isaret = isaret + ciplakDongu(duz); });
    const auto rapor = bench::enIyiCocuk(ORLIVO_RAPOR, {"--klasor", duz, "--simdi", bench::simdiMetni, "--json"});
    const auto yedek = bench::enIyiCocuk(
        ORLIVO_RAPOR, {"--klasor", sifreli, "--simdi", bench::simdiMetni, "--json", "--anahtar", kok + "/anahtar.txt"});
    std::printf("%-40s %8.3f s\n", "bare sqlite3 loop", taban);
    // With a loop of 2 s, the plain report may take 1 s and the encrypted one 3 s.
    bench::oran("orlivo-rapor --json, msgstore.db", rapor.saniye, taban, 0.5);
    bench::oran("orlivo-rapor --json, crypt15", yedek.saniye, taban, 1.5);
    return bench::bitir();
}
