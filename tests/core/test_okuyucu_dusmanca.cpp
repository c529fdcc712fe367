// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile files in the client's folder: whatever stands at a store's or the
// preferences' path, the read ends in bounded time with a result or an
// OkumaHatasi, never a crash, a hang or endless memory.
#include <gtest/gtest.h>
#include <limits.h>
#include <plist/plist.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/core/DepoYapici.h"
#include "tests/ortak/GeciciKlasor.h"
#include "core/Okuyucu.h"
#include "tests/ortak/Program.h"
#include "tests/core/UretilenDepo.h"

using namespace orlivo;
using test::DepoYapici;
using test::GeciciKlasor;
namespace fs = std::filesystem;

namespace {

// The fixed present moment handed to the reads, so no result depends on the clock. Message dates
// are set back from it, and the report program gets the same moment as the text 1700000000.
constexpr double simdi = 1.7e9;
const std::string ben = "905550000000@s.whatsapp.net";
const std::string tel1 = "905551110001@s.whatsapp.net";

// Runs `is` in a child that is stopped after `saniye`, so that a hang fails
// the test instead of holding it. The child's exit code, or -1 when it was
// stopped or crashed; it prints what went wrong.
int cocukta(const std::function<bool()>& is, unsigned saniye = 20) {
    // Output still buffered at the fork would exist in both processes and be printed twice, since
    // the child flushes its own copy before it ends.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // The default action of SIGALRM ends the child even when it is stuck in a blocking system
        // call. The parent then sees a signal, not an exit, and returns -1.
        alarm(saniye);
        bool tamam = false;
        try {
            tamam = is();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "exception: %s\n", e.what());
        } catch (const OkumaHatasi& h) {
            std::fprintf(stderr, "OkumaHatasi %d(%d)\n", static_cast<int>(h.tur), h.kod);
        }
        // _exit skips the flushing of stdio, so the messages must be pushed out first. It also
        // skips destructors, so objects copied from the parent by the fork, such as a store
        // builder, are not torn down a second time here.
        std::fflush(nullptr);
        _exit(tamam ? 0 : 1);
    }
    int durum = 0;
    waitpid(pid, &durum, 0);
    if (WIFSIGNALED(durum)) std::fprintf(stderr, "child ended by signal %d\n", WTERMSIG(durum));
    return WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
}

// Gives one contact and one chat of three messages. The tests check for exactly these counts, and
// the message date case below adds to this chat as number 1, so a change here must be carried
// there.
void doldur(DepoYapici& d) {
    d.rehber(tel1, "1@lid", "Ali");
    const auto s = d.birebir(tel1);
    d.mesaj({.sohbet = s, .an = simdi - 30});
    d.mesaj({.sohbet = s, .an = simdi - 20, .benden = true});
    d.mesaj({.sohbet = s, .an = simdi - 10});
}

// Writes the lowest `bayt` bytes of the value, most significant first: be(258, 4) gives 00 00 01
// 02. Higher bytes are dropped silently, and `bayt` may be at most 8, or the shift would exceed
// the width of the value.
std::string be(uint64_t deger, int bayt) {
    std::string s;
    for (int i = bayt - 1; i >= 0; --i) s += static_cast<char>((deger >> (8 * i)) & 0xff);
    return s;
}

// A binary property list from hand-made objects; references are 4 bytes and
// object 0 is the root.
std::string ikiliListe(const std::vector<std::string>& nesneler) {
    std::string b = "bplist00";
    std::string tablo;
    // Each offset is taken before its object is appended, so it points at the object's first byte.
    // The header takes 8 bytes, which puts object 0 at offset 8.
    for (const std::string& n : nesneler) {
        tablo += be(b.size(), 4);
        b += n;
    }
    const uint64_t tabloKonumu = b.size();
    // The last 32 bytes are the trailer: six zero bytes, the width of an offset (4), the width of
    // a reference (4), then the object count, the root's number and the offset table's position in
    // 8 bytes each. The widths must match the be(..., 4) calls here and in kap.
    return b + tablo + std::string(6, '\0') + be(4, 1) + be(4, 1) + be(nesneler.size(), 8) + be(0, 8) +
           be(tabloKonumu, 8);
}
// Builds an array (0xA) or a dictionary (0xD). The low nibble 0xF says that the count follows as
// an integer object, and 0x12 opens one of 4 bytes. A dictionary counts pairs and lists all keys
// before all values, so {1, 3, 2, 4} means 1 to 2 and 3 to 4. The array {5} becomes AF 12 00000001
// 00000005.
std::string kap(int tur, const std::vector<uint32_t>& refler) {
    std::string s(1, static_cast<char>(tur << 4 | 0xF));
    s += static_cast<char>(0x12);
    s += be(tur == 0xD ? refler.size() / 2 : refler.size(), 4);
    for (uint32_t r : refler) s += be(r, 4);
    return s;
}
// The length sits in the low nibble of the marker, so at most 14 characters fit; 15 would announce
// a separate count, and more would spill into the type bits. "Ic" becomes 52 49 63.
std::string ascii(const std::string& s) { return static_cast<char>(0x50 | s.size()) + s; }

// {OwnJabberID: ben, Ic: object 4}, then `ic` from object 4 on.
std::string kimlikliIkili(const std::vector<std::string>& ic) {
    // The root is object 0, and the two keys and the identity are objects 1 to 3, so ic[0] is
    // object 4 and ic[1] is object 5. Callers write their references by these numbers. The
    // identity is cut to 14 characters to fit ascii().
    std::vector<std::string> n = {kap(0xD, {1, 3, 2, 4}), ascii("OwnJabberID"), ascii(ben.substr(0, 14)), ascii("Ic")};
    n.insert(n.end(), ic.begin(), ic.end());
    return ikiliListe(n);
}

// Both arguments go into the markup unescaped: `ek` has to be whole elements that may follow a
// value in a dictionary.
std::string xmlAyar(const std::string& deger, const std::string& ek = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>OwnJabberID</key><string>" +
           deger + "</string>" + ek + "</dict></plist>\n";
}

std::string kutuphaneIkili() {
    plist_t kok = plist_new_dict();
    // The dictionary takes over the nodes put into it, so freeing the root later frees them too.
    plist_dict_set_item(kok, "OwnJabberID", plist_new_string(ben.c_str()));
    plist_dict_set_item(kok, "LastOwnJabberID", plist_new_string(ben.c_str()));
    char* veri = nullptr;
    uint32_t boy = 0;
    plist_to_bin(kok, &veri, &boy);
    // The length must be given, because a binary list contains zero bytes that would end a C
    // string early.
    std::string s(veri, boy);
    free(veri);
    plist_free(kok);
    return s;
}

void yaz(const std::string& yol, const std::string& icerik) {
    std::ofstream(yol, std::ios::binary | std::ios::trunc) << icerik;
}

}  // namespace

TEST(DusmancaGirdi, PreferencesNeverCrashHangOrGrow) {
    const struct {
        const char* ad;
        std::function<void(const std::string&)> hazirla;
        int64_t kimlik;  // own identities taken from it
    } durumlar[] = {
        {"XML", [](const std::string& y) { yaz(y, xmlAyar(ben)); }, 1},
        {"binary, as the client writes it", [](const std::string& y) { yaz(y, kutuphaneIkili()); }, 1},
        {"NUL inside OwnJabberID",
         [](const std::string& y) { yaz(y, xmlAyar("90555" + std::string(1, '\0') + "@s.whatsapp.net")); }, 0},
        {"binary nested 100,000 deep",
         [](const std::string& y) {
             // Object 4 + i holds only object 5 + i. The last of the 100,000 arrays is object
             // 100003 and refers to object 100004, the empty array added after the loop, so the
             // chain is deep but every reference is valid.
             std::vector<std::string> ic;
             for (uint32_t i = 0; i < 100000; ++i) ic.push_back(kap(0xA, {5 + i}));
             ic.push_back(kap(0xA, {}));
             yaz(y, kimlikliIkili(ic));
         },
         0},
        {"binary sharing one array 2^40 ways",
         [](const std::string& y) {
             // Every array names the next one twice, so 41 small objects unfold to 2^40 visits of
             // the last one for a reader that follows each reference anew.
             std::vector<std::string> ic;
             for (uint32_t i = 0; i < 40; ++i) ic.push_back(kap(0xA, {5 + i, 5 + i}));
             ic.push_back(kap(0xA, {}));
             yaz(y, kimlikliIkili(ic));
         },
         0},
        {"binary referring to itself", [](const std::string& y) { yaz(y, kimlikliIkili({kap(0xA, {4})})); }, 0},
        {"XML nested 400,000 deep",
         [](const std::string& y) {
             // As many arrays are closed as opened, so the text is well formed and depth alone is
             // what the reader has to cope with.
             std::string ic = "<key>Ic</key>";
             for (int i = 0; i < 400000; ++i) ic += "<array>";
             for (int i = 0; i < 400000; ++i) ic += "</array>";
             yaz(y, xmlAyar(ben, ic));
         },
         0},
        {"link to /dev/zero", [](const std::string& y) { fs::create_symlink("/dev/zero", y); }, 0},
        {"sparse 1 TB file",
         [](const std::string& y) {
             yaz(y, xmlAyar(ben));
             // The file begins with a valid list and goes on as a hole of zeros, so it takes
             // almost no disk space but would fill memory if read whole. The shift needs the
             // 64-bit type, as 1 << 40 does not fit an int.
             fs::resize_file(y, uint64_t{1} << 40);
         },
         0},
        {"FIFO", [](const std::string& y) { mkfifo(y.c_str(), 0600); }, 0},
        {"folder", [](const std::string& y) { fs::create_directory(y); }, 0},
    };
    for (const auto& c : durumlar) {
        DepoYapici d;
        doldur(d);
        d.kapat();
        // Only the parent folder is made. The path itself stays free, because creating a link, a
        // FIFO or a folder fails where something already exists.
        fs::create_directories(fs::path(d.ayarYolu()).parent_path());
        c.hazirla(d.ayarYolu());
        EXPECT_EQ(cocukta([&] {
                      const auto [v, oz] = whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
                      // Bad preferences must not cost any messages: all three are expected in
                      // every case, and only the number of identities taken from the file differs.
                      return v.mesajlar().size() == 3 && oz.kendiKimlikAyardan == c.kimlik;
                  }),
                  0)
            << c.ad;
    }
}

TEST(DusmancaGirdi, StoresThatAreNoFiles) {
    const struct {
        const char* ad;
        std::function<void(const DepoYapici&)> hazirla;
        std::optional<OkumaHatasi> hata;  // absent: the read succeeds without the address book
    } durumlar[] = {
        {"store is a FIFO",
         [](const DepoYapici& d) {
             fs::remove(d.sohbetYolu());
             mkfifo(d.sohbetYolu().c_str(), 0600);
         },
         OkumaHatasi::okunamadi(26)},
        {"store is a folder",
         [](const DepoYapici& d) {
             fs::remove(d.sohbetYolu());
             fs::create_directory(d.sohbetYolu());
         },
         OkumaHatasi::okunamadi(26)},
        {"store is a link loop",
         [](const DepoYapici& d) {
             fs::remove(d.sohbetYolu());
             // The link names itself, so following it never arrives at a file. This is expected to
             // count as a missing store, unlike the FIFO and the folder, which exist but cannot be
             // read.
             fs::create_symlink(d.sohbetYolu(), d.sohbetYolu());
         },
         OkumaHatasi::bulunamadi()},
        {"-wal is a FIFO", [](const DepoYapici& d) { mkfifo((d.sohbetYolu() + "-wal").c_str(), 0600); },
         OkumaHatasi::okunamadi(10)},
        {"contacts store is a FIFO",
         [](const DepoYapici& d) {
             fs::remove(d.rehberYolu());
             mkfifo(d.rehberYolu().c_str(), 0600);
         },
         std::nullopt},
    };
    for (const auto& c : durumlar) {
        DepoYapici d;
        doldur(d);
        d.kapat();
        c.hazirla(d);
        EXPECT_EQ(cocukta([&] {
                      try {
                          const auto [v, oz] = whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
                          return !c.hata && oz.rehberOkunamadi && v.mesajlar().size() == 3;
                      } catch (const OkumaHatasi& h) {
                          // An empty optional equals no error, so in the contacts case any
                          // OkumaHatasi fails the test, just as a successful read fails the cases
                          // that expect one.
                          if (c.hata == h) return true;
                          std::fprintf(stderr, "%s: OkumaHatasi %d(%d)\n", c.ad, static_cast<int>(h.tur), h.kod);
                          return false;
                      }
                  }),
                  0)
            << c.ad;
    }
}

TEST(DusmancaGirdi, PathLongerThanPathMaxIsNotFound) {
    // Each added name has 19 characters, far below the limit for a single name, so only the total
    // length is at fault.
    std::string klasor = "/tmp";
    while (klasor.size() <= PATH_MAX) klasor += "/uzun-bir-klasor-adi";
    EXPECT_EQ(test::hatasi([&] { whatsAppOkuyucu::oku(klasor, {}, simdi); }), OkumaHatasi::bulunamadi());
}

// Both stores reached through links, their writer open: the -wal beside the
// targets holds everything, so a read that looked beside the links would see none of it.
TEST(DusmancaGirdi, LinkedStoresAreReadWithTheirWal) {
    DepoYapici d;
    doldur(d);
    // The builder is deliberately left open, since closing the last connection would move the -wal
    // into the store. With an empty -wal the test would prove nothing about where the read looks
    // for it.
    ASSERT_GT(fs::file_size(d.sohbetYolu() + "-wal"), 0u);
    GeciciKlasor baglar("baglar");
    fs::create_symlink(d.sohbetYolu(), baglar.yol + "/ChatStorage.sqlite");
    fs::create_symlink(d.rehberYolu(), baglar.yol + "/ContactsV2.sqlite");
    const auto [v, oz] = whatsAppOkuyucu::oku(baglar.yol, {}, simdi);
    EXPECT_EQ(v.mesajlar().size(), 3u);
    ASSERT_EQ(v.kisiler.size(), 1u);
    EXPECT_EQ(v.kisiler[0].ad, "Ali");
    EXPECT_FALSE(oz.degismezAcildi);
}

// A view that never ends in place of a required table makes the read run
// forever; only real tables are read.
TEST(DusmancaGirdi, RequiredTablesMustBeTables) {
    // The recursion has no end condition, so each view made from it yields rows for ever. The
    // aliases in the table below keep the column names, so a query naming them would run rather
    // than stop at an unknown column.
    const std::string sonsuz = "WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) SELECT ";
    const struct {
        const char* tablo;
        const char* sutunlar;
    } durumlar[] = {
        {"ZWAGROUPINFO", "1 AS Z_PK, 0 AS ZSTATE"},
        {"ZWACHATSESSION",
         "x AS Z_PK, 2 AS ZSESSIONTYPE, NULL AS ZCONTACTJID, NULL AS ZPARTNERNAME, "
         "NULL AS ZGROUPINFO, 0 AS ZREMOVED"},
        {"ZWAGROUPMEMBER", "x AS Z_PK, 0 AS ZCHATSESSION, NULL AS ZMEMBERJID, 0 AS ZISACTIVE, NULL AS ZFIRSTNAME"},
        {"ZWAMESSAGE",
         "0 AS ZCHATSESSION, 0 AS ZISFROMME, 0 AS ZMESSAGETYPE, NULL AS ZMESSAGEDATE, "
         "NULL AS ZGROUPMEMBER, NULL AS ZPUSHNAME"},
    };
    for (const auto& c : durumlar) {
        DepoYapici d;
        doldur(d);
        // Tables and views share one set of names in SQLite, so the table has to go before the
        // view can take its place.
        d.sohbetSql(std::string("DROP TABLE ") + c.tablo + "; CREATE VIEW " + c.tablo + " AS " + sonsuz + c.sutunlar +
                    " FROM r;");
        d.kapat();
        // Only the expected error counts as success: a read that returns gives false, and one that
        // starts on the endless rows is stopped after five seconds instead of the usual twenty.
        EXPECT_EQ(cocukta(
                      [&] {
                          try {
                              whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
                          } catch (const OkumaHatasi& h) {
                              return h == OkumaHatasi::okunamadi(1);
                          }
                          return false;
                      },
                      5),
                  0)
            << c.tablo;
    }
}

// Columns computed at every row read, and a backup's Manifest.db whose Files
// is an endless view: hours of CPU or gigabytes from a file of kilobytes.
// The report refuses each within seconds, in a sentence, with no more memory
// than a plain store takes.
TEST(DusmancaGirdi, ComputedColumnsAndViewsAreRefusedInTimeAndMemory) {
    // SQLite can add a generated column to an existing table only as VIRTUAL, which is computed
    // whenever it is read. Rows must be inserted before this runs, as an INSERT that names a
    // generated column is refused.
    const auto hesapli = [](const std::string& tablo, const std::string& sutun, const std::string& ifade) {
        return "ALTER TABLE " + tablo + " DROP COLUMN " + sutun + "; ALTER TABLE " + tablo + " ADD COLUMN " + sutun +
               " GENERATED ALWAYS AS (" + ifade + ") VIRTUAL;";
    };
    // The precision repeats the character ten million times, so a few bytes of schema give 10 MB
    // for each row read. Sixty rows make 600 MB, far above the 64 MB allowed below.
    const std::string onMb = "printf('%.10000000c', 'x')";
    const struct {
        const char* ad;
        std::function<void(DepoYapici&)> boz;
        bool hata;  // else the read goes on without the address book
    } durumlar[] = {
        {"message date costing milliseconds a row",
         [&](DepoYapici& d) {
             for (int i = 0; i < 3000; ++i) d.mesaj({.sohbet = 1, .an = simdi - 100 - i});
             // Every row gets the same plausible date at a high price: 400,000 zero bytes become
             // 800,000 hex digits, and their length plus 700000000 is 700800000. The value itself
             // thus gives no reason to reject the row.
             d.sohbetSql(hesapli("ZWAMESSAGE", "ZMESSAGEDATE", "length(hex(zeroblob(400000))) + 700000000"));
         },
         true},
        {"partner name of 10 MB per chat",
         [&](DepoYapici& d) {
             for (int i = 0; i < 60; ++i) d.birebir("9055522" + std::to_string(10000 + i) + "@s.whatsapp.net");
             d.sohbetSql(hesapli("ZWACHATSESSION", "ZPARTNERNAME", onMb));
         },
         true},
        {"member identity of 10 MB",
         [&](DepoYapici& d) {
             const auto g = d.grup("1@g.us", "G");
             for (int i = 0; i < 60; ++i) d.uye(g, "x");
             d.sohbetSql(hesapli("ZWAGROUPMEMBER", "ZMEMBERJID", onMb));
         },
         true},
        {"contact name of 10 MB",
         [&](DepoYapici& d) {
             for (int i = 0; i < 60; ++i) d.rehber("9055533" + std::to_string(10000 + i) + "@s.whatsapp.net", {}, "A");
             d.rehberSql(hesapli("ZWAADDRESSBOOKCONTACT", "ZFULLNAME", onMb));
         },
         false},
    };
    const auto rapor = [](const std::string& klasor) {
        return test::calistir(ORLIVO_RAPOR, {"--klasor", klasor, "--simdi", "1700000000"});
    };
    // An undamaged store sets the memory baseline. Comparing with it leaves out what the program
    // needs anyway, and the test stops here if even this report fails.
    DepoYapici duz;
    doldur(duz);
    duz.kapat();
    const auto taban = rapor(duz.klasor());
    ASSERT_EQ(taban.kod, 0) << taban.hata;
    const auto denetle = [&](const std::string& ad, const std::string& klasor, bool hata) {
        const auto c = rapor(klasor);
        EXPECT_EQ(c.kod, hata ? 3 : 0) << ad << ": " << c.hata;
        if (hata) {
            // The prefix alone is 14 characters, so this asks for at least 17 more, which a bare
            // error number would not reach.
            EXPECT_TRUE(c.hata.starts_with("orlivo-rapor: ") && c.hata.size() > 30) << ad << ": " << c.hata;
        }
        EXPECT_LT(c.saniye, 10) << ad;
        EXPECT_LT(c.tepeKb, taban.tepeKb + 64 * 1024) << ad;
    };
    for (const auto& c : durumlar) {
        DepoYapici d;
        doldur(d);
        // The damage comes after the filling and before the close: doldur needs the ordinary
        // columns to insert into.
        c.boz(d);
        d.kapat();
        denetle(c.ad, d.klasor(), c.hata);
    }
    GeciciKlasor yedek("yedek");
    // A generated backup supplies everything else, so the replaced Files table is the only thing
    // changed. Its view returns the same constant row without end.
    test::uret(yedek.yol, "1700000000", {"--mesaj", "100", "--yedek"});
    test::yaz(yedek.yol + "/Manifest.db",
              "DROP TABLE Files; CREATE VIEW Files AS WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
              "SELECT 'a' AS fileID, 'b' AS domain, 'c' AS relativePath, 1 AS flags FROM r;");
    denetle("Manifest.db with an endless Files view", yedek.yol, true);
}

// With every file descriptor in use the store cannot be opened: that is the
// computer's limit, not a refusal of access.
TEST(DusmancaGirdi, NoFileDescriptorLeftIsAResourceError) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers check memory through a pipe, which needs file descriptors";
#endif
    DepoYapici d;
    doldur(d);
    d.kapat();
    EXPECT_EQ(cocukta([&] {
                  // The limit is lowered in the child, so the test process keeps its own
                  // descriptors. The loop then leaves every opened one in use on purpose, until
                  // open fails and the read finds none free.
                  const rlimit r{64, 64};
                  if (setrlimit(RLIMIT_NOFILE, &r) != 0) return false;
                  while (open("/dev/null", O_RDONLY) >= 0) {
                  }
                  try {
                      whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
                  } catch (const OkumaHatasi& h) {
                      if (h.tur == OkumaHatasi::Tur::kaynakYetersiz) return true;
                      std::fprintf(stderr, "OkumaHatasi %d(%d)\n", static_cast<int>(h.tur), h.kod);
                  }
                  return false;
              }),
              0);
}
