// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dates of the statistics browser: "5 Mart 2024", in the system's time zone.
#pragma once

#include <string>

namespace orlivo::tarih {

// an: seconds since 1970-01-01 UTC.
std::string bicim(double an);

}  // namespace orlivo::tarih
