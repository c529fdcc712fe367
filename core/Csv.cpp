// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Csv.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

#include "core/Gunler.h"

namespace orlivo::csv {

// Builds each CSV table as one string: a table function writes a header through kayit, then one
// record per row, and kayit passes each field to alan for quoting. Names in siraListesi go through
// ad first, so alan sees the text with its apostrophe already added. Numbers and moments become
// strings before they reach kayit, and no state is kept between calls.
std::string alan(std::string_view metin) {
    if (metin.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(metin);
    std::string s = "\"";
    for (char c : metin) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + '"';
}

namespace {

bool denetim(UChar32 c) { return c < 0x20 || (c >= 0x7f && c < 0xa0); }

// What a spreadsheet starts a formula with, in ASCII or full-width form.
bool formulBasi(UChar32 c) {
    return c == '=' || c == '+' || c == '-' || c == '@' || c == 0xff1d || c == 0xff0b || c == 0xff0d || c == 0xff20;
}

}  // namespace

std::string ad(std::string_view metin) {
    const auto* p = reinterpret_cast<const uint8_t*>(metin.data());
    const auto n = static_cast<int32_t>(metin.size());
    std::string temiz;
    std::optional<UChar32> ilk;  // the first character past spaces and BOMs
    for (int32_t i = 0; i < n;) {
        const int32_t bas = i;
        UChar32 c;
        // U8_NEXT moves i past the whole character, which is why the loop has no increment and bas
        // to i is its byte range. Malformed bytes give a negative c: they are copied unchanged and
        // never become ilk.
        U8_NEXT(p, i, n, c);
        if (c >= 0 && denetim(c)) continue;
        temiz.append(metin.substr(bas, i - bas));
        if (!ilk && c >= 0 && c != 0xfeff && !u_isUWhiteSpace(c)) ilk = c;
    }
    // The check uses ilk, but the apostrophe goes before the kept leading spaces: a tab, a space
    // and "=A1" come out as "' =A1".
    return ilk && formulBasi(*ilk) ? "'" + temiz : temiz;
}

std::string kayit(const std::vector<std::string>& alanlar) {
    std::string s;
    for (size_t i = 0; i < alanlar.size(); ++i) {
        if (i > 0) s += ',';
        s += alan(alanlar[i]);
    }
    return s + "\r\n";
}

std::string sayi(double deger) {
    char metin[512];  // room for the longest fixed form of a double
    // to_chars ignores the locale, so the decimal mark stays a dot, and it writes no terminator,
    // so son marks the end of the text.
    const auto [son, hata] = std::to_chars(metin, metin + sizeof metin, deger, std::chars_format::fixed);
    return hata == std::errc() ? std::string(metin, son) : std::string();
}

std::string an(double saniye) {
    // floor keeps moments before 1970 in the right second: -0.5 becomes -1, 23:59:59 of the day
    // before, where a plain cast would give 0.
    const auto t = static_cast<std::time_t>(std::floor(saniye));
    std::tm parca{};
    gmtime_r(&t, &parca);
    char metin[32];
    std::strftime(metin, sizeof metin, "%Y-%m-%dT%H:%M:%SZ", &parca);
    return metin;
}

std::string siraListesi(const std::vector<SiraSatiri>& satirlar) {
    std::string s = kayit({"Sıra", "Tür", "No", "Ad", "Değer", "Etiket"});
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const SiraSatiri& r = satirlar[i];
        // The rank is the row's position, so equal values still get different numbers.
        s += kayit({std::to_string(i + 1), r.hedef.tur == Hedef::Tur::kisi ? "kisi" : "grup",
                    std::to_string(r.hedef.no), ad(r.ad), sayi(r.deger), r.etiket});
    }
    return s;
}

std::string isiHaritasi(const Analiz::IsiHaritasi& harita) {
    std::vector<std::string> baslik{"Gün"};
    for (int h = 0; h < 24; ++h) {
        char saat[4];
        std::snprintf(saat, sizeof saat, "%02d", h);
        baslik.emplace_back(saat);
    }
    std::string s = kayit(baslik);
    for (size_t g = 0; g < harita.size(); ++g) {
        // The row index picks the weekday name, so harita may have no more rows than gunler::uzun
        // has names.
        std::vector<std::string> alanlar{gunler::uzun[g]};
        for (int64_t v : harita[g]) alanlar.push_back(std::to_string(v));
        s += kayit(alanlar);
    }
    return s;
}

std::string yillar(const std::map<int64_t, Analiz::Yil>& yillar) {
    std::string s = kayit({"Yıl", "Gelen", "Senin yazdığın", "Toplam"});
    for (const auto& [yil, y] : yillar)
        s += kayit({std::to_string(yil), std::to_string(y.gelen), std::to_string(y.benden),
                    std::to_string(y.gelen + y.benden)});
    return s;
}

std::string donem(const Analiz& a, Donem d) {
    // An analysis without a lower bound leaves the start field empty, which keeps the columns
    // aligned.
    return kayit({"Dönem", "Başlangıç", "Bitiş", "Toplam mesaj", "Senin yazdığın", "Medya"}) +
           kayit({donem::baslik(d), a.baslangic ? an(*a.baslangic) : std::string(), an(a.simdi),
                  std::to_string(a.toplamMesaj), std::to_string(a.toplamBenden), std::to_string(a.toplamMedya)});
}

}  // namespace orlivo::csv
