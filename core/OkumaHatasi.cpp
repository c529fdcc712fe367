// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/OkumaHatasi.h"

#include <errno.h>
#include <sqlite3.h>

namespace orlivo {

// Sorts by the primary code but stores the whole extended code, except for busy, which keeps 0; so
// neden() must mask it again.
OkumaHatasi OkumaHatasi::sonucKodundan(int kod, int sistemHatasi) {
    // Tested before the switch, or a SQLITE_CANTOPEN caused by EMFILE would count as refused
    // access.
    if ((kod & 0xff) == SQLITE_NOMEM || sistemHatasi == EMFILE || sistemHatasi == ENFILE || sistemHatasi == ENOMEM)
        return kaynakYetersiz(kod);
    switch (kod & 0xff) {
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH: return erisimYok(kod);
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return mesgul();
        default: return okunamadi(kod);
    }
}

OkumaHatasi::Neden OkumaHatasi::neden() const {
    // For example 526, SQLITE_CANTOPEN_ISDIR, gives 14, SQLITE_CANTOPEN.
    const int birincil = kod & 0xff;
    if (tur == Tur::okunamadi && birincil == SQLITE_NOTADB) return Neden::veritabaniDegil;
    if (tur == Tur::okunamadi && birincil == SQLITE_CORRUPT) return Neden::bozuk;
    // From sonucKodundan, what remains for izin is SQLITE_PERM and SQLITE_AUTH.
    if (tur == Tur::erisimYok) return birincil == SQLITE_CANTOPEN ? Neden::acilamadi : Neden::izin;
    return Neden::yok;
}

}  // namespace orlivo
