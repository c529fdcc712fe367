// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures behind the year recap, for one calendar year.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "core/Kisilik.h"
#include "core/Model.h"
#include "core/Takvim.h"

namespace orlivo {

struct KisiSayi {
    int64_t kisi = 0;  // person index, or chat index for enCokGruplar
    int64_t sayi = 0;
    bool operator==(const KisiSayi&) const = default;
};

class Analiz;

// The previous year's figures that the recap sets against the chosen year.
struct OncekiYil {
    int yil = 0;
    int64_t toplam = 0, gonderilen = 0;
    std::optional<KisiSayi> birinci;  // that year's person of the year
    std::optional<double> benimOrtancaCevabim, baslatmaPayim;
    bool operator==(const OncekiYil&) const = default;
};

struct YilOzeti {
    YilOzeti() = default;  // an empty year, for views and tests that fill fields
    YilOzeti(const Veri& veri, int yil, double simdi, const Takvim& takvim);

    // The year with `oncekiYil` filled in from the year before it.
    static YilOzeti karsilastirmali(const Veri& veri, int yil, double simdi, const Takvim& takvim);
    // A year the recap compares with needs as many messages as the start of the data.
    static std::optional<OncekiYil> oncekiYilOf(const YilOzeti& onceki);
    static int ozetYili(double simdi, const Takvim& takvim);
    // The years that have messages, newest first, from an all-time analysis.
    static std::vector<int> yillar(const Analiz& tumZamanlar);
    // The year to open on when `onerilen` is only the calendar's suggestion:
    // it, unless it has fewer than esik::ilkYilEnAz messages (an old backup, a
    // quiet year); then the newest year before it that has enough, else the
    // newest after it; `onerilen` when no year has enough.
    static int acilisYili(const Analiz& tumZamanlar, int onerilen);
    static std::vector<KisiSayi> ilk(const std::vector<int64_t>& sayilar, size_t n);

    int yil = 0;
    double kapsamBaslangic = 0, kapsamBitis = 0;
    bool veriYilBasindanOnce = false;
    int64_t toplam = 0, gonderilen = 0, gelen = 0, gunlukOrtalama = 0, birebirToplam = 0;
    std::vector<KisiSayi> enCokKisiler;
    double birinciKisiPayi = 0;
    std::vector<KisiSayi> enCokGruplar;
    double birinciGrupPayim = 0;
    std::optional<double> enYogunGun;
    int64_t enYogunGunMesaj = 0;
    int enYogunSaat = 0;
    std::array<int64_t, 12> aylar{};    // messages of the year by local month, January first
    std::array<int64_t, 24> saatler{};  // by local hour: the heat map's columns summed
    double geceOranimBenim = 0;
    std::map<MesajTuru, int64_t> medyaGonderilen, medyaGelen;
    std::optional<KisiSayi> enCokMedyaGonderen;
    std::optional<int64_t> enHizliCevapVeren;
    std::optional<double> enHizliCevapSuresi, benimOrtancaCevabim, benimOrtalamaCevabim, baslatmaPayim;
    double grupPayim = 0, medyaPayim = 0, gonderdigimPay = 0;
    std::vector<KisiSayi> yeniDostlar;
    Kisilik kisilik = Kisilik::sohbetUstasi;
    std::optional<OncekiYil> oncekiYil;  // only from karsilastirmali, when that year has data
};

}  // namespace orlivo
