// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Gregorian calendar in one time zone. Splitting a moment into local parts is
// on the hot path of every analysis, so it runs on a precomputed table of the
// zone's offset transitions; the answers equal ICU's calendar.
#pragma once

#include <memory>
#include <string>

namespace orlivo {

class Takvim {
public:
    // Local parts of a moment. haftaGunu: 1 = Sunday ... 7 = Saturday.
    struct Parcalar {
        int yil = 0, ay = 0, gun = 0, saat = 0, dakika = 0, haftaGunu = 0;
    };

    // The system's current zone (ICU's default, which follows TZ), taken now.
    static Takvim kullanici();
    // The Gregorian calendar of the system's zone, taken on first use; the year
    // summary and every recap date use it.
    static const Takvim& gregoryen();
    // A named zone such as "Europe/Istanbul"; an unknown id gives UTC.
    static Takvim bolge(const std::string& zoneId);

    Parcalar parcala(double an) const;  // an: seconds since 1970-01-01 UTC

    // The local hour around a moment: its parts and the moments that share them (all but
    // dakika). A walk over time-sorted moments splits each hour once and tests the rest.
    struct SaatDilimi {
        Parcalar parcalar;
        double basMs = 0, sonMs = 0;  // [basMs, sonMs) in ms; empty when ICU answered
        bool icinde(double an) const {
            const double ms = an * 1000.0;
            return ms >= basMs && ms < sonMs;
        }
    };
    SaatDilimi saatDilimi(double an) const;

    // The moment of local yil-ay-gun saat:00: the first when it occurs twice, the end of
    // the gap when the clocks skip it.
    double an(int yil, int ay, int gun, int saat = 0) const;
    double gunBasi(double an) const;  // local 00:00 of the moment's day
    const std::string& bolgeAdi() const;

    struct Tablo;

private:
    explicit Takvim(std::shared_ptr<const Tablo> t) : tablo_(std::move(t)) {}
    std::shared_ptr<const Tablo> tablo_;  // immutable, shared by copies
};

}  // namespace orlivo
