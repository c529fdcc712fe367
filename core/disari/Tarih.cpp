// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/disari/Tarih.h"

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <memory>

namespace orlivo::disari {

namespace {

// The Thai solar calendar's year 2565 is 2022: no export is that old in the
// Gregorian count, so a year this high is a Buddhist one.
constexpr int budistFarki = 543;
constexpr int budistYiliEnAz = 2400;

bool artikYil(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int ayinGunleri(int yil, int ay) {
    static constexpr int gunler[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return ay == 2 && artikYil(yil) ? 29 : gunler[ay - 1];
}

int yilDegeri(const SatirBasi& b, int i) {
    const int n = b.alan[i];
    if (b.cagBasi) return b.cagBasi + n;
    if (b.basamak[i] <= 2) return 2000 + n;
    return n >= budistYiliEnAz ? n - budistFarki : n;
}

// Days from 1970-01-01 to a Gregorian date.
int64_t gunSayisi(int64_t y, int ay, int gun) {
    y -= ay <= 2;
    const int64_t cag = (y >= 0 ? y : y - 399) / 400;
    const int64_t yc = y - cag * 400;
    const int64_t yg = (153 * (ay + (ay > 2 ? -3 : 9)) + 2) / 5 + gun - 1;
    const int64_t cg = yc * 365 + yc / 4 - yc / 100 + yg;
    return cag * 146097 + cg - 719468;
}

bool yilBasta(const SatirBasi& b) { return b.cagBasi || b.basamak[0] > 2; }

// How often the messages go back in time when read in this order. An
// export is written in time order; only the encryption notice may stand
// first with a later date.
int64_t gerileme(std::span<const SatirBasi> satirlar, Sira sira) {
    int64_t sayi = 0, once = -1;
    for (const SatirBasi& b : satirlar) {
        const auto g = gunu(b, sira);
        if (!g) continue;
        const int64_t anahtar = ((int64_t{g->yil} * 13 + g->ay) * 32 + g->gun) * 86400 + b.saniye;
        sayi += anahtar < once;
        once = anahtar;
    }
    return sayi;
}

}  // namespace

std::optional<Gun> gunu(const SatirBasi& b, Sira sira) {
    Gun g;
    switch (sira) {
        case Sira::yilAyGun: g = {yilDegeri(b, 0), b.alan[1], b.alan[2]}; break;
        case Sira::gunAyYil: g = {yilDegeri(b, 2), b.alan[1], b.alan[0]}; break;
        case Sira::ayGunYil: g = {yilDegeri(b, 2), b.alan[0], b.alan[1]}; break;
    }
    if (g.ay < 1 || g.ay > 12 || g.gun < 1 || g.gun > ayinGunleri(g.yil, g.ay)) return std::nullopt;
    return g;
}

std::optional<Sira> siraBul(std::span<const SatirBasi> satirlar) {
    bool gunOnce = true, ayOnce = true;
    for (const SatirBasi& b : satirlar) {
        if (yilBasta(b)) return Sira::yilAyGun;
        gunOnce = gunOnce && b.alan[1] <= 12;
        ayOnce = ayOnce && b.alan[0] <= 12;
    }
    if (gunOnce != ayOnce) return gunOnce ? Sira::gunAyYil : Sira::ayGunYil;
    if (!gunOnce) return std::nullopt;
    const int64_t g = gerileme(satirlar, Sira::gunAyYil), a = gerileme(satirlar, Sira::ayGunYil);
    if (g == a) return std::nullopt;
    return g < a ? Sira::gunAyYil : Sira::ayGunYil;
}

Sira yerelSira() {
    std::unique_ptr<icu::DateFormat> bicim(icu::DateFormat::createDateInstance(icu::DateFormat::kShort));
    icu::UnicodeString kalip;
    if (auto* s = dynamic_cast<icu::SimpleDateFormat*>(bicim.get())) s->toPattern(kalip);
    const int32_t gun = kalip.indexOf(u'd'), ay = kalip.indexOf(u'M'), yil = kalip.indexOf(u'y');
    if (yil >= 0 && (gun < 0 || yil < gun) && (ay < 0 || yil < ay)) return Sira::yilAyGun;
    if (ay >= 0 && gun >= 0 && ay < gun) return Sira::ayGunYil;
    return Sira::gunAyYil;
}

double AnCevirici::duvar(double an) const {
    const Takvim::Parcalar p = takvim_.parcala(an);
    const double saniye = an - 60 * std::floor(an / 60);
    return static_cast<double>(gunSayisi(p.yil, p.ay, p.gun)) * 86400 + p.saat * 3600 + p.dakika * 60 + saniye;
}

double AnCevirici::an(const Gun& g, int saniye) {
    const double istenen = static_cast<double>(gunSayisi(g.yil, g.ay, g.gun)) * 86400 + saniye;
    // Within the last line's local hour the offset is the same.
    if (saat_.icinde(istenen - fark_)) return istenen - fark_;
    for (int deneme = 0; deneme < 2; ++deneme) {
        const double t = istenen - fark_;
        const double d = duvar(t);
        if (d == istenen) {
            // Shown twice when the clocks went back: the first, as the calendar has it.
            if (duvar(t - 3600) == istenen) return t - 3600;
            saat_ = takvim_.saatDilimi(t);
            return t;
        }
        fark_ = d - t;
    }
    // A time the clocks skipped.
    return takvim_.an(g.yil, g.ay, g.gun, saniye / 3600) + saniye % 3600;
}

}  // namespace orlivo::disari
