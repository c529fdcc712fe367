// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Analiz.h"

#include <algorithm>

#include "core/Paralel.h"

namespace orlivo {

namespace {

// The first message at or after the period start; slices are time-sorted.
std::span<const Mesaj>::iterator donemBasi(std::span<const Mesaj> mesajlar, std::optional<double> baslangic) {
    // With no period start, the whole slice counts from its first message.
    if (!baslangic) return mesajlar.begin();
    const double b = *baslangic;
    // The predicate is the exact negation of the start test in donemde, so both place a message
    // dated exactly at the start inside the period. With dates 10, 20, 30 and a start of 20, the
    // result points at 20. When no message is late enough it is end().
    return std::partition_point(mesajlar.begin(), mesajlar.end(), [b](const Mesaj& m) { return !(b <= m.tarih); });
}

// The counters per person and per chat, sized and summed alike.
using Dizi = std::vector<int64_t> AnalizSayaclari::*;
// boyutla and ekle walk these two tables, so a new per-person or per-chat vector has to be listed
// here, or it stays empty while the passes index into it.
constexpr Dizi kisiBasina[] = {&AnalizSayaclari::birebirBenden, &AnalizSayaclari::birebirOndan,
                               &AnalizSayaclari::medyaOndan, &AnalizSayaclari::grupMesajiOndan,
                               &AnalizSayaclari::grupMedyaOndan};
constexpr Dizi sohbetBasina[] = {&AnalizSayaclari::grupToplam, &AnalizSayaclari::grupBenden,
                                 &AnalizSayaclari::grupMedya};

}  // namespace

// The order of the steps matters: the arrays get their final sizes first, because both passes
// write by person or chat index without growing anything. The dataset, period start and end are
// set in the initialiser list, since both passes read them.
Analiz::Analiz(const Veri& veri, std::optional<double> baslangic_, double simdi_, const Takvim& takvim)
    : baslangic(baslangic_), simdi(simdi_), veri_(&veri) {
    const size_t kisiSayisi = veri.kisiler.size();
    boyutla(kisiSayisi, veri.sohbetler.size());
    benBaslattim.assign(kisiSayisi, 0);
    oBaslatti.assign(kisiSayisi, 0);
    cevapSureleri.assign(kisiSayisi, {});
    sayaclar(takvim);
    sohbetBaslangiclari();
}

std::span<const Mesaj> Analiz::donemdeki(size_t sohbet) const {
    const auto mesajlar = veri_->mesajlar(sohbet);
    const auto bas = donemBasi(mesajlar, baslangic);
    const double s = simdi;
    // The second search starts at the first hit, so a period that ends before that message gives
    // an empty run and never an inverted one. The end is inclusive: with a start of 100 and simdi
    // 200, dates 50, 100, 150, 200, 250 give 100, 150, 200.
    const auto son = std::partition_point(bas, mesajlar.end(), [s](const Mesaj& m) { return m.tarih <= s; });
    return {bas, son};
}

void AnalizSayaclari::boyutla(size_t kisiSayisi, size_t sohbetSayisi) {
    for (const Dizi dizi : kisiBasina) (this->*dizi).assign(kisiSayisi, 0);
    for (const Dizi dizi : sohbetBasina) (this->*dizi).assign(sohbetSayisi, 0);
}

// The loops run over this object's sizes and read the same indices in `d`, so both must have been
// through boyutla with the same counts. The sums are integers, so the total does not depend on
// where the blocks were cut.
void AnalizSayaclari::ekle(const AnalizSayaclari& d) {
    const auto topla = [&](Dizi dizi) {
        for (size_t i = 0; i < (this->*dizi).size(); ++i) (this->*dizi)[i] += (d.*dizi)[i];
    };
    for (const Dizi dizi : kisiBasina) topla(dizi);
    for (const Dizi dizi : sohbetBasina) topla(dizi);
    for (size_t r = 0; r < 7; ++r)
        for (size_t h = 0; h < 24; ++h) {
            isiHaritasi[r][h] += d.isiHaritasi[r][h];
            isiHaritasiBenim[r][h] += d.isiHaritasiBenim[r][h];
        }
    // operator[] creates a missing year with zero counts, so a year seen by one block alone still
    // arrives.
    for (const auto& [y, sayi] : d.yillar) {
        yillar[y].benden += sayi.benden;
        yillar[y].gelen += sayi.gelen;
    }
    toplamMesaj += d.toplamMesaj;
    toplamBenden += d.toplamBenden;
    toplamMedya += d.toplamMedya;
}

// First pass: every message of the period once, in chat order; blocks of chats
// of about equal size are counted on their own threads and summed.
void Analiz::sayaclar(const Takvim& takvim) {
    const Veri& v = *veri_;
    // Sized by the period's messages, the ones this pass walks.
    std::vector<size_t> boylar;
    size_t toplam = 0;
    for (size_t c = 0; c < v.sohbetler.size(); ++c) toplam += boylar.emplace_back(donemdeki(c).size());
    const size_t iplik = static_cast<size_t>(paralel::iplikSayisi());
    const std::vector<size_t> blok = paralel::bloklar(boylar, iplik);
    // `blok` holds boundaries, so two entries or fewer mean at most one block. Small periods also
    // stay on this thread: with 8 threads the limit is 32768 messages. This path counts straight
    // into the object, which the constructor has already sized.
    if (blok.size() <= 2 || toplam < iplik * 4096) {
        sayaclar(0, v.sohbetler.size(), takvim, *this);
        return;
    }
    // Each block writes to its own record, so the threads share no counter. The sums below need
    // calistir to have finished with all of them.
    std::vector<AnalizSayaclari> kismi(blok.size() - 1);
    paralel::calistir(kismi.size(), iplik, [&](size_t b, size_t) {
        // Full size even for a few chats, since chats and people are indexed by their numbers in
        // the whole dataset.
        kismi[b].boyutla(v.kisiler.size(), v.sohbetler.size());
        sayaclar(blok[b], blok[b + 1], takvim, kismi[b]);
    });
    for (const AnalizSayaclari& k : kismi) ekle(k);
}

// Const on purpose: results go to `s` alone, which is what lets several blocks run on one Analiz
// at the same time.
void Analiz::sayaclar(size_t ilkSohbet, size_t sonSohbet, const Takvim& takvim, AnalizSayaclari& s) const {
    const Veri& v = *veri_;
    const size_t kisiSayisi = v.kisiler.size();
    // Slices are time-sorted and messages come in bursts: split each local hour once.
    Takvim::SaatDilimi saat;
    int satir = 0;  // heat-map row, Monday = 0
    // Points into s.yillar. Inserting into a std::map does not move existing entries, so the
    // pointer stays valid when later years are added.
    Yil* yil = nullptr;

    for (size_t c = ilkSohbet; c < sonSohbet; ++c) {
        const auto mesajlar = donemdeki(c);
        const bool grup = v.sohbetler[c].grup;
        // A chat that is neither a group nor tied to a person still feeds the totals, the heat
        // maps and the years, but no per-person counter.
        const std::optional<size_t> kisi = birebirKisisi(v, c);
        for (const Mesaj& m : mesajlar) {
            const bool benden = m.bendenMi(), medya = mesajTuru::medyaMi(m.tur);
            s.toplamBenden += benden;
            s.toplamMedya += medya;

            if (!saat.icinde(m.tarih)) {
                const int oncekiYil = saat.parcalar.yil;
                saat = takvim.saatDilimi(m.tarih);
                const Takvim::Parcalar& p = saat.parcalar;
                // Shifts a week that numbers Monday 2 to rows that start at Monday 0: 2 gives 7 %
                // 7 = 0, 7 gives 12 % 7 = 5, and Sunday as 1 gives 6. A day of 0 is treated as 2
                // and lands in row 0.
                satir = ((p.haftaGunu ? p.haftaGunu : 2) + 5) % 7;
                // The map lookup is repeated only when the year changes. The null test covers the
                // first message, whose year could equal the one in the default slice.
                if (!yil || p.yil != oncekiYil) yil = &s.yillar[p.yil];
            }
            ++s.isiHaritasi[satir][saat.parcalar.saat];
            s.isiHaritasiBenim[satir][saat.parcalar.saat] += benden;
            (benden ? yil->benden : yil->gelen) += 1;

            if (grup) {
                ++s.grupToplam[c];
                s.grupBenden[c] += benden;
                s.grupMedya[c] += medya;
                // The cast turns a negative sender number into a huge one, so a single comparison
                // rejects both ends of the range. Messages from unknown senders have already been
                // counted for the group itself.
                if (static_cast<uint64_t>(m.gonderen) < kisiSayisi) {  // a known person
                    ++s.grupMesajiOndan[m.gonderen];
                    // medyaOndan adds up a person's media from groups and one-to-one chats;
                    // grupMedyaOndan holds the group part alone.
                    s.medyaOndan[m.gonderen] += medya;
                    s.grupMedyaOndan[m.gonderen] += medya;
                }
            } else if (kisi) {
                if (benden) {
                    ++s.birebirBenden[*kisi];
                } else {
                    ++s.birebirOndan[*kisi];
                    s.medyaOndan[*kisi] += medya;
                }
            }
        }
        s.toplamMesaj += static_cast<int64_t>(mesajlar.size());
    }
}

// Second pass: each person's one-to-one timeline, merged over all their chats;
// a person's figures are theirs alone, so people run in parallel.
void Analiz::sohbetBaslangiclari() {
    // zamanCizelgesi writes only to the slots of the person it is given, so parallel calls need no
    // lock. Threads are used from 65536 messages in the whole dataset, whatever the period.
    birebirZamanlari(
        *veri_, [this](size_t kisi, std::span<const Mesaj> zaman) { zamanCizelgesi(zaman, kisi); },
        veri_->mesajlar().size() >= 65536);
}

void Analiz::zamanCizelgesi(std::span<const Mesaj> mesajlar, size_t kisi) {
    // Only the period counts, but the message just before it still serves as the previous one;
    // later messages are all outside the period.
    const auto bas = donemBasi(mesajlar, baslangic);
    // The message before the period is compared with but not counted. Without it, the first
    // message of the period would look like the start of a conversation.
    const Mesaj* onceki = bas == mesajlar.begin() ? nullptr : &*(bas - 1);
    for (auto it = bas; it != mesajlar.end() && donemde(it->tarih); ++it) {
        const Mesaj& m = *it;
        const double ara = onceki ? m.tarih - onceki->tarih : 0;
        // The first message of the whole timeline starts a conversation, and so does one after a
        // gap of at least 21600 seconds: six hours exactly counts, one second less does not.
        if (!onceki || ara >= esik::sohbetAraligi) ++(m.bendenMi() ? benBaslattim : oBaslatti)[kisi];
        // A reply is timed from my latest message, and just the first message after it counts:
        // mine at 0 and 60, theirs at 100 and 130 record a single 40. A gap of 28800 seconds is
        // both a new conversation started by them and a reply time.
        if (onceki && onceki->bendenMi() && !m.bendenMi() && ara <= esik::cevapSiniri)
            cevapSureleri[kisi].push_back(ara);
        onceki = &m;
    }
}

void birebirZamanlari(const Veri& veri, const std::function<void(size_t kisi, std::span<const Mesaj> zaman)>& kisiyle,
                      bool paralel) {
    // Chats are grouped by person first, in chat order; someone without a one-to-one chat keeps an
    // empty list and gets no call.
    std::vector<std::vector<size_t>> sohbetleri(veri.kisiler.size());
    for (size_t c = 0; c < veri.sohbetler.size(); ++c)
        if (const auto kisi = birebirKisisi(veri, c)) sohbetleri[*kisi].push_back(c);

    const size_t iplik = paralel ? static_cast<size_t>(paralel::iplikSayisi()) : 1;
    std::vector<std::vector<Mesaj>> birlesik(iplik);  // per thread, reused: most people have one chat and need no copy
    // The span handed to `kisiyle` may lie in a buffer that the same thread refills for its next
    // person, so the callback must not keep it.
    paralel::calistir(sohbetleri.size(), iplik, [&](size_t k, size_t iplikNo) {
        const auto& liste = sohbetleri[k];
        if (liste.size() == 1) {
            kisiyle(k, veri.mesajlar(liste[0]));
        } else if (liste.size() > 1) {
            std::vector<Mesaj>& b = birlesik[iplikNo];
            b.clear();
            for (size_t c : liste) b.insert(b.end(), veri.mesajlar(c).begin(), veri.mesajlar(c).end());
            // Stability keeps messages with equal times in chat order, so the merged timeline is
            // the same on every run.
            std::stable_sort(b.begin(), b.end(), [](const Mesaj& x, const Mesaj& y) { return x.tarih < y.tarih; });
            kisiyle(k, b);
        }
    });
}

std::optional<double> Analiz::ortancaCevap(size_t kisi) const {
    if (kisi >= cevapSureleri.size() || static_cast<int64_t>(cevapSureleri[kisi].size()) < esik::enAzCevap)
        return std::nullopt;
    // ortanca takes its argument by value and reorders that copy; the recorded reply times keep
    // their order.
    return ortanca(cevapSureleri[kisi]);
}

double ortanca(std::vector<double> d) {
    if (d.empty()) return 0;
    const size_t n = d.size(), orta = n / 2;
    // Puts the upper middle value at `orta` with nothing larger before it, which is cheaper than a
    // full sort. For 7, 1, 5, 3 that value is 5, the largest of the two before it is 3, and the
    // median is 4.
    std::nth_element(d.begin(), d.begin() + orta, d.end());
    if (n % 2) return d[orta];
    const double alt = *std::max_element(d.begin(), d.begin() + orta);  // the lower middle one
    return (alt + d[orta]) / 2;
}

std::optional<int> Analiz::ilkYil() const {
    // The map iterates in ascending order, so the first match is the earliest year. With 40
    // messages in 2015 and 100 in 2016 the answer is 2016.
    for (const auto& [yil, sayi] : yillar)
        if (sayi.benden + sayi.gelen >= esik::ilkYilEnAz) return static_cast<int>(yil);
    return std::nullopt;
}

}  // namespace orlivo
