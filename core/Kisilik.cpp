// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Kisilik.h"

#include <algorithm>
#include <array>

namespace orlivo::kisilik {

const char* hamDeger(Kisilik k) {
    static const char* const adlar[] = {"geceKusu",    "baslatici", "grupRuhu",    "hizliCevapci",
                                        "medyaGurusu", "dinleyici", "sohbetUstasi"};
    return adlar[static_cast<int>(k)];
}

std::optional<Kisilik> hamDegerden(const std::string& metin) {
    for (Kisilik k : allCases)
        if (metin == hamDeger(k)) return k;
    return std::nullopt;
}

Kisilik sec(const Girdi& g) {
    if (g.gonderilen < 20) return Kisilik::sohbetUstasi;

    double hizli = 0;
    if (g.hizliOrnek >= 20) hizli = g.hizliOrtanca <= 1 ? 2.0 : std::min(120 / g.hizliOrtanca, 2.0);
    const double dinleyici = g.birebir < 50 ? 0 : 0.3 / std::max(g.birebirPayim, 0.01);
    // Each score reaches 1.0 where the trait becomes pronounced.
    const std::array<std::pair<Kisilik, double>, 6> puanlar = {{
        {Kisilik::geceKusu, g.gece / 0.2},
        {Kisilik::baslatici, g.baslatma / 0.6},
        {Kisilik::grupRuhu, g.grup / 0.6},
        {Kisilik::hizliCevapci, hizli},
        {Kisilik::medyaGurusu, g.medya / 0.15},
        {Kisilik::dinleyici, dinleyici},
    }};

    // Scores that are equal on paper may differ in the last bit (0.3 / 0.2 against
    // 0.9 / 0.6), so closer than `pay` counts as equal: ties stay with the earlier trait.
    constexpr double pay = 1e-9;
    auto enIyi = puanlar[0];
    for (const auto& p : puanlar)
        if (p.second > enIyi.second + pay) enIyi = p;
    return enIyi.second >= 1.0 - pay ? enIyi.first : Kisilik::sohbetUstasi;
}

}  // namespace orlivo::kisilik
