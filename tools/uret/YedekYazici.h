// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The generated world as an iPhone backup.
#pragma once

#include <filesystem>

#include "tools/uret/Yazicilar.h"

namespace uret {

// Writes the backup folder `yedek` from the client folder `istemci` laid out
// as `duzen`; its "Last Backup Date" is `simdi`. `sifreli` only marks it encrypted.
void yedekYaz(const std::filesystem::path& istemci, const std::filesystem::path& yedek, double simdi, bool sifreli,
              const Duzen& duzen);

}  // namespace uret
