// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Command line of orlivo-uret.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace uret {

struct Secenekler {
    std::string cikti;
    uint64_t tohum = 1;
    int64_t mesaj = 20000;  // messages a reader keeps; extras come on top
    double simdi = 0;       // seconds since 1970
    bool rehber = true;
    bool tercih = true;
    bool ornek = false;
    bool wal = false;             // the newest messages only in the chat store's -wal
    bool yedek = false;           // an unencrypted iPhone backup instead of a client folder
    bool sifreli = false;         // the backup marked encrypted
    bool eski = false;            // the 2012 shape: the app's own folder, old schema and address book
    bool android = false;         // an Android phone's files instead
    bool eskiDuzen = false;       // Android: the older layout of msgstore.db
    bool vcf = false;             // Android: the address book also exported, rehber.vcf
    std::string sifreliYedek;     // Android: the key of an encrypted backup to write instead
    bool disariAktar = false;     // the chats as a phone exports them instead
    std::string duzen = "ios";    // the exports' layout: ios or android
    std::string yerel = "tr_TR";  // the phone's language and region
    bool yardim = false;
};

// Parses the arguments after the program name; on bad input returns nothing
// and fills `hata`.
std::optional<Secenekler> secenekleriOku(const std::vector<std::string>& argumanlar, std::string& hata);

extern const char* const kullanim;

}  // namespace uret
