// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three files of a client folder, and the files of an Android phone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/uret/Akis.h"
#include "tools/uret/Dunya.h"
#include "tools/uret/Zar.h"

namespace uret {

void sohbetDeposuYaz(const std::string& yol, const Dunya& dunya, const std::vector<Olay>& olaylar, Zar& zar);
void rehberYaz(const std::string& yol, const Dunya& dunya, Zar& zar);
void tercihYaz(const std::string& yol, const Dunya& dunya);

struct AndroidSecenekleri {
    bool eskiDuzen = false;  // the older layout of msgstore.db
    bool rehber = true;      // wa.db
    bool tercih = true;      // the preferences XML
    bool vcf = false;        // the address book as the phone exports it, rehber.vcf
};
// msgstore.db, wa.db, com.whatsapp_preferences_light.xml and rehber.vcf in `klasor`.
void androidYaz(const std::filesystem::path& klasor, const Dunya& dunya, const std::vector<Olay>& olaylar, Zar& zar,
                const AndroidSecenekleri& s);
// The store `depo` as an encrypted backup in `klasor` under the key in the file
// `anahtarDosyasi`: msgstore.db.crypt15 under 64 digits, msgstore.db.crypt14 under a key file.
void androidYedegiYaz(const std::filesystem::path& depo, const std::filesystem::path& anahtarDosyasi,
                      const std::filesystem::path& klasor, Zar& zar);

// The 2012 shape (--eski): a written chat store changed in place, the old
// address book Contacts.sqlite, and the app's own preferences.
void eskiBicimeCevir(const std::string& yol);
void eskiRehberYaz(const std::string& yol, const Dunya& dunya);
void eskiTercihYaz(const std::string& yol, const Dunya& dunya);

// Where the client keeps its files: today's shared group folder, or the
// app's own folder of 2012.
struct Duzen {
    const char* alan;    // the folder's domain in an iPhone backup
    const char* sohbet;  // the paths of the stores and the preferences, relative to the folder
    const char* rehber;
    const char* tercih;
};
const Duzen& duzen(bool eski);

}  // namespace uret
