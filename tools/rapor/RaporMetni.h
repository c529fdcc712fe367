// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report as short Turkish text for a terminal.
#pragma once

#include <string>

#include "tools/rapor/Hesap.h"

namespace rapor {

std::string raporMetni(const Hesap& hesap, const std::string& klasor);

}  // namespace rapor
