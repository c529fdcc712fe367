// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of an export's date fields is the day: decided for a whole file from
// its values and the order of its messages, and the wall-clock time of a line
// turned into a moment in the system's time zone.
#pragma once

#include <optional>
#include <span>

#include "core/disari/SatirBasi.h"
#include "core/Takvim.h"

namespace orlivo::disari {

enum class Sira : uint8_t { gunAyYil, ayGunYil, yilAyGun };

// The order the lines of one file allow; none when both day-first and
// month-first fit them equally well.
std::optional<Sira> siraBul(std::span<const SatirBasi> satirlar);
// The order of the system locale's short dates.
Sira yerelSira();

struct Gun {
    int yil = 0, ay = 0, gun = 0;
};
// The Gregorian date of a line read in that order (Buddhist and Japanese era
// years, two-digit years); none for a date that does not exist.
std::optional<Gun> gunu(const SatirBasi& b, Sira sira);

// Local wall-clock times to moments. The zone's offset mostly stays what it
// was for the line before: a guess checked against the calendar's table,
// and ICU asked only around a change of the clocks.
class AnCevirici {
public:
    explicit AnCevirici(const Takvim& takvim) : takvim_(takvim) {}
    double an(const Gun& g, int saniye);

private:
    // The wall clock `an` shows, as seconds since 1970 read as UTC.
    double duvar(double an) const;

    const Takvim& takvim_;
    double fark_ = 0;          // wall clock minus UTC at the last line
    Takvim::SaatDilimi saat_;  // the local hour of the last line, whose offset is fark_
};

}  // namespace orlivo::disari
