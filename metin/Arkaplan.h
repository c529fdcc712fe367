// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The background gradient of every story page: from the top-leading to the
// bottom-trailing corner between two opaque sRGB colours.
#pragma once

#include "metin/Hikaye.h"

namespace orlivo::arkaplan {

struct Renk {
    double kirmizi = 0, yesil = 0, mavi = 0;  // 0..1
    bool operator==(const Renk&) const = default;
};

struct Gradyan {
    Renk bas, son;
    bool operator==(const Gradyan&) const = default;
};

Gradyan renk(RecapSayfa);

}  // namespace orlivo::arkaplan
