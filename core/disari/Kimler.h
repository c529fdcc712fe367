// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which sender of the exported chats is the user. An export names senders
// only by the names the phone shows, the user's own among them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orlivo::disari {

// One chat's senders, as indices into the names of all exports.
struct Gonderenler {
    std::string ad;  // the chat's name, from its file name
    bool grup = false;
    std::vector<int32_t> kimler;  // distinct, in order of first message
};

// The user: the one sender of every one-to-one chat, else the sender who is
// not the partner a one-to-one chat is named after; `istenen` (a name) when
// given. None when the user wrote nothing. Throws OkumaHatasi::kimSensin
// with the candidates when the chats cannot tell.
std::optional<int32_t> beniBul(const std::vector<std::string>& adlar, const std::vector<int64_t>& mesajlar,
                               const std::vector<Gonderenler>& sohbetler, const std::optional<std::string>& istenen);

}  // namespace orlivo::disari
