// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Property lists as the generator writes them: the client's preferences,
// a backup's plists and the file records inside Manifest.db.
#pragma once

#include <plist/plist.h>

#include <filesystem>
#include <string>

namespace uret {

// The bytes of `kok`, binary or XML; `kok` is freed.
std::string plistBaytlari(plist_t kok, bool xml = false);

// Writes `kok` into the file `yol`, replacing it; `kok` is freed.
void plistYaz(plist_t kok, const std::filesystem::path& yol, bool xml = false);

}  // namespace uret
