// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Bicim.h"

#include <unicode/numberformatter.h>

#include <cmath>
#include <cstdint>
#include <string_view>

namespace orlivo::bicim {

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
    static const auto bicim =
        icu::number::NumberFormatter::withLocale(icu::Locale("tr", "TR")).grouping(UNUM_GROUPING_ON_ALIGNED);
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

namespace {

// The last word of the number read aloud: the units, else the tens, else
// "yüz", else the name of its smallest non-zero group of three digits; the
// sign is not read.
std::string_view sonKelime(int64_t sayi) {
    static constexpr const char* birler[] = {"", "bir", "iki", "üç", "dört", "beş", "altı", "yedi", "sekiz", "dokuz"};
    static constexpr const char* onlar[] = {"",     "on",     "yirmi",  "otuz",   "kırk",
                                            "elli", "altmış", "yetmiş", "seksen", "doksan"};
    static constexpr const char* binler[] = {"bin", "milyon", "milyar", "trilyon", "katrilyon", "kentilyon"};
    uint64_t n = sayi < 0 ? 0 - static_cast<uint64_t>(sayi) : static_cast<uint64_t>(sayi);
    if (n == 0) return "sıfır";
    if (n % 10) return birler[n % 10];
    if (n % 100) return onlar[n / 10 % 10];
    if (n % 1000) return "yüz";
    size_t grup = 0;
    for (n /= 1000; n % 1000 == 0; n /= 1000) ++grup;
    return binler[grup];
}

// A vowel, its harmony and the possessive vowel it calls for.
struct Sesli {
    std::string_view harf;
    bool ince;                // front: e, i, ö, ü
    std::string_view iyelik;  // ı, i, u or ü
};

// The last vowel of a number word, which every suffix harmonises with (every
// number word has one).
Sesli sonSesli(std::string_view kelime) {
    static constexpr Sesli sesliler[] = {{"a", false, "ı"}, {"ı", false, "ı"}, {"o", false, "u"}, {"u", false, "u"},
                                         {"e", true, "i"},  {"i", true, "i"},  {"ö", true, "ü"},  {"ü", true, "ü"}};
    Sesli son = sesliler[0];
    for (size_t i = 0; i < kelime.size(); ++i)
        for (const Sesli& sesli : sesliler)
            if (kelime.substr(i).starts_with(sesli.harf)) son = sesli;
    return son;
}

}  // namespace

std::string sayidan(int64_t sayi) {
    const std::string_view kelime = sonKelime(sayi);
    // d hardens to t after f, s, t, k, ç, ş, h, p.
    bool sert = false;
    for (const std::string_view sessiz : {"f", "s", "t", "k", "ç", "ş", "h", "p"})
        sert = sert || kelime.ends_with(sessiz);
    return std::to_string(sayi) + "'" + (sert ? "t" : "d") + (sonSesli(kelime).ince ? "en" : "an");
}

std::string sayisi(int64_t sayi) {
    const std::string_view kelime = sonKelime(sayi);
    const Sesli sesli = sonSesli(kelime);
    // A word ending in a vowel takes a buffer s.
    return std::to_string(sayi) + "'" + (kelime.ends_with(sesli.harf) ? "s" : "") + std::string(sesli.iyelik);
}

std::string yuzde(int64_t yuzde) { return "%" + std::to_string(yuzde); }

}  // namespace orlivo::bicim
