// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The OkumaHatasi a call throws, and OkumaHatasi readable in test failures.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/OkumaHatasi.h"

namespace orlivo {
inline void PrintTo(const OkumaHatasi& h, std::ostream* os) {
    static const char* const adlar[] = {
        "erisimYok",      "okunamadi", "bulunamadi",      "mesgul",         "sifreliYedek",  "eskiYedek",  "yedekteYok",
        "kaynakYetersiz", "bosDepo",   "bilinmeyenDuzen", "anahtarGerekli", "yanlisAnahtar", "bozukYedek", "kimSensin"};
    *os << adlar[static_cast<int>(h.tur)] << "(" << h.kod << ")";
    if (!h.yol.empty()) *os << " " << h.yol;
    if (!h.tablo.empty()) *os << " " << h.tablo << (h.sutun.empty() ? "" : "." + h.sutun);
    for (const OkumaHatasi::Aday& a : h.adaylar) *os << " " << a.ad << ":" << a.mesaj;
}
}  // namespace orlivo

namespace orlivo::test {

// What `f` throws; a failure, and an empty OkumaHatasi, when it throws nothing.
inline OkumaHatasi hatasi(const std::function<void()>& f) {
    try {
        f();
    } catch (const OkumaHatasi& h) {
        return h;
    }
    ADD_FAILURE() << "no OkumaHatasi";
    return {};
}

}  // namespace orlivo::test
