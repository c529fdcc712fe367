// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ICU side of the formatting locale, shared by the recap's text helpers.
#pragma once

#include <unicode/locid.h>

#include <string>

namespace orlivo::yerel {
const icu::Locale& bicim();                       // the formatting locale of the chosen language
std::string buyukHarf(const std::string& metin);  // upper case in that locale
std::string utf8(const icu::UnicodeString&);
}  // namespace orlivo::yerel
