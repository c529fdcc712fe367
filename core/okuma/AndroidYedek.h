// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Android client's encrypted local backup, msgstore.db.crypt15 (and the
// older .crypt14 and .crypt12): a small header with the IV, then the
// zlib-compressed store encrypted with AES-256-GCM. Everything happens in memory.
#pragma once

#include <string>
#include <string_view>

namespace orlivo::whatsAppOkuyucu::android {

inline constexpr size_t anahtarBoyu = 32, ivBoyu = 16, etiketBoyu = 16;

// Whether the file's name marks an encrypted backup.
bool sifreliMi(std::string_view ad);

// The plain store inside the backup `dosya` (named `ad`), opened with `verilen`:
// the 64 hex digits of the end-to-end key (spaces and line breaks allowed),
// the encrypted_backup.key file, or the 158-byte key file. Throws OkumaHatasi:
// yanlisAnahtar when the key does not open it, bozukYedek when it is cut short
// or its content is no store.
std::string coz(std::string_view ad, std::string_view dosya, std::string_view verilen);

struct Yedek {
    std::string ad;  // the backup's file name
    std::string bayt;
};

// A backup of `depo` under `verilen` (as coz takes it) with the 16-byte `iv`:
// msgstore.db.crypt15 under the end-to-end key, msgstore.db.crypt14 under the
// key file. Throws OkumaHatasi::yanlisAnahtar when `verilen` is no key.
Yedek yedekYaz(std::string_view depo, std::string_view verilen, std::string_view iv);

}  // namespace orlivo::whatsAppOkuyucu::android
