// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A client that writes while Orlivo reads, and a read that is interrupted:
// every result is a whole state of the store, no file of the folder is
// touched, and no copy of the messages is ever made on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "tests/core/DepoYapici.h"
#include "tests/ortak/GeciciKlasor.h"
#include "tests/core/Goruntu.h"
#include "core/Okuyucu.h"

using namespace orlivo;
using test::DepoYapici;
using test::GeciciKlasor;
using test::goruntu;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr double simdi = 1.7e9;
const std::string tel1 = "905551110001@s.whatsapp.net";

// Appends `parti` messages to chat 1 in one transaction of its own connection.
void partiYaz(sqlite3* db, int parti) {
    std::string sql = "BEGIN IMMEDIATE;";
    for (int i = 0; i < parti; ++i)
        sql += "INSERT INTO ZWAMESSAGE (ZCHATSESSION, ZISFROMME, ZMESSAGETYPE, ZMESSAGEDATE) VALUES (1, 0, 0, " +
               std::to_string(simdi - 978307200 - 5000 + i) + ");";
    sql += "COMMIT;";
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) _exit(2);
}

sqlite3* yaziciAc(const std::string& yol) {
    sqlite3* db = nullptr;
    if (sqlite3_open(yol.c_str(), &db) != SQLITE_OK) _exit(2);
    sqlite3_busy_timeout(db, 5000);
    return db;
}

char bekle(int fd) {
    char c = 0;
    return read(fd, &c, 1) == 1 ? c : 0;
}

}  // namespace

// The client opens the store, commits ten messages and closes it, over and
// over: between batches it leaves neither -wal nor -shm, and each close
// checkpoints into the store. Every read must see whole batches.
TEST(DegisenDepo, WriterReopeningPerBatchNeverTearsARead) {
    DepoYapici d;
    const auto s = d.birebir(tel1);
    ASSERT_EQ(s, 1);
    for (int i = 0; i < 3000; ++i) d.mesaj({.sohbet = s, .an = simdi - 100000 + i});
    d.kapat();
    int boru[2];
    ASSERT_EQ(pipe(boru), 0);
    const pid_t yazici = fork();
    if (yazici == 0) {
        close(boru[0]);
        const auto son = std::chrono::steady_clock::now() + 2s;
        if (write(boru[1], "b", 1) != 1) _exit(2);
        while (std::chrono::steady_clock::now() < son) {
            sqlite3* db = yaziciAc(d.sohbetYolu());
            partiYaz(db, 10);
            sqlite3_close(db);
            std::this_thread::sleep_for(2ms);  // a moment with neither -wal nor -shm
        }
        _exit(0);
    }
    close(boru[1]);
    ASSERT_EQ(bekle(boru[0]), 'b');
    close(boru[0]);
    int okuma = 0, degismez = 0, yarim = 0, bozuk = 0, mesgul = 0;
    int durum = 0;
    while (waitpid(yazici, &durum, WNOHANG) == 0) {
        try {
            const auto [v, oz] = whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
            ++okuma;
            degismez += oz.degismezAcildi;
            yarim += v.mesajlar().size() % 10 != 0;
        } catch (const OkumaHatasi& h) {
            ++(h.tur == OkumaHatasi::Tur::mesgul ? mesgul : bozuk);
        }
        // Between reads the client is alone and removes its -wal and -shm on close.
        std::this_thread::sleep_for(std::chrono::microseconds(500 * (okuma % 7)));
    }
    EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0);
    EXPECT_EQ(bozuk, 0);
    EXPECT_EQ(yarim, 0);
    EXPECT_GT(okuma, 0);
    RecordProperty("okuma", okuma);
    RecordProperty("degismez", degismez);
    RecordProperty("mesgul", mesgul);
}

// A running client keeps its connection open and its latest commits in the
// -wal. The read sees every commit and leaves all three files alone, the
// -shm the client locks and indexes through too.
TEST(DegisenDepo, RunningWriterSeesEveryCommitAndKeepsItsShm) {
    DepoYapici d;
    const auto s = d.birebir(tel1);
    ASSERT_EQ(s, 1);
    d.kapat();
    int komut[2], cevap[2];
    ASSERT_EQ(pipe(komut), 0);
    ASSERT_EQ(pipe(cevap), 0);
    const pid_t yazici = fork();
    if (yazici == 0) {
        sqlite3* db = yaziciAc(d.sohbetYolu());
        sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr);  // commits stay in the -wal
        do {
            partiYaz(db, 10);
            if (write(cevap[1], "y", 1) != 1) _exit(2);
        } while (bekle(komut[0]) == 'y');
        _exit(0);  // the connection is left open, as a client that is killed leaves it
    }
    for (size_t tur = 1; tur <= 3; ++tur) {
        ASSERT_EQ(bekle(cevap[0]), 'y');
        ASSERT_GT(fs::file_size(d.sohbetYolu() + "-wal"), 0u);
        ASSERT_TRUE(fs::exists(d.sohbetYolu() + "-shm"));
        const auto once = goruntu(d.klasor());
        std::this_thread::sleep_for(20ms);  // a write would show in the times
        const auto [v, oz] = whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
        EXPECT_EQ(v.mesajlar().size(), 10 * tur);
        EXPECT_FALSE(oz.degismezAcildi);
        EXPECT_EQ(goruntu(d.klasor()), once) << tur;
        ASSERT_EQ(write(komut[1], tur < 3 ? "y" : "q", 1), 1);
    }
    int durum = 0;
    waitpid(yazici, &durum, 0);
    EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0);
}

namespace {

// The regular files the process holds open, by their paths.
std::set<std::string> acikDosyalar() {
    std::set<std::string> acik;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const fs::path hedef = fs::read_symlink(e.path(), ec);
        struct stat st;
        if (!ec && stat(e.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) acik.insert(hedef.string());
    }
    return acik;
}

}  // namespace

// Message texts exist on disk only in the client's own files: while the read
// runs no other file is open, and whatever signal ends it, even SIGKILL,
// the temporary folder stays empty.
TEST(DiskteKopya, NeverMadeWhateverEndsTheRead) {
    for (const int sinyal : {SIGINT, SIGHUP, SIGQUIT, SIGXFSZ, SIGALRM, SIGPIPE, SIGKILL}) {
        DepoYapici d;
        const auto s = d.birebir(tel1);
        d.mesaj({.sohbet = s, .an = simdi - 10});
        // A copied folder of a running client: -wal content and no -shm.
        GeciciKlasor klasor("kopya");
        for (const char* ad : {"ChatStorage.sqlite", "ChatStorage.sqlite-wal"})
            fs::copy_file(d.klasor() + "/" + ad, klasor.yol + "/" + ad);
        d.kapat();  // the builder's own connections are no part of the read
        GeciciKlasor tmp("tmp");
        const pid_t cocuk = fork();
        if (cocuk == 0) {
            setenv("TMPDIR", tmp.yol.c_str(), 1);
            const std::set<std::string> onceden = acikDosyalar();
            const std::string kok = fs::canonical(klasor.yol).string() + "/";
            whatsAppOkuyucu::oku(
                klasor.yol,
                [&](const std::string& m) {
                    if (m != "Mesajlar okunuyor") return;
                    for (const std::string& yol : acikDosyalar())
                        if (!onceden.contains(yol) && !yol.starts_with(kok)) _exit(3);
                    if (!fs::is_empty(tmp.yol)) _exit(3);
                    raise(sinyal);
                },
                simdi);
            _exit(4);
        }
        int durum = 0;
        waitpid(cocuk, &durum, 0);
        EXPECT_TRUE(WIFSIGNALED(durum) && WTERMSIG(durum) == sinyal) << sinyal << " status " << durum;
        EXPECT_TRUE(fs::is_empty(tmp.yol)) << sinyal;
    }
}

// Earlier versions kept such copies; what a killed run of theirs left is removed.
TEST(DiskteKopya, LeftoversOfEarlierVersionsAreRemovedAtStart) {
    GeciciKlasor tmp("tmp");
    const pid_t olu = fork();
    if (olu == 0) _exit(0);
    waitpid(olu, nullptr, 0);
    fs::create_directory(tmp.yol + "/hedef");
    std::ofstream(tmp.yol + "/hedef/depo.sqlite") << "x";
    const std::string o = "orlivo-" + std::to_string(olu) + "-";
    const struct {
        std::string ad;
        fs::perms izin;
        bool bag;
        bool kalir;
    } durumlar[] = {
        {o + "aaaaaa", fs::perms::owner_all, false, false},
        {"orlivo-" + std::to_string(getppid()) + "-bbbbbb", fs::perms::owner_all, false, true},  // still running
        {o + "cccccc", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec, false, true},
        {o + "dddddd", fs::perms::owner_all, true, true},
        {"orlivo-test-eeeeee", fs::perms::owner_all, false, true},
    };
    for (const auto& c : durumlar) {
        const std::string yol = tmp.yol + "/" + c.ad;
        if (c.bag) {
            fs::create_directory_symlink(tmp.yol + "/hedef", yol);
            continue;
        }
        fs::create_directory(yol);
        std::ofstream(yol + "/depo.sqlite") << "x";
        fs::permissions(yol, c.izin);
    }
    setenv("TMPDIR", tmp.yol.c_str(), 1);
    EXPECT_THROW(whatsAppOkuyucu::oku(tmp.yol + "/yok", {}, simdi), OkumaHatasi);
    unsetenv("TMPDIR");
    for (const auto& c : durumlar) EXPECT_EQ(fs::exists(tmp.yol + "/" + c.ad), c.kalir) << c.ad;
    EXPECT_TRUE(fs::exists(tmp.yol + "/hedef/depo.sqlite"));
}

// No temporary place is needed: a store with -wal content reads whatever
// TMPDIR says, and the leftovers are looked for in /tmp when it says nothing usable.
TEST(DiskteKopya, TmpdirMissingOrEmpty) {
    DepoYapici d;
    const auto s = d.birebir(tel1);
    d.mesaj({.sohbet = s, .an = simdi - 10});
    ASSERT_GT(fs::file_size(d.sohbetYolu() + "-wal"), 0u);
    const pid_t olu = fork();
    if (olu == 0) _exit(0);
    waitpid(olu, nullptr, 0);
    for (const char* tmpdir : {"", "/yok/boyle/bir/klasor"}) {
        const std::string artik = "/tmp/orlivo-" + std::to_string(olu) + "-zzzzzz";
        fs::create_directory(artik);
        fs::permissions(artik, fs::perms::owner_all, fs::perm_options::replace);
        setenv("TMPDIR", tmpdir, 1);
        EXPECT_EQ(whatsAppOkuyucu::oku(d.klasor(), {}, simdi).second.mesaj, 1) << tmpdir;
        unsetenv("TMPDIR");
        EXPECT_FALSE(fs::exists(artik)) << tmpdir;
    }
}

// The client rewrites the store while an immutable read opens it: the torn
// page reads as damage, but the fingerprint changed meanwhile, so it is a
// change and the store is read again; it is busy only when it never settles.
TEST(DegisenDepo, DamageMetWhileTheStoreChangedIsReadAgain) {
    DepoYapici d;
    const auto s = d.birebir(tel1);
    for (int i = 0; i < 3; ++i) d.mesaj({.sohbet = s, .an = simdi - 10 - i});
    d.kapat();
    std::ifstream f(d.sohbetYolu(), std::ios::binary);
    const std::string saglam((std::istreambuf_iterator<char>(f)), {});
    f.close();
    // In place, as the client writes: the inode stays, the time moves on.
    const auto yaz = [&](const std::string& bayt) {
        std::this_thread::sleep_for(5ms);
        std::fstream(d.sohbetYolu(), std::ios::binary | std::ios::in | std::ios::out)
            .seekp(100)
            .write(bayt.data(), 100);
    };
    for (const bool durulur : {true, false}) {
        int deneme = 0;
        const auto ilerleme = [&](const std::string& m) {
            if (m != "Rehber okunuyor") return;
            ++deneme;
            // The schema page torn on the first attempt, whole again on the second.
            if (deneme == 1 || !durulur) yaz(std::string(100, '\0'));
            else if (deneme == 2) yaz(saglam.substr(100, 100));
        };
        try {
            const auto [v, oz] = whatsAppOkuyucu::oku(d.klasor(), ilerleme, simdi);
            EXPECT_TRUE(durulur);
            EXPECT_EQ(v.mesajlar().size(), 3u);
            EXPECT_TRUE(oz.degismezAcildi);
            EXPECT_EQ(deneme, 3);
        } catch (const OkumaHatasi& h) {
            EXPECT_FALSE(durulur) << static_cast<int>(h.tur) << " " << h.kod;
            EXPECT_EQ(h, OkumaHatasi::mesgul());
        }
        yaz(saglam.substr(100, 100));
    }
}
