// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metin/HataMetni.h"

#include <vector>

#include "metin/Dil.h"
#include "metin/Sayi.h"

namespace orlivo {

namespace {

using Tur = OkumaHatasi::Tur;
using Neden = OkumaHatasi::Neden;

// The keys of one error's texts, with the headline's arguments.
struct Anahtarlar {
    MetinAnahtari baslik, adim;
    std::vector<std::string> argumanlar = {};
    bool kodlu = false;  // SQLite's code goes in the small print
};

// One case per kind, and per what SQLite's code says; a new kind adds its
// case here and its keys to the tables.
Anahtarlar anahtarlar(const OkumaHatasi& h) {
    switch (h.tur) {
        case Tur::erisimYok:
            return {h.neden() == Neden::acilamadi ? MetinAnahtari::okumaAcilamadi : MetinAnahtari::hataIzin,
                    MetinAnahtari::hataIzinAlt,
                    {},
                    true};
        case Tur::okunamadi:
            switch (h.neden()) {
                case Neden::veritabaniDegil:
                    return {MetinAnahtari::okumaVeritabaniDegil, MetinAnahtari::okumaVeritabaniDegilAlt, {}, true};
                case Neden::bozuk: return {MetinAnahtari::okumaBozuk, MetinAnahtari::okumaBozukAlt, {}, true};
                default: return {MetinAnahtari::hataOkuma, MetinAnahtari::hataOkumaAlt, {}, true};
            }
        case Tur::bulunamadi: return {MetinAnahtari::hataBulunamadi, MetinAnahtari::hataBulunamadiAlt};
        case Tur::mesgul: return {MetinAnahtari::hataMesgul, MetinAnahtari::hataMesgulAlt};
        case Tur::sifreliYedek: return {MetinAnahtari::hataSifreli, MetinAnahtari::hataSifreliAlt};
        case Tur::eskiYedek: return {MetinAnahtari::hataEskiYedek, MetinAnahtari::hataEskiYedekAlt};
        case Tur::yedekteYok: return {MetinAnahtari::hataYedekteYok, MetinAnahtari::hataYedekteYokAlt};
        case Tur::kaynakYetersiz: return {MetinAnahtari::hataKaynakYetersiz, MetinAnahtari::hataKaynakYetersizAlt};
        case Tur::bosDepo: return {MetinAnahtari::hataBosDepo, MetinAnahtari::hataBosDepoAlt};
        case Tur::bilinmeyenDuzen:
            if (h.sutun.empty()) return {MetinAnahtari::hataDuzenTablo, MetinAnahtari::hataDuzenAlt, {h.tablo}};
            return {MetinAnahtari::hataDuzenSutun, MetinAnahtari::hataDuzenAlt, {h.tablo, h.sutun}};
        case Tur::anahtarGerekli: return {MetinAnahtari::hataAnahtarGerekli, MetinAnahtari::hataAnahtarGerekliAlt};
        case Tur::yanlisAnahtar: return {MetinAnahtari::hataYanlisAnahtar, MetinAnahtari::hataYanlisAnahtarAlt};
        case Tur::bozukYedek: return {MetinAnahtari::hataBozukYedek, MetinAnahtari::hataBozukYedekAlt};
        case Tur::kimSensin: return {MetinAnahtari::kimSensinAlt, MetinAnahtari::kimSensin};
    }
    return {MetinAnahtari::hataOkuma, MetinAnahtari::hataOkumaAlt, {}, true};
}

// `sayi` writes a number as the language does: SQLite's code, the candidates' messages.
template <class Metni, class SayiMetni>
HataMetni yaz(const OkumaHatasi& h, Metni metni, SayiMetni sayi) {
    const Anahtarlar a = anahtarlar(h);
    HataMetni m{dil::doldur(metni(a.baslik), a.argumanlar), metni(a.adim),
                a.kodlu ? dil::doldur(metni(MetinAnahtari::hataKodu), {sayi(h.kod)}) : std::string()};
    // Who may be the user, with their messages: the next step is to name one.
    for (size_t i = 0; i < h.adaylar.size(); ++i)
        m.adim += (i ? ", " : " ") + h.adaylar[i].ad + " (" + sayi(h.adaylar[i].mesaj) + ")";
    return m;
}

}  // namespace

HataMetni hataMetni(const OkumaHatasi& h) {
    return yaz(
        h, [](MetinAnahtari k) { return dil::t(k); }, [](int64_t n) { return sayi::yalin(n); });
}

HataMetni hataMetniTurkce(const OkumaHatasi& h) {
    return yaz(
        h, [](MetinAnahtari k) { return dil::turkce(k); }, [](int64_t n) { return std::to_string(n); });
}

std::string atlananMetni(const Kaynak::Atlanan& a) {
    return dil::doldur(dil::t(MetinAnahtari::yedekAtlandi), {a.yol, hataMetni(a.neden).baslik});
}

std::string atlananMetniTurkce(const Kaynak::Atlanan& a) {
    return dil::doldur(dil::turkce(MetinAnahtari::yedekAtlandi), {a.yol, hataMetniTurkce(a.neden).baslik});
}

}  // namespace orlivo
