// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the client's files are: a client folder, an iPhone backup (files
// named by hashes, listed in its Manifest.db), a folder of such backups, or
// the files of an Android phone, or chats exported from a phone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Model.h"
#include "core/OkumaHatasi.h"

namespace orlivo {

struct Kaynak {
    enum class Tur { klasor, yedek, android, disaAktarim };
    // One of the client's files; `wal` is its -wal when that lies elsewhere
    // under another name (a backup), else empty.
    struct Dosya {
        std::string yol, wal;
    };

    Tur tur = Tur::klasor;
    std::string yol;                    // the folder actually read
    std::optional<double> yedekTarihi;  // a backup's "Last Backup Date", seconds since 1970
    std::string istemci = "WhatsApp";   // or "WhatsApp Business"
    // ChatStorage.sqlite, and ContactsV2.sqlite or an old client's Contacts.sqlite
    // (Android: msgstore.db, wa.db); an empty path when absent
    Dosya sohbet, rehber;
    std::string ayarlar;  // the preferences plist (Android: its XML); empty when absent
    std::string kartlar;  // Android: an address-book export (.vcf), given or lying in the folder; empty when none
    // An encrypted Android backup's key as given (its file's bytes, or the 64
    // digits): held in memory for the read only, never written anywhere.
    std::string anahtar;
    // In a folder of backups, the newer ones that could not be read, newest first.
    struct Atlanan {
        std::string yol;
        OkumaHatasi neden;
    };
    std::vector<Atlanan> atlananlar;
    std::vector<std::string> disaAktarimlar;  // the exported chats' .txt and .zip files
    std::optional<std::string> ben;           // exports: the sender who is the user, when they cannot tell
};

namespace whatsAppOkuyucu {

// Finds the client's files below `klasor`, or the exported chats that
// `klasor` is or holds. Reads only: Manifest.db through a read-only
// connection, Manifest.plist and Info.plist, the first lines of exports.
// Throws OkumaHatasi for a backup it cannot read (encrypted, older than
// iOS 10, without the client); in a folder of backups the newest readable
// one is taken, and the error of the newest when none is.
Kaynak kaynakBul(const std::string& klasor);

}  // namespace whatsAppOkuyucu
}  // namespace orlivo
