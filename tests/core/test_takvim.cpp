// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unicode/basictz.h>
#include <unicode/gregocal.h>
#include <unicode/tztrans.h>

#include <cmath>
#include <memory>
#include <random>

#include "core/Takvim.h"

using orlivo::Takvim;

namespace {

// The zones differ in the ways that break simple arithmetic: Lord Howe moves its clocks by half an
// hour, Kolkata is five and a half hours from UTC, and UTC has no changes at all.
const char* const bolgeler[] = {"Europe/Istanbul", "America/New_York", "Australia/Lord_Howe",
                                "Asia/Kolkata",    "America/Caracas",  "UTC"};  // Caracas: a change at 02:30

// ICU's answer in the shape of Takvim's, the reference the tests below compare against.
struct IcuTakvim {
    std::unique_ptr<icu::GregorianCalendar> takvim;
    explicit IcuTakvim(const char* id) {
        UErrorCode d = U_ZERO_ERROR;
        // The calendar adopts the time zone it is given and deletes it, so the raw pointer from
        // createTimeZone needs no owner here.
        takvim = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createTimeZone(id), d);
    }
    Takvim::Parcalar parcala(double an) {
        UErrorCode d = U_ZERO_ERROR;
        // ICU counts in milliseconds where Takvim takes seconds, and it numbers months from 0,
        // hence the factor and the + 1 below.
        takvim->setTime(an * 1000.0, d);
        return {takvim->get(UCAL_EXTENDED_YEAR, d), takvim->get(UCAL_MONTH, d) + 1, takvim->get(UCAL_DATE, d),
                takvim->get(UCAL_HOUR_OF_DAY, d),   takvim->get(UCAL_MINUTE, d),    takvim->get(UCAL_DAY_OF_WEEK, d)};
    }
};

void esit(const Takvim::Parcalar& a, const Takvim::Parcalar& b, const char* bolge, double an) {
    // A failed ASSERT returns from this helper only, not from the test that called it, so a loop
    // around it goes on to its next moment.
    ASSERT_TRUE(a.yil == b.yil && a.ay == b.ay && a.gun == b.gun && a.saat == b.saat && a.dakika == b.dakika &&
                a.haftaGunu == b.haftaGunu)
        << bolge << " at " << std::fixed << an << ": " << a.yil << "-" << a.ay << "-" << a.gun << " " << a.saat << ":"
        << a.dakika << " w" << a.haftaGunu << " vs ICU " << b.yil << "-" << b.ay << "-" << b.gun << " " << b.saat << ":"
        << b.dakika << " w" << b.haftaGunu;
}

// The hour span around a moment holds it, and ICU gives its first and last ms the same hour.
void dilimTutarli(const Takvim& takvim, IcuTakvim& icu, const char* bolge, double an) {
    const Takvim::SaatDilimi d = takvim.saatDilimi(an);
    if (d.basMs == d.sonMs) return;  // answered by ICU, nothing to share
    ASSERT_TRUE(d.icinde(an)) << bolge << " " << an;
    // A span may be shorter than an hour, as when the clocks change in the middle of one.
    ASSERT_LE(d.sonMs - d.basMs, 3600000);
    // The end of a span is exclusive, so its last moment is sonMs - 1. The minutes are set to 0 on
    // both sides because they differ across the hour; the date, hour and weekday must not.
    for (double ucMs : {d.basMs, d.sonMs - 1}) {
        Takvim::Parcalar p = icu.parcala(ucMs / 1000), beklenen = d.parcalar;
        p.dakika = beklenen.dakika = 0;
        esit(p, beklenen, bolge, ucMs / 1000);
    }
}

}  // namespace

TEST(Takvim, IcuIleAyniParcalar) {
    // A fixed seed gives the same moments on each run, so a failure can be repeated.
    std::mt19937_64 rastgele(7);
    // 1850 to 2250, so the ICU fallback on both sides of the table is covered too.
    std::uniform_real_distribution<double> ani(-3786825600.0, 8835984000.0);
    for (const char* id : bolgeler) {
        Takvim takvim = Takvim::bolge(id);
        IcuTakvim icu(id);
        for (int i = 0; i < 20000; ++i) {
            // Odd turns test whole seconds and even ones fractions, as stored dates can be either.
            const double an = i % 2 ? std::floor(ani(rastgele)) : ani(rastgele);
            esit(takvim.parcala(an), icu.parcala(an), id, an);
            dilimTutarli(takvim, icu, id, an);
        }
    }
}

TEST(Takvim, HerGunIcuIleAyni) {
    // Every day of the table, so leap-year rules (2000 is one, 1900 and 2100 are not) are all met.
    const Takvim takvim = Takvim::bolge("UTC");
    IcuTakvim icu("UTC");
    // The walk runs from noon on 1 January 1900 up to 2200 in steps of 86400 seconds. Such a step
    // is exactly one day only because UTC never changes its clocks.
    for (double an = -2208988800.0 + 43200; an < 7258118400.0; an += 86400)
        esit(takvim.parcala(an), icu.parcala(an), "UTC", an);
}

TEST(Takvim, GecislerCevresindeIcuIleAyni) {
    for (const char* id : bolgeler) {
        Takvim takvim = Takvim::bolge(id);
        IcuTakvim icu(id);
        std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createTimeZone(id));
        // Only BasicTimeZone can list its transitions. The cast pointer is borrowed; tz still owns
        // the zone.
        auto* temel = dynamic_cast<icu::BasicTimeZone*>(tz.get());
        ASSERT_NE(temel, nullptr);
        icu::TimeZoneTransition gecis;
        // In milliseconds, like the end of the search below: from early 1897 into 2201, a little
        // beyond the table on both sides.
        double t = -2300000000000.0;
        int sayi = 0;
        // The false excludes t itself. Otherwise each search would find the transition it started
        // from and the loop would not end.
        while (temel->getNextTransition(t, false, gecis) && gecis.getTime() < 7300000000000.0) {
            t = gecis.getTime();
            ++sayi;
            // The change itself is the first moment under the new rule and -0.001 is the last
            // millisecond under the old one. The half hour matters for Lord Howe, the full hours
            // for the others.
            for (double fark : {-3600.0, -1.0, -0.001, 0.0, 0.001, 1.0, 1800.0, 3600.0}) {
                const double an = t / 1000.0 + fark;
                esit(takvim.parcala(an), icu.parcala(an), id, an);
                dilimTutarli(takvim, icu, id, an);
            }
        }
        // Without this, a zone with no transitions found would pass with nothing checked.
        if (std::string(id) != "UTC") {
            EXPECT_GE(sayi, 4) << id;
        }
    }
}

TEST(Takvim, BilinenAnlar) {
    struct Durum {
        const char* bolge;
        double an;
        Takvim::Parcalar beklenen;
    };
    // The last field is the weekday, with Sunday as 1: 1 January 1970 was a Thursday, so 5. The
    // moment -1 must round down to 23:59 of the day before, not towards zero.
    const Durum durumlar[] = {
        {"UTC", 0, {1970, 1, 1, 0, 0, 5}},
        {"UTC", -1, {1969, 12, 31, 23, 59, 4}},
        {"Europe/Istanbul", 1700000000, {2023, 11, 15, 1, 13, 4}},  // +03:00 all year since 2016
        {"Asia/Kolkata", 1700000000, {2023, 11, 15, 3, 43, 4}},
        {"America/New_York", 1699160400, {2023, 11, 5, 1, 0, 1}},      // first 01:00 (EDT)
        {"America/New_York", 1699164000, {2023, 11, 5, 1, 0, 1}},      // second 01:00 (EST)
        {"Australia/Lord_Howe", 1696087800, {2023, 10, 1, 2, 30, 1}},  // half-hour DST start
    };
    for (const auto& d : durumlar) esit(Takvim::bolge(d.bolge).parcala(d.an), d.beklenen, d.bolge, d.an);
}

TEST(Takvim, YereldenAnaVeGunBasi) {
    const Takvim ny = Takvim::bolge("America/New_York");
    EXPECT_EQ(ny.an(2023, 11, 5, 1), 1699160400);   // repeated hour: the first one
    EXPECT_EQ(ny.an(2023, 3, 12, 2), 1678604400);   // skipped hour: 03:00 EDT
    // The moment is 11:00 EST, yet the day's start lies 43200 seconds back, which is 12 hours,
    // because the hour from 01:00 was lived twice. Taking the clock time off the moment would land
    // an hour late.
    EXPECT_EQ(ny.gunBasi(1699200000), 1699156800);  // 2023-11-05 00:00 EDT, on a 25-hour day
    const Takvim ist = Takvim::bolge("Europe/Istanbul");
    EXPECT_EQ(ist.an(2024, 1, 1), 1704056400);
    // Half a second before the next midnight still belongs to this day, and half a second before
    // its start to the day before.
    EXPECT_EQ(ist.gunBasi(1704056400 + 86399.5), 1704056400);
    EXPECT_EQ(ist.gunBasi(1704056400 - 0.5), 1704056400 - 86400);
}

TEST(Takvim, GunBasiGununIlkAni) {
    // Santiago skips its midnight when summer time starts; Havana repeats its midnight hour.
    std::mt19937_64 rastgele(11);
    std::uniform_real_distribution<double> ani(946684800, 2208988800);  // 2000 to 2040
    for (const char* id : {"America/Santiago", "America/Havana", "America/New_York", "Australia/Lord_Howe"}) {
        const Takvim takvim = Takvim::bolge(id);
        for (int i = 0; i < 3000; ++i) {
            // Three checks pin down the day's first moment: it is not after an, it has the same
            // date, and a millisecond earlier the date is another. In Havana the last one rules
            // out the second midnight, which comes after an hour of the same date.
            const double an = ani(rastgele), bas = takvim.gunBasi(an);
            const auto p = takvim.parcala(an), b = takvim.parcala(bas), once = takvim.parcala(bas - 0.001);
            ASSERT_LE(bas, an) << id << " " << an;
            ASSERT_TRUE(b.yil == p.yil && b.ay == p.ay && b.gun == p.gun) << id << " " << an;
            ASSERT_FALSE(once.yil == p.yil && once.ay == p.ay && once.gun == p.gun) << id << " " << an;
        }
    }
    EXPECT_EQ(Takvim::bolge("America/Santiago").gunBasi(1693756800), 1693713600);  // 2023-09-03 starts at 01:00
}

TEST(Takvim, BolgeAdlariVeBozukGirdi) {
    EXPECT_EQ(Takvim::bolge("Europe/Istanbul").bolgeAdi(), "Europe/Istanbul");
    // An unknown zone becomes UTC and says so in its name, rather than keeping the name asked for.
    const Takvim bilinmeyen = Takvim::bolge("Yok/Boyle_Bir_Yer");
    EXPECT_EQ(bilinmeyen.bolgeAdi(), "UTC");
    esit(bilinmeyen.parcala(0), {1970, 1, 1, 0, 0, 5}, "unknown", 0);
    EXPECT_EQ(Takvim::kullanici().bolgeAdi(), "Europe/Istanbul");  // tests run with TZ=Europe/Istanbul

    const Takvim ist = Takvim::bolge("Europe/Istanbul");
    // Real weekdays run from 1 to 7, so 0 marks a moment that has no date.
    for (double an : {double(NAN), double(INFINITY), -double(INFINITY)}) EXPECT_EQ(ist.parcala(an).haftaGunu, 0);
    ist.parcala(1e300);  // clamped by ICU, no crash
    ist.gunBasi(-1e300);
    const Takvim kopya = ist;  // copies share the table
    esit(kopya.parcala(1700000000), ist.parcala(1700000000), "copy", 1700000000);
}

TEST(Takvim, GregoryenIsTheSystemZoneTakenOnce) {
    EXPECT_EQ(Takvim::gregoryen().bolgeAdi(), "Europe/Istanbul");
    // Equal addresses show that gregoryen hands out one shared object and does not build a
    // calendar for each call.
    EXPECT_EQ(&Takvim::gregoryen(), &Takvim::gregoryen());
}
