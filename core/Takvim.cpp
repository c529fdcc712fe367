// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Takvim.h"

#include <unicode/basictz.h>
#include <unicode/gregocal.h>
#include <unicode/tztrans.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orlivo {

namespace {

// Converts moments in seconds since 1970 to local calendar fields and back. Each Takvim rests on a
// Tablo, built once with the zone's transitions and const afterwards. saatDilimi answers from that
// table with integer arithmetic and turns to icuIle outside its range; parcala and gunBasi build
// on saatDilimi. The way back, an, goes through an ICU calendar each time.
constexpr int64_t gunMs = 86400000;
// The table covers 1900-01-01 to 2200-01-01 UTC in ms; moments outside ask ICU.
constexpr int64_t tabloBasi = -2208988800000;
constexpr int64_t tabloSonu = 7258118400000;
// The constructor steps by the same width that saatDilimi shifts by, so a moment inside the table
// has a bucket: 2205 of them, numbered 0 to 2204.
constexpr int kovaKaydir = 32;  // buckets of 2^32 ms (about 50 days) index the transitions

// Gregorian date of a day count since 1970-01-01 (H. Hinnant's algorithm), for the days
// of the table, which all lie after 0000-03-01 and so need only unsigned arithmetic.
void tarihGunden(int64_t gunler, int& yil, int& ay, int& gun) {
    // Day 0 gives g = 719468, cag = 4, gc = 135080, yc = 369, yg = 306 and mp = 10, hence 1
    // January 1970.
    const auto g = static_cast<uint32_t>(gunler + 719468);  // days since 0000-03-01
    const uint32_t cag = g / 146097;
    const uint32_t gc = g - cag * 146097;                                   // [0, 146096]
    const uint32_t yc = (gc - gc / 1460 + gc / 36524 - gc / 146096) / 365;  // [0, 399]
    const uint32_t yg = gc - (365 * yc + yc / 4 - yc / 100);                // [0, 365]
    const uint32_t mp = (5 * yg + 2) / 153;                                 // [0, 11], March = 0
    gun = static_cast<int>(yg - (153 * mp + 2) / 5 + 1);
    ay = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Years are counted from March here, so January and February belong to the next civil year.
    yil = static_cast<int>(yc + cag * 400) + (ay <= 2);
}

std::unique_ptr<icu::Calendar> takvimAc(const icu::TimeZone& bolge) {
    UErrorCode durum = U_ZERO_ERROR;
    auto takvim = std::make_unique<icu::GregorianCalendar>(bolge.clone(), durum);
    if (U_FAILURE(durum)) return nullptr;
    // When clocks go back, a local hour occurs twice; an then returns its first occurrence.
    takvim->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    return takvim;
}

}  // namespace

struct Takvim::Tablo {
    std::unique_ptr<const icu::TimeZone> bolge;
    std::string ad;
    std::vector<int64_t> gecisler;  // transition moments in ms, ascending
    // One entry longer than gecisler: entry 0 applies before the first transition, and i ==
    // gecisler.size() is still a valid index.
    std::vector<int32_t> ofsetler;  // ofsetler[i]: total offset in ms after i transitions
    std::vector<uint32_t> kovalar;  // per bucket: transitions at or before its start
    bool hepsiIcu = false;          // the zone gave no table: ICU answers every moment

    explicit Tablo(std::unique_ptr<icu::TimeZone> tz) {
        // ICU returns its unknown zone for an id it does not recognise, so such an id ends up as
        // UTC.
        if (!tz || *tz == icu::TimeZone::getUnknown()) tz.reset(icu::TimeZone::createTimeZone("UTC"));
        icu::UnicodeString id;
        tz->getID(id);
        id.toUTF8String(ad);

        UErrorCode durum = U_ZERO_ERROR;
        int32_t ham = 0, yaz = 0;
        tz->getOffset(tabloBasi, false, ham, yaz, durum);
        ofsetler.push_back(ham + yaz);
        if (auto* temel = dynamic_cast<const icu::BasicTimeZone*>(tz.get())) {
            icu::TimeZoneTransition gecis;
            double t = tabloBasi;
            // false asks for a transition strictly after t, which moves the loop forward; one
            // exactly at tabloBasi is already in the first offset.
            while (temel->getNextTransition(t, false, gecis) && gecis.getTime() < tabloSonu) {
                t = gecis.getTime();
                const icu::TimeZoneRule* sonra = gecis.getTo();
                gecisler.push_back(static_cast<int64_t>(std::ceil(t)));
                ofsetler.push_back(sonra->getRawOffset() + sonra->getDSTSavings());
            }
        }
        for (int64_t kova = tabloBasi; kova < tabloSonu; kova += int64_t{1} << kovaKaydir)
            kovalar.push_back(std::upper_bound(gecisler.begin(), gecisler.end(), kova) - gecisler.begin());
        hepsiIcu = U_FAILURE(durum);
        bolge = std::move(tz);
    }

    // Opens a new calendar per call, because setTime changes it while the Tablo stays const.
    Parcalar icuIle(double ms) const {
        Parcalar p;
        auto takvim = takvimAc(*bolge);
        if (!takvim) return p;
        UErrorCode durum = U_ZERO_ERROR;
        takvim->setTime(ms, durum);
        p.yil = takvim->get(UCAL_EXTENDED_YEAR, durum);
        p.ay = takvim->get(UCAL_MONTH, durum) + 1;
        p.gun = takvim->get(UCAL_DATE, durum);
        p.saat = takvim->get(UCAL_HOUR_OF_DAY, durum);
        p.dakika = takvim->get(UCAL_MINUTE, durum);
        p.haftaGunu = takvim->get(UCAL_DAY_OF_WEEK, durum);
        return U_SUCCESS(durum) ? p : Parcalar{};
    }
};

const Takvim& Takvim::gregoryen() {
    // The user's zone is read at the first call and kept; kullanici reads it anew.
    static const Takvim takvim = kullanici();
    return takvim;
}

Takvim Takvim::kullanici() {
    return Takvim(std::make_shared<const Tablo>(std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault())));
}

Takvim Takvim::bolge(const std::string& zoneId) {
    auto id = icu::UnicodeString::fromUTF8(zoneId);
    return Takvim(std::make_shared<const Tablo>(std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(id))));
}

const std::string& Takvim::bolgeAdi() const { return tablo_->ad; }

Takvim::Parcalar Takvim::parcala(double an) const { return saatDilimi(an).parcalar; }

Takvim::SaatDilimi Takvim::saatDilimi(double an) const {
    const Tablo& t = *tablo_;
    const double msd = an * 1000.0;
    SaatDilimi d;
    // Written as a negation so that NaN also lands here; only finite values go on to ICU. basMs
    // and sonMs keep their defaults on this path.
    if (!(msd >= tabloBasi && msd < tabloSonu) || t.hepsiIcu) {
        if (std::isfinite(msd)) d.parcalar = t.icuIle(msd);
        return d;
    }

    int64_t ms = static_cast<int64_t>(msd);
    // The cast rounds toward zero: -0.5 becomes 0, which is greater than -0.5, so ms ends as -1.
    ms -= ms > msd;  // floor, as ICU does
    // Starts from the count at the bucket's start and walks over the transitions left in it. A
    // moment equal to a transition already takes the new offset.
    size_t i = t.kovalar[static_cast<uint64_t>(ms - tabloBasi) >> kovaKaydir];
    while (i < t.gecisler.size() && t.gecisler[i] <= ms) ++i;
    const int64_t yerel = ms + t.ofsetler[i];
    int64_t g = yerel / gunMs, gunIci = yerel % gunMs;  // local day and ms since its midnight
    // Division rounds toward zero too: local -1 ms gives day 0 and -1, corrected to day -1 and
    // 86399999, which is 23:59 on 31 December 1969.
    if (gunIci < 0) gunIci += gunMs, --g;

    Parcalar& p = d.parcalar;
    tarihGunden(g, p.yil, p.ay, p.gun);
    p.saat = static_cast<int>(gunIci / 3600000);
    p.dakika = static_cast<int>(gunIci / 60000 % 60);
    p.haftaGunu = static_cast<int>((g + 719468 + 3) % 7) + 1;  // 0000-03-01 was a Wednesday (4)

    // The local hour, cut short by the zone's transitions on either side.
    const int64_t saatBasi = ms - gunIci % 3600000;
    // If clocks go back from 02:00 to 01:30, ten minutes later it is 01:40 and saatBasi lies 30
    // minutes before the transition, where another offset held; basMs is then the transition
    // itself.
    d.basMs = static_cast<double>(std::max(saatBasi, i > 0 ? t.gecisler[i - 1] : tabloBasi));
    d.sonMs = static_cast<double>(std::min(saatBasi + 3600000, i < t.gecisler.size() ? t.gecisler[i] : tabloSonu));
    return d;
}

double Takvim::an(int yil, int ay, int gun, int saat) const {
    auto takvim = takvimAc(*tablo_->bolge);
    if (!takvim) return 0;
    // Drops the current time the calendar starts with, so minutes, seconds and milliseconds count
    // as zero.
    takvim->clear();
    takvim->set(UCAL_EXTENDED_YEAR, yil);
    takvim->set(UCAL_MONTH, ay - 1);
    takvim->set(UCAL_DATE, gun);
    takvim->set(UCAL_HOUR_OF_DAY, saat);
    UErrorCode durum = U_ZERO_ERROR;
    const double ms = takvim->getTime(durum);
    return U_SUCCESS(durum) ? ms / 1000.0 : 0;
}

double Takvim::gunBasi(double an) const {
    const Parcalar p = parcala(an);
    // Weekdays are numbered from 1, Sunday, so 0 is no real day and the moment is returned
    // unchanged.
    return p.haftaGunu == 0 ? an : this->an(p.yil, p.ay, p.gun);
}

}  // namespace orlivo
