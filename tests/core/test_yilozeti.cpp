// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/Analiz.h"
#include "core/YilOzeti.h"

using namespace orlivo;

namespace {

const Takvim istanbul = Takvim::bolge("Europe/Istanbul");
constexpr double saat = 3600, gun = 86400;
constexpr int32_t ben = Mesaj::ben;

double an(int yil, int ay, int gun, int saat = 0) { return istanbul.an(yil, ay, gun, saat); }

// A small dataset built message by message.
struct Kurulum {
    std::vector<Kisi> kisiler;
    std::vector<Sohbet> sohbetler;
    std::vector<Mesaj> mesajlar;

    int32_t kisi() {
        const auto id = static_cast<int64_t>(kisiler.size());
        kisiler.push_back({id, std::to_string(id) + "@s.whatsapp.net", "Kişi " + std::to_string(id), true});
        return static_cast<int32_t>(id);
    }
    // A one-to-one chat with a new person (or with `k`); returns the chat.
    int32_t birebir(std::optional<int32_t> k = {}) {
        const auto id = static_cast<int64_t>(sohbetler.size());
        sohbetler.push_back({id, false, "", k ? *k : kisi(), false, {}});
        return static_cast<int32_t>(id);
    }
    int32_t grup() {
        const auto id = static_cast<int64_t>(sohbetler.size());
        sohbetler.push_back({id, true, "Grup " + std::to_string(id), std::nullopt, false, {}});
        return static_cast<int32_t>(id);
    }
    int32_t kisiOf(int32_t sohbet) const { return static_cast<int32_t>(*sohbetler[sohbet].kisi); }
    // `adet` messages from `gonderen`, `ara` seconds apart from `t` on.
    void yaz(int32_t sohbet, int32_t gonderen, double t, int adet = 1, double ara = 60,
             MesajTuru tur = MesajTuru::yazi) {
        for (int i = 0; i < adet; ++i) mesajlar.push_back({sohbet, gonderen, t + i * ara, tur});
    }
    // `adet` exchanges: their message, then my answer `gecikme` seconds later.
    void cevapla(int32_t sohbet, double t, int adet, double gecikme) {
        for (int i = 0; i < adet; ++i) {
            yaz(sohbet, kisiOf(sohbet), t + i * 7 * saat);
            yaz(sohbet, ben, t + i * 7 * saat + gecikme);
        }
    }
    Veri veri() const { return Veri(kisiler, sohbetler, mesajlar); }
};

}  // namespace

TEST(YilOzeti, OzetYili) {
    const Takvim utc = Takvim::bolge("UTC");
    EXPECT_EQ(YilOzeti::ozetYili(an(2025, 10, 31, 23) + 3599, istanbul), 2024);
    EXPECT_EQ(YilOzeti::ozetYili(an(2025, 11, 1), istanbul), 2025);
    EXPECT_EQ(YilOzeti::ozetYili(an(2025, 12, 31, 23), istanbul), 2025);
    EXPECT_EQ(YilOzeti::ozetYili(an(2026, 1, 1), istanbul), 2025);
    // 1 November 01:00 in Istanbul is still 31 October in UTC.
    EXPECT_EQ(YilOzeti::ozetYili(an(2025, 11, 1, 1), utc), 2024);
}

TEST(YilOzeti, BosVeri) {
    const YilOzeti o(Veri(), 2024, an(2025, 3, 1), istanbul);
    EXPECT_EQ(o.kapsamBaslangic, an(2024, 1, 1));
    EXPECT_EQ(o.kapsamBitis, an(2025, 1, 1));
    EXPECT_FALSE(o.veriYilBasindanOnce);
    EXPECT_EQ(o.toplam + o.gonderilen + o.gelen + o.gunlukOrtalama + o.birebirToplam + o.enYogunGunMesaj, 0);
    EXPECT_TRUE(o.enCokKisiler.empty() && o.enCokGruplar.empty() && o.yeniDostlar.empty());
    EXPECT_TRUE(o.medyaGonderilen.empty() && o.medyaGelen.empty());
    EXPECT_FALSE(o.enYogunGun || o.enCokMedyaGonderen || o.enHizliCevapVeren || o.enHizliCevapSuresi ||
                 o.benimOrtancaCevabim || o.benimOrtalamaCevabim || o.baslatmaPayim);
    EXPECT_EQ(o.enYogunSaat, 0);
    EXPECT_EQ(
        o.birinciKisiPayi + o.birinciGrupPayim + o.geceOranimBenim + o.grupPayim + o.medyaPayim + o.gonderdigimPay, 0);
    EXPECT_EQ(o.kisilik, Kisilik::sohbetUstasi);
}

TEST(YilOzeti, Kapsam) {
    struct Durum {
        const char* ne;
        int yil;
        double simdi, ilk;  // now, first message of the data
        int adet;           // messages from `ilk` on, one an hour
        double baslangic, bitis;
        bool oncesi;
        int64_t toplam, gunluk;
    };
    const double nov15 = an(2025, 11, 15, 12);
    const Durum durumlar[] = {
        // 31 October: the whole previous year. Messages of 2023 and 2025 stay out.
        {"previous year", 2024, an(2025, 10, 31, 12), an(2023, 12, 31, 20), 24 * 366 + 10, an(2024, 1, 1),
         an(2025, 1, 1), true, 24 * 366, 24},
        // 1 November: the current year up to now; data begins on 1 March.
        {"current year", 2025, an(2025, 11, 1), an(2025, 3, 1, 10), 10, an(2025, 3, 1, 10), an(2025, 11, 1), false, 10,
         0},
        {"shorter than a day", 2025, an(2025, 1, 1, 10), an(2024, 12, 31, 23), 6, an(2025, 1, 1), an(2025, 1, 1, 10),
         true, 5, 5},
        {"2.5 a day rounds up", 2025, an(2025, 1, 3), an(2025, 1, 1), 5, an(2025, 1, 1), an(2025, 1, 3), false, 5, 3},
        {"now before the data", 2025, nov15, nov15 + gun, 3, nov15, nov15, false, 0, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        Kurulum k;
        k.yaz(k.birebir(), ben, d.ilk, d.adet, saat);
        const Veri v = k.veri();
        const YilOzeti o(v, d.yil, d.simdi, istanbul);
        EXPECT_EQ(o.kapsamBaslangic, d.baslangic);
        EXPECT_EQ(o.kapsamBitis, d.bitis);
        EXPECT_EQ(o.veriYilBasindanOnce, d.oncesi);
        EXPECT_EQ(o.toplam, d.toplam);
        EXPECT_EQ(o.gunlukOrtalama, d.gunluk);
    }
}

TEST(YilOzeti, SiralamalarVePaylar) {
    Kurulum k;
    const int32_t a = k.birebir(), b = k.birebir(), c = k.birebir(), d = k.birebir();
    const int32_t g1 = k.grup(), g2 = k.grup();
    k.yaz(a, ben, an(2024, 5, 6, 14), 2);
    k.yaz(a, k.kisiOf(a), an(2024, 5, 7, 14), 2, 60, MesajTuru::foto);
    k.yaz(b, k.kisiOf(b), an(2024, 5, 8, 14), 3, 60, MesajTuru::ses);
    k.yaz(b, ben, an(2024, 5, 9, 10), 1, 60, MesajTuru::ses);
    k.yaz(c, ben, an(2024, 5, 20, 3));
    k.yaz(c, ben, an(2024, 5, 20, 5) + 59 * 60);
    k.yaz(g1, ben, an(2024, 6, 1, 10), 1, 60, MesajTuru::video);
    k.yaz(g1, Mesaj::bilinmiyor, an(2024, 6, 1, 6), 4);
    k.yaz(g2, k.kisiOf(d), an(2024, 6, 2, 10), 5, 60, MesajTuru::foto);
    k.yaz(d, ben, an(2023, 12, 1), 30);  // last year: no figure counts them
    const Veri v = k.veri();
    const YilOzeti o(v, 2024, an(2025, 2, 1), istanbul);

    EXPECT_EQ(o.toplam, 20);
    EXPECT_EQ(o.gonderilen, 6);
    EXPECT_EQ(o.gelen, 14);
    EXPECT_DOUBLE_EQ(o.gonderdigimPay, 6.0 / 20);
    EXPECT_EQ(o.birebirToplam, 10);
    EXPECT_EQ(o.enCokKisiler, (std::vector<KisiSayi>{{0, 4}, {1, 4}, {2, 2}}));  // ties: lower index
    EXPECT_DOUBLE_EQ(o.birinciKisiPayi, 0.4);
    EXPECT_EQ(o.enCokGruplar, (std::vector<KisiSayi>{{g1, 5}, {g2, 5}}));
    EXPECT_DOUBLE_EQ(o.birinciGrupPayim, 0.2);

    EXPECT_EQ(o.enYogunGun, an(2024, 6, 1));  // 1 and 2 June both have 5: the earlier
    EXPECT_EQ(o.enYogunGunMesaj, 5);
    EXPECT_EQ(o.enYogunSaat, 10);                  // 10:00 and 14:00 both hold 7: the smaller hour
    EXPECT_DOUBLE_EQ(o.geceOranimBenim, 2.0 / 6);  // 03:00 and 05:59 of my six
    EXPECT_EQ(o.medyaGonderilen, (std::map<MesajTuru, int64_t>{{MesajTuru::ses, 1}, {MesajTuru::video, 1}}));
    EXPECT_EQ(o.medyaGelen, (std::map<MesajTuru, int64_t>{{MesajTuru::foto, 7}, {MesajTuru::ses, 3}}));
    EXPECT_EQ(o.enCokMedyaGonderen, (KisiSayi{3, 5}));  // group media counts too
    EXPECT_DOUBLE_EQ(o.grupPayim, 1.0 / 6);
    EXPECT_DOUBLE_EQ(o.medyaPayim, 2.0 / 6);
}

TEST(YilOzeti, EnYogunGunSaatDilimiyle) {
    // Busiest day keys are local midnights of the calendar's zone, across clock changes.
    struct Durum {
        const char* bolge;
        std::vector<double> anlar;
        double gunBasi;
        int64_t sayi;
    };
    const Takvim utc = Takvim::bolge("UTC"), berlin = Takvim::bolge("Europe/Berlin");
    const double mart10 = utc.an(2024, 3, 10);
    const std::vector<double> geceYarisi = {mart10 + 12 * saat, mart10 + 12 * saat + 1, mart10 + 22.5 * saat,
                                            mart10 + 22.6 * saat, mart10 + 22.7 * saat};
    const Durum durumlar[] = {
        {"UTC", geceYarisi, mart10, 5},
        {"Europe/Istanbul", geceYarisi, mart10 + 21 * saat, 3},  // already 11 March there
        // 31 March has 23 hours in Berlin, 27 October 25.
        {"Europe/Berlin",
         {berlin.an(2024, 3, 31, 1), berlin.an(2024, 4, 1, 0), berlin.an(2024, 4, 1, 23)},
         berlin.an(2024, 4, 1),
         2},
        {"Europe/Berlin",
         {berlin.an(2024, 10, 27, 23) + 1800, berlin.an(2024, 10, 27, 1), berlin.an(2024, 10, 28)},
         berlin.an(2024, 10, 27),
         2},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.bolge);
        const Takvim takvim = Takvim::bolge(d.bolge);
        Kurulum k;
        const int32_t s = k.birebir();
        for (double t : d.anlar) k.yaz(s, ben, t);
        const Veri v = k.veri();
        const YilOzeti o(v, 2024, utc.an(2025, 1, 1), takvim);
        EXPECT_EQ(o.enYogunGun, d.gunBasi);
        EXPECT_EQ(o.enYogunGunMesaj, d.sayi);
    }
}

// The months and hours the recap draws are the counts the browser's yearly
// chart and heat map show: around month ends, clock changes and the year's edges.
TEST(YilOzeti, AylarVeSaatlerYillarVeIsiHaritasiylaAyni) {
    const Takvim berlin = Takvim::bolge("Europe/Berlin");
    Kurulum k;
    const int32_t a = k.birebir(), g = k.grup();
    k.yaz(a, ben, berlin.an(2023, 12, 31, 23) + 1800, 3, 900);  // 23:30 .. 00:00 of the new year
    for (int ay = 1; ay <= 12; ++ay) {
        k.yaz(a, k.kisiOf(a), berlin.an(2024, ay, 1) - 60, ay, 7);  // the last minute of the month before
        k.yaz(g, ben, berlin.an(2024, ay, 15, 9), 2 * ay, 1800);
    }
    k.yaz(a, ben, berlin.an(2024, 3, 31, 1), 5, 1200);   // across the spring clock change
    k.yaz(a, ben, berlin.an(2024, 10, 27, 1), 9, 1200);  // and the autumn one
    k.yaz(a, ben, berlin.an(2025, 1, 1) - 30, 2);        // the year's last second, and the next year
    const Veri v = k.veri();
    const YilOzeti o(v, 2024, berlin.an(2025, 2, 1), berlin);

    const Analiz tumu(v, std::nullopt, berlin.an(2025, 2, 1), berlin);
    const AnalizSayaclari::Yil& yil = tumu.yillar.at(2024);
    EXPECT_EQ(std::accumulate(o.aylar.begin(), o.aylar.end(), int64_t{0}), yil.benden + yil.gelen);
    EXPECT_EQ(std::accumulate(o.aylar.begin(), o.aylar.end(), int64_t{0}), o.toplam);
    for (int ay = 1; ay <= 12; ++ay) {
        const double bas = berlin.an(2024, ay, 1), son = ay < 12 ? berlin.an(2024, ay + 1, 1) : berlin.an(2025, 1, 1);
        EXPECT_EQ(o.aylar[ay - 1], Analiz(v, bas, std::nextafter(son, 0.0), berlin).toplamMesaj) << ay;
    }
    const Analiz yilin(v, berlin.an(2024, 1, 1), std::nextafter(berlin.an(2025, 1, 1), 0.0), berlin);
    for (size_t h = 0; h < 24; ++h) {
        int64_t sutun = 0;
        for (const auto& satir : yilin.isiHaritasi) sutun += satir[h];
        EXPECT_EQ(o.saatler[h], sutun) << h;
    }
    EXPECT_EQ(o.saatler[static_cast<size_t>(o.enYogunSaat)], *std::max_element(o.saatler.begin(), o.saatler.end()));
}

TEST(YilOzeti, EnHizliCevapVeren) {
    // Persons with 19, 20 and 20 answers; the two with 20 have the same median.
    struct Durum {
        std::vector<int> cevaplar;  // answers per person, the n-th answer n minutes after me
        std::optional<int64_t> kisi;
        std::optional<double> sure;
    };
    const Durum durumlar[] = {
        {{19}, {}, {}},         {{19, 20}, 1, 630},  // 20 values: the mean of the 10th and 11th smallest
        {{19, 20, 20}, 1, 630}, {{21, 20}, 1, 630},  // the smaller median wins, not the lower index
        {{21}, 0, 660},                              // an odd count: the middle value
    };
    for (const Durum& d : durumlar) {
        Kurulum k;
        for (int adet : d.cevaplar) {
            const int32_t s = k.birebir();
            for (int i = 1; i <= adet; ++i) {
                const double t = an(2024, 2, 1) + i * 7 * saat;
                k.yaz(s, ben, t);
                k.yaz(s, k.kisiOf(s), t + i * 60);
            }
        }
        const Veri v = k.veri();
        const YilOzeti o(v, 2024, an(2025, 1, 1), istanbul);
        EXPECT_EQ(o.enHizliCevapVeren, d.kisi) << testing::PrintToString(d.cevaplar);
        EXPECT_EQ(o.enHizliCevapSuresi, d.sure) << testing::PrintToString(d.cevaplar);
    }
}

TEST(YilOzeti, BenimCevaplarim) {
    // Baseline: my answer at 00:00 to a message of the previous year (12 hours before),
    // 18 answers after a minute, one after 13 hours, one after 49 hours.
    Kurulum k;
    const int32_t a = k.birebir();
    const int32_t ikinci = k.birebir(k.kisiOf(a));  // a second chat with the same person
    k.yaz(a, k.kisiOf(a), an(2023, 12, 31, 12));
    k.yaz(a, ben, an(2024, 1, 1));
    k.cevapla(a, an(2024, 2, 1), 18, 60);
    k.cevapla(a, an(2024, 3, 1), 1, 13 * saat);
    k.cevapla(a, an(2024, 4, 1), 1, 49 * saat);
    const std::vector<double> tumu = {12 * saat, 60, 60, 60, 60, 60, 60, 60, 60, 60,
                                      60,        60, 60, 60, 60, 60, 60, 60, 60, 13 * saat};
    const auto ortalama = [](const std::vector<double>& v) {
        double s = 0;
        for (double x : v) s += x;
        return s / v.size();
    };
    {
        const Veri v = k.veri();
        const YilOzeti o(v, 2024, an(2025, 1, 1), istanbul);
        EXPECT_FALSE(o.benimOrtancaCevabim);  // 19 answers within 12 hours
        EXPECT_DOUBLE_EQ(*o.benimOrtalamaCevabim, ortalama(tumu));
    }
    // The 20th quick answer comes in the other chat; my own follow-ups and
    // answers after the year count for nothing.
    k.yaz(a, k.kisiOf(a), an(2024, 5, 1));
    k.yaz(ikinci, ben, an(2024, 5, 1) + 60);
    k.yaz(ikinci, ben, an(2024, 5, 1) + 120);
    k.yaz(a, k.kisiOf(a), an(2024, 12, 31, 23));
    k.yaz(a, ben, an(2025, 1, 1) + 60);
    const Veri v = k.veri();
    const YilOzeti o(v, 2024, an(2025, 6, 1), istanbul);
    EXPECT_EQ(o.benimOrtancaCevabim, 60);
    std::vector<double> yeni = tumu;
    yeni.push_back(60);
    EXPECT_DOUBLE_EQ(*o.benimOrtalamaCevabim, ortalama(yeni));
}

TEST(YilOzeti, BaslatmaPayim) {
    // Conversations 7 hours apart; I start every third.
    for (const auto& [baslangic, pay] : {std::pair<int, std::optional<double>>{9, {}}, {10, 0.4}, {12, 4.0 / 12}}) {
        Kurulum k;
        const int32_t s = k.birebir();
        for (int i = 0; i < baslangic; ++i) k.yaz(s, i % 3 == 0 ? ben : k.kisiOf(s), an(2024, 3, 1) + i * 7 * saat);
        const Veri v = k.veri();
        const YilOzeti o(v, 2024, an(2025, 1, 1), istanbul);
        EXPECT_EQ(o.baslatmaPayim, pay) << baslangic;
    }
}

TEST(YilOzeti, YeniDostlar) {
    // Who counts as new depends on when the data begins: at least 90 days before the year.
    struct Durum {
        double veriBasi;
        std::vector<KisiSayi> beklenen;
    };
    const Durum durumlar[] = {
        {an(2024, 1, 1) - 90 * gun, {{3, 60}, {2, 50}}},
        {an(2024, 1, 1) - 89 * gun, {}},
    };
    for (const Durum& d : durumlar) {
        Kurulum k;
        const int32_t eski = k.birebir(), azYazan = k.birebir(), yeni = k.birebir(), enYeni = k.birebir();
        const int32_t grup = k.grup();
        k.yaz(grup, ben, d.veriBasi);
        k.yaz(eski, k.kisiOf(eski), an(2023, 12, 20));  // first wrote in December
        k.yaz(eski, ben, an(2024, 2, 1), 500);
        k.yaz(azYazan, ben, an(2024, 2, 1), 49);
        k.yaz(yeni, k.kisiOf(yeni), an(2024, 3, 1), 50);
        k.yaz(enYeni, ben, an(2024, 4, 1), 60);
        const Veri v = k.veri();
        const YilOzeti o(v, 2024, an(2025, 1, 1), istanbul);
        EXPECT_EQ(o.yeniDostlar, d.beklenen);
    }
}

TEST(YilOzeti, IlkVeOrtanca) {
    EXPECT_EQ(YilOzeti::ilk({0, 3, 5, 3, -1, 1}, 3), (std::vector<KisiSayi>{{2, 5}, {1, 3}, {3, 3}}));
    EXPECT_EQ(YilOzeti::ilk({0, 2}, 5), (std::vector<KisiSayi>{{1, 2}}));
    EXPECT_TRUE(YilOzeti::ilk({}, 5).empty());
    EXPECT_EQ(orlivo::ortanca({3, 1, 2}), 2);
    EXPECT_EQ(orlivo::ortanca({4, 1, 3, 2}), 2.5);
    EXPECT_EQ(orlivo::ortanca({}), 0);
}

TEST(YilOzeti, Kisilik) {
    // 30 messages of mine, 10 of them at night in groups: a night owl.
    Kurulum k;
    const int32_t s = k.birebir(), g = k.grup();
    k.yaz(s, ben, an(2024, 4, 1, 12), 20);
    k.yaz(g, ben, an(2024, 4, 2, 1), 10);
    const Veri v = k.veri();
    const YilOzeti o(v, 2024, an(2025, 1, 1), istanbul);
    EXPECT_EQ(o.kisilik, Kisilik::geceKusu);
}

// The previous year is set against the chosen one only when it has enough
// messages; its person of the year is whoever led that year.
TEST(YilOzeti, OncekiYilKarsilastirmasi) {
    Kurulum k;
    const int32_t elif = k.birebir(), can = k.birebir(), eski = k.birebir();
    k.yaz(eski, k.kisiOf(eski), an(2023, 6, 1), 40);  // 2023: too few
    k.yaz(elif, k.kisiOf(elif), an(2024, 3, 1), 90);
    k.yaz(can, ben, an(2024, 4, 1), 30);  // 2024: 120, Elif first
    k.yaz(can, k.kisiOf(can), an(2025, 2, 1), 150);
    k.yaz(elif, ben, an(2025, 5, 1), 50);  // 2025: 200, Can first
    const Veri veri = k.veri();
    const double simdi = an(2026, 1, 10);

    const YilOzeti o = YilOzeti::karsilastirmali(veri, 2025, simdi, istanbul);
    EXPECT_EQ(o.toplam, 200);
    ASSERT_TRUE(o.oncekiYil);
    EXPECT_EQ(*o.oncekiYil, (OncekiYil{.yil = 2024,
                                       .toplam = 120,
                                       .gonderilen = 30,
                                       .birinci = KisiSayi{k.kisiOf(elif), 90},
                                       .benimOrtancaCevabim = std::nullopt,
                                       .baslatmaPayim = std::nullopt}));
    // The year covers all of 2025, whatever day "now" is.
    EXPECT_EQ(o.kapsamBitis, an(2026, 1, 1));

    EXPECT_EQ(YilOzeti::karsilastirmali(veri, 2024, simdi, istanbul).oncekiYil, std::nullopt);  // 2023 has 40
    EXPECT_EQ(YilOzeti::karsilastirmali(veri, 2023, simdi, istanbul).oncekiYil, std::nullopt);
    EXPECT_EQ(YilOzeti(veri, 2025, simdi, istanbul).oncekiYil, std::nullopt);

    const Analiz tum(veri, std::nullopt, simdi, istanbul);
    EXPECT_EQ(YilOzeti::yillar(tum), (std::vector<int>{2025, 2024, 2023}));
}
