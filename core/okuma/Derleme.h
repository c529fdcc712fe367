// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every reader does once its tables are read: the user's own identities,
// the groups, the senders and the names, then the Veri itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/okuma/IstemciSaati.h"
#include "core/okuma/Kimlik.h"
#include "core/Model.h"
#include "core/okuma/ParalelTarama.h"
#include "core/okuma/PkHarita.h"

namespace orlivo::whatsAppOkuyucu {

// What the scan of one key range of a message table gives. The ranges are
// joined in row order, so everything equals one scan of the whole table.
struct MesajParcasi {
    std::vector<Mesaj> mesajlar;  // kept messages in row order
    // The member identity of each bekleyenGonderen, in order; its sender once resolved.
    std::vector<int32_t> bekleyenler;
    std::vector<int64_t> kendiUyeKayitlari;  // own member records, in order of first sight
    PkHarita<uint8_t> kendiGorulen;
    std::map<int64_t, int64_t> sayilmayanTip;
    int64_t tarihiGecersiz = 0, gondereniBilinmeyen = 0;
};

// One part per range, each with room for its rows.
void parcalariAyir(std::vector<MesajParcasi>& parcalar, const std::vector<ParalelTarama::Aralik>& araliklar);

// Adds each part's counters to the summary and its own member records to `c`.
void parcalariSay(std::vector<MesajParcasi>& parcalar, kimlik::Calisma& c, OkumaOzeti& ozet);

// The rest of the read once the chats, the memberships and the messages are in.
// `adlandirmadanOnce` adds names only one reader knows (an old client's
// address book) once every person is known, before the names are chosen.
Veri derle(kimlik::Calisma& c, kimlik::KisiDefteri& kisiler, std::vector<Sohbet> sohbetler,
           std::vector<MesajParcasi> parcalar, OkumaOzeti& ozet, const std::function<void()>& adlandirmadanOnce = {});

}  // namespace orlivo::whatsAppOkuyucu
