// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/disari/SatirBasi.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <string>
#include <unordered_map>

namespace orlivo::disari {

namespace {

// How each layout frames the date and time: "[18.03.2022, 14:56:01] Name: text"
// on the iPhone, "18/03/2022, 14:56 - Name: text" on Android.
struct DuzenSatiri {
    Duzen duzen;
    bool koseli;           // the date and time stand in brackets
    std::string_view son;  // what follows the time (and its marker)
};
constexpr DuzenSatiri duzenler[] = {
    {Duzen::iphone, true, "] "},
    {Duzen::android, false, " - "},
};

// Japanese era names as phones write them before the year, with the
// Gregorian year before each era's first.
struct Cag {
    std::string_view ad;
    int yil0;
};
constexpr Cag caglar[] = {{"R", 2018}, {"H", 1988}, {"S", 1925}, {"令和", 2018}, {"平成", 1988}, {"昭和", 1925}};

// Direction and joining marks that phones put around dates, numbers and
// attachments; they carry no meaning for the reader.
bool isaretMi(UChar32 c) {
    if (c < 0x80) return false;
    return c == 0x200E || c == 0x200F || c == 0x061C || c == 0xFEFF || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}
bool boslukMu(UChar32 c) { return c == ' ' || c == 0x00A0 || c == 0x202F || c == 0x2009 || c == '\t'; }
bool rakamMi(UChar32 c) {
    if (c < 0x80) return c >= '0' && c <= '9';  // most exports: no ICU on the hot path
    return u_charType(c) == U_DECIMAL_DIGIT_NUMBER;
}
int rakamDegeri(UChar32 c) { return c < 0x80 ? c - '0' : u_charDigitValue(c); }

// Walks a line by code points, skipping the marks.
class Imlec {
public:
    explicit Imlec(std::string_view s) : s_(s) {}
    size_t konum() {
        atla();
        return i_;
    }
    size_t hamKonum() const { return i_; }  // marks after the last character not skipped
    UChar32 bak() {
        if (bakilan_ == i_) return bakilanKod_;
        atla();
        bakilan_ = i_;
        return bakilanKod_ = kod(i_, &sonraki_);
    }
    void ilerle() {
        if (bakilan_ != i_) bak();
        i_ = sonraki_;
    }
    bool al(UChar32 c) {
        if (bak() != c) return false;
        ilerle();
        return true;
    }
    void bosluklar() {
        while (boslukMu(bak())) ilerle();
    }
    // A number in the digits of any script, of one to `enFazla` digits.
    std::optional<int> sayi(uint8_t& basamak, int enFazla) {
        int deger = 0;
        basamak = 0;
        for (UChar32 c = bak(); rakamMi(c); c = bak()) {
            if (basamak == enFazla) return std::nullopt;
            deger = deger * 10 + rakamDegeri(c);
            ++basamak;
            ilerle();
        }
        if (basamak == 0) return std::nullopt;
        return deger;
    }

private:
    // The code point at i (negative for broken UTF-8), U_SENTINEL at the end.
    UChar32 kod(size_t i, size_t* sonraki) const {
        if (i >= s_.size()) {
            if (sonraki) *sonraki = i;
            return U_SENTINEL;
        }
        const auto b = static_cast<uint8_t>(s_[i]);
        if (b < 0x80) {
            if (sonraki) *sonraki = i + 1;
            return b;
        }
        auto j = static_cast<int32_t>(i);
        UChar32 c;
        U8_NEXT(reinterpret_cast<const uint8_t*>(s_.data()), j, static_cast<int32_t>(s_.size()), c);
        if (sonraki) *sonraki = static_cast<size_t>(j);
        return c;
    }
    void atla() {
        size_t n;
        // An ASCII byte is never a mark: no decoding for it.
        while (i_ < s_.size() && static_cast<uint8_t>(s_[i_]) >= 0x80 && isaretMi(kod(i_, &n))) i_ = n;
    }

    std::string_view s_;
    size_t i_ = 0;
    // The character bak() decoded last: where, what, and where the next one starts.
    size_t bakilan_ = std::string_view::npos, sonraki_ = 0;
    UChar32 bakilanKod_ = U_SENTINEL;
};

// A 12-hour marker as a key: lower case, without spaces, dots and marks, so
// that "p. m.", "p.m." and "PM" meet.
std::string isaretAnahtari(icu::UnicodeString u) {
    u.toLower(icu::Locale::getRoot());
    icu::UnicodeString temiz;
    for (int32_t i = 0; i < u.length();) {
        const UChar32 c = u.char32At(i);
        i += U16_LENGTH(c);
        if (!boslukMu(c) && !isaretMi(c) && c != '.' && !u_isspace(c)) temiz.append(c);
    }
    std::string s;
    return temiz.toUTF8String(s);
}

// Every locale's AM and PM markers from ICU's locale data: true for PM. A
// marker that means AM in one language and PM in another is left out.
const std::unordered_map<std::string, bool>& ogleIsaretleri() {
    static const std::unordered_map<std::string, bool> harita = [] {
        std::unordered_map<std::string, int> sayilar;  // 1 AM, 2 PM, 3 both
        int32_t n = 0;
        const icu::Locale* yerler = icu::Locale::getAvailableLocales(n);
        for (int32_t i = 0; i < n; ++i) {
            UErrorCode durum = U_ZERO_ERROR;
            const icu::DateFormatSymbols semboller(yerler[i], durum);
            if (U_FAILURE(durum)) continue;
            int32_t k = 0;
            const icu::UnicodeString* dizgiler = semboller.getAmPmStrings(k);
            for (int32_t j = 0; j < k && j < 2; ++j)
                if (std::string a = isaretAnahtari(dizgiler[j]); !a.empty()) sayilar[a] |= j + 1;
        }
        std::unordered_map<std::string, bool> h;
        for (const auto& [a, s] : sayilar)
            if (s != 3) h.emplace(a, s == 2);
        return h;
    }();
    return harita;
}

// True for PM, false for AM; none for a text that is no marker.
std::optional<bool> ogleden(std::string_view isaret) {
    // Most 12-hour exports say AM and PM: no ICU for them.
    while (isaret.starts_with(' ')) isaret.remove_prefix(1);
    if (isaret.size() == 2 && (isaret[1] == 'M' || isaret[1] == 'm')) {
        if (isaret[0] == 'A' || isaret[0] == 'a') return false;
        if (isaret[0] == 'P' || isaret[0] == 'p') return true;
    }
    const auto& h = ogleIsaretleri();
    const auto it = h.find(isaretAnahtari(icu::UnicodeString::fromUTF8(isaret)));
    if (it == h.end()) return std::nullopt;
    return it->second;
}

// A marker standing before the time ("午後2:56", "오후 2:56"): the text up to the first digit.
std::optional<std::optional<bool>> onIsaret(Imlec& im, std::string_view satir) {
    if (rakamMi(im.bak())) return std::optional<bool>{};
    const size_t bas = im.konum();
    for (int i = 0; i < 12 && im.bak() != U_SENTINEL && !rakamMi(im.bak()); ++i) im.ilerle();
    const auto o = ogleden(satir.substr(bas, im.konum() - bas));
    if (!o) return std::nullopt;
    return o;
}

std::optional<SatirBasi> tarihVeSaat(std::string_view satir, const DuzenSatiri& d) {
    Imlec im(satir);
    if (d.koseli && !im.al('[')) return std::nullopt;
    SatirBasi b;
    b.duzen = d.duzen;
    if (!rakamMi(im.bak())) {
        const size_t bas = im.konum();
        for (int i = 0; i < 3 && im.bak() != U_SENTINEL && !rakamMi(im.bak()); ++i) im.ilerle();
        const std::string_view ad = satir.substr(bas, im.konum() - bas);
        for (const Cag& c : caglar)
            if (ad == c.ad) b.cagBasi = static_cast<int16_t>(c.yil0);
        if (!b.cagBasi) return std::nullopt;
    }
    // Three numbers with the same separator, "2022. 03. 18." spaced and ended too.
    const auto a = im.sayi(b.basamak[0], 4);
    const UChar32 ayirac = im.bak();
    if (!a || (ayirac != '/' && ayirac != '.' && ayirac != '-')) return std::nullopt;
    im.ilerle();
    im.bosluklar();
    const auto ikinci = im.sayi(b.basamak[1], 2);
    if (!ikinci || !im.al(ayirac)) return std::nullopt;
    im.bosluklar();
    const auto ucuncu = im.sayi(b.basamak[2], 4);
    if (!ucuncu) return std::nullopt;
    if (ayirac == '.') im.al('.');
    b.alan[0] = static_cast<uint16_t>(*a);
    b.alan[1] = static_cast<uint16_t>(*ikinci);
    b.alan[2] = static_cast<uint16_t>(*ucuncu);
    // Between date and time a comma (Arabic too) and at least one space.
    if (!im.al(',')) im.al(0x060C);
    if (!boslukMu(im.bak())) return std::nullopt;
    im.bosluklar();

    const auto once = onIsaret(im, satir);
    if (!once) return std::nullopt;
    im.bosluklar();
    uint8_t n = 0;
    const auto saat = im.sayi(n, 2);
    if (!saat || !(im.al(':') || im.al('.'))) return std::nullopt;
    const auto dakika = im.sayi(n, 2);
    if (!dakika || n != 2) return std::nullopt;
    int saniye = 0;
    if (im.bak() == ':' || im.bak() == '.') {
        im.ilerle();
        const auto s = im.sayi(n, 2);
        if (!s || n != 2) return std::nullopt;
        saniye = *s;
    }

    // What stands before the layout's end is a marker after the time, or nothing.
    const size_t kalan = im.konum();
    const size_t son = satir.find(d.son, kalan);
    if (son == std::string_view::npos || son - kalan > 32) return std::nullopt;
    std::optional<bool> isaret = *once;
    Imlec arasi(satir.substr(kalan, son - kalan));
    arasi.bosluklar();
    if (arasi.bak() != U_SENTINEL) {
        if (isaret) return std::nullopt;
        isaret = ogleden(satir.substr(kalan, son - kalan));
        if (!isaret) return std::nullopt;
    }
    int h = *saat;
    if (isaret) {
        b.saatGecersiz = h < 1 || h > 12;
        h = h % 12 + (*isaret ? 12 : 0);
    }
    b.saatGecersiz = b.saatGecersiz || h > 23 || *dakika > 59 || saniye > 59;
    b.saniye = h * 3600 + *dakika * 60 + saniye;
    b.govde = static_cast<uint16_t>(son + d.son.size());
    return b;
}

}  // namespace

std::optional<SatirBasi> satirBasi(std::string_view satir) {
    // A line start is short; a huge line without breaks is only looked at this far.
    satir = satir.substr(0, 160);
    for (const DuzenSatiri& d : duzenler)
        if (auto b = tarihVeSaat(satir, d)) return b;
    return std::nullopt;
}

Govde govdeyiAyir(std::string_view govde) {
    const size_t i = govde.find(": ");
    if (i != std::string_view::npos) return {govde.substr(0, i), govde.substr(i + 2)};
    if (govde.ends_with(':') && govde.size() > 1) return {govde.substr(0, govde.size() - 1), {}};
    return {{}, govde};
}

std::string temizAd(std::string_view ad) {
    std::string s;
    Imlec im(ad);
    while (im.bak() != U_SENTINEL) {
        const size_t bas = im.konum();
        im.ilerle();
        s.append(ad.substr(bas, im.hamKonum() - bas));
    }
    // The marks are gone; the spaces around the name go too.
    const auto bosMu = [](unsigned char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && bosMu(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && bosMu(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

}  // namespace orlivo::disari
