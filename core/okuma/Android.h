// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Android client's message store, msgstore.db, in either of its layouts:
// the older one (messages, chat_list, group_participants, jids as text) and
// the current one (message, chat, jid, group_participant_user, jid_map).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Model.h"
#include "core/Yedek.h"

namespace orlivo::whatsAppOkuyucu::android {

// The kind of an Android message type (message_type, media_wa_type); none for
// what is no message: system rows, deleted messages, calls, polls.
std::optional<MesajTuru> tur(int64_t tip);

// The user's own identities in the preferences XML: registration_jid, else
// cc and ph. Empty for anything else.
std::vector<std::string> kendiKimlikleri(std::string_view xml);

// The files of an Android phone below `klasor`: msgstore.db there or in its
// databases folder, else an encrypted backup there or in its Databases folder
// (the name's date is the backup's, else the file's time); wa.db beside it,
// the preferences in the folder or in shared_prefs. None when there is no store.
std::optional<Kaynak> bul(const std::string& klasor);

// One read of an Android source; `ozet` holds what it found, also when it throws.
Veri oku(const Kaynak& kaynak, const std::function<void(const char*)>& bildir, double simdi, OkumaOzeti& ozet);

}  // namespace orlivo::whatsAppOkuyucu::android
