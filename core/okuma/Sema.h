// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a chat store holds of the tables and columns the reader reads. Stores
// of every age are read for what they have: only a chat's key and identity
// and a message's chat, date and direction are needed to count anything;
// each other column is replaced by a literal when the store lacks it.
#pragma once

#include <string>

#include "core/Model.h"
#include "core/SQLite.h"

namespace orlivo::sema {

// Each text is a select-list entry: the column, or the literal in its place.
struct SohbetSemasi {
    // ZWACHATSESSION; without ZSESSIONTYPE the identity's server tells chats apart.
    bool oturumTuru = false;
    std::string kaldirildi, ortakAdi, grupBilgisi;
    bool grupDurumlari = false;  // ZWAGROUPINFO with Z_PK and ZSTATE
    bool uyeler = false;         // ZWAGROUPMEMBER with Z_PK, ZCHATSESSION and ZMEMBERJID
    std::string uyeAktif, uyeAdi;
    bool profilAdlari = false;                        // ZWAPROFILEPUSHNAME with ZJID and ZPUSHNAME
    std::string mesajTuru, mesajUyesi, mesajPushAdi;  // ZWAMESSAGE

    // The columns of the one scan of the message table, in the order its rows are read.
    std::string mesajSutunlari() const;
};

// Throws OkumaHatasi: bosDepo for a store without any table, bilinmeyenDuzen
// naming the first required table or column missing, okunamadi for a view in
// a table's place (it could run any query, endless ones too). Each optional
// table or column missing is added to ozet.eksikler.
SohbetSemasi sohbetSemasi(const SaltOkunurDB& db, OkumaOzeti& ozet);

}  // namespace orlivo::sema
