// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The names the reader writes where the client gives none, and the mark before
// a name a person chose themselves; the recap's texts recognise both.
#pragma once

#include <string>
#include <string_view>

namespace orlivo::yerTutucu {

inline constexpr std::string_view taninmayanKisi = "Tanınmayan kişi";  // then a space and the id's last four letters
inline constexpr std::string_view adsizGrup = "Adsız grup";
inline constexpr std::string_view kendiAdiIsareti = "~";  // "~ Ayşe": not from the address book

inline std::string taninmayan(std::string_view son) { return std::string(taninmayanKisi) + " " + std::string(son); }
inline std::string kendiAdi(std::string_view ad) { return std::string(kendiAdiIsareti) + " " + std::string(ad); }

inline bool taninmayanMi(std::string_view ad) { return ad.starts_with(taninmayanKisi); }
// A group without a name of its own.
inline bool adsizGrupMu(std::string_view ad) { return ad.empty() || ad == adsizGrup; }

}  // namespace orlivo::yerTutucu
