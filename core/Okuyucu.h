// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the WhatsApp desktop client's data folder into a Veri, read-only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/Model.h"
#include "core/OkumaHatasi.h"
#include "core/Yedek.h"

namespace orlivo::whatsAppOkuyucu {

// ~/Library/Group Containers/group.net.whatsapp.WhatsApp.shared
std::string varsayilanKlasor();
// The sample folder: share/orlivo/ornek-veri beside the program's bin/, as the
// install and the build tree both lay it out; failing that, the build tree's.
std::string ornekKlasoru(const std::string& programYolu);

// Throws OkumaHatasi. `simdi` (seconds since 1970) is the moment taken as now
// for the date rule; absent means the current time. Progress texts are reported
// on the calling thread.
std::pair<Veri, OkumaOzeti> oku(const Kaynak& kaynak, const std::function<void(const std::string&)>& ilerleme = {},
                                std::optional<double> simdi = std::nullopt);
// The same for a client folder, an iPhone backup or a folder of backups (kaynakBul).
std::pair<Veri, OkumaOzeti> oku(const std::string& klasor, const std::function<void(const std::string&)>& ilerleme = {},
                                std::optional<double> simdi = std::nullopt);

}  // namespace orlivo::whatsAppOkuyucu
