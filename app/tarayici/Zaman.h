// The figures of the time page, derived from one weekday-by-hour heat map.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Analiz.h"

namespace orlivo {

struct ZamanOzeti {
    int64_t enBuyuk = 1;  // largest cell, at least 1: the scale of the cell opacities
    int64_t genelToplam = 0;
    std::string enYogunSaat;  // "09:00", or "—" without messages
    std::string enYogunGun;   // "Pazartesi", or "—"
    std::string gece;         // share of 00:00-05:59 as "%12", or "—"
};

namespace Gunler {
// Monday first, as the rows of a heat map.
inline constexpr std::array<const char*, 7> kisa = {"Pzt", "Sal", "Çar", "Per",
                                                    "Cum", "Cmt", "Paz"};
inline constexpr std::array<const char*, 7> uzun = {"Pazartesi", "Salı",     "Çarşamba", "Perşembe",
                                                    "Cuma",      "Cumartesi", "Pazar"};
}  // namespace Gunler

ZamanOzeti zamanOzeti(const Analiz::IsiHaritasi& harita);

// "%02d:00"
std::string saatMetni(int saat);
// A share as a whole percentage, halves away from zero: 0.125 -> "%13".
std::string yuzdeMetni(double pay);

}  // namespace orlivo
