// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/uret/Zaman.h"

#include <cmath>
#include <ctime>
#include <vector>

namespace uret {

namespace {

// Share of a day's conversations that begin at each hour.
const std::vector<double> gunlukProfil = {3, 1.5, 0.7, 0.3, 0.2, 0.2, 0.5, 2, 4, 5,  5, 5,
                                          6, 6,   5,   5,   5,   6,   7,   8, 9, 10, 9, 6};
// Only the ratios matter, since `agirlikli` draws against the sum of the weights. The zeros at
// hours 1 to 5 can never be drawn.
const std::vector<double> isProfili = {0.1, 0, 0, 0, 0, 0, 0.2, 1, 4,   8,   9,   8,
                                       5,   7, 8, 8, 7, 5, 2,   1, 0.5, 0.3, 0.2, 0.1};

}  // namespace

Zaman::Zaman(double simdi) : simdi_(simdi) {
    const time_t t = static_cast<time_t>(simdi);
    std::tm yerel{};
    localtime_r(&t, &yerel);
    fark_ = static_cast<double>(yerel.tm_gmtoff);
    // The recap covers the previous year until the end of October.
    std::tm bas{};
    // `tm_mon` counts from 0, so 10 is November: a `simdi` in November 2024 gives 2024, one in
    // October 2024 gives 2023.
    bas.tm_year = yerel.tm_mon >= 10 ? yerel.tm_year : yerel.tm_year - 1;
    bas.tm_mday = 1;
    bas.tm_isdst = -1;
    ozetYiliBasi_ = static_cast<double>(std::mktime(&bas));
}

// Shifts to local time, rounds down to a whole day and shifts back. With `fark_` at 10800, 90000
// becomes 100800, which is in day 1, and the result is 75600.
double Zaman::gunBasi(double an) const { return std::floor((an + fark_) / gun) * gun - fark_; }

int Zaman::saat(double an) const { return static_cast<int>((an - gunBasi(an)) / 3600); }

int Zaman::haftaGunu(double an) const {
    // 1970-01-01 was a Thursday.
    const auto gunNo = static_cast<int64_t>(std::floor((an + fark_) / gun));
    // Day 0 gives 3, Thursday. Adding 7 keeps days before 1970 in range: day -4 gives -1, then 6,
    // Sunday.
    return static_cast<int>(((gunNo + 3) % 7 + 7) % 7);
}

bool Zaman::yilBasiMi(double an) const {
    const time_t t = static_cast<time_t>(an);
    std::tm yerel{};
    localtime_r(&t, &yerel);
    return yerel.tm_mon == 0 && yerel.tm_mday == 1;
}

double Zaman::saatSec(Zar& zar, double gunBasi, bool is) const {
    const bool haftaSonu = haftaGunu(gunBasi + gun / 2) >= 5;
    const auto& profil = is && !haftaSonu ? isProfili : gunlukProfil;
    return gunBasi + static_cast<double>(zar.agirlikli(profil)) * 3600 + zar.aralik(0, 3600);
}

double Zaman::geceyiAtla(Zar& zar, double an) const {
    const int s = saat(an);
    // Hours 1 to 6 count as night, and about 15% of those moments stay put. Daytime returns before
    // the draw, so it uses up no random number.
    if (s < 1 || s >= 7 || zar.olasilik(0.15)) return an;
    return gunBasi(an) + zar.aralik(7, 9.5) * 3600;
}

}  // namespace uret
