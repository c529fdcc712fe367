// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tarayici/SiraSatiriDegeri.h"

#include <algorithm>

QList<SiraSatiriDegeri> ilkSatirlar(const std::vector<orlivo::SiraSatiri>& satirlar, size_t adet) {
    QList<SiraSatiriDegeri> sonuc;
    // The smaller of the two sizes bounds the loop, so satirlar[0] is never read from an empty
    // list. Values 50 and 20 give ranks 1 and 2 with bars 1.0 and 0.4.
    for (size_t i = 0; i < std::min(satirlar.size(), adet); ++i) {
        const auto& s = satirlar[i];
        sonuc.append(
            {static_cast<int>(i) + 1, qs(s.ad), qs(s.etiket), oran(s.deger, satirlar[0].deger), HedefDegeri(s.hedef)});
    }
    return sonuc;
}
