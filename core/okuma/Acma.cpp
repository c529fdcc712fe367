#include "Acma.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "Dosya.h"
#include "OzelKopya.h"

namespace orlivo::WhatsAppOkuyucu {

namespace fs = std::filesystem;

namespace {

std::string gercekYol(const std::string& yol) {
    std::error_code ec;
    const fs::path p = fs::canonical(yol, ec);
    return ec ? yol : p.string();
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

// The store's fingerprint with its -wal, wherever that lies.
DepoIzi izi(const std::string& yol, const std::string& walYolu) {
    return {dosyaIzi(yol), dosyaIzi(walYolu), dosya::tur(yol + "-shm") != dosya::Tur::yok};
}

// Copies the store and its -wal into a private folder and opens the copy, so
// that SQLite builds its -shm there rather than beside the client's files.
// Empty when the client changed the files while they were copied.
std::optional<SaltOkunurDB> kopyaDene(const std::string& yol, const std::string& walYolu) {
    const std::string klasor = ozelKopya::olustur();
    if (klasor.empty()) throw OkumaHatasi::okunamadi(SQLITE_CANTOPEN);
    const fs::path kopya = fs::path(klasor) / ozelKopya::depoAdi;
    try {
        const DepoIzi once = izi(yol, walYolu);
        std::error_code ec;
        fs::copy_file(yol, kopya, ec);
        if (!ec) fs::copy_file(walYolu, kopya.string() + "-wal", ec);
        if (ec == std::errc::permission_denied) throw OkumaHatasi::erisimYok(SQLITE_CANTOPEN);
        // A -wal that went away meanwhile was checkpointed and removed by the client.
        if (ec == std::errc::no_such_file_or_directory || (!ec && izi(yol, walYolu) != once)) {
            ozelKopya::sil(klasor);
            return std::nullopt;
        }
        if (ec) throw OkumaHatasi::okunamadi(SQLITE_IOERR);
        SaltOkunurDB db(kopya.string(), false);
        db.kapanincaSil(klasor);
        return db;
    } catch (...) {
        ozelKopya::sil(klasor);
        throw;
    }
}

// Immutable mode: SQLite reads the file as it is and makes no companion for it.
SaltOkunurDB degismezAc(const std::string& yol, OkumaOzeti& ozet) {
    SaltOkunurDB db(yol, true);
    ozet.degismezAcildi = true;
    return db;
}

// Rounds of copying a store the client keeps changing before it counts as busy.
constexpr int enFazlaKopya = 5;

}  // namespace

SaltOkunurDB ac(const std::string& verilenYol, OkumaOzeti& ozet) {
    const std::string yol = gercekYol(verilenYol);
    // Anything but a regular file gets its error from the plain open.
    if (dosya::tur(yol) != dosya::Tur::duzenli) return SaltOkunurDB(yol, false);
    bool wal = false, shm = false;
    for (int kopya = 1;; ++kopya) {
        wal = eslikciVar(yol + "-wal");
        shm = eslikciVar(yol + "-shm");
        if (!(wal || walModunda(yol)) || (wal && shm)) break;
        std::error_code ec;
        const bool walBos = !wal || fs::file_size(yol + "-wal", ec) == 0;
        if (walBos) return degismezAc(yol, ozet);
        if (auto db = kopyaDene(yol, yol + "-wal")) return std::move(*db);
        if (kopya == enFazlaKopya) throw OkumaHatasi::mesgul();
    }
    try {
        return SaltOkunurDB(yol, false);
    } catch (const OkumaHatasi& h) {
        // Immutable mode ignores a -wal, so it is only tried when none could be missed.
        if (h.tur != OkumaHatasi::Tur::erisimYok || wal || shm || access(yol.c_str(), R_OK) != 0) throw;
    }
    return degismezAc(yol, ozet);
}

SaltOkunurDB ac(const Kaynak::Dosya& dosya, OkumaOzeti& ozet) {
    return dosya.wal.empty() ? ac(dosya.yol, ozet) : kopyadanAc(dosya.yol, dosya.wal);
}

SaltOkunurDB kopyadanAc(const std::string& yol, const std::string& walYolu) {
    for (int kopya = 1;; ++kopya) {
        if (auto db = kopyaDene(yol, walYolu)) return std::move(*db);
        if (kopya == enFazlaKopya) throw OkumaHatasi::mesgul();
    }
}

DepoIzi depoIzi(const std::string& verilenYol) {
    const std::string yol = gercekYol(verilenYol);
    return izi(yol, yol + "-wal");
}

}  // namespace orlivo::WhatsAppOkuyucu
