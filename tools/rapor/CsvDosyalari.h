// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report as CSV files in one folder: every ranked list of the chosen
// period, both heat maps, the yearly counts and the period itself.
#pragma once

#include <string>
#include <vector>

#include "tools/rapor/Hesap.h"

namespace rapor {

// Creates `klasor` when missing and returns the names of the files written;
// throws std::runtime_error naming the file that could not be written.
std::vector<std::string> csvYaz(const Hesap& hesap, const std::string& klasor);

}  // namespace rapor
