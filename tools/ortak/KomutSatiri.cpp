// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/ortak/KomutSatiri.h"

#include <algorithm>

namespace komutSatiri {

// Walks the arguments once, matching each to the table by exact name and writing values as it
// goes, so fields set before a failure stay changed.
bool oku(std::span<const Secenek> secenekler, const std::vector<std::string>& argumanlar, std::string& hata) {
    for (size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string& x = argumanlar[i];
        const auto s = std::find_if(secenekler.begin(), secenekler.end(), [&](const Secenek& s) { return s.ad == x; });
        if (s == secenekler.end()) {
            hata = "bilinmeyen argüman: " + x;
            return false;
        }
        // Switches carry an empty `deger`, which would throw if called, so they must leave here.
        if (s->bayrak) {
            *s->bayrak = true;
            continue;
        }
        if (i + 1 == argumanlar.size()) {
            hata = x + " bir değer bekliyor";
            return false;
        }
        // Taken even if it looks like an option: "--csv --json" makes "--json" the value.
        const std::string& d = argumanlar[++i];
        if (!s->deger(d)) {
            hata = "geçersiz değer: " + x + " " + d;
            return false;
        }
    }
    return true;
}

}  // namespace komutSatiri
