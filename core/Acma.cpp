#include "Acma.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace orlivo::WhatsAppOkuyucu {

namespace fs = std::filesystem;

namespace {

bool dosyaVar(const std::string& yol) {
    std::error_code ec;
    return fs::exists(yol, ec);
}

// WAL mode is marked by 2 in the file-format version bytes 18 and 19 of the header.
bool walModunda(const std::string& yol) {
    std::ifstream f(yol, std::ios::binary);
    char baslik[20];
    if (!f.read(baslik, sizeof baslik)) return false;
    return baslik[18] == 2 || baslik[19] == 2;
}

}  // namespace

// Copies the store and its -wal into a private folder and opens the copy, so
// that SQLite builds its -shm there rather than beside the client's files.
SaltOkunurDB kopyadanAc(const std::string& yol, const std::string& walYolu) {
    std::error_code ec;
    std::string sablon = (fs::temp_directory_path(ec) / "orlivo-XXXXXX").string();
    if (ec || !mkdtemp(sablon.data())) throw OkumaHatasi::okunamadi(SQLITE_CANTOPEN);
    const fs::path kopya = fs::path(sablon) / "depo.sqlite";
    try {
        fs::copy_file(yol, kopya, ec);
        if (!ec) fs::copy_file(walYolu, kopya.string() + "-wal", ec);
        if (ec == std::errc::permission_denied) throw OkumaHatasi::erisimYok(SQLITE_CANTOPEN);
        if (ec) throw OkumaHatasi::okunamadi(SQLITE_IOERR);
        SaltOkunurDB db(kopya.string(), false);
        db.kapanincaSil(sablon);
        return db;
    } catch (...) {
        fs::remove_all(sablon, ec);
        throw;
    }
}

SaltOkunurDB ac(const std::string& yol, OkumaOzeti& ozet) {
    const bool wal = dosyaVar(yol + "-wal");
    const bool shm = dosyaVar(yol + "-shm");
    if ((wal || walModunda(yol)) && !(wal && shm)) {
        std::error_code ec;
        const bool walBos = !wal || fs::file_size(yol + "-wal", ec) == 0;
        if (!walBos) return kopyadanAc(yol, yol + "-wal");
        SaltOkunurDB db(yol, true);
        ozet.degismezAcildi = true;
        return db;
    }
    try {
        return SaltOkunurDB(yol, false);
    } catch (const OkumaHatasi& h) {
        // Immutable mode ignores a -wal, so it is only tried when none could be missed.
        if (h.tur != OkumaHatasi::Tur::erisimYok || wal || shm || access(yol.c_str(), R_OK) != 0) throw;
    }
    SaltOkunurDB db(yol, true);
    ozet.degismezAcildi = true;
    return db;
}

}  // namespace orlivo::WhatsAppOkuyucu
