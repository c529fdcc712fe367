// Everything the report shows, computed once from one read of the folder.
#pragma once

#include <memory>
#include <optional>

#include "Analiz.h"
#include "Arama.h"
#include "Argumanlar.h"
#include "Model.h"
#include "Yedek.h"
#include "YilOzeti.h"

namespace rapor {

struct Hesap {
    // Reads the folder (throws OkumaHatasi) and computes what the settings need.
    Hesap(const std::string& klasor, const Ayarlar& ayarlar, double simdi);
    Hesap(const Hesap&) = delete;
    Hesap& operator=(const Hesap&) = delete;

    double simdi;
    Donem donem;
    orlivo::Kaynak kaynak;  // where the client's files were found
    orlivo::Veri veri;  // the results below refer to it
    orlivo::OkumaOzeti ozet;
    std::optional<orlivo::Analiz> analiz;      // the chosen period
    std::optional<orlivo::Analiz> tumZamanlar; // only when the period is not all time
    std::optional<orlivo::Arama> arama;
    std::optional<int> ilkYil;  // of all time
    std::optional<orlivo::YilOzeti> yilOzeti;
    std::vector<int> yillar;  // years with messages, for the story of an empty year

    const orlivo::Analiz& tumAnaliz() const { return tumZamanlar ? *tumZamanlar : *analiz; }
};

// A moment as ISO 8601 in UTC: "2026-12-19T08:30:00Z".
std::string isoTarih(double saniye);

}  // namespace rapor
