// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Folders made by orlivo-uret for the tests, and plain SQL against a store in
// them: a count read back, or a change a test makes on purpose.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/ortak/Program.h"

namespace orlivo::test {

// Generates a folder into `cikti` as at `simdi`, with the further options `ekler`.
inline std::filesystem::path uret(const std::filesystem::path& cikti, const std::string& simdi,
                                  const std::vector<std::string>& ekler = {}) {
    std::vector<std::string> a = {"--cikti", cikti.string(), "--simdi", simdi};
    a.insert(a.end(), ekler.begin(), ekler.end());
    const auto c = calistir(ORLIVO_URET, a);
    EXPECT_EQ(c.kod, 0) << c.hata;
    return cikti;
}

// The first column of the first row of `sql`, -1 when there is none. `db` is
// a path or a file: URI (for immutable=1, say).
inline int64_t sorgu(const std::string& db, const std::string& sql) {
    sqlite3* h = nullptr;
    sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr), SQLITE_OK) << sql;
    const int64_t sonuc = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    sqlite3_close(h);
    return sonuc;
}

// Runs `sql` on the store at `db`, creating it when missing.
inline void yaz(const std::string& db, const std::string& sql) {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
    sqlite3_close(h);
}

}  // namespace orlivo::test
