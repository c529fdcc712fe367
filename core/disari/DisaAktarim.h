// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads chats exported from a phone into a Veri, as the client's store is
// read: chat, sender, time and kind of each message, never its text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/Model.h"
#include "core/Yedek.h"

namespace orlivo::disari {

// Throws OkumaHatasi. The times of an export are the phone's wall clock; they
// are read in the system's time zone. `simdi` is the moment taken as now.
std::pair<Veri, OkumaOzeti> oku(const Kaynak& kaynak, const std::function<void(const std::string&)>& ilerleme,
                                double simdi);

}  // namespace orlivo::disari
