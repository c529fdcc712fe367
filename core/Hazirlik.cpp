// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Hazirlik.h"

#include "core/Okuyucu.h"
#include "core/Takvim.h"

namespace orlivo {

// Turns a source into one Hazirlik: hazirla reads the chats into a shared dataset, then runs the
// requested parts over it. The all-time analysis comes before the year summary, because the list
// of years and the replacement of a suggested year draw on it. The deleters made here and for the
// search index capture the dataset's pointer, so it outlives the objects built on it.
std::shared_ptr<const Analiz> analizEt(const std::shared_ptr<const Veri>& veri, std::optional<double> baslangic,
                                       double simdi) {
    return {new Analiz(*veri, baslangic, simdi, Takvim::kullanici()), [veri](const Analiz* a) { delete a; }};
}

std::shared_ptr<const YilOzeti> yilOzetiHesapla(const Veri& veri, int yil, double simdi) {
    return std::make_shared<const YilOzeti>(YilOzeti::karsilastirmali(veri, yil, simdi, Takvim::gregoryen()));
}

double kaynakSimdisi(const Kaynak& kaynak, std::optional<double> verilen, double suAn) {
    if (verilen) return *verilen;
    return kaynak.yedekTarihi ? *kaynak.yedekTarihi : suAn;
}

Hazirlik hazirla(const std::string& klasor, const HazirlikIstegi& istek, double simdi,
                 const std::function<void(const std::string&)>& ilerleme) {
    return hazirla(whatsAppOkuyucu::kaynakBul(klasor), istek, simdi, ilerleme);
}

Hazirlik hazirla(const Kaynak& kaynak, const HazirlikIstegi& istek, double simdi,
                 const std::function<void(const std::string&)>& ilerleme) {
    Hazirlik h;
    h.kaynak = kaynak;
    h.kaynak.anahtar = istek.anahtar;
    h.kaynak.ben = istek.ben;
    h.simdi = simdi;
    // An empty rehber leaves the kartlar that came with the source in place.
    if (!istek.rehber.empty()) h.kaynak.kartlar = istek.rehber;
    auto [veri, ozet] = whatsAppOkuyucu::oku(h.kaynak, ilerleme, simdi);
    h.kaynak.anahtar.clear();  // the key lives no longer than the read
    h.veri = std::make_shared<const Veri>(std::move(veri));
    h.ozet = std::move(ozet);

    if (istek.analiz) h.analiz = analizEt(h.veri, istek.baslangic, simdi);
    // An all-time period reuses the analysis just made and saves a second pass; a bounded or
    // skipped one needs its own.
    if (istek.tumZamanlar)
        h.tumZamanlar = h.analiz && !istek.baslangic ? h.analiz : analizEt(h.veri, std::nullopt, simdi);
    if (istek.arama) h.arama = {new Arama(*h.veri), [v = h.veri](const Arama* a) { delete a; }};
    if (h.tumZamanlar) {
        h.ilkYil = h.tumZamanlar->ilkYil();
        h.yillar = YilOzeti::yillar(*h.tumZamanlar);
    }
    if (istek.yil) {
        int yil = *istek.yil;
        if (istek.yilOneri && h.tumZamanlar) {
            yil = YilOzeti::acilisYili(*h.tumZamanlar, yil);
            // If 2026 is suggested and acilisYili returns 2025, atlananYil becomes 2026 and the
            // summary covers 2025. A skipped year absent from the map keeps a message count of 0.
            if (yil != *istek.yil) {
                h.atlananYil = *istek.yil;
                const auto atlanan = h.tumZamanlar->yillar.find(h.atlananYil);
                if (atlanan != h.tumZamanlar->yillar.end())
                    h.atlananYilMesaj = atlanan->second.benden + atlanan->second.gelen;
            }
        }
        h.yilOzeti = yilOzetiHesapla(*h.veri, yil, simdi);
        // Without an all-time analysis yillar is still empty here, so a temporary one is made just
        // for the list, and only when the summary has nothing to show.
        if (!h.tumZamanlar && h.yilOzeti->toplam == 0)
            h.yillar = YilOzeti::yillar(Analiz(*h.veri, std::nullopt, simdi, Takvim::kullanici()));
    }
    return h;
}

}  // namespace orlivo
