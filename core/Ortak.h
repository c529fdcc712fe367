// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two rules the analysis, the search and the year summary share: who a
// one-to-one chat is with, and a name's key in the common order of lists.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/Model.h"

namespace orlivo {

// The person of one-to-one chat `sohbet`; none for a group or a person missing from veri.kisiler.
std::optional<size_t> birebirKisisi(const Veri& veri, size_t sohbet);

// A name's key in the common order of ranked lists: its NFC form. UTF-8 byte order is
// code point order, so keys compare as plain strings.
std::string siraAdi(const std::string& ad);

}  // namespace orlivo
