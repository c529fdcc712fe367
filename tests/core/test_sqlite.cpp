// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/core/DepoYapici.h"
#include "tests/ortak/GeciciKlasor.h"
#include "core/SQLite.h"
#include "tests/core/UretilenDepo.h"

using namespace orlivo;
using test::GeciciKlasor;
using test::hatasi;
using test::yaz;
namespace fs = std::filesystem;

namespace {}  // namespace

// The words of each error are metin/HataMetni's, tested beside it.
TEST(OkumaHatasi, ResultCodeRule) {
    // The low byte of a result code picks the kind of error, and the bits above it only add
    // detail: 5 | (2 << 8) is 517 and still counts as busy. The other two kinds keep the full
    // code, so 11 | (1 << 8) comes back as 267, not as 11. Busy carries no code, which is why 5
    // and 6 give equal errors.
    const struct {
        int kod;
        OkumaHatasi hata;
    } durumlar[] = {
        {5, OkumaHatasi::mesgul()},
        {6, OkumaHatasi::mesgul()},
        {5 | (2 << 8), OkumaHatasi::mesgul()},
        {14, OkumaHatasi::erisimYok(14)},
        {14 | (3 << 8), OkumaHatasi::erisimYok(14 | (3 << 8))},
        {3, OkumaHatasi::erisimYok(3)},
        {23, OkumaHatasi::erisimYok(23)},
        {1, OkumaHatasi::okunamadi(1)},
        {26, OkumaHatasi::okunamadi(26)},
        {11 | (1 << 8), OkumaHatasi::okunamadi(267)},
        {24, OkumaHatasi::okunamadi(24)},
    };
    for (const auto& d : durumlar) EXPECT_EQ(OkumaHatasi::sonucKodundan(d.kod), d.hata) << d.kod;
}

TEST(SaltOkunurDB, OpenFailures) {
    GeciciKlasor k("sqlite");
    // The stream is a temporary, so the text is flushed and the file closed at the end of this
    // statement, before SQLite opens it.
    std::ofstream(k.yol + "/metin.sqlite") << "Bu bir veritabanı değil, yalnızca bir metin dosyası.\n";
    EXPECT_EQ(hatasi([&] { SaltOkunurDB(k.yol + "/yok.sqlite", false); }), OkumaHatasi::bulunamadi());
    // SQLite does not look at a file's header when it opens it, only at the first read. Expecting
    // NOTADB from the constructor therefore requires it to read something before it returns.
    EXPECT_EQ(hatasi([&] { SaltOkunurDB(k.yol + "/metin.sqlite", false); }), OkumaHatasi::okunamadi(SQLITE_NOTADB));
    EXPECT_EQ(hatasi([&] { SaltOkunurDB(k.yol + "/metin.sqlite", true); }), OkumaHatasi::okunamadi(SQLITE_NOTADB));
    // A folder where a file is expected exists, but cannot be read.
    EXPECT_EQ(hatasi([&] { SaltOkunurDB(k.yol, false); }).tur, OkumaHatasi::Tur::okunamadi);
    // Nothing was created by the attempts.
    EXPECT_EQ(std::distance(fs::directory_iterator(k.yol), fs::directory_iterator()), 1);
}

TEST(SaltOkunurDB, PathsWithUriCharactersOpenTheRightFile) {
    GeciciKlasor k("sqlite");
    // A decoy under each prefix an unencoded "?", "#" or "%" would cut the path to.
    for (const char* ad : {"a b", "a b?c", "a b?c#d"}) yaz(k.yol + "/" + ad, "CREATE TABLE yanlis(x)");
    // Each name has a meaning to SQLite that must not take effect: "?" starts the URI's
    // parameters, "#" its fragment, "%41" would decode to "A", and ":memory:" alone means a
    // database in memory. The right file holds the table dogru and the decoys hold yanlis, so the
    // two checks tell which file was opened.
    for (const char* ad : {"a b?c#d%41e", "İstanbul şğü ç.sqlite", "x%2Fy&mode=rw.sqlite", ":memory:"}) {
        const std::string yol = k.yol + "/" + ad;
        yaz(yol, "CREATE TABLE dogru(x)");
        SaltOkunurDB db(yol, false);
        EXPECT_TRUE(db.tabloVarMi("dogru")) << ad;
        EXPECT_FALSE(db.tabloVarMi("yanlis")) << ad;
    }
    // A relative path works as well.
    const auto onceki = fs::current_path();
    // From inside the folder, the bare name ":memory:" must reach the file written in the last
    // turn of the loop. A database in memory would be empty and have no table dogru. The working
    // directory belongs to the whole process, so it is put back afterwards.
    fs::current_path(k.yol);
    EXPECT_TRUE(SaltOkunurDB(":memory:", true).tabloVarMi("dogru"));
    fs::current_path(onceki);
}

TEST(SaltOkunurDB, SchemaTestsAreExactAndTakeNamesAsValues) {
    GeciciKlasor k("sqlite");
    const std::string yol = k.yol + "/d.sqlite";
    // The quotes in o'ad and a'b would end a string literal early if a name were pasted into the
    // SQL text instead of bound as a value.
    yaz(yol,
        "CREATE TABLE ZWAMESSAGE (Z_PK INTEGER, ZPUSHNAME VARCHAR); CREATE TABLE \"o'ad\" (\"a'b\");"
        "CREATE VIEW gorunum AS SELECT 1 AS x");
    const SaltOkunurDB db(yol, false);
    EXPECT_TRUE(db.tabloVarMi("ZWAMESSAGE"));
    EXPECT_TRUE(db.tabloVarMi("o'ad"));
    EXPECT_FALSE(db.tabloVarMi("gorunum"));  // a view is not a table
    // Pasted into a query, this name would make the condition true for every row; as a value it is
    // just a table that does not exist.
    EXPECT_FALSE(db.tabloVarMi("ZWAMESSAGE' OR '1'='1"));
    EXPECT_TRUE(db.sutunVarMi("ZWAMESSAGE", "ZPUSHNAME"));
    // SQLite itself matches column names regardless of case, so an exact answer has to come from
    // comparing the names as stored.
    EXPECT_FALSE(db.sutunVarMi("ZWAMESSAGE", "zpushname"));
    EXPECT_FALSE(db.sutunVarMi("YOK", "ZPUSHNAME"));
    EXPECT_TRUE(db.sutunVarMi("o'ad", "a'b"));
    // Pasted in, the UNION would add a row named ZX and the column would seem to exist.
    EXPECT_FALSE(db.sutunVarMi("ZWAMESSAGE') UNION SELECT 'ZX' --", "ZX"));
}

TEST(SaltOkunurDB, RowsAndColumnConversions) {
    GeciciKlasor k("sqlite");
    const std::string yol = k.yol + "/d.sqlite";
    // The columns are declared without a type, so SQLite stores each value in the class it is
    // written in: NULL, text, real and blob.
    yaz(yol,
        "CREATE TABLE t (i, v); INSERT INTO t VALUES (1, NULL), (2, '12'), (3, 2.75), (4, x'41FF42'),"
        "(5, 'Ayşe'), (6, x'')");
    SaltOkunurDB db(yol, false);
    struct Satir {
        std::optional<std::string> metin;
        int64_t tamsayi;
        double ondalik;
        bool bos;
    };
    std::vector<Satir> satirlar;
    // The order by i ties each index below to its INSERT row: satirlar[0] is row 1, the NULL, and
    // satirlar[5] is row 6, the empty blob.
    db.satirlar("SELECT v FROM t ORDER BY i", [&](const SaltOkunurDB::Satir& s) {
        satirlar.push_back({s.metin(0), s.tamsayi(0), s.ondalik(0), s.bosMu(0)});
    });
    ASSERT_EQ(satirlar.size(), 6u);
    EXPECT_EQ(satirlar[0].metin, std::nullopt);
    EXPECT_TRUE(satirlar[0].bos);
    // NULL reads as 0 like a stored zero; only bos tells the two apart.
    EXPECT_EQ(satirlar[0].tamsayi, 0);
    // Numbers are converted as SQLite does it: the text '12' gives 12, and 2.75 read as an integer
    // loses its fraction and gives 2.
    EXPECT_EQ(satirlar[1].tamsayi, 12);
    EXPECT_EQ(satirlar[2].tamsayi, 2);
    EXPECT_EQ(satirlar[2].ondalik, 2.75);
    // The literal is in two parts because a hex escape takes in every hex digit that follows it,
    // and "B" is one: "\xBDB" would be read as a single escape.
    EXPECT_EQ(satirlar[3].metin,
              "A\xEF\xBF\xBD"
              "B");  // invalid byte replaced by U+FFFD
    EXPECT_EQ(satirlar[4].metin, "Ayşe");
    EXPECT_EQ(satirlar[5].metin, "");  // an empty blob is empty text, not NULL
    EXPECT_FALSE(satirlar[5].bos);

    EXPECT_EQ(hatasi([&] { db.satirlar("SELECT * FROM yok", [](const auto&) {}); }), OkumaHatasi::okunamadi(1));
}

TEST(SaltOkunurDB, ThrowingCallbackStopsTheQuery) {
    GeciciKlasor k("sqlite");
    const std::string yol = k.yol + "/d.sqlite";
    yaz(yol, "CREATE TABLE t (i); INSERT INTO t VALUES (1), (2), (3)");
    SaltOkunurDB db(yol, false);
    int gorulen = 0;
    // The callback's exception has to pass through satirlar with its type unchanged and still
    // leave no open statement behind.
    EXPECT_THROW(db.satirlar("SELECT i FROM t",
                             [&](const SaltOkunurDB::Satir& s) {
                                 ++gorulen;
                                 if (s.tamsayi(0) == 2) throw std::runtime_error("dur");
                             }),
                 std::runtime_error);
    // The throw came at the second row, so a count of 2 shows that the third was never handed
    // over.
    EXPECT_EQ(gorulen, 2);
    db.kapat();  // sanitizer builds report a statement left behind
}

TEST(SaltOkunurDB, NeverWritesAndCloseIsFinal) {
    GeciciKlasor k("sqlite");
    const std::string yol = k.yol + "/d.sqlite";
    yaz(yol, "CREATE TABLE t (i)");
    SaltOkunurDB db(yol, false);
    // Only the kind of error is compared, so the test does not depend on which SQLite code the
    // refused write gives.
    EXPECT_EQ(hatasi([&] { db.calistir("INSERT INTO t VALUES (1)"); }).tur, OkumaHatasi::Tur::okunamadi);
    const SaltOkunurDB kopya = db;  // copies share the one connection
    // Closing through one copy closes the connection for the others too, and a second close must
    // do no harm. Afterwards a schema question answers false, while running a statement throws.
    db.kapat();
    db.kapat();
    EXPECT_FALSE(kopya.tabloVarMi("t"));
    EXPECT_EQ(hatasi([&] { kopya.calistir("BEGIN"); }).tur, OkumaHatasi::Tur::okunamadi);
}

TEST(SaltOkunurDB, LockBeyondTheTimeoutIsBusy) {
    GeciciKlasor k("sqlite");
    const std::string yol = k.yol + "/d.sqlite";
    // With a rollback journal an exclusive lock keeps readers out. In WAL mode readers would still
    // get in and the busy error would not come.
    yaz(yol, "PRAGMA journal_mode=DELETE; CREATE TABLE t (i)");
    sqlite3* sahip = nullptr;
    ASSERT_EQ(sqlite3_open(yol.c_str(), &sahip), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(sahip, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The third argument is the timeout, kept small so the test does not wait long for a lock that
    // is held throughout.
    EXPECT_EQ(hatasi([&] { SaltOkunurDB(yol, false, 100); }), OkumaHatasi::mesgul());
    sqlite3_exec(sahip, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(sahip);
    // The same file opens once the lock is gone, so the failure above was due to the lock and not
    // to the file.
    EXPECT_NO_THROW(SaltOkunurDB(yol, false, 100));
}

// Whatever a statement asks, a connection ends it: a value longer than any
// name is refused, and a query past the deadline its file's size allows is
// stopped. The same holds for a store in memory.
TEST(SaltOkunurDB, EveryStatementIsBoundedInLengthAndTime) {
    GeciciKlasor k("sinir");
    const std::string yol = k.yol + "/a.sqlite";
    yaz(yol, "CREATE TABLE t (x)");
    std::ifstream f(yol, std::ios::binary);
    const std::string bayt((std::istreambuf_iterator<char>(f)), {});
    // The same store is opened twice, once by its path and once from its bytes in memory, so that
    // both ways of opening are held to the same limits.
    for (const SaltOkunurDB& db : {SaltOkunurDB(yol, false), SaltOkunurDB::bellekten(bayt)}) {
        EXPECT_EQ(hatasi([&] { db.satirlar("SELECT randomblob(2000000)", [](const SaltOkunurDB::Satir&) {}); }),
                  OkumaHatasi::okunamadi(SQLITE_TOOBIG));
        // The clock starts after the oversized value was refused, so only the endless query is
        // timed.
        const auto bas = std::chrono::steady_clock::now();
        EXPECT_EQ(hatasi([&] {
                      // The recursion has no end, and count(*) yields no row before its input
                      // ends. The callback is therefore never reached and cannot stop the query;
                      // only the connection's own deadline can.
                      db.satirlar(
                          "WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) SELECT count(*) FROM r",
                          [](const SaltOkunurDB::Satir&) {});
                  }),
                  OkumaHatasi::okunamadi(SQLITE_INTERRUPT));
        EXPECT_LT(std::chrono::steady_clock::now() - bas, std::chrono::seconds(8));
    }
}
