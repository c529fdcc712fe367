// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A read error in words: what happened and what to do next. The one place
// that words an OkumaHatasi, for the recap, the browser and the report.
#pragma once

#include <string>

#include "core/OkumaHatasi.h"
#include "core/Yedek.h"

namespace orlivo {

struct HataMetni {
    std::string baslik;   // what happened
    std::string adim;     // what to do next
    std::string ayrinti;  // small print: SQLite's code, or empty
};

// In the recap's chosen language.
HataMetni hataMetni(const OkumaHatasi& hata);
// In Turkish, for the statistics browser and the report.
HataMetni hataMetniTurkce(const OkumaHatasi& hata);

// A newer backup of a folder of backups that was skipped, and why: in the
// recap's language, and in Turkish.
std::string atlananMetni(const Kaynak::Atlanan& atlanan);
std::string atlananMetniTurkce(const Kaynak::Atlanan& atlanan);

}  // namespace orlivo
