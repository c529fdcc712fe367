// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics periods: plain second offsets back from the moment taken as
// now, not calendar arithmetic. The period always ends at now.
#pragma once

#include <optional>
#include <string_view>

namespace orlivo {

enum class Donem { tum, yil, ay };

namespace donem {
inline constexpr Donem allCases[] = {Donem::tum, Donem::yil, Donem::ay};

const char* baslik(Donem);   // the title, also its raw value: "Tüm zamanlar", ...
const char* vakaAdi(Donem);  // "tum", "yil", "ay"
std::optional<Donem> basliktan(std::string_view baslik);
std::optional<Donem> vakaAdindan(std::string_view ad);
// The period start for the analysis; none for all time.
std::optional<double> baslangic(Donem, double simdi);
}  // namespace donem

}  // namespace orlivo
