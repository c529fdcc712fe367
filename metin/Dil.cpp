#include "Dil.h"

#include <unicode/locid.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>

#include "DilTablolari.h"
#include "Platform.h"

namespace orlivo {

const char* k::hamDeger(K anahtar) {
    static constexpr const char* adlar[] = {
#define X(ad) #ad,
        ORLIVO_METIN_ANAHTARLARI(X)
#undef X
    };
    return adlar[static_cast<size_t>(anahtar)];
}

std::optional<K> k::hamDegerden(std::string_view ad) {
    for (K anahtar : allCases) {
        if (ad == hamDeger(anahtar)) return anahtar;
    }
    return std::nullopt;
}

namespace Dil {

const std::map<std::string, const Tablo*>& digerleri() {
    static const std::map<std::string, const Tablo*> tablolar = {
        {"de", &de()}, {"fr", &fr()}, {"es", &es()}, {"it", &it()},          {"pt", &pt()},
        {"nl", &nl()}, {"pl", &pl()}, {"ru", &ru()}, {"ja", &ja()},          {"ko", &ko()},
        {"zh-Hans", &zhHans()},       {"zh-Hant", &zhHant()},                {"ar", &ar()}};
    return tablolar;
}

const std::map<std::string, const Tablo*>& tablo() {
    static const std::map<std::string, const Tablo*> hepsi = [] {
        std::map<std::string, const Tablo*> m = {{"en", &en()}, {"tr", &tr()}};
        for (const auto& [kod, t] : digerleri()) m[kod] = t;
        return m;
    }();
    return hepsi;
}

namespace {

std::string cince(const icu::Locale& yer) {
    const std::string yazi = yer.getScript(), bolge = yer.getCountry();
    if (yazi == "Hant") return "zh-Hant";
    // An explicit simplified script wins over a Hong Kong or Taiwan region.
    if (yazi == "Hans" || bolge.empty()) return "zh-Hans";
    return bolge == "TW" || bolge == "HK" || bolge == "MO" ? "zh-Hant" : "zh-Hans";
}

bool destekli(const std::string& kod) {
    return std::any_of(std::begin(kodlar), std::end(kodlar), [&](const char* k) { return kod == k; });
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
        if (kod.empty()) kod = "en";
        if (kod == "zh") return cince(yer);
        if (destekli(kod)) return kod;
    }
    return "en";
}

bool tanir(const std::string& kod) {
    UErrorCode hata = U_ZERO_ERROR;
    const icu::Locale yer = icu::Locale::forLanguageTag(etiket(kod), hata);
    const std::string dil = U_SUCCESS(hata) ? yer.getLanguage() : "";
    return dil == "zh" || (!dil.empty() && destekli(dil));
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
        for (size_t bas = 0; bas <= s.size();) {
            const size_t son = std::min(s.find(':', bas), s.size());
            ekle(s.substr(bas, son - bas));
            bas = son + 1;
        }
    }
    // The first of these that is set is the messages locale.
    for (const char* degisken : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* deger = std::getenv(degisken);
        if (deger && *deger) {
            ekle(deger);
            break;
        }
    }
    return tercihler;
}

namespace {
std::atomic<int> seciliSira{-1};  // position in kodlar; -1 until chosen

int sira(const std::string& kod) {
    const auto* bulunan = std::find_if(std::begin(kodlar), std::end(kodlar), [&](const char* k) { return kod == k; });
    return bulunan == std::end(kodlar) ? 0 : static_cast<int>(bulunan - std::begin(kodlar));
}
}  // namespace

void ayarla(const std::string& dil) { seciliSira = sira(sec({dil})); }

const std::string& secili() {
    static const std::vector<std::string> adlar(std::begin(kodlar), std::end(kodlar));
    int s = seciliSira.load();
    if (s < 0) {
        int bos = -1;
        seciliSira.compare_exchange_strong(bos, sira(sec(ortamTercihleri())));
        s = seciliSira.load();
    }
    return adlar[s];
}

namespace {

// Off a Mac the texts speak of this computer and of the chosen folder, not of
// the Mac, its client and its privacy settings.
K buSistemde(K anahtar) {
    if (platform::mac) return anahtar;
    switch (anahtar) {
        case K::yukleniyorAlt: return K::yukleniyorAltLinux;
        case K::hataBulunamadi: return K::hataBulunamadiLinux;
        case K::hataBulunamadiAlt: return K::hataBulunamadiAltLinux;
        case K::izinAdim1: return K::izinAdim1Linux;
        case K::izinAdim2: return K::izinAdim2Linux;
        case K::hataIzinAlt: return K::hataIzinAltLinux;
        case K::ayarlariAc: return K::ayarlariAcLinux;
        case K::girisGizlilik: return K::girisGizlilikLinux;
        default: return anahtar;
    }
}

std::string tablodan(const Tablo& dil, K istenen) {
    const K anahtar = buSistemde(istenen);
    for (const Tablo* tablo : {&dil, &en()}) {
        if (const auto it = tablo->find(anahtar); it != tablo->end()) return it->second;
    }
    return k::hamDeger(anahtar);
}

}  // namespace

std::string t(K istenen) { return tablodan(*Dil::tablo().at(secili()), istenen); }

std::string turkce(K istenen) { return tablodan(tr(), istenen); }

std::string dilde(const std::string& kod, K istenen) {
    const auto& tablolar = tablo();
    const auto bulunan = tablolar.find(kod);
    return tablodan(bulunan != tablolar.end() ? *bulunan->second : en(), istenen);
}

std::string t(K anahtar, const std::vector<std::string>& argumanlar) { return doldur(t(anahtar), argumanlar); }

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

}  // namespace Dil
}  // namespace orlivo
