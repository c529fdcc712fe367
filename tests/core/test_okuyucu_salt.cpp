// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The client's folder is only ever read: no byte, modification time or file
// changes, whatever state its stores are in; bad input ends in an OkumaHatasi.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "core/okuma/Acma.h"
#include "tests/core/DepoYapici.h"
#include "tests/ortak/GeciciKlasor.h"
#include "tests/core/Goruntu.h"
#include "core/Okuyucu.h"
#include "core/Paralel.h"
#include "tests/core/UretilenDepo.h"

using namespace orlivo;
using test::DepoYapici;
using test::GeciciKlasor;
using test::goruntu;
namespace fs = std::filesystem;

namespace {

// Every message date is an offset from this fixed time, which is also passed to the read, so the
// tests do not depend on the clock.
constexpr double simdi = 1.7e9;
const std::string tel1 = "905551110001@s.whatsapp.net";

// A store with a contact, two chats and three messages.
void doldur(DepoYapici& d) {
    // tel1 is contact, chat partner and group member at once, so a correct read yields one person,
    // not three.
    d.rehber(tel1, "1@lid", "Ali");
    const auto s = d.birebir(tel1);
    const auto g = d.grup("1@g.us", "Grup");
    const auto u = d.uye(g, tel1);
    d.mesaj({.sohbet = s, .an = simdi - 30});
    d.mesaj({.sohbet = s, .an = simdi - 20, .benden = true});
    d.mesaj({.sohbet = g, .an = simdi - 10, .uye = u, .pushAdi = "Ali"});
}

// Runs the read for its error only and drops the result. When ilerleme is given, it also collects
// the progress messages sent before the failure.
OkumaHatasi okuHatasi(const std::string& klasor, std::vector<std::string>* ilerleme = nullptr) {
    return test::hatasi([&] {
        whatsAppOkuyucu::oku(
            klasor,
            [&](const std::string& m) {
                if (ilerleme) ilerleme->push_back(m);
            },
            simdi);
    });
}

}  // namespace

// Every file of the folder, the -shm included, keeps its bytes and time.
TEST(SaltOkuma, StoresInEveryJournalStateStayUntouched) {
    enum class Durum { kapali, canliYazici, bosWal, walVarShmYok, shmVarWalYok, eskiGunluk };
    // degismez is the value expected in oz.degismezAcildi. It is true for the WAL stores whose
    // -wal is absent or empty, and false when the -wal holds data or the store uses a rollback
    // journal.
    const struct {
        Durum durum;
        const char* ad;
        bool degismez;
    } durumlar[] = {
        {Durum::kapali, "closed WAL store", true},
        {Durum::canliYazici, "WAL store with its writer open", false},
        {Durum::bosWal, "writer open, -wal checkpointed to empty", true},
        {Durum::walVarShmYok, "-wal without -shm", false},
        {Durum::shmVarWalYok, "-shm without -wal", true},
        {Durum::eskiGunluk, "rollback journal", false},
    };
    for (const auto& c : durumlar) {
        DepoYapici d(c.durum != Durum::eskiGunluk);
        doldur(d);
        d.ayarlar({{"OwnJabberID", "905550000000@s.whatsapp.net"}});
        GeciciKlasor kopya("kopya");
        std::string klasor = d.klasor();
        // SQLite checkpoints and removes the -wal when the last connection closes, so the states
        // that need a -wal must keep the writer open here.
        if (c.durum == Durum::kapali || c.durum == Durum::eskiGunluk) d.kapat();
        if (c.durum == Durum::bosWal) {
            // TRUNCATE moves all frames into the database and cuts the -wal to zero bytes. The
            // open connection keeps the empty file in place.
            d.sohbetSql("PRAGMA wal_checkpoint(TRUNCATE)");
            d.rehberSql("PRAGMA wal_checkpoint(TRUNCATE)");
            ASSERT_EQ(fs::file_size(klasor + "/ChatStorage.sqlite-wal"), 0u);
        }
        if (c.durum == Durum::walVarShmYok) {
            // What a copied folder of a running client looks like.
            for (const char* ad :
                 {"ChatStorage.sqlite", "ChatStorage.sqlite-wal", "ContactsV2.sqlite", "ContactsV2.sqlite-wal"})
                fs::copy_file(klasor + "/" + ad, kopya.yol + "/" + ad);
            // The own identity expected below comes from the preferences, so the copy needs
            // Library besides the two stores.
            fs::copy(klasor + "/Library", kopya.yol + "/Library", fs::copy_options::recursive);
            klasor = kopya.yol;
        }
        if (c.durum == Durum::shmVarWalYok) {
            d.kapat();
            // Closing has removed both side files, so this leaves an empty -shm standing alone.
            std::ofstream(klasor + "/ChatStorage.sqlite-shm");
        }
        if (c.durum == Durum::walVarShmYok || c.durum == Durum::canliYazici) {
            ASSERT_GT(fs::file_size(klasor + "/ChatStorage.sqlite-wal"), 0u) << "the messages are in the -wal only";
        }
        // Taken after all the setup and after klasor may have moved to the copy, so any difference
        // found later comes from the read itself.
        const auto once = goruntu(klasor);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a write would show in the times

        // Nothing goes to the temporary folder either.
        GeciciKlasor tmp("kopya");
        // SQLite on Unix looks at TMPDIR when it places temporary files, so a file left there by
        // the read would show up in this empty folder.
        setenv("TMPDIR", tmp.yol.c_str(), 1);
        const auto [v, oz] = whatsAppOkuyucu::oku(klasor, {}, simdi);
        unsetenv("TMPDIR");
        EXPECT_TRUE(fs::is_empty(tmp.yol)) << c.ad;
        EXPECT_EQ(v.mesajlar().size(), 3u) << c.ad;
        EXPECT_EQ(v.kisiler.size(), 1u) << c.ad;
        EXPECT_EQ(v.kisiler.at(0).ad, "Ali") << c.ad;
        EXPECT_EQ(oz.degismezAcildi, c.degismez) << c.ad;
        EXPECT_EQ(oz.kendiKimlikAyardan, 1) << c.ad;
        EXPECT_FALSE(oz.rehberOkunamadi) << c.ad;
        EXPECT_EQ(goruntu(klasor), once) << c.ad;
    }
}

TEST(SaltOkuma, MissingFolderAndFiles) {
    std::vector<std::string> ilerleme;
    EXPECT_EQ(okuHatasi("/yok/boyle/bir/klasor", &ilerleme), OkumaHatasi::bulunamadi());
    // The address book step is announced before the failure and no later step is.
    EXPECT_EQ(ilerleme, std::vector<std::string>{"Rehber okunuyor"});
    GeciciKlasor bos("kopya");
    EXPECT_EQ(okuHatasi(bos.yol), OkumaHatasi::bulunamadi());
    // An open that may create files would leave an empty database behind in this folder.
    EXPECT_TRUE(fs::is_empty(bos.yol));
}

TEST(SaltOkuma, FolderNamesWithUriCharacters) {
    DepoYapici d;
    doldur(d);
    d.kapat();
    GeciciKlasor kok("kopya");
    // In an SQLite file URI, "?" starts the parameters, "#" starts a fragment and "%41" decodes to
    // "A". Unless the path is escaped, each of them would make the URI name another file.
    const std::string klasor = kok.yol + "/Grup ? # %41 ğüşİ";
    fs::copy(d.klasor(), klasor, fs::copy_options::recursive);
    const auto [v, oz] = whatsAppOkuyucu::oku(klasor, {}, simdi);
    EXPECT_EQ(v.mesajlar().size(), 3u);
    EXPECT_EQ(v.kisiler.at(0).ad, "Ali");
    EXPECT_FALSE(oz.rehberOkunamadi);
}

TEST(SaltOkuma, FilesThatAreNotStores) {
    // SQLite takes a zero-byte file for a valid database without tables, so the empty file has its
    // own error, apart from the text file's.
    const struct {
        const char* ad;
        std::function<void(const std::string&)> hazirla;
        std::optional<OkumaHatasi> hata;  // absent: only the kind is checked
    } durumlar[] = {
        {"empty file", [](const std::string& y) { std::ofstream{y}; }, OkumaHatasi::bosDepo()},
        {"text file", [](const std::string& y) { std::ofstream(y) << "merhaba\n"; }, OkumaHatasi::okunamadi(26)},
        {"folder", [](const std::string& y) { fs::create_directory(y); }, std::nullopt},
        {"truncated", [](const std::string& y) { fs::resize_file(y, fs::file_size(y) / 2); }, std::nullopt},
    };
    for (const auto& c : durumlar) {
        DepoYapici d;
        doldur(d);
        // Thousands of rows make the store large enough that cutting it in half loses pages in
        // use.
        for (int i = 0; i < 3000; ++i) d.mesaj({.sohbet = 1, .an = simdi - i});
        d.kapat();
        // The truncated case shortens the existing file, while the others need the path free to
        // put something else there.
        if (std::string(c.ad) != "truncated") fs::remove(d.sohbetYolu());
        c.hazirla(d.sohbetYolu());
        const auto once = goruntu(d.klasor());
        const OkumaHatasi h = okuHatasi(d.klasor());
        if (c.hata) EXPECT_EQ(h, *c.hata) << c.ad;
        else EXPECT_EQ(h.tur, OkumaHatasi::Tur::okunamadi) << c.ad;
        EXPECT_EQ(goruntu(d.klasor()), once) << c.ad;
    }
}

TEST(SaltOkuma, CorruptedPagesNeverCrash) {
    DepoYapici d;
    doldur(d);
    // Messages alternate between chats 1 and 2, and the member number runs from 0 to 4. With a
    // single member record in the store, most of these numbers match none.
    for (int i = 0; i < 3000; ++i) d.mesaj({.sohbet = 1 + i % 2, .an = simdi - i, .uye = i % 5, .pushAdi = "Ad"});
    d.kapat();
    std::ifstream f(d.sohbetYolu(), std::ios::binary);
    const std::string saglam((std::istreambuf_iterator<char>(f)), {});
    f.close();
    // Starts after SQLite's 100-byte header, so the file still passes for a database. For 230000
    // bytes the step is 10000, which gives 23 positions from 100 to 220100, each tried on a fresh
    // copy of the sound bytes.
    for (size_t konum = 100; konum < saglam.size(); konum += saglam.size() / 23) {
        std::string bozuk = saglam;
        // The cast keeps the low eight bits, so the pattern is the same on every run: i = 100
        // gives 13100, stored as 44. The min keeps the last block inside the file.
        for (size_t i = konum; i < std::min(bozuk.size(), konum + 512); ++i) bozuk[i] = static_cast<char>(i * 131);
        std::ofstream(d.sohbetYolu(), std::ios::binary | std::ios::trunc) << bozuk;
        // A read that succeeds is accepted too, since the damage may miss what is read. Any other
        // exception type escapes and fails the test.
        try {
            whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
        } catch (const OkumaHatasi& h) {
            EXPECT_EQ(h.tur, OkumaHatasi::Tur::okunamadi) << konum;
        }
    }
}

// Random bytes over the middle third of a generated store: the read fails
// as damaged, on one thread and on several, and never counts fewer messages.
TEST(SaltOkuma, DamagedMiddleIsAnErrorNeverAPartialRead) {
    GeciciKlasor kok("bozuk");
    const fs::path asil = test::uret(fs::path(kok.yol) / "asil", "1797638400", {"--mesaj", "2000", "--tohum", "1"});
    std::ifstream f(asil / "ChatStorage.sqlite", std::ios::binary);
    const std::string saglam((std::istreambuf_iterator<char>(f)), {});
    for (unsigned tohum = 1; tohum <= 6; ++tohum) {
        const fs::path klasor = fs::path(kok.yol) / std::to_string(tohum);
        fs::copy(asil, klasor, fs::copy_options::recursive);
        std::string bozuk = saglam;
        std::mt19937 rastgele(tohum);
        // For 900000 bytes this overwrites 300000 to 599999. The seed fixes the sequence, so a
        // failing round can be repeated from the printed tohum.
        for (size_t i = bozuk.size() / 3; i < 2 * bozuk.size() / 3; ++i) bozuk[i] = static_cast<char>(rastgele());
        std::ofstream(klasor / "ChatStorage.sqlite", std::ios::binary | std::ios::trunc) << bozuk;
        for (const int iplik : {1, 8}) {
            paralel::ayarla(iplik);
            EXPECT_EQ(okuHatasi(klasor.string()).neden(), OkumaHatasi::Neden::bozuk) << tohum << " " << iplik;
        }
    }
    // The setting outlives the loop, so without this call later tests in the same process would
    // keep running with 8.
    paralel::ayarla(0);
}

TEST(SaltOkuma, UnreadableStoreIsAccessDenied) {
    DepoYapici d;
    doldur(d);
    d.kapat();
    // Others may still pass through the folder, so the refusal comes from the store file and not
    // from its path.
    fs::permissions(d.klasor(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(d.sohbetYolu(), fs::perms::owner_write);
    // Returns 0 for a read that succeeded, 1 for the expected error and 2 for another OkumaHatasi.
    // A plain number can also serve as the exit code of the child below.
    const auto sonuc = [&] {
        try {
            whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
            return 0;
        } catch (const OkumaHatasi& h) {
            return h == OkumaHatasi::erisimYok(SQLITE_CANTOPEN) ? 1 : 2;
        }
    };
    // Permission bits already bind an ordinary user. The child started for root drops its group
    // first, because after setuid it could no longer change it.
    if (geteuid() != 0) {
        EXPECT_EQ(sonuc(), 1);
        return;
    }
    // Root reads every file: the check runs in a child that gave up root.
    EXPECT_EXIT(
        {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
            _exit(sonuc());
        },
        testing::ExitedWithCode(1), "");
}

TEST(SaltOkuma, ShortLockIsWaitedOutLongLockIsBusy) {
    // Needs the rollback journal: in WAL mode an exclusive transaction does not block readers, and
    // the read would never wait.
    DepoYapici d(false);
    doldur(d);
    d.kapat();
    sqlite3* sahip = nullptr;
    ASSERT_EQ(sqlite3_open(d.sohbetYolu().c_str(), &sahip), SQLITE_OK);

    // The lock is taken before the thread starts, so the read surely meets it. This thread leaves
    // sahip alone until the join.
    ASSERT_EQ(sqlite3_exec(sahip, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread birakan([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sqlite3_exec(sahip, "COMMIT", nullptr, nullptr, nullptr);
    });
    const auto bas = std::chrono::steady_clock::now();
    EXPECT_EQ(whatsAppOkuyucu::oku(d.klasor(), {}, simdi).first.mesajlar().size(), 3u);
    // The clock starts after the thread does, so part of its second may already be gone; hence 900
    // and not 1000. A shorter time would mean that the read did not wait for the lock.
    EXPECT_GE(std::chrono::steady_clock::now() - bas, std::chrono::milliseconds(900));
    birakan.join();

    // Nobody releases the lock this time until the read has returned, so the read has to give up
    // by itself. Its patience must therefore exceed the second above and still be finite.
    ASSERT_EQ(sqlite3_exec(sahip, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(okuHatasi(d.klasor()), OkumaHatasi::mesgul());
    sqlite3_exec(sahip, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(sahip);
}
