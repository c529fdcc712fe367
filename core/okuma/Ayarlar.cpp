// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/Ayarlar.h"

#include <plist/plist.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/okuma/Dosya.h"

namespace orlivo::ayarlar {

namespace {

// A big-endian unsigned number of `n` (1 to 8) bytes.
uint64_t buyukSonlu(const unsigned char* p, size_t n) {
    uint64_t d = 0;
    for (size_t i = 0; i < n; ++i) d = (d << 8) | p[i];
    return d;
}

// The trailer of a binary property list: where the offset table lies and the
// sizes of its entries.
struct IkiliTablo {
    const unsigned char* b = nullptr;
    size_t uzunluk = 0, konumBoyu = 0, refBoyu = 0;
    uint64_t nesneSayisi = 0, kok = 0, tabloKonumu = 0;
};

// None when the trailer does not fit the file.
std::optional<IkiliTablo> ikiliTablo(std::string_view v) {
    IkiliTablo t;
    t.b = reinterpret_cast<const unsigned char*>(v.data());
    t.uzunluk = v.size();
    if (t.uzunluk < 8 + 32) return std::nullopt;
    const unsigned char* son = t.b + t.uzunluk - 32;
    t.konumBoyu = son[6];
    t.refBoyu = son[7];
    t.nesneSayisi = buyukSonlu(son + 8, 8);
    t.kok = buyukSonlu(son + 16, 8);
    t.tabloKonumu = buyukSonlu(son + 24, 8);
    if (t.konumBoyu < 1 || t.konumBoyu > 8 || t.refBoyu < 1 || t.refBoyu > 8) return std::nullopt;
    if (t.nesneSayisi == 0 || t.nesneSayisi > t.uzunluk || t.kok >= t.nesneSayisi) return std::nullopt;
    if (t.tabloKonumu > t.uzunluk - 32 || t.nesneSayisi * t.konumBoyu > t.uzunluk - 32 - t.tabloKonumu)
        return std::nullopt;
    return t;
}

struct Kap {
    const unsigned char* ref = nullptr;
    uint64_t sayi = 0;
};

// The references of container `no` (none for a leaf), or false when they lie outside the file.
bool kapOku(const IkiliTablo& t, uint64_t no, Kap& k) {
    const unsigned char* b = t.b;
    const uint64_t konum = buyukSonlu(b + t.tabloKonumu + no * t.konumBoyu, t.konumBoyu);
    if (konum < 8 || konum >= t.tabloKonumu) return false;
    const unsigned char isaret = b[konum];
    const int tur = isaret >> 4;
    k = {};
    if (tur != 0xA && tur != 0xC && tur != 0xD) return true;  // a leaf
    uint64_t sayi = isaret & 0xF, bas = konum + 1;
    if (sayi == 0xF) {  // the count follows as an integer object
        if (bas >= t.tabloKonumu || (b[bas] >> 4) != 0x1) return false;
        const size_t n = size_t{1} << (b[bas] & 0xF);
        if (n > 8 || bas + 1 + n > t.tabloKonumu) return false;
        sayi = buyukSonlu(b + bas + 1, n);
        bas += 1 + n;
    }
    if (tur == 0xD) {
        if (sayi > t.uzunluk) return false;
        sayi *= 2;  // keys, then values
    }
    if (sayi > (t.tabloKonumu - bas) / t.refBoyu) return false;
    k = {b + bas, sayi};
    return true;
}

// A binary property list ("bplist00") is a table of objects; arrays, sets and
// dictionaries refer to others by number, so one object may be reached many
// times and the parser expands every path into nodes of its own. Walks the
// references without recursion and tells whether the expanded tree stays
// within enFazlaDerinlik and enFazlaOge. Anything malformed fails too.
bool ikiliSinirlarda(std::string_view v) {
    const std::optional<IkiliTablo> t = ikiliTablo(v);
    if (!t) return false;
    const uint64_t nesneSayisi = t->nesneSayisi, kok = t->kok;
    const size_t refBoyu = t->refBoyu;

    enum : unsigned char { gorulmedi, yolda, bitti };
    std::vector<unsigned char> durum(nesneSayisi, gorulmedi);
    std::vector<uint8_t> derinlik(nesneSayisi, 0);  // height of the expanded subtree
    std::vector<uint32_t> boyut(nesneSayisi, 0);    // its nodes, counted up to enFazlaOge + 1
    struct Adim {
        uint64_t no;
        Kap k;
        uint64_t sira = 0;
    };
    std::vector<Adim> yigin;
    // The path from the root lies on the stack, so its length is a depth reached.
    auto gir = [&](uint64_t no) {
        Adim a{no, {}};
        if (!kapOku(*t, no, a.k)) return false;
        durum[no] = yolda;
        derinlik[no] = 1;
        boyut[no] = 1;
        yigin.push_back(a);
        return yigin.size() <= static_cast<size_t>(enFazlaDerinlik);
    };
    if (!gir(kok)) return false;
    auto ekle = [&](uint64_t ust, uint64_t cocuk) {
        derinlik[ust] = std::max<uint8_t>(derinlik[ust], derinlik[cocuk] + 1);
        boyut[ust] = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{boyut[ust]} + boyut[cocuk], enFazlaOge + 1));
    };
    while (!yigin.empty()) {
        Adim& a = yigin.back();
        if (a.sira == a.k.sayi) {
            durum[a.no] = bitti;
            const uint64_t no = a.no;
            yigin.pop_back();
            if (!yigin.empty()) ekle(yigin.back().no, no);
            continue;
        }
        const uint64_t cocuk = buyukSonlu(a.k.ref + a.sira * refBoyu, refBoyu);
        ++a.sira;
        if (cocuk >= nesneSayisi || durum[cocuk] == yolda) return false;  // a cycle
        if (durum[cocuk] == bitti) {
            ekle(a.no, cocuk);
        } else if (!gir(cocuk)) {
            return false;
        }
    }
    return derinlik[kok] <= enFazlaDerinlik && boyut[kok] <= enFazlaOge;
}

// The XML form nests elements as text: every start tag that is not closed at
// once goes one level deeper. Comments and declarations count as elements,
// which only errs on the safe side.
bool xmlSinirlarda(std::string_view v) {
    int derinlik = 0;
    uint64_t oge = 0;
    for (size_t i = v.find('<'); i != std::string_view::npos; i = v.find('<', i + 1)) {
        if (i + 1 < v.size() && v[i + 1] == '/') {
            --derinlik;
            continue;
        }
        if (++oge > enFazlaOge) return false;
        const size_t kapanis = v.find('>', i);
        if (kapanis == std::string_view::npos) return true;  // the parser rejects it
        if (v[kapanis - 1] != '/' && v[i + 1] != '?' && v[i + 1] != '!' && ++derinlik > enFazlaDerinlik) return false;
    }
    return true;
}

}  // namespace

void PlistSil::operator()(void* p) const { plist_free(static_cast<plist_t>(p)); }

Sozluk sozluk(std::string_view icerik) {
    if (icerik.empty() || icerik.size() > enFazlaBoyut) return nullptr;
    const auto boy = static_cast<uint32_t>(icerik.size());
    const bool ikili = plist_is_binary(icerik.data(), boy);
    if (!(ikili ? ikiliSinirlarda(icerik) : xmlSinirlarda(icerik))) return nullptr;
    plist_t ham = nullptr;
    plist_from_memory(icerik.data(), boy, &ham);
    Sozluk kok(ham);
    if (kok && plist_get_node_type(ham) != PLIST_DICT) kok.reset();
    return kok;
}

Sozluk dosyadanSozluk(const std::string& yol) {
    const auto icerik = dosya::bastan(yol, enFazlaBoyut + 1);
    return icerik ? sozluk(*icerik) : nullptr;
}

std::vector<std::string> kimlikler(std::string_view icerik) {
    std::vector<std::string> sonuc;
    const Sozluk kok = sozluk(icerik);
    if (!kok) return sonuc;
    plist_t ham = kok.get();
    for (const char* anahtar : {"OwnJabberID", "LastOwnJabberID"}) {
        plist_t deger = plist_dict_get_item(ham, anahtar);
        if (!deger || plist_get_node_type(deger) != PLIST_STRING) continue;
        // By pointer and length: a NUL inside the text trips libplist's copying getter.
        uint64_t uzunluk = 0;
        const char* p = plist_get_string_ptr(deger, &uzunluk);
        if (!p) continue;
        const std::string_view kimlik(p, uzunluk);
        if (kimlik.find('\0') != std::string_view::npos || kimlik.find('@') == std::string_view::npos) continue;
        if (std::find(sonuc.begin(), sonuc.end(), kimlik) == sonuc.end()) sonuc.emplace_back(kimlik);
    }
    return sonuc;
}

std::vector<std::string> dosyadanKimlikler(const std::string& yol) {
    const auto icerik = dosya::bastan(yol, enFazlaBoyut + 1);
    return icerik ? kimlikler(*icerik) : std::vector<std::string>{};
}

}  // namespace orlivo::ayarlar
