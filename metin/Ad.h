// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the recap names people and groups, including the hide-names mode that
// shows people by their initials.
#pragma once

#include <cstdint>
#include <string>

#include "core/Model.h"

namespace orlivo::ad {
// The person's cleaned name; "Someone" for a bad index, a placeholder or a
// bare number; initials when hidden.
std::string kisi(const Veri&, int64_t kisi, bool gizle);
// The group's name, or "A group" when hidden, unnamed or a bad index.
std::string grup(const Veri&, int64_t sohbet, bool gizle);
// Drops format characters (Unicode category Cf: direction marks, zero-width joiners).
std::string temizle(const std::string&);
// "Ayşe Yılmaz Kaya" -> "A.Y.", from words that start with a letter only;
// "Someone" when there is nothing to take.
std::string basHarfler(const std::string&);
}  // namespace orlivo::ad
