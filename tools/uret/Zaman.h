// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Time helpers of the generator: local days and hours, the recap year.
#pragma once

#include <array>

#include "tools/uret/Zar.h"

namespace uret {

inline constexpr double gun = 86400;
inline constexpr double yil = 365.25 * gun;
inline constexpr double cekirdekFarki = 978307200;  // 1970-01-01 to 2001-01-01, the client's epoch

// Local time with the zone's offset at "now" held fixed: a summer-time hour
// here or there does not matter for made-up chats.
class Zaman {
public:
    explicit Zaman(double simdi);

    double simdi() const { return simdi_; }
    double ozetYiliBasi() const { return ozetYiliBasi_; }  // 1 January of the recap year, local
    double gunBasi(double an) const;
    int saat(double an) const;
    int haftaGunu(double an) const;   // 0 = Monday
    bool yilBasiMi(double an) const;  // on 1 January, local

    // A moment within the local day that starts at `gunBasi`, its hour drawn
    // by the profile: evenings busy, nights quiet, offices on weekdays.
    double saatSec(Zar& zar, double gunBasi, bool is) const;
    // Moves a moment that falls into the night to the next morning, mostly.
    double geceyiAtla(Zar& zar, double an) const;

private:
    double simdi_;
    double fark_;  // local minus UTC, seconds
    double ozetYiliBasi_;
};

}  // namespace uret
