// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Line breaks in Japanese and Chinese: those scripts have no spaces, and a
// layout that may break between any two characters splits words
// ("メッ" / "セージ"). Each word found by ICU's dictionary is held together.
#pragma once

#include <string>

namespace orlivo::kirma {

// `metin` with WORD JOINER (U+2060) between the characters of every
// Japanese or Chinese word when `dil` is "ja", "zh-Hans" or "zh-Hant";
// unchanged in every other language.
std::string kelimeleriTut(const std::string& metin, const std::string& dil);

}  // namespace orlivo::kirma
