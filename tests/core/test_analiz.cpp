// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <unicode/gregocal.h>

#include <cmath>

#include "tests/core/test_analiz_kurulum.h"

using namespace orlivo;
using namespace orlivo::deneme;

// With no people, chats or messages the per-person and per-chat lists have no entries at all, so
// nothing may index them; the heat maps keep their fixed size and are all zero.
TEST(Analiz, BosVeri) {
    const Veri v;
    const Analiz a(v, std::nullopt, T0, istanbul());
    EXPECT_EQ(a.toplamMesaj + a.toplamBenden + a.toplamMedya, 0);
    EXPECT_TRUE(a.yillar.empty());
    EXPECT_TRUE(a.birebirBenden.empty() && a.cevapSureleri.empty() && a.grupToplam.empty());
    EXPECT_EQ(a.isiHaritasi, Analiz::IsiHaritasi{});
    EXPECT_EQ(a.isiHaritasiBenim, Analiz::IsiHaritasi{});
}

TEST(Analiz, DonemSinirlariDahil) {
    Kurulum k;
    const int32_t c = k.birebir(k.kisi("Ayşe"));
    // One message a millisecond before the period, one on each end, one in the middle and one a
    // millisecond after it.
    for (double t : {T0 - 0.001, T0, T0 + gun, T0 + 2 * gun, T0 + 2 * gun + 0.001}) k.mesaj(c, 0, t);
    const Veri v = k.veri();
    struct Durum {
        std::optional<double> bas;
        double simdi;
        int64_t beklenen;
    };
    // From T0 to T0 + 2 days the first and last message drop out, leaving 3. Without a start only
    // the last one does, leaving 4. A period of a single moment still holds the message at that
    // moment. A NaN start compares false with every time, and the expected count is 0.
    const Durum durumlar[] = {
        {T0, T0 + 2 * gun, 3},                                   // both ends count
        {std::nullopt, T0 + 2 * gun, 4},                         // no lower bound, the future still excluded
        {T0 + gun, T0 + gun, 1},         {T0 + 3 * gun, T0, 0},  // start after the end
        {double(NAN), T0 + 3 * gun, 0},
    };
    for (const auto& d : durumlar) {
        const Analiz a(v, d.bas, d.simdi, istanbul());
        // The failure text shows the start relative to T0, so the failing row can be told apart.
        EXPECT_EQ(a.toplamMesaj, d.beklenen) << d.bas.value_or(-1) - T0;
        EXPECT_EQ(a.birebirOndan[0], d.beklenen);
    }
}

TEST(Analiz, IsiHaritasiVerilenTakvimle) {
    Kurulum k;
    const int32_t c = k.birebir(k.kisi("Ayşe"));
    // T0 is Monday noon in Istanbul. The first index of the map is the weekday, with Monday 0 and
    // Sunday 6, and the second is the local hour.
    const double pazar2330 = T0 - 12.5 * saat;  // Sunday 23:30 in Istanbul
    k.mesaj(c, Mesaj::ben, pazar2330);
    k.mesaj(c, 0, T0 - 12 * saat + 600);  // Monday 00:10
    const Veri v = k.veri();

    const Analiz a(v, std::nullopt, T0, istanbul());
    EXPECT_EQ(a.isiHaritasi[6][23], 1);
    EXPECT_EQ(a.isiHaritasiBenim[6][23], 1);
    EXPECT_EQ(a.isiHaritasi[0][0], 1);
    EXPECT_EQ(a.isiHaritasiBenim[0][0], 0);

    // New York is eight hours behind Istanbul here, so the Monday message moves back to Sunday:
    // the weekday must come from the given calendar as well as the hour.
    const Analiz ny(v, std::nullopt, T0, Takvim::bolge("America/New_York"));  // 15:30 and 16:10 Sunday
    EXPECT_EQ(ny.isiHaritasi[6][15], 1);
    EXPECT_EQ(ny.isiHaritasi[6][16], 1);
}

TEST(Analiz, YillarYerelTakvimle) {
    Kurulum k;
    const int32_t c = k.birebir(k.kisi("Ayşe"));
    const double yilbasi = 1704056400;  // 2024-01-01 00:00 in Istanbul, still 2023 in UTC
    k.mesaj(c, Mesaj::ben, yilbasi - 1);
    k.mesaj(c, 0, yilbasi);
    k.mesaj(c, Mesaj::ben, yilbasi + 60);
    const Veri v = k.veri();
    const Analiz a(v, std::nullopt, T0, istanbul());
    // A Yil holds sent, then received. The message one second before midnight is alone in 2023.
    EXPECT_EQ(a.yillar, (std::map<int64_t, Analiz::Yil>{{2023, {1, 0}}, {2024, {1, 1}}}));
    const Analiz utc(v, std::nullopt, T0, Takvim::bolge("UTC"));
    // Istanbul's midnight is 21:00 UTC on 31 December, so all three messages fall in 2023.
    EXPECT_EQ(utc.yillar, (std::map<int64_t, Analiz::Yil>{{2023, {2, 1}}}));
}

TEST(Analiz, IlkYilYuzMesajla) {
    using Yillar = std::map<int64_t, Analiz::Yil>;
    // The first year that reaches 100 messages by itself wins: 2019 has 99 and 2020 exactly 100,
    // and the larger 2021 does not matter. In the last row two years of 99 each are not added
    // together.
    const std::pair<Yillar, std::optional<int>> durumlar[] = {
        {{}, std::nullopt},
        {{{2019, {50, 49}}, {2020, {60, 40}}, {2021, {500, 0}}}, 2020},  // sent and received add up
        {{{2018, {0, 100}}}, 2018},
        {{{2018, {99, 0}}, {2022, {1, 98}}}, std::nullopt},
    };
    const Veri v;
    Analiz a(v, std::nullopt, T0, istanbul());
    for (const auto& [yillar, beklenen] : durumlar) {
        // The field is overwritten on an analysis of no data, so ilkYil() is tested apart from the
        // counting.
        a.yillar = yillar;
        EXPECT_EQ(a.ilkYil(), beklenen) << testing::PrintToString(beklenen);
    }
}

TEST(Analiz, GrupVeBirebirSayaclari) {
    Kurulum k;
    const int32_t ali = k.kisi("Ali"), ayse = k.kisi("Ayşe");
    const int32_t g = k.grup("Aile", {ali, ayse});
    const int32_t c = k.birebir(ayse);
    k.mesaj(g, Mesaj::ben, T0, MesajTuru::foto);
    k.mesaj(g, ali, T0 + 1, MesajTuru::video);
    k.mesaj(g, ali, T0 + 2);
    k.mesaj(g, Mesaj::bilinmiyor, T0 + 3, MesajTuru::ses);
    k.mesaj(c, Mesaj::ben, T0 + 4, MesajTuru::gif);
    k.mesaj(c, ayse, T0 + 5, MesajTuru::belge);
    k.mesaj(c, ali, T0 + 6);  // the sender field of a one-to-one chat does not matter
    const Veri v = k.veri();
    const Analiz a(v, std::nullopt, T0 + gun, istanbul());

    // All seven messages count, also the one with an unknown sender. Five carry media: photo,
    // video, voice, GIF and document.
    EXPECT_EQ(a.toplamMesaj, 7);
    EXPECT_EQ(a.toplamBenden, 2);
    EXPECT_EQ(a.toplamMedya, 5);
    // Indexed by chat: the group is 0, and the one-to-one chat keeps 0 in its slot. The unknown
    // sender's voice message is in the total and the media count.
    EXPECT_EQ(a.grupToplam, (std::vector<int64_t>{4, 0}));
    EXPECT_EQ(a.grupBenden, (std::vector<int64_t>{1, 0}));
    EXPECT_EQ(a.grupMedya, (std::vector<int64_t>{3, 0}));
    // From here on the index is the person, Ali 0 and Ayşe 1. Ali wrote two of the group's
    // messages, one with media; the unknown sender's goes to nobody.
    EXPECT_EQ(a.grupMesajiOndan, (std::vector<int64_t>{2, 0}));
    EXPECT_EQ(a.grupMedyaOndan, (std::vector<int64_t>{1, 0}));
    // Group and one-to-one media together: Ali's video and Ayşe's document.
    EXPECT_EQ(a.medyaOndan, (std::vector<int64_t>{1, 1}));
    EXPECT_EQ(a.birebirBenden, (std::vector<int64_t>{0, 1}));
    // Ayşe gets both received messages of her chat, though one names Ali as its sender.
    EXPECT_EQ(a.birebirOndan, (std::vector<int64_t>{0, 2}));
    EXPECT_EQ(a.yillar.at(2024), (Analiz::Yil{2, 5}));
    EXPECT_EQ(a.isiHaritasi[0][12], 7);
}

TEST(Analiz, BozukGondereniBilinmeyenSayar) {
    Kurulum k;
    k.kisi("Ali");
    const int32_t g = k.grup("Aile");
    // Ali is the only person, with index 0, so 7 points past the end of the list.
    k.mesaj(g, 7, T0);  // no such person
    k.mesaj(g, -5, T0 + 1);
    // Added by hand to get a partner index of 9. The message in it names Ali, but a one-to-one
    // chat goes by its partner, so it must not count for him.
    k.sohbetler.push_back({1, false, "?", 9, false, {}});  // partner out of range
    k.mesaj(1, 0, T0 + 2);
    const Veri v = k.veri();
    const Analiz a(v, std::nullopt, T0 + gun, istanbul());
    // Broken references cost no message in the totals; they are only kept out of the per-person
    // counters.
    EXPECT_EQ(a.toplamMesaj, 3);
    EXPECT_EQ(a.grupToplam[0], 2);
    EXPECT_EQ(a.grupMesajiOndan[0] + a.birebirOndan[0] + a.oBaslatti[0], 0);
}

namespace {

// One timeline of one person: (from me, minutes after T0).
struct Adim {
    bool benden;
    double dakika;
};
// Steps and `bas` are in minutes, but `cevaplar` is in seconds, as in cevapSureleri.
struct Zaman {
    const char* ad;
    std::vector<Adim> adimlar;
    std::optional<double> bas;  // minutes after T0
    int64_t benBaslattim, oBaslatti;
    std::vector<double> cevaplar;
};

}  // namespace

TEST(Analiz, SohbetBaslangiclariVeCevaplar) {
    // A message starts a conversation when it is the first or comes 6 hours or more after the
    // previous one: at 0 and 360 minutes, but not 359 minutes later. A reply is timed from my
    // latest message and only once, so minutes 10 to 12 give 120 s and 13 to 20 give 420 s.
    // Exactly 12 hours still counts as a reply, one second more does not, though both are starts.
    const Zaman durumlar[] = {
        {"me, them, them", {{true, 0}, {false, 5}, {false, 6}}, {}, 1, 0, {300}},
        {"same moment", {{true, 0}, {false, 0}}, {}, 1, 0, {0}},
        {"6 h gap starts", {{false, 0}, {false, 360}, {false, 359 + 360}}, {}, 0, 2, {}},
        {"12 h reply is also a start", {{true, 0}, {false, 720}}, {}, 1, 1, {43200}},
        {"just over 12 h", {{true, 0}, {false, 720 + 1.0 / 60}}, {}, 1, 1, {}},
        {"latest of mine counts", {{true, 0}, {true, 10}, {false, 12}, {true, 13}, {false, 20}}, {}, 1, 0, {120, 420}},
        {"previous outside the period", {{true, 0}, {false, 5}}, 3, 0, 0, {300}},
        {"period starts later", {{true, 0}, {false, 400}}, 3, 0, 1, {24000}},
    };
    for (const auto& d : durumlar) {
        Kurulum k;
        const int32_t c = k.birebir(k.kisi("Ayşe"));
        for (const auto& a : d.adimlar) k.mesaj(c, a.benden ? Mesaj::ben : 0, T0 + a.dakika * 60);
        const Veri v = k.veri();
        // Messages before `bas` are not counted themselves but still serve as the previous one.
        // With a start at minute 3, the message at minute 5 is therefore no start, and it answers
        // mine from minute 0 after 300 s.
        const Analiz a(v, d.bas ? std::optional(T0 + *d.bas * 60) : std::nullopt, T0 + gun, istanbul());
        EXPECT_EQ(a.benBaslattim[0], d.benBaslattim) << d.ad;
        EXPECT_EQ(a.oBaslatti[0], d.oBaslatti) << d.ad;
        EXPECT_EQ(a.cevapSureleri[0], d.cevaplar) << d.ad;
    }
}

TEST(Analiz, BolunmusBirebirTekZamanCizelgesi) {
    Kurulum k;
    const int32_t ayse = k.kisi("Ayşe");
    const int32_t c1 = k.birebir(ayse), g = k.grup("Aile", {ayse}), c2 = k.birebir(ayse);
    k.mesaj(c1, Mesaj::ben, T0);
    k.mesaj(c2, ayse, T0 + 60);       // answers across chats
    k.mesaj(g, Mesaj::ben, T0 + 90);  // group messages take no part
    k.mesaj(c1, ayse, T0 + 120);
    k.mesaj(c2, Mesaj::ben, T0 + 7 * saat);
    k.mesaj(c1, ayse, T0 + 7 * saat + 30);
    const Veri v = k.veri();
    const Analiz a(v, std::nullopt, T0 + gun, istanbul());
    EXPECT_EQ(a.benBaslattim[0], 2);
    EXPECT_EQ(a.oBaslatti[0], 0);
    EXPECT_EQ(a.cevapSureleri[0], (std::vector<double>{60, 30}));
}

TEST(Analiz, OrtancaCevap) {
    const Veri v(std::vector<Kisi>(1), {}, {});
    Analiz a(v, std::nullopt, T0, istanbul());
    EXPECT_EQ(a.ortancaCevap(0), std::nullopt);
    // Unsorted on purpose, as the median must not depend on the order. At least 10 samples are
    // needed: 10 to 100 gives the mean of 50 and 60, and with an added 0 the sixth of eleven
    // values is 50.
    a.cevapSureleri[0] = {90, 10, 80, 20, 70, 30, 60, 40, 50};
    EXPECT_EQ(a.ortancaCevap(0), std::nullopt);  // 9 samples
    a.cevapSureleri[0].push_back(100);
    EXPECT_EQ(a.ortancaCevap(0), 55);
    a.cevapSureleri[0].push_back(0);
    EXPECT_EQ(a.ortancaCevap(0), 50);
    // There is one person only, so index 5 is out of range and gives no value.
    EXPECT_EQ(a.ortancaCevap(5), std::nullopt);
}

TEST(Analiz, IsiHaritasiGecislerdeIcuIleAyni) {
    // Dense messages over DST changes and a new year, against ICU asked once per message.
    struct Durum {
        const char* bolge;
        double bas;
    };
    const Durum durumlar[] = {
        {"America/New_York", 1699153200},     // 2023-11-05, the hour that repeats
        {"America/New_York", 1678590000},     // 2023-03-12, the hour that is skipped
        {"Australia/Lord_Howe", 1696080600},  // half-hour shift
        {"Europe/Istanbul", 1704049200},      // new year's eve
        {"America/Caracas", 1462080000},      // 2016-05-01, a change at 02:30
    };
    for (const auto& d : durumlar) {
        Kurulum k;
        const int32_t c = k.birebir(k.kisi("Ayşe"));
        // 400 messages 97.5 seconds apart span almost 11 hours, enough to cross the change in each
        // row. Every third one is mine.
        for (int i = 0; i < 400; ++i) k.mesaj(c, i % 3 ? 0 : Mesaj::ben, d.bas + i * 97.5);
        const Veri v = k.veri();
        const Analiz a(v, std::nullopt, d.bas + gun, Takvim::bolge(d.bolge));

        UErrorCode durum = U_ZERO_ERROR;
        // The calendar takes ownership of the time zone.
        icu::GregorianCalendar icu(icu::TimeZone::createTimeZone(d.bolge), durum);
        Analiz::IsiHaritasi beklenen{};
        std::map<int64_t, Analiz::Yil> yillar;
        for (const Mesaj& m : v.mesajlar()) {
            // ICU counts in milliseconds, the messages in seconds.
            icu.setTime(m.tarih * 1000, durum);
            // ICU numbers Sunday 1 to Saturday 7. Adding 5 modulo 7 makes Monday (2) 0 and Sunday
            // (1) 6, as in the heat map.
            ++beklenen[(icu.get(UCAL_DAY_OF_WEEK, durum) + 5) % 7][icu.get(UCAL_HOUR_OF_DAY, durum)];
            auto& y = yillar[icu.get(UCAL_EXTENDED_YEAR, durum)];
            ++(m.bendenMi() ? y.benden : y.gelen);
        }
        EXPECT_EQ(a.isiHaritasi, beklenen) << d.bolge << " " << d.bas;
        EXPECT_EQ(a.yillar, yillar) << d.bolge << " " << d.bas;
    }
}
