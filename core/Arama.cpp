// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Arama.h"

#include <algorithm>
#include <cassert>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "core/Ortak.h"

namespace orlivo {

namespace {

// Sorts by a count descending, then by the name's key in the common list order;
// items equal in both keep their order, so callers hand them in position order.
template <class T, class Sayi, class Ad>
void sirala(std::vector<T>& liste, Sayi sayi, Ad ad) {
    // `ad` should return a precomputed key by reference, as it is called in every tie; the callers
    // here pass names that already went through siraAdi.
    std::stable_sort(liste.begin(), liste.end(), [&](const T& a, const T& b) {
        const int64_t sa = sayi(a), sb = sayi(b);
        if (sa != sb) return sa > sb;
        return ad(a) < ad(b);
    });
}

std::string bastanSondanKirp(const icu::UnicodeString& s) {
    // Moves by code point, not by UTF-16 unit, so a surrogate pair at either end is never cut in
    // half. If the text is blank throughout, the first loop reaches the end, the second does not
    // run, and the result is empty.
    int32_t bas = 0, son = s.length();
    while (bas < son && u_isblank(s.char32At(bas))) bas = s.moveIndex32(bas, 1);
    while (son > bas && u_isblank(s.char32At(s.moveIndex32(son, -1)))) son = s.moveIndex32(son, -1);
    std::string sonuc;
    s.tempSubStringBetween(bas, son).toUTF8String(sonuc);
    return sonuc;
}

}  // namespace

// Stored names and search text both go through here, which is what makes a plain substring search
// ignore case and accents. "Işık" becomes "ışık", then "isik", so typing "ISIK" or "isik" finds
// it.
std::string Arama::normalle(const std::string& metin) {
    static const icu::Locale turkce("tr", "TR");
    icu::UnicodeString kucuk = icu::UnicodeString::fromUTF8(metin);
    kucuk.toLower(turkce);  // I -> ı, İ -> i

    UErrorCode hata = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(hata);
    // Decomposition separates a letter from its accent so that the loop below can drop the accent
    // alone. If the normaliser is unavailable, the lowercased text is used as it is and accents
    // remain.
    const icu::UnicodeString ayrik = U_SUCCESS(hata) ? nfd->normalize(kucuk, hata) : kucuk;

    // Dropping the combining marks strips the accents: ş -> s, ö -> o, â -> a.
    icu::UnicodeString sade;
    for (int32_t i = 0; i < ayrik.length(); i = ayrik.moveIndex32(i, 1)) {
        const UChar32 c = ayrik.char32At(i);
        if (u_charType(c) == U_NON_SPACING_MARK) continue;
        // The dotless ı has no decomposition, so dropping marks would leave it unequal to i; it
        // has to be mapped by hand.
        sade.append(c == 0x131 ? UChar32{'i'} : c);  // ı -> i
    }
    return bastanSondanKirp(sade);
}

// Keeps a pointer to the dataset, so `veri` must outlive this object. Names are normalised and
// memberships turned round once here, so the queries work on ready keys. Name slots are indexed by
// chat number, and those of one-to-one chats stay empty.
Arama::Arama(const Veri& veri) : veri_(&veri) {
    const auto kisiSayisi = static_cast<int64_t>(veri.kisiler.size());
    gruplari.resize(veri.kisiler.size());
    birebirMesaj.assign(veri.kisiler.size(), 0);
    grupAdi_.resize(veri.sohbetler.size());
    grupSiraAdi_.resize(veri.sohbetler.size());

    for (size_t c = 0; c < veri.sohbetler.size(); ++c) {
        const Sohbet& s = veri.sohbetler[c];
        const auto no = static_cast<int64_t>(c);
        if (s.grup) {
            grupAdi_[c] = normalle(s.ad);
            grupSiraAdi_[c] = siraAdi(s.ad);
            // Member numbers outside the people list are ignored, and the set absorbs a member
            // listed twice.
            for (int64_t uye : s.uyeler)
                if (uye >= 0 && uye < kisiSayisi) gruplari[uye].insert(no);
        } else if (const auto kisi = birebirKisisi(veri, c)) {
            // Adds up over all one-to-one chats of the person and counts the whole history, not a
            // period.
            birebirMesaj[*kisi] += static_cast<int64_t>(etkinlik(no));
        }
    }

    kisiAdi_.reserve(veri.kisiler.size());
    kisiSiraAdi_.reserve(veri.kisiler.size());
    for (const Kisi& k : veri.kisiler) {
        kisiAdi_.push_back(normalle(k.ad));
        kisiSiraAdi_.push_back(siraAdi(k.ad));
    }
}

const std::unordered_set<int64_t>& Arama::gruplariOf(int64_t kisi) const {
    // Static, so the reference returned for an invalid person stays valid after the call. Debug
    // builds stop at the assertion; builds without assertions carry on with no groups.
    static const std::unordered_set<int64_t> bos;
    const bool gecerli = kisi >= 0 && static_cast<size_t>(kisi) < gruplari.size();
    assert(gecerli);
    return gecerli ? gruplari[kisi] : bos;
}

bool Arama::etkin(int64_t grup, bool ayrildiklarim) const { return ayrildiklarim || !veri_->sohbetler[grup].ayrildim; }

size_t Arama::etkinlik(int64_t grup) const { return veri_->aralik()[grup].size(); }

std::unordered_set<int64_t> Arama::gruplar(size_t kisi, bool ayrildiklarim) const {
    std::unordered_set<int64_t> sonuc;
    for (int64_t g : gruplariOf(static_cast<int64_t>(kisi)))
        if (etkin(g, ayrildiklarim)) sonuc.insert(g);
    return sonuc;
}

std::vector<int64_t> Arama::ortakGruplar(const std::vector<int64_t>& dahil, const std::vector<int64_t>& haric,
                                         bool ayrildiklarim) const {
    // With nobody to include, the answer is no groups, not every group.
    if (dahil.empty()) return {};
    // Starts from the first person's groups and only ever shrinks, so filtering out left groups
    // once is enough. If the included people have groups {4, 7, 9} and {7, 9} and an excluded one
    // has {9}, the result is 7.
    std::unordered_set<int64_t> kume = gruplar(static_cast<size_t>(dahil.front()), ayrildiklarim);
    for (size_t i = 1; i < dahil.size() && !kume.empty(); ++i) {
        const auto& diger = gruplariOf(dahil[i]);
        std::erase_if(kume, [&](int64_t g) { return !diger.contains(g); });
    }
    for (size_t i = 0; i < haric.size() && !kume.empty(); ++i)
        for (int64_t g : gruplariOf(haric[i])) kume.erase(g);

    std::vector<int64_t> sonuc(kume.begin(), kume.end());
    // A hash set has no fixed order. Sorting by number first gives the stable sort below a defined
    // order for groups equal in size and name.
    std::sort(sonuc.begin(), sonuc.end());
    sirala(
        sonuc, [&](int64_t g) { return static_cast<int64_t>(etkinlik(g)); },
        [&](int64_t g) -> const std::string& { return grupSiraAdi_[g]; });
    return sonuc;
}

std::vector<Arama::KisiGruplar> Arama::uyelerinDigerOrtakGruplari(size_t grup, bool ayrildiklarim) const {
    assert(grup < veri_->sohbetler.size());
    if (grup >= veri_->sohbetler.size()) return {};
    const auto grupAdi = [&](int64_t g) -> const std::string& { return grupSiraAdi_[g]; };

    std::vector<KisiGruplar> sonuc;
    for (int64_t uye : veri_->sohbetler[grup].uyeler) {
        auto kume = gruplar(static_cast<size_t>(uye), ayrildiklarim);
        // Every member shares the group asked about, so it is removed; members left with no other
        // group are skipped.
        kume.erase(static_cast<int64_t>(grup));
        if (kume.empty()) continue;
        std::vector<int64_t> diger(kume.begin(), kume.end());
        std::sort(diger.begin(), diger.end());
        // A constant count makes every comparison a tie, so the groups are ordered by name alone.
        sirala(
            diger, [](int64_t) { return int64_t{0}; }, grupAdi);
        sonuc.push_back({uye, std::move(diger)});
    }
    sirala(
        sonuc, [](const KisiGruplar& k) { return static_cast<int64_t>(k.gruplar.size()); },
        [&](const KisiGruplar& k) -> const std::string& { return kisiSiraAdi_[k.kisi]; });
    return sonuc;
}

std::vector<Arama::KisiOrtak> Arama::ortaklar(int64_t enAz, const std::function<bool(size_t)>& kosul) const {
    std::vector<KisiOrtak> sonuc;
    for (size_t i = 0; i < gruplari.size(); ++i) {
        if (!kosul(i)) continue;
        // Counts just the groups the user is still in. An `enAz` of 0 or less also admits people
        // with no shared group at all.
        const auto ortak =
            std::count_if(gruplari[i].begin(), gruplari[i].end(), [&](int64_t g) { return etkin(g, false); });
        if (ortak >= enAz) sonuc.push_back({static_cast<int64_t>(i), ortak});
    }
    sirala(
        sonuc, [](const KisiOrtak& k) { return k.ortak; },
        [&](const KisiOrtak& k) -> const std::string& { return kisiSiraAdi_[k.kisi]; });
    return sonuc;
}

std::vector<Arama::KisiOrtak> Arama::hicYazismadiklarim(int64_t enAz) const {
    // Zero covers both a person without a one-to-one chat and one whose chat holds no messages.
    return ortaklar(enAz, [&](size_t i) { return birebirMesaj[i] == 0; });
}

std::vector<Arama::KisiOrtak> Arama::rehberdeOlmayanlar(int64_t enAz) const {
    return ortaklar(enAz, [&](size_t i) { return !veri_->kisiler[i].rehberde; });
}

std::vector<int64_t> Arama::kisiBul(const std::string& metin, size_t sinir) const {
    const std::string aranan = normalle(metin);
    // An empty search text is found in every name, so without this test it would return everybody.
    if (aranan.empty() || sinir == 0) return {};

    std::vector<int64_t> sonuc;
    for (size_t i = 0; i < kisiAdi_.size(); ++i) {
        if (gruplari[i].empty() && birebirMesaj[i] == 0) continue;  // nobody we ever met
        if (kisiAdi_[i].find(aranan) != std::string::npos) sonuc.push_back(static_cast<int64_t>(i));
    }
    // It runs on every key press: pick the first `sinir` rather than sorting every match.
    const auto puan = [&](int64_t i) { return static_cast<int64_t>(gruplari[i].size()) + birebirMesaj[i]; };
    // partial_sort is not stable, so the person number settles the last tie and the same search
    // gives the same order each time.
    const auto once = [&](int64_t a, int64_t b) {
        if (puan(a) != puan(b)) return puan(a) > puan(b);
        const std::string &x = kisiSiraAdi_[a], &y = kisiSiraAdi_[b];
        return x < y || (x == y && a < b);
    };
    const size_t n = std::min(sinir, sonuc.size());
    std::partial_sort(sonuc.begin(), sonuc.begin() + static_cast<std::ptrdiff_t>(n), sonuc.end(), once);
    sonuc.resize(n);
    return sonuc;
}

std::vector<int64_t> Arama::grupBul(const std::string& metin) const {
    // Unlike kisiBul, an empty text is let through; it matches at position 0 of every name, so the
    // result is all groups, busiest first.
    const std::string aranan = normalle(metin);
    std::vector<int64_t> sonuc;
    for (size_t c = 0; c < veri_->sohbetler.size(); ++c)
        if (veri_->sohbetler[c].grup && grupAdi_[c].find(aranan) != std::string::npos)
            sonuc.push_back(static_cast<int64_t>(c));
    // Matches were collected in chat order, and the stable sort keeps it for groups with equally
    // many messages.
    std::stable_sort(sonuc.begin(), sonuc.end(), [&](int64_t a, int64_t b) { return etkinlik(a) > etkinlik(b); });
    return sonuc;
}

}  // namespace orlivo
