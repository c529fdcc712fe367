// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metin/Dil.h"

#include <unicode/locid.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <iterator>

#include "metin/Diller.h"
#include "core/Platform.h"

namespace orlivo {

// Finds the text of a key in the language in use. Preferences, from ayarla or the environment, are
// matched to a row of diller by sec and kept as one atomic row number, which secili reads and, if
// still unset, fills in. t, turkce and dilde all look up through tablodan, and doldur puts
// arguments into the text found. Key names come from the same macro list as the enumerators, so a
// key's value is also its index in the array of names.
const char* metinAnahtari::hamDeger(MetinAnahtari anahtar) {
    static constexpr const char* adlar[] = {
#define X(ad) #ad,
        ORLIVO_METIN_ANAHTARLARI(X)
#undef X
    };
    return adlar[static_cast<size_t>(anahtar)];
}

std::optional<MetinAnahtari> metinAnahtari::hamDegerden(std::string_view ad) {
    for (MetinAnahtari anahtar : allCases) {
        if (ad == hamDeger(anahtar)) return anahtar;
    }
    return std::nullopt;
}

namespace dil {

namespace {
// Built at compile time, so kodlar can view it without waiting for any static initializer to run.
constexpr auto kodDizisi = [] {
    std::array<const char*, std::size(diller)> kodlar{};
    for (size_t i = 0; i < kodlar.size(); ++i) kodlar[i] = diller[i].kod;
    return kodlar;
}();

// The position of a code in the table, if it has one.
std::optional<size_t> sira(std::string_view kod) {
    for (size_t i = 0; i < std::size(diller); ++i)
        if (kod == diller[i].kod) return i;
    return std::nullopt;
}
}  // namespace

constinit const std::span<const char* const> kodlar = kodDizisi;

// An unknown code gives the table's first row, so the reference is valid for any input.
const DilBilgisi& bilgi(std::string_view kod) { return diller[sira(kod).value_or(0)]; }

// Built once, on the first call; it holds pointers to the tables, not copies.
const std::map<std::string, const Tablo*>& tablo() {
    static const std::map<std::string, const Tablo*> hepsi = [] {
        std::map<std::string, const Tablo*> m;
        for (const DilBilgisi& d : diller) m[d.kod] = &d.tablo();
        return m;
    }();
    return hepsi;
}

namespace {

// The script decides before the region: "zh-Hans-HK" is simplified and "zh-HK" traditional. With
// neither, or with another region such as SG, the result is simplified.
std::string cince(const icu::Locale& yer) {
    const std::string yazi = yer.getScript(), bolge = yer.getCountry();
    if (yazi == "Hant") return "zh-Hant";
    // An explicit simplified script wins over a Hong Kong or Taiwan region.
    if (yazi == "Hans" || bolge.empty()) return "zh-Hans";
    return bolge == "TW" || bolge == "HK" || bolge == "MO" ? "zh-Hant" : "zh-Hans";
}

// "tr_TR.UTF-8" and "sr_RS@latin" become "tr-TR" and "sr-RS".
std::string etiket(std::string ad) {
    ad = ad.substr(0, ad.find_first_of(".@"));
    std::replace(ad.begin(), ad.end(), '_', '-');
    return ad;
}

}  // namespace

std::string sec(const std::vector<std::string>& tercihler) {
    for (const auto& tercih : tercihler) {
        UErrorCode hata = U_ZERO_ERROR;
        const icu::Locale yer = icu::Locale::forLanguageTag(etiket(tercih), hata);
        std::string kod = U_SUCCESS(hata) ? yer.getLanguage() : "";
        // A tag that does not parse or names no language counts as English, so the search can end
        // here before later preferences are tried.
        if (kod.empty()) kod = "en";
        // Chinese is handled before the table lookup because its codes carry a script, which the
        // bare language lacks.
        if (kod == "zh") return cince(yer);
        if (sira(kod)) return kod;
    }
    return "en";
}

// Unlike sec, a tag that does not parse is refused here instead of counting as English.
bool tanir(const std::string& kod) {
    UErrorCode hata = U_ZERO_ERROR;
    const icu::Locale yer = icu::Locale::forLanguageTag(etiket(kod), hata);
    const std::string dil = U_SUCCESS(hata) ? yer.getLanguage() : "";
    return dil == "zh" || (!dil.empty() && sira(dil));
}

std::vector<std::string> ortamTercihleri() {
    std::vector<std::string> tercihler;
    auto ekle = [&](const std::string& ad) {
        if (ad.empty()) return;
        const std::string e = etiket(ad);
        if (!e.empty() && e != "C" && e != "POSIX") tercihler.push_back(e);
    };
    if (const char* liste = std::getenv("LANGUAGE")) {
        const std::string s = liste;
        // "de::tr" gives "de", an empty entry that ekle drops, and "tr"; the last entry ends at
        // the string's size and moves bas past it.
        for (size_t bas = 0; bas <= s.size();) {
            const size_t son = std::min(s.find(':', bas), s.size());
            ekle(s.substr(bas, son - bas));
            bas = son + 1;
        }
    }
    // The first of these that is set is the messages locale.
    for (const char* degisken : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* deger = std::getenv(degisken);
        // A variable set to nothing is passed over, but "C" ends the search although ekle drops
        // it: LC_ALL=C hides LANG.
        if (deger && *deger) {
            ekle(deger);
            break;
        }
    }
    return tercihler;
}

namespace {
std::atomic<int> seciliSira{-1};  // position in the table; -1 until chosen

// The table position of the choice among these preferences.
int secimSirasi(const std::vector<std::string>& tercihler) {
    return static_cast<int>(sira(sec(tercihler)).value_or(0));
}
}  // namespace

// Replaces any earlier choice, including one made from the environment.
void ayarla(const std::string& dil) { seciliSira = secimSirasi({dil}); }

const std::string& secili() {
    // Copied once into strings that are never changed, so the returned reference stays valid after
    // a later ayarla.
    static const std::vector<std::string> adlar(kodlar.begin(), kodlar.end());
    int s = seciliSira.load();
    if (s < 0) {
        int bos = -1;
        // Stores only while the choice is still unset, so an ayarla or another thread that got
        // there first wins; the load below reads whichever value stayed.
        seciliSira.compare_exchange_strong(bos, secimSirasi(ortamTercihleri()));
        s = seciliSira.load();
    }
    return adlar[s];
}

namespace {

// Off a Mac the texts speak of this computer and of the chosen folder, not of
// the Mac, its client and its privacy settings.
MetinAnahtari buSistemde(MetinAnahtari anahtar) {
    if (platform::mac) return anahtar;
    switch (anahtar) {
        case MetinAnahtari::yukleniyorAlt: return MetinAnahtari::yukleniyorAltLinux;
        case MetinAnahtari::hataBulunamadi: return MetinAnahtari::hataBulunamadiLinux;
        case MetinAnahtari::hataBulunamadiAlt: return MetinAnahtari::hataBulunamadiAltLinux;
        case MetinAnahtari::izinAdim1: return MetinAnahtari::izinAdim1Linux;
        case MetinAnahtari::izinAdim2: return MetinAnahtari::izinAdim2Linux;
        case MetinAnahtari::hataIzinAlt: return MetinAnahtari::hataIzinAltLinux;
        case MetinAnahtari::ayarlariAc: return MetinAnahtari::ayarlariAcLinux;
        case MetinAnahtari::girisGizlilik: return MetinAnahtari::girisGizlilikLinux;
        default: return anahtar;
    }
}

std::string tablodan(const Tablo& dil, MetinAnahtari istenen) {
    // The key is exchanged before the search, so a language without the Linux form gives the
    // English Linux text, not its own text about the Mac.
    const MetinAnahtari anahtar = buSistemde(istenen);
    for (const Tablo* tablo : {&dil, &en()}) {
        if (const auto it = tablo->find(anahtar); it != tablo->end()) return it->second;
    }
    return metinAnahtari::hamDeger(anahtar);
}

}  // namespace

std::string t(MetinAnahtari istenen) { return tablodan(bilgi(secili()).tablo(), istenen); }

std::string turkce(MetinAnahtari istenen) { return tablodan(tr(), istenen); }

std::string dilde(const std::string& kod, MetinAnahtari istenen) { return tablodan(bilgi(kod).tablo(), istenen); }

std::string t(MetinAnahtari anahtar, const std::vector<std::string>& argumanlar) {
    return doldur(t(anahtar), argumanlar);
}

// One pass over the pattern, so inserted text is not searched again: "%@: %d" with "Ali %d" and
// "5" gives "Ali %d: 5". Both placeholders take the next argument whatever its kind. Once the
// arguments run out placeholders stay as written, spare arguments are ignored, and a lone "%" is
// copied.
std::string doldur(std::string_view kalip, const std::vector<std::string>& argumanlar) {
    std::string sonuc;
    size_t sonraki = 0;
    for (size_t i = 0; i < kalip.size(); ++i) {
        const bool yerTutucu = kalip[i] == '%' && i + 1 < kalip.size() && (kalip[i + 1] == '@' || kalip[i + 1] == 'd');
        if (yerTutucu && sonraki < argumanlar.size()) {
            sonuc += argumanlar[sonraki++];
            ++i;
        } else {
            sonuc += kalip[i];
        }
    }
    return sonuc;
}

}  // namespace dil
}  // namespace orlivo
