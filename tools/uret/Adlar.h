// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Name material for made-up people and groups.
#pragma once

#include <string>
#include <vector>

namespace uret::adlar {

extern const std::vector<std::string> ilkAdlar;      // Turkish first names
extern const std::vector<std::string> soyadlar;      // Turkish surnames
extern const std::vector<std::string> yabancilar;    // full names from elsewhere
extern const std::vector<std::string> suslemeler;    // emoji some people add to names
extern const std::vector<std::string> grupAdlari;    // names for further groups
extern const std::vector<std::string> kisaMetinler;  // short message texts

}  // namespace uret::adlar
