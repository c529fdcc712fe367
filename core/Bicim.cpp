#include "Bicim.h"

#include <unicode/numberformatter.h>

#include <cmath>
#include <cstdint>

namespace orlivo::Bicim {

namespace {

// Truncates toward zero; a value outside the 64-bit range (never passed) is clamped.
int64_t tamSayi(double x) {
    if (std::isnan(x)) return 0;
    if (x >= 9.2e18) return INT64_MAX;
    if (x <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(x);
}

const icu::number::LocalizedNumberFormatter& sayiBicimi() {
    // Immutable once made, so every thread may share it.
    static const auto bicim = icu::number::NumberFormatter::withLocale(icu::Locale("tr", "TR"))
                                  .grouping(UNUM_GROUPING_ON_ALIGNED);
    return bicim;
}

}  // namespace

std::string sayi(double x) {
    const int64_t n = tamSayi(x);
    UErrorCode durum = U_ZERO_ERROR;
    std::string metin;
    sayiBicimi().formatInt(n, durum).toString(durum).toUTF8String(metin);
    return U_SUCCESS(durum) && !metin.empty() ? metin : std::to_string(n);
}

std::string sure(double saniye) {
    if (saniye < 60) return "1 dk";
    if (saniye < 3600) return std::to_string(tamSayi(std::round(saniye / 60))) + " dk";
    return std::to_string(tamSayi(std::round(saniye / 3600))) + " saat";
}

std::string once(double saniye) {
    const double gun = saniye / 86400;
    if (!(gun >= 1)) return "bugün";
    if (gun < 30) return std::to_string(tamSayi(gun)) + " gün önce";
    if (gun < 365) return std::to_string(tamSayi(gun / 30)) + " ay önce";
    const double yil = gun / 365;
    if (yil < 2) return "1 yıl önce";
    return std::to_string(tamSayi(yil)) + " yıl önce";
}

}  // namespace orlivo::Bicim
