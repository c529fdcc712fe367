// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The files of exported chats: finding them, reading their text (an
// iPhone's .zip holds it as _chat.txt) and the chat's name in a file's name.
#pragma once

#include <string>
#include <vector>

namespace orlivo::disari {

// The exports at `yol`: the file itself (.txt or .zip), or those in a folder
// and its subfolders that hold an unpacked _chat.txt; each once, in name
// order. Empty when there are none. A file counts by its first lines, not its name.
std::vector<std::string> disaAktarimlariBul(const std::string& yol);

// The text of an export into `metin`, whose buffer is reused; throws
// OkumaHatasi when it cannot be read.
void metniOku(const std::string& yol, std::string& metin);

// "WhatsApp Chat with Ayşe (1).txt", "WhatsApp Chat - Ayşe.zip" and
// "WhatsApp Chat - Ayşe/_chat.txt" all give "Ayşe".
std::string sohbetAdi(const std::string& yol);

}  // namespace orlivo::disari
