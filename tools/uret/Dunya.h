// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The made-up world behind a generated store: the user, the people they know,
// their chats and groups, and how each chat behaves over time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/uret/Zaman.h"
#include "tools/uret/Zar.h"

namespace uret {

struct Kisi {
    std::string ad;          // the name the user knows them by
    std::string telefon;     // digits; empty when known only by a linked identity
    std::string lid;         // digits of the linked identity; may be empty
    bool rehberde = false;   // in the address book (needs a phone number)
    std::string profilAdi;   // push name in the profile table
    std::string mesajAdi;    // push name carried by their group messages
    std::string uyeAdi;      // first name in group member rows
    std::string cihaz;       // device part of the identity used in groups
    double konuskanlik = 1;  // weight as a group sender, drawn for each person

    std::string telefonJid() const { return telefon + "@s.whatsapp.net"; }
    std::string lidJid() const { return lid + "@lid"; }
    // How the client names them in chats and groups.
    std::string jid() const { return telefon.empty() ? lidJid() : telefonJid(); }
};

struct Uye {
    int kisi = 0;
    bool aktif = true;
    bool lidIle = false;  // listed by the linked identity
};

// The identity a group's member row names: the linked one, or the phone
// number with its device part when it has one.
inline std::string uyeJid(const Kisi& k, const Uye& u) {
    if (u.lidIle) return k.lidJid();
    if (!k.cihaz.empty()) return k.telefon + ":" + k.cihaz + "@s.whatsapp.net";
    return k.jid();
}

struct Sohbet {
    enum class Tur { birebir, grup, yayin, durum, kanal };
    Tur tur = Tur::birebir;
    std::string jid;
    std::string ad;                           // partner or group name; empty is stored as NULL
    int kisi = -1;                            // one-to-one partner
    bool kendim = false;                      // the user's chat with their own number
    bool kaldirildi = false;                  // removed by the user
    double bas = 0, son = 0;                  // when the chat was alive
    double agirlik = 0;                       // yearly share of the message budget; 0 for chats that do not count
    double benBaslarim = 0.5;                 // chance that I open a conversation
    double benimEk = 0.8, onunEk = 0.8;       // extra messages per turn, mine and theirs
    double onunHizi = 900, benimHizim = 600;  // median reply delays, seconds
    double medya = 1;                         // media share factor
    bool is = false;                          // talks in office hours
    double benimPayim = 0.15;                 // groups: share of the turns that are mine
    double yogunGun = 0;                      // groups: a day that takes much of the traffic
    // groups
    int durum = 0;           // the group record's state; 5 once the user has left
    bool benAktifim = true;  // the user's own membership row is active
    std::vector<Uye> uyeler;

    bool grup() const { return tur == Tur::grup; }
    bool sayilir() const { return agirlik > 0; }
};

struct Dunya {
    std::string benimTelefon, benimLid;
    std::vector<Kisi> kisiler;
    std::vector<Sohbet> sohbetler;   // in the order the client created them
    std::vector<double> ozelGunler;  // local day starts that are busier than others

    std::string benimJid() const { return benimTelefon + "@s.whatsapp.net"; }
    std::string benimLidJid() const { return benimLid + "@lid"; }
};

// `mesaj` sizes the world: a larger store has more people and groups.
Dunya dunyaKur(Zar& zar, const Zaman& zaman, int64_t mesaj);

}  // namespace uret
