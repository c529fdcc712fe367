// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chain every front end runs on a folder: the read, the analysis, the
// search index and the year summary, each only when asked for.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Analiz.h"
#include "core/Arama.h"
#include "core/Model.h"
#include "core/Yedek.h"
#include "core/YilOzeti.h"

namespace orlivo {

// What to compute after the read; each part is a pass over the messages.
struct HazirlikIstegi {
    bool analiz = true;                 // the analysis of the period from `baslangic`
    std::optional<double> baslangic{};  // absent: all time
    bool tumZamanlar = true;            // the all-time analysis, for ilkYil and yillar
    bool arama = true;                  // the search index
    std::optional<int> yil{};           // the year summary of this year, set against the year before
    std::string anahtar{};              // an encrypted Android backup's key, as given
    std::optional<std::string> ben{};   // exported chats: the sender who is the user (Kaynak::ben)
    std::string rehber{};               // an address-book export (.vcf) that names the people of an Android read
    // `yil` is only the calendar's suggestion: with too few messages it gives
    // way to YilOzeti::acilisYili (needs the all-time analysis).
    bool yilOneri = false;
};

// The results share one dataset: each pointer keeps `veri` alive.
struct Hazirlik {
    Kaynak kaynak;     // where the client's files were found
    double simdi = 0;  // the moment taken as now
    std::shared_ptr<const Veri> veri;
    OkumaOzeti ozet;
    std::shared_ptr<const Analiz> analiz;       // the period's, in the user's calendar
    std::shared_ptr<const Analiz> tumZamanlar;  // the same object when the period is all time
    std::shared_ptr<const Arama> arama;
    std::optional<int> ilkYil;  // of all time
    // Years with messages, newest first: from the all-time analysis, or without
    // one when the year summary is empty, for the recap that offers other years.
    std::vector<int> yillar;
    std::shared_ptr<const YilOzeti> yilOzeti;  // in the Gregorian calendar
    // The suggested year that gave way to yilOzeti's, with its messages; 0 when none did.
    int atlananYil = 0;
    int64_t atlananYilMesaj = 0;
};

// The moment taken as now for a source: `verilen` (--simdi) when given; for a
// backup (an iPhone one, or an Android one) its own date, so that it is read
// as on the day it was made; else `suAn`.
double kaynakSimdisi(const Kaynak& kaynak, std::optional<double> verilen, double suAn);

// Throws OkumaHatasi. `ilerleme` gets the reader's progress texts on the calling thread.
Hazirlik hazirla(const Kaynak& kaynak, const HazirlikIstegi& istek, double simdi,
                 const std::function<void(const std::string&)>& ilerleme = {});
// The same for the source kaynakBul finds in `klasor`.
Hazirlik hazirla(const std::string& klasor, const HazirlikIstegi& istek, double simdi,
                 const std::function<void(const std::string&)>& ilerleme = {});

// The analysis of `veri` from `baslangic`, holding the dataset alive.
std::shared_ptr<const Analiz> analizEt(const std::shared_ptr<const Veri>& veri, std::optional<double> baslangic,
                                       double simdi);

// The recap's summary of `yil`, in the Gregorian calendar, set against the year before.
std::shared_ptr<const YilOzeti> yilOzetiHesapla(const Veri& veri, int yil, double simdi);

}  // namespace orlivo
