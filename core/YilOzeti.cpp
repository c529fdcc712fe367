// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/YilOzeti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "core/Analiz.h"

namespace orlivo {

namespace {

constexpr double gun = 86400;
constexpr size_t enAzCevapOrnegi = 20;           // replies needed for a reply-time figure
constexpr double ortalamaCevapSiniri = 2 * gun;  // slower answers stay out of my mean
constexpr int64_t enAzBaslangic = 10;            // conversation starts needed for the share
constexpr int64_t yeniDostEnAz = 50;             // one-to-one messages of the year
constexpr double yeniDostGecmisi = 90 * gun;     // history needed before the year
constexpr double ilkAy = 30 * gun;               // a chat begun this soon after the data starts is older than the data

double oran(double pay, double payda) { return payda >= 1 ? pay / payda : 0; }

int64_t toplamOf(const std::vector<int64_t>& v) { return std::accumulate(v.begin(), v.end(), int64_t{0}); }

// The earliest message of every chat; each chat's run is time-sorted.
std::optional<double> ilkMesaj(const Veri& veri) {
    std::optional<double> ilk;
    for (size_t c = 0; c < veri.sohbetler.size(); ++c) {
        const auto m = veri.mesajlar(c);
        if (!m.empty() && (!ilk || m.front().tarih < *ilk)) ilk = m.front().tarih;
    }
    return ilk;
}

// Local midnights from the year start on, until one reaches `bitis`.
std::vector<double> geceyarilari(double yilBasi, double bitis, const Takvim& takvim) {
    std::vector<double> gece{yilBasi};
    while (gece.back() < bitis) {
        const double sonraki = takvim.gunBasi(gece.back() + 30 * 3600);  // days last 23 to 25 hours
        if (!(sonraki > gece.back())) break;
        gece.push_back(sonraki);
    }
    return gece;
}

// My answers to the other side, gathered over every person's one-to-one timeline.
struct Cevaplarim {
    std::vector<double> hizli;  // at most 12 hours, for the median
    std::vector<double> tumu;   // at most 48 hours, for the mean
};

Cevaplarim cevaplarim(const Veri& veri, double yilBasi, double bitis) {
    Cevaplarim sonuc;
    birebirZamanlari(veri, [&](size_t, std::span<const Mesaj> zaman) {
        // The message I answer may lie before the year; my answer may not.
        for (size_t i = 1; i < zaman.size(); ++i) {
            const Mesaj &m = zaman[i], &onceki = zaman[i - 1];
            if (!(yilBasi <= m.tarih && m.tarih < bitis) || !m.bendenMi() || onceki.bendenMi()) continue;
            const double ara = m.tarih - onceki.tarih;
            if (ara <= esik::cevapSiniri) sonuc.hizli.push_back(ara);
            if (ara <= ortalamaCevapSiniri) sonuc.tumu.push_back(ara);
        }
    });
    return sonuc;
}

// My messages of the year that went to groups, and my media.
struct Benimkiler {
    int64_t grup = 0, medya = 0;
};

// Days (and from them months), media kinds and my group messages, from the messages of the year.
Benimkiler gunleriVeMedyayiSay(YilOzeti& o, const Veri& veri, const Analiz& a, double yilBasi, const Takvim& takvim) {
    const std::vector<double> gece = geceyarilari(yilBasi, o.kapsamBitis, takvim);
    std::vector<int64_t> gunler(gece.size());
    std::array<int64_t, std::size(mesajTuru::allCases)> benimMedyam{}, gelenMedya{};
    Benimkiler benim;
    for (size_t c = 0; c < veri.sohbetler.size(); ++c) {
        const auto mesajlar = a.donemdeki(c);
        if (mesajlar.empty()) continue;
        // Time-sorted: the day only moves forward within a chat.
        size_t g = std::upper_bound(gece.begin(), gece.end(), mesajlar.front().tarih) - gece.begin() - 1;
        for (const Mesaj& m : mesajlar) {
            while (g + 1 < gece.size() && gece[g + 1] <= m.tarih) ++g;
            ++gunler[g];
            if (mesajTuru::medyaMi(m.tur)) ++(m.bendenMi() ? benimMedyam : gelenMedya)[static_cast<size_t>(m.tur)];
            benim.grup += m.bendenMi() && veri.sohbetler[c].grup;
        }
    }
    for (size_t g = 0; g < gunler.size(); ++g)
        if (gunler[g]) o.aylar[static_cast<size_t>(takvim.parcala(gece[g]).ay - 1)] += gunler[g];
    const auto enYogun = std::max_element(gunler.begin(), gunler.end());  // ties: the earlier day
    if (enYogun != gunler.end() && *enYogun > 0) {
        o.enYogunGun = std::trunc(gece[enYogun - gunler.begin()]);
        o.enYogunGunMesaj = *enYogun;
    }
    for (MesajTuru t : mesajTuru::allCases) {
        if (const int64_t s = benimMedyam[static_cast<size_t>(t)]) o.medyaGonderilen[t] = s;
        if (const int64_t s = gelenMedya[static_cast<size_t>(t)]) o.medyaGelen[t] = s;
    }
    benim.medya = std::accumulate(benimMedyam.begin(), benimMedyam.end(), int64_t{0});
    return benim;
}

// Hours.
void saatleriSay(YilOzeti& o, const Analiz& a) {
    auto& saatler = o.saatler;
    std::array<int64_t, 24> saatlerim{};
    for (size_t satir = 0; satir < 7; ++satir)
        for (size_t h = 0; h < 24; ++h) {
            saatler[h] += a.isiHaritasi[satir][h];
            saatlerim[h] += a.isiHaritasiBenim[satir][h];
        }
    o.enYogunSaat = static_cast<int>(std::max_element(saatler.begin(), saatler.end()) - saatler.begin());
    const int64_t benimTumu = std::accumulate(saatlerim.begin(), saatlerim.end(), int64_t{0});
    o.geceOranimBenim = oran(std::accumulate(saatlerim.begin(), saatlerim.begin() + 6, int64_t{0}), benimTumu);
}

// Media sender and replies.
Cevaplarim cevaplariOlc(YilOzeti& o, const Veri& veri, const Analiz& a, double yilBasi) {
    if (const auto medyaci = YilOzeti::ilk(a.medyaOndan, 1); !medyaci.empty()) o.enCokMedyaGonderen = medyaci[0];
    for (size_t p = 0; p < a.cevapSureleri.size(); ++p) {
        if (a.cevapSureleri[p].size() < enAzCevapOrnegi) continue;
        const double m = ortanca(a.cevapSureleri[p]);
        if (!o.enHizliCevapSuresi || m < *o.enHizliCevapSuresi) {  // ties keep the lower index
            o.enHizliCevapVeren = static_cast<int64_t>(p);
            o.enHizliCevapSuresi = m;
        }
    }
    const Cevaplarim benim = cevaplarim(veri, yilBasi, o.kapsamBitis);
    if (benim.hizli.size() >= enAzCevapOrnegi) o.benimOrtancaCevabim = ortanca(benim.hizli);
    if (benim.tumu.size() >= enAzCevapOrnegi)
        o.benimOrtalamaCevabim = std::accumulate(benim.tumu.begin(), benim.tumu.end(), 0.0) / benim.tumu.size();
    return benim;
}

// People first met in the year with enough one-to-one messages; `aday` holds
// each person's messages of the year.
std::vector<KisiSayi> yeniDostlariBul(const Veri& veri, std::vector<int64_t> aday, double yilBasi, double veriBasi) {
    for (size_t c = 0; c < veri.sohbetler.size(); ++c) {
        const auto kisi = birebirKisisi(veri, c);
        const auto m = veri.mesajlar(c);
        if (!kisi || m.empty()) continue;
        if (m.front().tarih < yilBasi || m.front().tarih < veriBasi + ilkAy) aday[*kisi] = 0;
    }
    for (int64_t& sayi : aday)
        if (sayi < yeniDostEnAz) sayi = 0;
    return YilOzeti::ilk(aday, 3);
}

}  // namespace

int YilOzeti::ozetYili(double simdi, const Takvim& takvim) {
    const Takvim::Parcalar p = takvim.parcala(simdi);
    return p.ay > 10 ? p.yil : p.yil - 1;  // the current year only from November
}

YilOzeti YilOzeti::karsilastirmali(const Veri& veri, int yil, double simdi, const Takvim& takvim) {
    YilOzeti ozet(veri, yil, simdi, takvim);
    ozet.oncekiYil = oncekiYilOf(YilOzeti(veri, yil - 1, simdi, takvim));
    return ozet;
}

std::optional<OncekiYil> YilOzeti::oncekiYilOf(const YilOzeti& o) {
    if (o.toplam < esik::ilkYilEnAz) return std::nullopt;
    return OncekiYil{.yil = o.yil,
                     .toplam = o.toplam,
                     .gonderilen = o.gonderilen,
                     .birinci = o.enCokKisiler.empty() ? std::nullopt : std::optional<KisiSayi>(o.enCokKisiler[0]),
                     .benimOrtancaCevabim = o.benimOrtancaCevabim,
                     .baslatmaPayim = o.baslatmaPayim};
}

std::vector<int> YilOzeti::yillar(const Analiz& a) {
    std::vector<int> liste;
    for (const auto& [yil, sayi] : a.yillar)
        if (sayi.benden + sayi.gelen > 0) liste.push_back(static_cast<int>(yil));
    std::reverse(liste.begin(), liste.end());
    return liste;
}

int YilOzeti::acilisYili(const Analiz& a, int onerilen) {
    const auto mesaj = [](const Analiz::Yil& y) { return y.benden + y.gelen; };
    if (const auto o = a.yillar.find(onerilen); o != a.yillar.end() && mesaj(o->second) >= esik::ilkYilEnAz)
        return onerilen;
    std::optional<int> once, sonra;
    for (const auto& [yil, sayi] : a.yillar) {
        if (mesaj(sayi) < esik::ilkYilEnAz) continue;
        if (yil < onerilen) once = static_cast<int>(yil);
        else if (!sonra) sonra = static_cast<int>(yil);
    }
    return once.value_or(sonra.value_or(onerilen));
}

std::vector<KisiSayi> YilOzeti::ilk(const std::vector<int64_t>& sayilar, size_t n) {
    std::vector<KisiSayi> sonuc;
    for (size_t i = 0; i < sayilar.size(); ++i)
        if (sayilar[i] >= 1) sonuc.push_back({static_cast<int64_t>(i), sayilar[i]});
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const KisiSayi& a, const KisiSayi& b) { return a.sayi > b.sayi; });
    if (sonuc.size() > n) sonuc.resize(n);
    return sonuc;
}

YilOzeti::YilOzeti(const Veri& veri, int yil_, double simdi, const Takvim& takvim) : yil(yil_) {
    // The covered span.
    const double yilBasi = takvim.an(yil, 1, 1);
    kapsamBitis = std::min(simdi, takvim.an(yil + 1, 1, 1));
    const double veriBasi = ilkMesaj(veri).value_or(yilBasi);
    kapsamBaslangic = std::min(kapsamBitis, std::max(yilBasi, veriBasi));
    veriYilBasindanOnce = veriBasi < yilBasi;

    // The analysis window ends just before kapsamBitis, so it is exactly the year.
    const Analiz a(veri, yilBasi, std::nextafter(kapsamBitis, -INFINITY), takvim);

    toplam = a.toplamMesaj;
    gonderilen = a.toplamBenden;
    gelen = toplam - gonderilen;
    const double gunSayisi = std::max(1.0, std::ceil((kapsamBitis - kapsamBaslangic) / gun));
    gunlukOrtalama = std::llround(static_cast<double>(toplam) / gunSayisi);

    // People, one-to-one.
    std::vector<int64_t> birebir(veri.kisiler.size());
    for (size_t p = 0; p < birebir.size(); ++p) birebir[p] = a.birebirBenden[p] + a.birebirOndan[p];
    birebirToplam = toplamOf(birebir);
    enCokKisiler = ilk(birebir, 5);
    if (!enCokKisiler.empty()) birinciKisiPayi = oran(enCokKisiler[0].sayi, birebirToplam);
    const double birebirPayim = birebirToplam >= 1 ? oran(toplamOf(a.birebirBenden), birebirToplam) : 1.0;

    // Groups.
    std::vector<int64_t> grupSayisi(veri.sohbetler.size());
    for (size_t c = 0; c < grupSayisi.size(); ++c) grupSayisi[c] = veri.sohbetler[c].grup ? a.grupToplam[c] : 0;
    enCokGruplar = ilk(grupSayisi, 3);
    if (!enCokGruplar.empty()) birinciGrupPayim = oran(a.grupBenden[enCokGruplar[0].kisi], enCokGruplar[0].sayi);

    const Benimkiler benimkiler = gunleriVeMedyayiSay(*this, veri, a, yilBasi, takvim);
    saatleriSay(*this, a);
    const Cevaplarim benim = cevaplariOlc(*this, veri, a, yilBasi);

    // Who starts, and where my messages go.
    const int64_t ben = toplamOf(a.benBaslattim), onlar = toplamOf(a.oBaslatti);
    if (ben + onlar >= enAzBaslangic) baslatmaPayim = oran(ben, ben + onlar);
    grupPayim = oran(benimkiler.grup, gonderilen);
    medyaPayim = oran(benimkiler.medya, gonderilen);
    gonderdigimPay = oran(gonderilen, toplam);

    // New friends: people first met in the year, when the data reaches far enough back.
    if (veriBasi <= yilBasi - yeniDostGecmisi) yeniDostlar = yeniDostlariBul(veri, birebir, yilBasi, veriBasi);

    kisilik = kisilik::sec({.gonderilen = gonderilen,
                            .gece = geceOranimBenim,
                            .baslatma = baslatmaPayim.value_or(0),
                            .grup = grupPayim,
                            .hizliOrnek = static_cast<int64_t>(benim.hizli.size()),
                            .hizliOrtanca = benimOrtancaCevabim.value_or(0),
                            .medya = medyaPayim,
                            .birebir = birebirToplam,
                            .birebirPayim = birebirPayim});
}

}  // namespace orlivo
