#include "Analiz.h"

#include <algorithm>

namespace orlivo {

namespace {

// The first message at or after the period start; slices are time-sorted.
std::span<const Mesaj>::iterator donemBasi(std::span<const Mesaj> mesajlar, std::optional<double> baslangic) {
    if (!baslangic) return mesajlar.begin();
    const double b = *baslangic;
    return std::partition_point(mesajlar.begin(), mesajlar.end(), [b](const Mesaj& m) { return !(b <= m.tarih); });
}

}  // namespace

Analiz::Analiz(const Veri& veri, std::optional<double> baslangic_, double simdi_, const Takvim& takvim)
    : baslangic(baslangic_), simdi(simdi_), veri_(&veri) {
    const size_t kisiSayisi = veri.kisiler.size(), sohbetSayisi = veri.sohbetler.size();
    for (auto* dizi : {&birebirBenden, &birebirOndan, &medyaOndan, &grupMesajiOndan, &grupMedyaOndan,
                       &benBaslattim, &oBaslatti})
        dizi->assign(kisiSayisi, 0);
    cevapSureleri.assign(kisiSayisi, {});
    for (auto* dizi : {&grupToplam, &grupBenden, &grupMedya}) dizi->assign(sohbetSayisi, 0);
    sayaclar(takvim);
    sohbetBaslangiclari();
}

std::span<const Mesaj> Analiz::donemdeki(size_t sohbet) const {
    const auto mesajlar = veri_->mesajlar(sohbet);
    const auto bas = donemBasi(mesajlar, baslangic);
    const double s = simdi;
    const auto son = std::partition_point(bas, mesajlar.end(), [s](const Mesaj& m) { return m.tarih <= s; });
    return {bas, son};
}

// First pass: every message of the period once, in chat order.
void Analiz::sayaclar(const Takvim& takvim) {
    const Veri& v = *veri_;
    const size_t kisiSayisi = v.kisiler.size();
    // Slices are time-sorted and messages come in bursts: split each local hour once.
    Takvim::SaatDilimi saat;
    int satir = 0;  // heat-map row, Monday = 0
    Yil* yil = nullptr;

    for (size_t c = 0; c < v.sohbetler.size(); ++c) {
        const auto mesajlar = donemdeki(c);
        const bool grup = v.sohbetler[c].grup;
        const std::optional<size_t> kisi = birebirKisisi(v, c);
        for (const Mesaj& m : mesajlar) {
            const bool benden = m.bendenMi(), medya = mesajTuru::medyaMi(m.tur);
            toplamBenden += benden;
            toplamMedya += medya;

            if (!saat.icinde(m.tarih)) {
                const int oncekiYil = saat.parcalar.yil;
                saat = takvim.saatDilimi(m.tarih);
                const Takvim::Parcalar& p = saat.parcalar;
                satir = ((p.haftaGunu ? p.haftaGunu : 2) + 5) % 7;
                if (!yil || p.yil != oncekiYil) yil = &yillar[p.yil];
            }
            ++isiHaritasi[satir][saat.parcalar.saat];
            isiHaritasiBenim[satir][saat.parcalar.saat] += benden;
            (benden ? yil->benden : yil->gelen) += 1;

            if (grup) {
                ++grupToplam[c];
                grupBenden[c] += benden;
                grupMedya[c] += medya;
                if (static_cast<uint64_t>(m.gonderen) < kisiSayisi) {  // a known person
                    ++grupMesajiOndan[m.gonderen];
                    medyaOndan[m.gonderen] += medya;
                    grupMedyaOndan[m.gonderen] += medya;
                }
            } else if (kisi) {
                if (benden) {
                    ++birebirBenden[*kisi];
                } else {
                    ++birebirOndan[*kisi];
                    medyaOndan[*kisi] += medya;
                }
            }
        }
        toplamMesaj += static_cast<int64_t>(mesajlar.size());
    }
}

// Second pass: each person's one-to-one timeline, merged over all their chats.
void Analiz::sohbetBaslangiclari() {
    birebirZamanlari(*veri_, [this](size_t kisi, std::span<const Mesaj> zaman) { zamanCizelgesi(zaman, kisi); });
}

void Analiz::zamanCizelgesi(std::span<const Mesaj> mesajlar, size_t kisi) {
    // Only the period counts, but the message just before it still serves as the previous one;
    // later messages are all outside the period.
    const auto bas = donemBasi(mesajlar, baslangic);
    const Mesaj* onceki = bas == mesajlar.begin() ? nullptr : &*(bas - 1);
    for (auto it = bas; it != mesajlar.end() && donemde(it->tarih); ++it) {
        const Mesaj& m = *it;
        const double ara = onceki ? m.tarih - onceki->tarih : 0;
        if (!onceki || ara >= Esik::sohbetAraligi) ++(m.bendenMi() ? benBaslattim : oBaslatti)[kisi];
        if (onceki && onceki->bendenMi() && !m.bendenMi() && ara <= Esik::cevapSiniri)
            cevapSureleri[kisi].push_back(ara);
        onceki = &m;
    }
}

std::optional<size_t> birebirKisisi(const Veri& veri, size_t sohbet) {
    const Sohbet& s = veri.sohbetler[sohbet];
    if (s.grup || !s.kisi || static_cast<uint64_t>(*s.kisi) >= veri.kisiler.size()) return std::nullopt;
    return static_cast<size_t>(*s.kisi);
}

void birebirZamanlari(const Veri& veri,
                      const std::function<void(size_t kisi, std::span<const Mesaj> zaman)>& kisiyle) {
    std::vector<std::vector<size_t>> sohbetleri(veri.kisiler.size());
    for (size_t c = 0; c < veri.sohbetler.size(); ++c)
        if (const auto kisi = birebirKisisi(veri, c)) sohbetleri[*kisi].push_back(c);

    std::vector<Mesaj> birlesik;  // reused: most people have one chat and need no copy
    for (size_t k = 0; k < sohbetleri.size(); ++k) {
        const auto& liste = sohbetleri[k];
        if (liste.size() == 1) {
            kisiyle(k, veri.mesajlar(liste[0]));
        } else if (liste.size() > 1) {
            birlesik.clear();
            for (size_t c : liste) birlesik.insert(birlesik.end(), veri.mesajlar(c).begin(), veri.mesajlar(c).end());
            std::stable_sort(birlesik.begin(), birlesik.end(),
                             [](const Mesaj& a, const Mesaj& b) { return a.tarih < b.tarih; });
            kisiyle(k, birlesik);
        }
    }
}

std::optional<double> Analiz::ortancaCevap(size_t kisi) const {
    if (kisi >= cevapSureleri.size() || static_cast<int64_t>(cevapSureleri[kisi].size()) < Esik::enAzCevap)
        return std::nullopt;
    return ortanca(cevapSureleri[kisi]);
}

double ortanca(std::vector<double> d) {
    if (d.empty()) return 0;
    const size_t n = d.size(), orta = n / 2;
    std::nth_element(d.begin(), d.begin() + orta, d.end());
    if (n % 2) return d[orta];
    const double alt = *std::max_element(d.begin(), d.begin() + orta);  // the lower middle one
    return (alt + d[orta]) / 2;
}

std::optional<int> Analiz::ilkYil() const {
    for (const auto& [yil, sayi] : yillar)
        if (sayi.benden + sayi.gelen >= Esik::ilkYilEnAz) return static_cast<int>(yil);
    return std::nullopt;
}

}  // namespace orlivo
