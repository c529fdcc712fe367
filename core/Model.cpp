// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Model.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <utility>

#include "core/Paralel.h"

namespace orlivo {

namespace mesajTuru {

std::optional<MesajTuru> hamDegerden(unsigned deger) {
    if (deger >= std::size(allCases)) return std::nullopt;
    return static_cast<MesajTuru>(deger);
}

const char* ad(MesajTuru t) {
    static const char* const adlar[] = {"Yazı",  "Link", "Fotoğraf", "Video", "Ses",
                                        "Belge", "GIF",  "Çıkartma", "Medya"};
    return adlar[static_cast<uint8_t>(t)];
}

const char* vakaAdi(MesajTuru t) {
    static const char* const adlar[] = {"yazi", "link", "foto", "video", "ses", "belge", "gif", "cikartma", "medya"};
    return adlar[static_cast<uint8_t>(t)];
}

std::optional<MesajTuru> whatsapp(int64_t tip) {
    using T = MesajTuru;
    static const std::optional<T> tablo[16] = {T::yazi,  T::foto, T::video, T::ses, T::yazi, T::yazi, {}, T::link,
                                               T::belge, {},      {},       T::gif, {},      {},      {}, T::cikartma};
    // Unsigned bound test: negative types fall outside the table too.
    if (static_cast<uint64_t>(tip) >= 16) return std::nullopt;
    return tablo[tip];
}

}  // namespace mesajTuru

namespace {

bool oncekiMi(const Mesaj& a, const Mesaj& b) {
    return a.sohbet < b.sohbet || (a.sohbet == b.sohbet && a.tarih < b.tarih);
}

// The time order of one chat's run, stable. A thread sorting alone uses
// stable_sort, the faster on runs that mostly come in order. Threads sorting
// many runs at once would each hold its buffer, so they sort in place: the chat
// field is the same all along the run, so while sorting it holds each message's
// place in the run, which breaks ties as a stable sort would.
void zamanSirala(std::span<Mesaj> dilim, bool tekIplik) {
    const auto zamanla = [](const Mesaj& a, const Mesaj& b) { return a.tarih < b.tarih; };
    if (std::is_sorted(dilim.begin(), dilim.end(), zamanla)) return;
    const bool sayilar = std::none_of(dilim.begin(), dilim.end(), [](const Mesaj& m) { return std::isnan(m.tarih); });
    // NaN gives no strict order to number by; nor does a run too long for the field.
    if (tekIplik || !sayilar || dilim.size() > static_cast<size_t>(INT32_MAX)) {
        std::stable_sort(dilim.begin(), dilim.end(), zamanla);
        return;
    }
    const int32_t sohbet = dilim.front().sohbet;
    for (size_t i = 0; i < dilim.size(); ++i) dilim[i].sohbet = static_cast<int32_t>(i);
    std::sort(dilim.begin(), dilim.end(), [](const Mesaj& a, const Mesaj& b) {
        return a.tarih < b.tarih || (a.tarih == b.tarih && a.sohbet < b.sohbet);
    });
    for (Mesaj& m : dilim) m.sohbet = sohbet;
}

// Stable sort of the parts, joined in order, by chat, then time. With every
// chat index valid this is a counting pass over the chats and a time sort of
// each run, most of which already come in time order; otherwise a plain stable
// sort. The counting and the placing run per block of parts, the time sorts
// per chat, on several threads.
std::vector<Mesaj> sirala(std::vector<std::vector<Mesaj>> parcalar, size_t sohbetSayisi) {
    const auto gecerliMi = [&](const std::vector<Mesaj>& p) {
        return std::all_of(p.begin(), p.end(), [&](const Mesaj& m) {
            return m.sohbet >= 0 && static_cast<size_t>(m.sohbet) < sohbetSayisi;
        });
    };
    if (!std::all_of(parcalar.begin(), parcalar.end(), gecerliMi)) {
        std::vector<Mesaj> hepsi;
        for (const auto& p : parcalar) hepsi.insert(hepsi.end(), p.begin(), p.end());
        std::stable_sort(hepsi.begin(), hepsi.end(), oncekiMi);
        return hepsi;
    }
    const size_t iplik = static_cast<size_t>(paralel::iplikSayisi());
    std::vector<size_t> boylar;
    for (const auto& p : parcalar) boylar.push_back(p.size());
    const std::vector<size_t> blok = paralel::bloklar(boylar, iplik);
    const size_t blokSayisi = blok.size() - 1;

    // yer[b][c]: where block b's first message of chat c goes.
    std::vector<std::vector<size_t>> yer(blokSayisi, std::vector<size_t>(sohbetSayisi, 0));
    paralel::calistir(blokSayisi, iplik, [&](size_t b, size_t) {
        for (size_t i = blok[b]; i < blok[b + 1]; ++i)
            for (const Mesaj& m : parcalar[i]) ++yer[b][m.sohbet];
    });
    std::vector<size_t> bas(sohbetSayisi + 1, 0);
    for (size_t c = 0, toplam = 0; c < sohbetSayisi; ++c) {
        bas[c] = toplam;
        for (size_t b = 0; b < blokSayisi; ++b) toplam += std::exchange(yer[b][c], toplam);
        bas[c + 1] = toplam;
    }
    std::vector<Mesaj> sirali(bas[sohbetSayisi]);
    paralel::calistir(blokSayisi, iplik, [&](size_t b, size_t) {
        for (size_t i = blok[b]; i < blok[b + 1]; ++i) {
            for (const Mesaj& m : parcalar[i]) sirali[yer[b][m.sohbet]++] = m;
            parcalar[i] = {};
        }
    });
    paralel::calistir(sohbetSayisi, iplik, [&](size_t c, size_t) {
        zamanSirala(std::span<Mesaj>(sirali.data() + bas[c], bas[c + 1] - bas[c]), iplik == 1);
    });
    return sirali;
}

}  // namespace

Veri::Veri(std::vector<Kisi> k, std::vector<Sohbet> s, std::vector<Mesaj> m)
    : kisiler(std::move(k)), sohbetler(std::move(s)) {
    std::vector<std::vector<Mesaj>> tek;
    tek.push_back(std::move(m));
    siraya(std::move(tek));
}

Veri Veri::parcalardan(std::vector<Kisi> k, std::vector<Sohbet> s, std::vector<std::vector<Mesaj>> parcalar) {
    Veri v;
    v.kisiler = std::move(k);
    v.sohbetler = std::move(s);
    v.siraya(std::move(parcalar));
    return v;
}

void Veri::siraya(std::vector<std::vector<Mesaj>> parcalar) {
    mesajlar_ = sirala(std::move(parcalar), sohbetler.size());
    aralik_.assign(sohbetler.size(), Aralik{});
    const auto sohbetSayisi = static_cast<int64_t>(sohbetler.size());
    for (size_t bas = 0; bas < mesajlar_.size();) {
        const int32_t c = mesajlar_[bas].sohbet;
        size_t son = bas;
        while (son < mesajlar_.size() && mesajlar_[son].sohbet == c) ++son;
        // A run of an unknown chat stays in mesajlar but gets no range.
        if (c >= 0 && c < sohbetSayisi) aralik_[c] = {bas, son};
        bas = son;
    }
}

std::span<const Mesaj> Veri::mesajlar(size_t sohbet) const {
    assert(sohbet < aralik_.size());
    const Aralik& a = aralik_.at(sohbet);
    return std::span<const Mesaj>(mesajlar_.data() + a.bas, a.size());
}

}  // namespace orlivo
