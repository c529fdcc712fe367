// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A store as SQLite would see it with its -wal: the store's bytes with the
// -wal's committed pages laid over them, read from the files alone.
#pragma once

#include <string_view>

#include "core/okuma/Dosya.h"

namespace orlivo {

// The store `depo` with every transaction committed in `wal` applied. Frames after
// the last commit, and a -wal whose header or checksums do not hold, are left
// out, as SQLite leaves them out when it recovers a -wal. Throws OkumaHatasi
// for a -wal of an unknown format version and for one whose store would be
// larger than both files together. The pages the -wal adds go into the
// buffer's spare room when it has enough.
dosya::Tampon walIleBirlestir(dosya::Tampon depo, std::string_view wal);

}  // namespace orlivo
