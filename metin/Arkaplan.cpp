// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metin/Arkaplan.h"

namespace orlivo::arkaplan {

// Maps each story page to its fixed pair of gradient colours, with no state, so a page looks the
// same each time it is drawn.
Gradyan renk(RecapSayfa sayfa) {
    switch (sayfa) {
        case RecapSayfa::giris: return {{0.36, 0.16, 0.85}, {0.93, 0.29, 0.60}};
        case RecapSayfa::toplam: return {{0.05, 0.55, 0.45}, {0.02, 0.25, 0.40}};
        case RecapSayfa::birinci: return {{0.98, 0.45, 0.20}, {0.85, 0.12, 0.35}};
        case RecapSayfa::ilk5: return {{0.10, 0.35, 0.85}, {0.35, 0.75, 0.95}};
        case RecapSayfa::grup: return {{0.55, 0.20, 0.75}, {0.20, 0.10, 0.45}};
        case RecapSayfa::gun: return {{0.88, 0.45, 0.05}, {0.70, 0.15, 0.20}};
        case RecapSayfa::medya: return {{0.90, 0.25, 0.50}, {0.45, 0.15, 0.60}};
        case RecapSayfa::hizli: return {{0.10, 0.70, 0.85}, {0.10, 0.30, 0.70}};
        case RecapSayfa::cevabim: return {{0.95, 0.40, 0.30}, {0.55, 0.15, 0.45}};
        case RecapSayfa::baslat: return {{0.20, 0.75, 0.40}, {0.05, 0.40, 0.35}};
        case RecapSayfa::yeni: return {{1.00, 0.55, 0.55}, {0.75, 0.25, 0.55}};
        case RecapSayfa::kisilik: return {{0.15, 0.10, 0.40}, {0.85, 0.30, 0.70}};
        case RecapSayfa::kart:
        case RecapSayfa::bos: break;
    }
    // The card and the empty page share this dark pair. The switch has no default label, so a
    // compiler that warns of unhandled enumerators can point at a new page without colours; such a
    // page would get this pair as well.
    return {{0.08, 0.08, 0.14}, {0.20, 0.15, 0.35}};
}

}  // namespace orlivo::arkaplan
