// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Names as the client stores them, without the spaces around them.
#pragma once

#include <string>

#include "core/SQLite.h"

namespace orlivo::whatsAppOkuyucu {

// Without leading and trailing spaces and tabs; line breaks stay.
std::string kirp(const std::string& s);
// The column trimmed; empty when NULL.
std::string kirpilmis(const SaltOkunurDB::Satir& s, int sutun);

}  // namespace orlivo::whatsAppOkuyucu
