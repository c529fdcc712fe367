// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Command line of orlivo-rapor.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Donem.h"

namespace rapor {

using orlivo::Donem;

struct Ayarlar {
    std::optional<std::string> klasor;
    bool ornek = false;
    std::optional<double> simdi;  // seconds since 1970
    bool json = false;
    std::optional<std::string> csv;  // folder for the CSV files
    Donem donem = Donem::tum;
    bool ayrinti = false;
    bool hikaye = false;
    std::optional<std::string> dil;
    std::optional<int> paralel;          // threads; absent: the default
    std::optional<int> yil;              // the recap's year, else the one the calendar suggests
    std::optional<std::string> anahtar;  // where an encrypted backup's key is read from; "-" standard input
    std::optional<std::string> ben;      // exported chats: the user's name
    std::optional<std::string> rehber;   // an address-book export (.vcf) naming an Android read's people
    bool yardim = false;
};

// Parses the arguments after the program name; on bad input returns nothing
// and fills `hata`.
std::optional<Ayarlar> ayarlariOku(const std::vector<std::string>& argumanlar, std::string& hata);

// The data folder: --klasor, the sample folder next to the program, or the
// client's default folder.
std::string klasorSec(const Ayarlar&, const std::string& programYolu);

extern const char* const kullanim;

}  // namespace rapor
