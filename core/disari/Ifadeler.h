// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the texts of an export stand for, in the languages a phone can be in:
// the placeholders of left-out media, the lines that are no message
// (a deleted message, a call) and the system lines of a chat. The texts are
// only compared here; nothing of them is kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Model.h"

namespace orlivo::disari {

// The kind of a sender's line; none when it is no message: a deleted message,
// a call, or a system line the iPhone writes under the chat's name.
std::optional<MesajTuru> icerikTuru(std::string_view metin);

enum class SistemTuru : uint8_t {
    diger,     // the encryption notice, a changed number or security code, ...
    grup,      // only a group has it: created, added, left, subject, icon
    katildim,  // the user created, joined or was added to the group
    ayrildim,  // the user left or was removed
};
SistemTuru sistemTuru(std::string_view metin);

// True for a text an iPhone marks as written by the app, not by the sender.
bool isaretliMi(std::string_view metin);

}  // namespace orlivo::disari
