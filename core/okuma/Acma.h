// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening one of the client's stores without changing anything in its folder.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "core/Model.h"
#include "core/SQLite.h"
#include "core/Yedek.h"

namespace orlivo::whatsAppOkuyucu {

// Opens the store read-only and never through SQLite's -wal and -shm, which a
// read would change: a store in WAL mode is read in immutable mode when its
// -wal is empty or missing, else from an image in memory of the store with
// the -wal's commits; a store with a rollback journal is read under the
// client's locks, and in immutable mode when that open is refused and no WAL
// companion could be missed. Sets ozet.degismezAcildi for immutable opens,
// before the attempt, so that a failed one counts too. The -wal is the one
// beside the store unless `dosya.wal` names another (a backup's hashed name).
// A link is followed first: SQLite keeps the companions beside its target.
SaltOkunurDB ac(const Kaynak::Dosya& dosya, OkumaOzeti& ozet);
SaltOkunurDB ac(const std::string& yol, OkumaOzeti& ozet);

// What a read outside the client's locking (immutable, or of an image) takes
// as fixed: the store's file, its -wal, and whether there is a -shm. A client
// that starts, commits or checkpoints meanwhile changes it.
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
    bool operator==(const DepoIzi&) const = default;
};
DepoIzi depoIzi(const Kaynak::Dosya& dosya);

}  // namespace orlivo::whatsAppOkuyucu
