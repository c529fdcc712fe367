// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tarayici/Zaman.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Bicim.h"

namespace orlivo {

std::string saatMetni(int saat) {
    // "09:00" needs six bytes with its terminator; snprintf would cut a longer text to fit.
    char metin[8];
    std::snprintf(metin, sizeof metin, "%02d:00", saat);
    return metin;
}

std::string yuzdeMetni(double pay) { return bicim::yuzde(std::llround(100.0 * pay)); }

ZamanOzeti zamanOzeti(const Analiz::IsiHaritasi& harita) {
    ZamanOzeti o;
    auto& saatler = o.saatToplamlari;
    auto& gunler = o.gunToplamlari;
    // One pass fills the largest cell and all three kinds of totals, so they agree with each
    // other.
    for (size_t g = 0; g < 7; ++g) {
        for (size_t s = 0; s < 24; ++s) {
            const int64_t v = harita[g][s];
            o.enBuyuk = std::max(o.enBuyuk, v);
            saatler[s] += v;
            gunler[g] += v;
            o.genelToplam += v;
        }
    }
    // Without messages every hour and day ties at 0, so the first would pass for the busiest, and
    // the night share would divide by zero.
    if (o.genelToplam == 0) {
        o.enYogunSaat = o.enYogunGun = o.gece = "—";
        return o;
    }
    // max_element returns the first of equal maxima: the earlier hour, the earlier weekday.
    const auto saat = std::max_element(saatler.begin(), saatler.end()) - saatler.begin();
    const auto gun = std::max_element(gunler.begin(), gunler.end()) - gunler.begin();
    o.enYogunSaat = saatMetni(static_cast<int>(saat));
    // The index counts from Monday, as the map's rows do.
    o.enYogunGun = gunler::uzun[gun];
    int64_t gece = 0;
    // Hours 0 to 5 make up the night: 3 of 25 messages give 0.12, so 12 percent.
    for (int s = 0; s < 6; ++s) gece += saatler[s];
    o.gece = yuzdeMetni(static_cast<double>(gece) / static_cast<double>(o.genelToplam));
    return o;
}

}  // namespace orlivo
