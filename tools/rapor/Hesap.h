// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything the report shows, computed once from one read of the folder.
#pragma once

#include <string>

#include "tools/rapor/Argumanlar.h"
#include "core/Hazirlik.h"

namespace rapor {

struct Hesap : orlivo::Hazirlik {
    // Reads the folder (throws OkumaHatasi) and computes what the settings
    // need, as at --simdi, a backup's date, or `suAn`; `anahtar` opens an
    // encrypted Android backup.
    Hesap(const std::string& klasor, const Ayarlar& ayarlar, double suAn, std::string anahtar = {});

    Donem donem;
};

}  // namespace rapor
