// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/disari/Kimler.h"

#include <algorithm>
#include <set>

#include "core/OkumaHatasi.h"
#include "core/disari/SatirBasi.h"

namespace orlivo::disari {

namespace {

constexpr size_t enCokAday = 10;

bool birebirMi(const Gonderenler& s) { return !s.grup && s.kimler.size() <= 2; }

// Senders most likely to be the user, most messages first: those who are no
// one-to-one chat's partner, or everyone when that leaves nobody.
OkumaHatasi adaylar(const std::vector<std::string>& adlar, const std::vector<int64_t>& mesajlar,
                    const std::vector<Gonderenler>& sohbetler) {
    std::set<std::string> ortaklar;
    for (const Gonderenler& s : sohbetler)
        if (birebirMi(s)) ortaklar.insert(s.ad);
    std::vector<int32_t> secilen, hepsi;
    for (size_t i = 0; i < adlar.size(); ++i) {
        if (mesajlar[i] == 0) continue;
        hepsi.push_back(static_cast<int32_t>(i));
        if (!ortaklar.contains(adlar[i])) secilen.push_back(static_cast<int32_t>(i));
    }
    if (secilen.empty()) secilen = std::move(hepsi);
    std::stable_sort(secilen.begin(), secilen.end(), [&](int32_t a, int32_t b) { return mesajlar[a] > mesajlar[b]; });
    if (secilen.size() > enCokAday) secilen.resize(enCokAday);
    std::vector<OkumaHatasi::Aday> a;
    for (int32_t i : secilen) a.push_back({adlar[i], mesajlar[i]});
    return OkumaHatasi::kimSensin(std::move(a));
}

}  // namespace

std::optional<int32_t> beniBul(const std::vector<std::string>& adlar, const std::vector<int64_t>& mesajlar,
                               const std::vector<Gonderenler>& sohbetler, const std::optional<std::string>& istenen) {
    if (istenen) {
        const std::string ad = temizAd(*istenen);
        const auto it = std::find(adlar.begin(), adlar.end(), ad);
        if (it == adlar.end()) throw adaylar(adlar, mesajlar, sohbetler);
        return static_cast<int32_t>(it - adlar.begin());
    }
    // The one sender all two-sided one-to-one chats share.
    std::optional<std::set<int32_t>> ortak;
    for (const Gonderenler& s : sohbetler) {
        if (!birebirMi(s) || s.kimler.size() != 2) continue;
        const std::set<int32_t> bunlar(s.kimler.begin(), s.kimler.end());
        if (!ortak) ortak = bunlar;
        else std::erase_if(*ortak, [&](int32_t k) { return !bunlar.contains(k); });
    }
    if (ortak && ortak->size() == 1) return *ortak->begin();
    // Else the one who is not the partner the chat is named after, the same in every chat.
    std::optional<int32_t> digeri;
    bool celiski = false;
    for (const Gonderenler& s : sohbetler) {
        if (!birebirMi(s)) continue;
        for (int32_t k : s.kimler) {
            if (adlar[k] == s.ad) continue;
            celiski = celiski || (digeri && *digeri != k);
            digeri = k;
        }
    }
    if (celiski) throw adaylar(adlar, mesajlar, sohbetler);
    if (digeri) return digeri;
    // Only partners wrote one-to-one; a group's senders cannot tell who the user is.
    const bool grupVar = std::any_of(sohbetler.begin(), sohbetler.end(),
                                     [](const Gonderenler& s) { return !birebirMi(s) && !s.kimler.empty(); });
    if (grupVar) throw adaylar(adlar, mesajlar, sohbetler);
    return std::nullopt;
}

}  // namespace orlivo::disari
