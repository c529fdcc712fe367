// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/Acma.h"

#include <errno.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "core/okuma/Dosya.h"
#include "core/okuma/WalGoruntusu.h"

namespace orlivo::whatsAppOkuyucu {

namespace fs = std::filesystem;

namespace {

std::string gercekYol(const std::string& yol) {
    std::error_code ec;
    const fs::path p = fs::canonical(yol, ec);
    return ec ? yol : p.string();
}

// The store's path with links resolved, and its -wal's.
std::pair<std::string, std::string> yollar(const Kaynak::Dosya& dosya) {
    const std::string yol = gercekYol(dosya.yol);
    return {yol, dosya.wal.empty() ? yol + "-wal" : dosya.wal};
}

// A companion in any form but a regular file would hold SQLite's open forever.
bool eslikciVar(const std::string& yol) {
    const dosya::Tur t = dosya::tur(yol);
    if (t == dosya::Tur::baska) throw OkumaHatasi::okunamadi(SQLITE_IOERR);
    return t != dosya::Tur::yok;
}

// WAL mode is marked by 2 in the file-format version bytes 18 and 19 of the header.
bool walModunda(const std::string& yol) {
    const auto baslik = dosya::bastan(yol, 20);
    return baslik && baslik->size() == 20 && ((*baslik)[18] == 2 || (*baslik)[19] == 2);
}

DepoIzi::Dosya dosyaIzi(const std::string& yol) {
    DepoIzi::Dosya d;
    struct stat st;
    if (::stat(yol.c_str(), &st) == 0)
        d = {st.st_dev, st.st_ino, st.st_size, int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
    return d;
}

DepoIzi izi(const std::string& yol, const std::string& walYolu) {
    return {dosyaIzi(yol), dosyaIzi(walYolu), dosya::tur(yol + "-shm") != dosya::Tur::yok};
}

// The whole file with room for `pay` more bytes; absent when it is gone (a
// -wal checkpointed and removed).
std::optional<dosya::Tampon> okunan(const std::string& yol, size_t pay = 0) {
    auto bayt = dosya::tumu(yol, pay);
    if (bayt || errno == ENOENT) return bayt;
    if (errno == EACCES || errno == EPERM) throw OkumaHatasi::erisimYok(SQLITE_CANTOPEN);
    throw OkumaHatasi::sonucKodundan(SQLITE_IOERR, errno);
}

// Rounds of reading a store the client keeps changing before it counts as busy.
constexpr int enFazlaKopya = 5;

// Whether the store and the -wal read between the fingerprints `once` and
// `sonra` are one state of the store. The client appending commits to the
// -wal meanwhile leaves what was read whole; a checkpoint into the store does
// not, nor does a -wal started anew, whose header is written first.
bool butun(const DepoIzi& once, const DepoIzi& sonra, const std::string& walYolu, std::string_view wal) {
    if (sonra.depo != once.depo) return false;
    if (wal.empty()) return sonra.wal == once.wal;
    return sonra.wal.aygit == once.wal.aygit && sonra.wal.dugum == once.wal.dugum &&
           sonra.wal.boyut >= static_cast<int64_t>(wal.size()) && dosya::bastan(walYolu, 32) == wal.substr(0, 32);
}

// The store and its -wal read into memory and joined there: SQLite then needs
// neither the -shm nor a -wal by the store's name, and no copy of the
// messages ever lies on disk. Read again while the client changed the files
// meanwhile.
SaltOkunurDB bellektenAc(const std::string& yol, const std::string& walYolu) {
    for (int kopya = 1; kopya <= enFazlaKopya; ++kopya) {
        const DepoIzi once = izi(yol, walYolu);
        const dosya::Tampon wal = okunan(walYolu).value_or(dosya::Tampon{});
        const std::string_view walBayt(wal.veri.get(), wal.boy);
        auto depo = okunan(yol, wal.boy);  // the pages the -wal adds fit in place
        if (!depo) throw OkumaHatasi::bulunamadi();
        if (butun(once, izi(yol, walYolu), walYolu, walBayt)) {
            dosya::Tampon goruntu = walIleBirlestir(std::move(*depo), walBayt);
            return SaltOkunurDB::bellekten(std::move(goruntu.veri), goruntu.boy);
        }
    }
    throw OkumaHatasi::mesgul();
}

// Immutable mode: SQLite reads the file as it is and makes no companion for it.
SaltOkunurDB degismezAc(const std::string& yol, OkumaOzeti& ozet) {
    ozet.degismezAcildi = true;
    return SaltOkunurDB(yol, true);
}

}  // namespace

SaltOkunurDB ac(const Kaynak::Dosya& dosya, OkumaOzeti& ozet) {
    const auto [yol, walYolu] = yollar(dosya);
    // Anything but a regular file gets its error from the plain open.
    if (dosya::tur(yol) != dosya::Tur::duzenli) return SaltOkunurDB(yol, false);
    const bool wal = eslikciVar(walYolu), shm = eslikciVar(yol + "-shm");
    if (wal || walModunda(yol)) {
        std::error_code ec;
        if (!wal || fs::file_size(walYolu, ec) == 0) return degismezAc(yol, ozet);
        return bellektenAc(yol, walYolu);
    }
    try {
        return SaltOkunurDB(yol, false);
    } catch (const OkumaHatasi& h) {
        // Immutable mode ignores a -wal, so it is only tried when none could be missed.
        if (h.tur != OkumaHatasi::Tur::erisimYok || shm || access(yol.c_str(), R_OK) != 0) throw;
    }
    return degismezAc(yol, ozet);
}

SaltOkunurDB ac(const std::string& yol, OkumaOzeti& ozet) { return ac(Kaynak::Dosya{yol, {}}, ozet); }

DepoIzi depoIzi(const Kaynak::Dosya& dosya) {
    const auto [yol, walYolu] = yollar(dosya);
    return izi(yol, walYolu);
}

}  // namespace orlivo::whatsAppOkuyucu
