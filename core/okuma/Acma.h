// Opening one of the client's stores without changing anything in its folder.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "Model.h"
#include "SQLite.h"
#include "Yedek.h"

namespace orlivo::WhatsAppOkuyucu {

// Opens the store read-only. A store SQLite would have to create a -wal or
// -shm file for is read in immutable mode when it has no WAL content, or from
// a private copy when it has; a refused open is retried in immutable mode when
// no WAL companion could be missed. Sets ozet.degismezAcildi for immutable opens.
// A link is followed first: SQLite keeps the companions beside its target.
SaltOkunurDB ac(const std::string& yol, OkumaOzeti& ozet);
// The same for one of the client's files, with its -wal where that lies
// elsewhere under another name (a backup).
SaltOkunurDB ac(const Kaynak::Dosya& dosya, OkumaOzeti& ozet);

// Opens a copy of the store and of its -wal, wherever each lies and whatever
// it is called (a phone backup names them by hashes), in a private folder
// that is removed with the connection.
SaltOkunurDB kopyadanAc(const std::string& yol, const std::string& walYolu);

// What a read outside the client's locking (immutable, or of a private copy)
// takes as fixed: the store's file, its -wal, and whether there is a -shm. A
// client that starts, commits or checkpoints meanwhile changes it.
struct DepoIzi {
    struct Dosya {
        dev_t aygit = 0;
        ino_t dugum = 0;
        int64_t boyut = -1;   // -1: no such file
        int64_t degisme = 0;  // modification time, nanoseconds
        bool operator==(const Dosya&) const = default;
    };
    Dosya depo, wal;
    bool shm = false;
    // With both companions the store is read under the client's locks, and
    // may change as it likes.
    bool kilitli() const { return wal.boyut >= 0 && shm; }
    bool operator==(const DepoIzi&) const = default;
};
DepoIzi depoIzi(const std::string& yol);

}  // namespace orlivo::WhatsAppOkuyucu
