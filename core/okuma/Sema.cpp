// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/Sema.h"

#include <initializer_list>

namespace orlivo::sema {

namespace {

// Whether a real table of that name is there (any letter case, as SQLite
// resolves names); throws okunamadi for a view in its place.
bool tabloVar(const SaltOkunurDB& db, const char* tablo) {
    bool var = false;
    db.satirlar("SELECT 1 FROM sqlite_master WHERE name = ?1 COLLATE NOCASE AND type IN ('table', 'view')", {tablo},
                [&](const SaltOkunurDB::Satir&) { var = true; });
    if (var) db.gercekTablolar({tablo});
    return var;
}

class Denetim {
public:
    Denetim(const SaltOkunurDB& db, OkumaOzeti& ozet) : db_(db), ozet_(ozet) {}

    // A table no message can be counted without, with its columns.
    void gerekli(const char* tablo, std::initializer_list<const char*> sutunlar) const {
        if (!tabloVar(db_, tablo)) throw OkumaHatasi::bilinmeyenDuzen(tablo, "");
        for (const char* sutun : sutunlar)
            if (!db_.sutunVarMi(tablo, sutun)) throw OkumaHatasi::bilinmeyenDuzen(tablo, sutun);
    }

    // An optional table, read only when it has all of `sutunlar`.
    bool istege(const char* tablo, std::initializer_list<const char*> sutunlar) const {
        if (!tabloVar(db_, tablo)) {
            ozet_.eksikler.emplace_back(tablo);
            return false;
        }
        for (const char* sutun : sutunlar)
            if (!sutunVar(tablo, sutun)) return false;
        return true;
    }

    // The column, or `yerine` when the table lacks it.
    std::string sutun(const char* tablo, const char* sutun, const char* yerine) const {
        return sutunVar(tablo, sutun) ? sutun : yerine;
    }

    bool sutunVar(const char* tablo, const char* sutun) const {
        if (db_.sutunVarMi(tablo, sutun)) return true;
        ozet_.eksikler.push_back(std::string(tablo) + "." + sutun);
        return false;
    }

private:
    const SaltOkunurDB& db_;
    OkumaOzeti& ozet_;
};

}  // namespace

std::string SohbetSemasi::mesajSutunlari() const {
    return "ZCHATSESSION, ZISFROMME, " + mesajTuru + ", ZMESSAGEDATE, " + mesajUyesi + ", " + mesajPushAdi;
}

SohbetSemasi sohbetSemasi(const SaltOkunurDB& db, OkumaOzeti& ozet) {
    bool tablosuz = true;
    db.satirlar("SELECT 1 FROM sqlite_master LIMIT 1", [&](const SaltOkunurDB::Satir&) { tablosuz = false; });
    if (tablosuz) throw OkumaHatasi::bosDepo();

    const Denetim d(db, ozet);
    d.gerekli("ZWACHATSESSION", {"Z_PK", "ZCONTACTJID"});
    d.gerekli("ZWAMESSAGE", {"ZCHATSESSION", "ZMESSAGEDATE", "ZISFROMME"});

    SohbetSemasi s;
    s.oturumTuru = d.sutunVar("ZWACHATSESSION", "ZSESSIONTYPE");
    s.kaldirildi = d.sutun("ZWACHATSESSION", "ZREMOVED", "0");
    s.ortakAdi = d.sutun("ZWACHATSESSION", "ZPARTNERNAME", "NULL");
    s.grupBilgisi = d.sutun("ZWACHATSESSION", "ZGROUPINFO", "NULL");
    s.grupDurumlari = d.istege("ZWAGROUPINFO", {"Z_PK", "ZSTATE"});
    s.uyeler = d.istege("ZWAGROUPMEMBER", {"Z_PK", "ZCHATSESSION", "ZMEMBERJID"});
    if (s.uyeler) {
        // A member row without the flag stands for a current member.
        s.uyeAktif = d.sutun("ZWAGROUPMEMBER", "ZISACTIVE", "1");
        s.uyeAdi = d.sutun("ZWAGROUPMEMBER", "ZFIRSTNAME", "NULL");
    }
    s.profilAdlari = d.istege("ZWAPROFILEPUSHNAME", {"ZJID", "ZPUSHNAME"});
    // Without a type every message counts as text; without a member record a
    // group message's sender is unknown.
    s.mesajTuru = d.sutun("ZWAMESSAGE", "ZMESSAGETYPE", "0");
    s.mesajUyesi = d.sutun("ZWAMESSAGE", "ZGROUPMEMBER", "NULL");
    s.mesajPushAdi = d.sutun("ZWAMESSAGE", "ZPUSHNAME", "NULL");
    return s;
}

}  // namespace orlivo::sema
