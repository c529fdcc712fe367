// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metin/Sayi.h"

#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

#include "metin/Dil.h"
#include "metin/Yerel.h"

namespace orlivo {

namespace {

namespace icuSayi = icu::number;

// All formatters of one language. `isaretli` is built from `yuzde`, so both scale and round alike
// and differ only in the sign.
struct Bicimciler {
    icu::Locale yer;
    icuSayi::LocalizedNumberFormatter tam, yalin, yuzde, isaretli;
};

// Both the ICU locale and sayi::yerel() come from here, which keeps them in step.
std::string yerelKodu(const std::string& dil) { return dil == "pt" ? "pt-BR" : dil; }

// Built once per language; normally only the one chosen at start.
const Bicimciler& bicimciler() {
    static std::mutex kilit;
    static std::map<std::string, std::unique_ptr<const Bicimciler>> hazir;
    // The lock covers lookup and building, so two threads cannot build the same entry. The
    // returned reference is used after the lock is released; that works because entries are const,
    // sit behind their own pointers and are never removed.
    const std::lock_guard<std::mutex> kilitli(kilit);
    // A language asked for the first time gets a null entry here, which the next check fills.
    auto& b = hazir[dil::secili()];
    if (!b) {
        UErrorCode hata = U_ZERO_ERROR;
        icu::Locale yer = icu::Locale::forLanguageTag(yerelKodu(dil::secili()), hata);
        // A language tag that ICU rejects is formatted as English.
        if (U_FAILURE(hata)) yer = icu::Locale::getEnglish();
        const auto temel = icuSayi::NumberFormatter::withLocale(yer);
        // The percent unit only adds the sign, so the scale must multiply by 100. ICU rounds
        // halves to even by default: 0.125 becomes 12.5 and then "12%".
        const auto yuzde = temel.unit(icu::MeasureUnit::getPercent())
                               .scale(icuSayi::Scale::powerOfTen(2))
                               .precision(icuSayi::Precision::maxFraction(0));
        // The sign follows the rounded value: 0.004 rounds to zero and is written without a plus.
        b = std::make_unique<const Bicimciler>(
            Bicimciler{yer, temel, temel.grouping(UNUM_GROUPING_OFF), yuzde, yuzde.sign(UNUM_SIGN_EXCEPT_ZERO)});
    }
    return *b;
}

// `hata` runs through both calls, so one check covers them. On failure the plain digits of `n` are
// returned, never an empty string.
std::string tamSayi(const icuSayi::LocalizedNumberFormatter& f, int64_t n) {
    UErrorCode hata = U_ZERO_ERROR;
    const icu::UnicodeString metin = f.formatInt(n, hata).toString(hata);
    return U_SUCCESS(hata) && !metin.isEmpty() ? yerel::utf8(metin) : std::to_string(n);
}

// A date formatter for a localized template, on the recap's calendar.
std::string tarihBicimi(double an, const char* kalip) {
    const icu::Locale& yer = yerel::bicim();
    UErrorCode hata = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> uretici(icu::DateTimePatternGenerator::createInstance(yer, hata));
    if (U_FAILURE(hata)) return {};
    // The template only names the fields; the locale decides their order and separators. "dMMMM"
    // gives "May 28" in American English and "28 May" in British.
    const icu::UnicodeString desen = uretici->getBestPattern(icu::UnicodeString(kalip), hata);
    icu::SimpleDateFormat bicim(desen, yer, hata);
    const icu::UnicodeString bolge = icu::UnicodeString::fromUTF8(Takvim::gregoryen().bolgeAdi());
    // The formatter takes ownership of the calendar, and the calendar of the time zone. Setting it
    // explicitly keeps the years Gregorian in locales whose default calendar is another one.
    bicim.adoptCalendar(new icu::GregorianCalendar(icu::TimeZone::createTimeZone(bolge), yer, hata));
    // An ICU error code keeps its first failure, so this covers the pattern, the formatter and the
    // calendar. Callers then get an empty string.
    if (U_FAILURE(hata)) return {};
    icu::UnicodeString metin;
    // `an` is in seconds, ICU counts milliseconds.
    bicim.format(an * 1000.0, metin);
    return yerel::utf8(metin);
}

}  // namespace

const icu::Locale& yerel::bicim() { return bicimciler().yer; }

std::string yerel::utf8(const icu::UnicodeString& metin) {
    std::string s;
    metin.toUTF8String(s);
    return s;
}

// The locale matters: in Turkish "i" becomes "İ", not "I".
std::string yerel::buyukHarf(const std::string& metin) {
    return utf8(icu::UnicodeString::fromUTF8(metin).toUpper(bicim()));
}

std::string sayi::yerel() { return yerelKodu(dil::secili()); }

std::string sayi::tam(int64_t n) { return tamSayi(bicimciler().tam, n); }

std::string sayi::yalin(int64_t n) { return tamSayi(bicimciler().yalin, n); }

namespace {
std::string yuzdeMetni(const icuSayi::LocalizedNumberFormatter& f, double pay) {
    UErrorCode hata = U_ZERO_ERROR;
    const icu::UnicodeString metin = f.formatDouble(pay, hata).toString(hata);
    if (U_SUCCESS(hata) && !metin.isEmpty()) return yerel::utf8(metin);
    // Reached only when ICU fails. Converting a double outside the range of int64_t is undefined,
    // hence the clamp, and infinities and NaN become 0.
    const double yuzde = std::isfinite(pay) ? std::clamp(pay * 100, -1e15, 1e15) : 0;
    return std::to_string(static_cast<int64_t>(yuzde)) + "%";
}
}  // namespace

std::string sayi::yuzde(double pay) { return yuzdeMetni(bicimciler().yuzde, pay); }

std::string sayi::degisim(double oran) { return yuzdeMetni(bicimciler().isaretli, oran); }

std::string sayi::sure(double saniye) {
    if (!(saniye >= 60)) return dil::t(MetinAnahtari::birDakikadanAz);  // also NaN
    // Rounded to the nearest minute: 90 s gives 2, and 3599 s gives 60 minutes, not an hour.
    if (saniye < 3600) return dil::t(MetinAnahtari::dakika, {yalin(std::llround(saniye / 60))});
    // The cap keeps an infinite or huge duration within what llround can return. 5400 s is 1.5
    // hours and gives 2.
    return dil::t(MetinAnahtari::saat, {yalin(std::llround(std::min(saniye, 1e15) / 3600))});
}

std::string sayi::saat(int saat) {
    // The day is arbitrary, as only the time is shown. An hour out of range moves to the nearest
    // end: 24 is written as 23.
    const double an = Takvim::gregoryen().an(2026, 1, 1, std::clamp(saat, 0, 23));
    return tarihBicimi(an, "jmm");
}

std::string sayi::tarih(double an, bool yilli) { return tarihBicimi(an, yilli ? "dMMMMyyyy" : "dMMMM"); }

// The middle of the month, away from any clock change at its edges.
std::string sayi::ay(int ay) { return tarihBicimi(Takvim::gregoryen().an(2026, std::clamp(ay, 1, 12), 15, 12), "LLL"); }

}  // namespace orlivo
