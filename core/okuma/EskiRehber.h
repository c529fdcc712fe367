// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The address book of old clients, Contacts.sqlite: names beside phone
// numbers as the user typed them, with no identities. A number names the
// phone-number identity whose digits end the same way: the identity always
// carries the country code, a typed number may not.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/okuma/Kimlik.h"
#include "core/SQLite.h"

namespace orlivo {

class EskiRehber {
public:
    // Fewer common digits could be anyone's number.
    static constexpr size_t enAzOrtakRakam = 7;

    struct Numara {
        std::string rakamlar;  // the typed number's digits
        int64_t kart = 0;      // ZWACONTACT.Z_PK: one card may hold several numbers
        std::string ad;
    };

    // Whether the store has the old tables.
    static bool eskiMi(const SaltOkunurDB& db);
    // The named cards' numbers, ZWACONTACT.ZFULLNAME joined to ZWAPHONE.ZPHONE.
    // Throws OkumaHatasi.
    static EskiRehber oku(const SaltOkunurDB& db);

    EskiRehber() = default;
    explicit EskiRehber(std::vector<Numara> numaralar);

    // The card whose number shares the longest ending with the digits of a
    // phone-number identity, at least enAzOrtakRakam; none when two cards share it.
    const Numara* eslesen(const std::string& kimlik) const;

    // Gives every person whose phone-number identity has such a card that
    // card's name as address-book name, counted in ozet.rehberKisi.
    void adlariEkle(const kimlik::KisiDefteri& kisiler, kimlik::Calisma& c, OkumaOzeti& ozet) const;

private:
    std::vector<Numara> numaralar_;
    std::unordered_map<std::string, std::vector<size_t>> sonRakamlar_;  // last enAzOrtakRakam digits -> numbers
};

}  // namespace orlivo
