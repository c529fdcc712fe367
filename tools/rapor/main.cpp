// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orlivo-rapor: reads a WhatsApp client folder and prints what Orlivo sees in it.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "tools/rapor/Argumanlar.h"
#include "tools/rapor/CsvDosyalari.h"
#include "metin/Dil.h"
#include "metin/HataMetni.h"
#include "tools/rapor/Hesap.h"
#include "metin/Hikaye.h"
#include "tools/rapor/Json.h"
#include "tools/rapor/RaporMetni.h"
#include "core/Paralel.h"
#include "core/OkumaHatasi.h"

namespace {

// The error in words, then the small print: SQLite's code and the folder read.
void hataYaz(const orlivo::OkumaHatasi& h, const std::string& klasor) {
    using orlivo::dil::doldur;
    const orlivo::HataMetni m = orlivo::hataMetniTurkce(h);
    std::cerr << "orlivo-rapor: " << m.baslik << " " << m.adim << "\n"
              << "orlivo-rapor: " << (m.ayrinti.empty() ? "" : m.ayrinti + ", ")
              << doldur(orlivo::dil::turkce(orlivo::MetinAnahtari::denenenKlasor), {h.yol.empty() ? klasor : h.yol})
              << "\n";
}

std::string programYolu(const char* argv0) {
    std::error_code hata;
    const auto yol = std::filesystem::read_symlink("/proc/self/exe", hata);
    return hata ? argv0 : yol.string();
}

// The key from its file, or from standard input for "-": never from the
// command line, where ps would show it.
std::optional<std::string> anahtarOku(const std::string& kaynak) {
    std::ifstream dosya;
    if (kaynak != "-") dosya.open(kaynak, std::ios::binary);
    std::istream& girdi = kaynak == "-" ? std::cin : dosya;
    std::string icerik((std::istreambuf_iterator<char>(girdi)), std::istreambuf_iterator<char>());
    if (girdi.bad() || (kaynak != "-" && !dosya.is_open())) return std::nullopt;
    return icerik;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace rapor;
    std::string hata;
    const auto ayarlar = ayarlariOku(std::vector<std::string>(argv + 1, argv + argc), hata);
    if (!ayarlar) {
        std::cerr << "orlivo-rapor: " << hata << "\n" << kullanim;
        return 2;
    }
    if (ayarlar->yardim) {
        std::cout << kullanim;
        return 0;
    }
    if (ayarlar->dil) orlivo::dil::ayarla(*ayarlar->dil);
    if (ayarlar->paralel) orlivo::paralel::ayarla(*ayarlar->paralel);
    const std::string klasor = klasorSec(*ayarlar, programYolu(argv[0]));
    std::string anahtar;
    if (ayarlar->anahtar) {
        auto okunan = anahtarOku(*ayarlar->anahtar);
        if (!okunan) {
            std::cerr << "orlivo-rapor: anahtar okunamadı: " << *ayarlar->anahtar << "\n";
            return 2;
        }
        anahtar = std::move(*okunan);
    }
    // A named address book that cannot be read is an error, not a read without names.
    std::error_code ec;
    if (ayarlar->rehber && (!std::filesystem::is_regular_file(*ayarlar->rehber, ec) ||
                            !std::ifstream(*ayarlar->rehber, std::ios::binary))) {
        std::cerr << "orlivo-rapor: rehber okunamadı: " << *ayarlar->rehber << "\n";
        return 2;
    }
    try {
        const Hesap hesap(klasor, *ayarlar, static_cast<double>(std::time(nullptr)), std::move(anahtar));
        for (const orlivo::Kaynak::Atlanan& a : hesap.kaynak.atlananlar)
            std::cerr << "orlivo-rapor: " << orlivo::atlananMetniTurkce(a) << "\n";
        if (ayarlar->ben && hesap.kaynak.tur != orlivo::Kaynak::Tur::disaAktarim) {
            std::cerr << "orlivo-rapor: --ben yalnız dışa aktarılan sohbetler için\n" << kullanim;
            return 2;
        }
        if (ayarlar->csv) {
            for (const std::string& ad : csvYaz(hesap, *ayarlar->csv)) std::cout << ad << "\n";
        } else if (ayarlar->hikaye)
            std::cout << orlivo::hikayeMetni(*hesap.yilOzeti, *hesap.veri, {.ornek = ayarlar->ornek}, hesap.yillar);
        else if (ayarlar->json)  // a name with broken UTF-8 must not stop the output
            std::cout
                << raporJson(hesap, ayarlar->ayrinti).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                << "\n";
        else std::cout << raporMetni(hesap, klasor);
    } catch (const orlivo::OkumaHatasi& e) {
        hataYaz(e, klasor);
        if (e.tur == orlivo::OkumaHatasi::Tur::kimSensin)
            std::cerr << "orlivo-rapor: --ben AD ile hangisi olduğunu söyle.\n";
        return 3;
    } catch (const std::exception& e) {  // out of memory, or an output error
        std::cerr << "orlivo-rapor: " << e.what() << "\n";
        return 3;
    }
    return 0;
}
