// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orlivo-rapor --json --ayrinti over stores with n and 4n one-to-one chats:
// the time should grow by about 4, as the number of chats does; 6 still
// tells linear from quadratic (16).
#include <cstdio>

#include "bench/Ortak.h"

namespace {

void calistirSql(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// A folder with `n` one-to-one chats of one message each and a group of 50 of them.
std::string sohbetDeposu(int n) {
    namespace fs = std::filesystem;
    const fs::path klasor = fs::temp_directory_path() / "orlivo-bench" / ("sohbet-" + std::to_string(n));
    fs::remove_all(klasor);
    fs::create_directories(klasor);
    sqlite3* db = nullptr;
    sqlite3_open((klasor / "ChatStorage.sqlite").c_str(), &db);
    calistirSql(db, R"(
CREATE TABLE ZWAGROUPINFO (Z_PK INTEGER PRIMARY KEY, ZSTATE INTEGER);
CREATE TABLE ZWACHATSESSION (Z_PK INTEGER PRIMARY KEY, ZSESSIONTYPE INTEGER, ZREMOVED INTEGER,
  ZGROUPINFO INTEGER, ZCONTACTJID VARCHAR, ZPARTNERNAME VARCHAR);
CREATE TABLE ZWAGROUPMEMBER (Z_PK INTEGER PRIMARY KEY, ZISACTIVE INTEGER, ZCHATSESSION INTEGER,
  ZMEMBERJID VARCHAR, ZFIRSTNAME VARCHAR);
CREATE TABLE ZWAMESSAGE (Z_PK INTEGER PRIMARY KEY, ZISFROMME INTEGER, ZMESSAGETYPE INTEGER,
  ZCHATSESSION INTEGER, ZGROUPMEMBER INTEGER, ZMESSAGEDATE TIMESTAMP, ZPUSHNAME VARCHAR);
BEGIN;
WITH RECURSIVE i(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM i WHERE x < )" +
                        std::to_string(n) + R"()
  INSERT INTO ZWACHATSESSION SELECT x, 0, 0, NULL, (90500000000 + x) || '@s.whatsapp.net', 'Kisi ' || x FROM i;
INSERT INTO ZWAMESSAGE SELECT Z_PK, Z_PK % 2, 0, Z_PK, NULL, 7.5e8 + Z_PK, NULL FROM ZWACHATSESSION;
INSERT INTO ZWAGROUPINFO VALUES (1, 0);
INSERT INTO ZWACHATSESSION VALUES (0, 1, 0, 1, '1@g.us', 'Grup');
INSERT INTO ZWAGROUPMEMBER SELECT Z_PK, 1, 0, ZCONTACTJID, NULL FROM ZWACHATSESSION WHERE Z_PK BETWEEN 1 AND 50;
COMMIT;)");
    sqlite3_close(db);
    return klasor.string();
}

}  // namespace

int main() {
    constexpr int n = 10000;
    double sure[2];
    for (int i = 0; i < 2; ++i) {
        const std::string klasor = sohbetDeposu(n << (2 * i));
        sure[i] =
            bench::enIyiCocuk(ORLIVO_RAPOR, {"--klasor", klasor, "--simdi", bench::simdiMetni, "--json", "--ayrinti"})
                .saniye;
        std::printf("%-40s %8.3f s for %d chats\n", "orlivo-rapor --json --ayrinti", sure[i], n << (2 * i));
    }
    const double buyume = sure[1] / sure[0];
    std::printf("%-40s ratio %.2f  (4 chats to 1; linear is about 4, quadratic 16; target <= 6) %s\n", "growth", buyume,
                bench::hedefe(buyume, 6));
    return bench::bitir();
}
