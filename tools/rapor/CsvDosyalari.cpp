// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/rapor/CsvDosyalari.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "core/Csv.h"

namespace rapor {

namespace fs = std::filesystem;
using namespace orlivo;

// Builds the text of each report table in memory first, then creates the folder and writes the
// tables one after another, so a failure while formatting leaves the disk untouched. The returned
// names follow the writing order. An exception partway leaves the files written before it in
// place.
std::vector<std::string> csvYaz(const Hesap& h, const std::string& klasor) {
    const Analiz& a = *h.analiz;
    std::vector<std::pair<std::string, std::string>> dosyalar;
    for (const auto& [ad, liste] : Analiz::listeler)
        dosyalar.emplace_back(std::string(ad) + ".csv", csv::siraListesi((a.*liste)()));
    dosyalar.emplace_back("isiHaritasi.csv", csv::isiHaritasi(a.isiHaritasi));
    dosyalar.emplace_back("isiHaritasiBenim.csv", csv::isiHaritasi(a.isiHaritasiBenim));
    dosyalar.emplace_back("yillar.csv", csv::yillar(a.yillar));
    dosyalar.emplace_back("donem.csv", csv::donem(a, h.donem));

    std::error_code hata;
    fs::create_directories(klasor, hata);
    if (hata) throw std::runtime_error(klasor + " oluşturulamadı: " + hata.message());
    std::vector<std::string> adlar;
    for (const auto& [ad, icerik] : dosyalar) {
        const fs::path yol = fs::path(klasor) / ad;
        std::ofstream f(yol, std::ios::binary | std::ios::trunc);
        f << icerik;
        // Closing flushes the buffer, so the check after it also catches a write that fails only
        // at that point, as on a full disk.
        f.close();
        if (!f) throw std::runtime_error(yol.string() + " yazılamadı");
        adlar.push_back(ad);
    }
    return adlar;
}

}  // namespace rapor
