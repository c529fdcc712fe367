// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small hand-built dataset for the analysis tests.
#pragma once

#include <string>
#include <vector>

#include "core/Analiz.h"

namespace orlivo::deneme {

// 2024-03-04 12:00 in Istanbul, a Monday.
inline constexpr double T0 = 1709542800;
// Both are in seconds, like the message dates.
inline constexpr double saat = 3600, gun = 86400;

// Builder whose ids are positions in its vectors: the first kisi() returns 0, the next 1, while
// birebir() and grup() share one sequence of chat ids. Entries are only appended, so an id stays
// valid.
struct Kurulum {
    std::vector<Kisi> kisiler;
    std::vector<Sohbet> sohbetler;
    std::vector<Mesaj> mesajlar;

    int32_t kisi(const std::string& ad) {
        kisiler.push_back({static_cast<int64_t>(kisiler.size()), ad + "@s.whatsapp.net", ad, true});
        return static_cast<int32_t>(kisiler.size() - 1);
    }
    // The argument must come from an earlier kisi() call, since it indexes kisiler unchecked to
    // take the name.
    int32_t birebir(int32_t k) {
        sohbetler.push_back({static_cast<int64_t>(sohbetler.size()), false, kisiler[k].ad, k, false, {}});
        return static_cast<int32_t>(sohbetler.size() - 1);
    }
    int32_t grup(const std::string& ad, std::vector<int64_t> uyeler = {}, bool ayrildim = false) {
        sohbetler.push_back({static_cast<int64_t>(sohbetler.size()), true, ad, std::nullopt, ayrildim, uyeler});
        return static_cast<int32_t>(sohbetler.size() - 1);
    }
    // Dates need not ascend from call to call. The sender is a person id, Mesaj::ben or
    // Mesaj::bilinmiyor.
    void mesaj(int32_t sohbet, int32_t gonderen, double tarih, MesajTuru tur = MesajTuru::yazi) {
        mesajlar.push_back({sohbet, gonderen, tarih, tur});
    }
    // n messages one minute apart, starting at `bas`.
    void mesajlarEkle(int32_t sohbet, int32_t gonderen, int n, double bas, MesajTuru tur = MesajTuru::yazi) {
        for (int i = 0; i < n; ++i) mesaj(sohbet, gonderen, bas + 60.0 * i, tur);
    }
    Veri veri() const { return Veri(kisiler, sohbetler, mesajlar); }
};

// The static is built on the first call and lives until the program ends, so the reference
// outlasts the tests' Analiz objects.
inline const Takvim& istanbul() {
    static const Takvim t = Takvim::bolge("Europe/Istanbul");
    return t;
}

}  // namespace orlivo::deneme
