// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/Derleme.h"

#include <algorithm>

#include "core/Paralel.h"
#include "core/Takvim.h"

namespace orlivo::whatsAppOkuyucu {

namespace {

constexpr uint64_t enCokAyrilan = 1 << 18;  // messages reserved ahead for one range of the scan

// Group senders, and the messages per calendar year. Senders are resolved in
// row order, since people are registered on first sight; then each range is
// filled in and counted on its own. Consecutive rows mostly fall in one local
// hour, so the calendar is asked about once per hour.
void gonderenleriVeYillariBul(std::vector<MesajParcasi>& parcalar, kimlik::Calisma& c, kimlik::KisiDefteri& kisiler,
                              OkumaOzeti& ozet) {
    kimlik::GonderenCozucu cozucu(c, kisiler);
    for (MesajParcasi& p : parcalar)
        for (int32_t& g : p.bekleyenler) g = cozucu.gonderen(static_cast<uint32_t>(g));
    const Takvim takvim = Takvim::kullanici();
    std::vector<std::map<int64_t, int64_t>> yillar(parcalar.size());
    paralel::calistir(parcalar.size(), paralel::iplikSayisi(), [&](size_t i, size_t) {
        MesajParcasi& p = parcalar[i];
        size_t bekleyen = 0;
        Takvim::SaatDilimi dilim;
        int64_t* yilSayaci = nullptr;
        for (Mesaj& m : p.mesajlar) {
            if (m.gonderen == kimlik::bekleyenGonderen) m.gonderen = p.bekleyenler[bekleyen++];
            if (!yilSayaci || !dilim.icinde(m.tarih)) {
                dilim = takvim.saatDilimi(m.tarih);
                yilSayaci = &yillar[i][dilim.parcalar.yil];
            }
            ++*yilSayaci;
        }
        p.bekleyenler = {};
    });
    for (const auto& y : yillar)
        for (const auto& [yil, sayi] : y) ozet.yillar[yil] += sayi;
}

}  // namespace

void parcalariAyir(std::vector<MesajParcasi>& parcalar, const std::vector<ParalelTarama::Aralik>& araliklar) {
    parcalar.resize(araliklar.size());
    // A range holds at most one row per key: with the client's dense keys the
    // vectors then never grow, which spares the copies and the allocator's
    // scattered leftovers of several threads.
    for (size_t i = 0; i < araliklar.size(); ++i) {
        const uint64_t anahtar = static_cast<uint64_t>(araliklar[i].second) - static_cast<uint64_t>(araliklar[i].first);
        parcalar[i].mesajlar.reserve(std::min<uint64_t>(anahtar + 1, enCokAyrilan));
    }
}

void parcalariSay(std::vector<MesajParcasi>& parcalar, kimlik::Calisma& c, OkumaOzeti& ozet) {
    for (MesajParcasi& p : parcalar) {
        for (const auto& [tip, sayi] : p.sayilmayanTip) ozet.sayilmayanTip[tip] += sayi;
        ozet.tarihiGecersiz += p.tarihiGecersiz;
        ozet.grupMesajiGondereniBilinmeyen += p.gondereniBilinmeyen;
        for (int64_t kayit : p.kendiUyeKayitlari) c.kendiUyeKayitlari.koy(kayit, 1);
        p.kendiGorulen = {};
    }
}

Veri derle(kimlik::Calisma& c, kimlik::KisiDefteri& kisiler, std::vector<Sohbet> sohbetler,
           std::vector<MesajParcasi> parcalar, OkumaOzeti& ozet, const std::function<void()>& adlandirmadanOnce) {
    kimlik::kendiKimlikleriTamamla(c, sohbetler, ozet);
    kimlik::gruplariBelirle(c, kisiler, sohbetler, ozet);

    gonderenleriVeYillariBul(parcalar, c, kisiler, ozet);
    if (adlandirmadanOnce) adlandirmadanOnce();

    std::vector<Kisi> kisiListesi = kimlik::adlandir(c, kisiler, sohbetler, ozet);
    ozet.kisi = static_cast<int64_t>(kisiListesi.size());
    for (const Sohbet& s : sohbetler) ++(s.grup ? ozet.grup : ozet.birebir);
    std::vector<std::vector<Mesaj>> mesajlar;
    for (MesajParcasi& p : parcalar) {
        ozet.mesaj += static_cast<int64_t>(p.mesajlar.size());
        mesajlar.push_back(std::move(p.mesajlar));
    }
    parcalar.clear();
    return Veri::parcalardan(std::move(kisiListesi), std::move(sohbetler), std::move(mesajlar));
}

}  // namespace orlivo::whatsAppOkuyucu
