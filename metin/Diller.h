// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap's languages, one row each: its table and what the window, Qt's
// own dialogs and the package need to know of it.
#pragma once

#include <string_view>

#include "metin/Dil.h"

namespace orlivo::dil {

// The tables, one source file each.
const Tablo& en();
const Tablo& tr();
const Tablo& de();
const Tablo& fr();
const Tablo& es();
const Tablo& it();
const Tablo& pt();
const Tablo& nl();
const Tablo& pl();
const Tablo& ru();
const Tablo& ja();
const Tablo& ko();
const Tablo& zhHans();
const Tablo& zhHant();
const Tablo& ar();

struct DilBilgisi {
    const char* kod;  // the table code
    const Tablo& (*tablo)();
    bool sagdanSola;
    const char* yaziAilesi;  // the font family of its script, in its own forms
    const char* qtKatalogu;  // the name in Qt's translation files, as in qtbase_pt_BR.qm
    const char* yaziPaketi;  // the Debian package of that family
};

// In the order in which the choice compares them.
inline constexpr DilBilgisi diller[] = {
    {"en", &en, false, "Noto Sans", "en", "fonts-noto-core"},
    {"tr", &tr, false, "Noto Sans", "tr", "fonts-noto-core"},
    {"de", &de, false, "Noto Sans", "de", "fonts-noto-core"},
    {"fr", &fr, false, "Noto Sans", "fr", "fonts-noto-core"},
    {"es", &es, false, "Noto Sans", "es", "fonts-noto-core"},
    {"it", &it, false, "Noto Sans", "it", "fonts-noto-core"},
    {"pt", &pt, false, "Noto Sans", "pt_BR", "fonts-noto-core"},
    {"nl", &nl, false, "Noto Sans", "nl", "fonts-noto-core"},
    {"pl", &pl, false, "Noto Sans", "pl", "fonts-noto-core"},
    {"ru", &ru, false, "Noto Sans", "ru", "fonts-noto-core"},
    {"ja", &ja, false, "Noto Sans CJK JP", "ja", "fonts-noto-cjk"},
    {"ko", &ko, false, "Noto Sans CJK KR", "ko", "fonts-noto-cjk"},
    {"zh-Hans", &zhHans, false, "Noto Sans CJK SC", "zh_CN", "fonts-noto-cjk"},
    {"zh-Hant", &zhHant, false, "Noto Sans CJK TC", "zh_TW", "fonts-noto-cjk"},
    {"ar", &ar, true, "Noto Sans Arabic", "ar", "fonts-noto-core"},
};

// The row of a table code; English's for a code without a table.
const DilBilgisi& bilgi(std::string_view kod);

}  // namespace orlivo::dil
