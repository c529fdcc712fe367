// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-word chat personality of the year recap.
#pragma once

#include <optional>
#include <string>

namespace orlivo {

enum class Kisilik { geceKusu, baslatici, grupRuhu, hizliCevapci, medyaGurusu, dinleyici, sohbetUstasi };

namespace kisilik {
inline constexpr Kisilik allCases[] = {Kisilik::geceKusu,     Kisilik::baslatici,   Kisilik::grupRuhu,
                                       Kisilik::hizliCevapci, Kisilik::medyaGurusu, Kisilik::dinleyici,
                                       Kisilik::sohbetUstasi};
const char* hamDeger(Kisilik);  // equals the case name
std::optional<Kisilik> hamDegerden(const std::string&);

struct Girdi {
    int64_t gonderilen = 0;
    double gece = 0, baslatma = 0, grup = 0;
    int64_t hizliOrnek = 0;
    double hizliOrtanca = 0;
    double medya = 0;
    int64_t birebir = 0;
    double birebirPayim = 1.0;
};
Kisilik sec(const Girdi&);
}  // namespace kisilik

}  // namespace orlivo
