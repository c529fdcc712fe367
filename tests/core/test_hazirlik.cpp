// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The chain after the read: what is computed for each request, and that the
// results outlive the Hazirlik that made them.
#include <gtest/gtest.h>

#include "tests/core/DepoYapici.h"
#include "core/Hazirlik.h"

using namespace orlivo;
using test::DepoYapici;

namespace {

constexpr double simdi = 1.7e9;         // 2023-11-14
constexpr double yil2022 = 1641081600;  // 2022-01-02 UTC
constexpr double yil2023 = 1672617600;  // 2023-01-02 UTC

// 150 messages in 2022 and 120 in 2023, in one chat.
struct Depo {
    DepoYapici d;
    Depo() {
        const auto ali = d.birebir("905551112233@s.whatsapp.net", "Ali");
        for (int i = 0; i < 150; ++i) d.mesaj({.sohbet = ali, .an = yil2022 + i * 3600.0, .benden = i % 2 == 0});
        for (int i = 0; i < 120; ++i) d.mesaj({.sohbet = ali, .an = yil2023 + i * 3600.0, .benden = i % 3 == 0});
        d.kapat();
    }
};

}  // namespace

TEST(Hazirlik, AllTimeSharesOneAnalysisAndKeepsTheDataAlive) {
    Depo depo;
    std::vector<std::string> ilerleme;
    std::shared_ptr<const Analiz> analiz;
    std::shared_ptr<const Arama> arama;
    {
        const Hazirlik h =
            hazirla(depo.d.klasor(), {.yil = 2023}, simdi, [&](const std::string& m) { ilerleme.push_back(m); });
        EXPECT_EQ(h.kaynak.sohbet.yol, depo.d.sohbetYolu());
        ASSERT_TRUE(h.analiz && h.arama && h.yilOzeti);
        EXPECT_EQ(h.tumZamanlar, h.analiz);
        EXPECT_EQ(h.analiz->toplamMesaj, 270);
        EXPECT_EQ(h.ilkYil, 2022);
        EXPECT_EQ(h.yillar, (std::vector<int>{2023, 2022}));
        EXPECT_EQ(h.yilOzeti->toplam, 120);
        ASSERT_TRUE(h.yilOzeti->oncekiYil);
        EXPECT_EQ(h.yilOzeti->oncekiYil->toplam, 150);
        analiz = h.analiz;
        arama = h.arama;
    }
    EXPECT_FALSE(ilerleme.empty());
    EXPECT_EQ(analiz->toplamMesaj, 270);  // the dataset lives on with the results
    EXPECT_EQ(arama->kisiBul("al", 5).size(), 1u);
}

TEST(Hazirlik, ComputesOnlyWhatIsAskedFor) {
    Depo depo;
    const Hazirlik donem = hazirla(depo.d.klasor(), {.baslangic = yil2023, .arama = false}, simdi);
    ASSERT_TRUE(donem.analiz && donem.tumZamanlar);
    EXPECT_NE(donem.analiz, donem.tumZamanlar);
    EXPECT_EQ(donem.analiz->toplamMesaj, 120);
    EXPECT_EQ(donem.tumZamanlar->toplamMesaj, 270);
    EXPECT_FALSE(donem.arama);
    EXPECT_FALSE(donem.yilOzeti);

    // A recap alone: the years are looked up only when its year is empty.
    const HazirlikIstegi ozetYalniz{.analiz = false, .tumZamanlar = false, .arama = false, .yil = 2023};
    const Hazirlik dolu = hazirla(depo.d.klasor(), ozetYalniz, simdi);
    EXPECT_FALSE(dolu.analiz || dolu.tumZamanlar || dolu.arama || dolu.ilkYil);
    EXPECT_TRUE(dolu.yillar.empty());
    HazirlikIstegi bos = ozetYalniz;
    bos.yil = 2019;
    const Hazirlik h = hazirla(depo.d.klasor(), bos, simdi);
    EXPECT_EQ(h.yilOzeti->toplam, 0);
    EXPECT_EQ(h.yillar, (std::vector<int>{2023, 2022}));
}

// A suggested year with too few messages gives way to the newest one before it
// that has enough, else the first after it; a year asked for stays.
TEST(Hazirlik, ASuggestedYearWithTooFewMessagesGivesWay) {
    DepoYapici d;
    const auto ali = d.birebir("905551112233@s.whatsapp.net", "Ali");
    const auto yaz = [&](double baslangic, int n) {
        for (int i = 0; i < n; ++i) d.mesaj({.sohbet = ali, .an = baslangic + i * 3600.0, .benden = i % 2 == 0});
    };
    yaz(1578182400, 130);  // 2020-01-05
    yaz(1609804800, 30);   // 2021-01-05, a quiet year
    yaz(1672876800, 110);  // 2023-01-05
    d.kapat();
    struct Durum {
        int istenen;
        bool oneri;
        int acilan, atlanan;
        int64_t atlananMesaj;
    };
    for (const Durum& o :
         {Durum{2023, true, 2023, 0, 0}, Durum{2021, true, 2020, 2021, 30}, Durum{2025, true, 2023, 2025, 0},
          Durum{2019, true, 2020, 2019, 0}, Durum{2021, false, 2021, 0, 0}}) {
        SCOPED_TRACE(o.istenen);
        const Hazirlik h = hazirla(d.klasor(), {.arama = false, .yil = o.istenen, .yilOneri = o.oneri}, simdi);
        EXPECT_EQ(h.yilOzeti->yil, o.acilan);
        EXPECT_EQ(h.atlananYil, o.atlanan);
        EXPECT_EQ(h.atlananYilMesaj, o.atlananMesaj);
    }
}

TEST(Hazirlik, AMissingFolderThrows) { EXPECT_THROW(hazirla("/yok/boyle/bir/klasor", {}, simdi), OkumaHatasi); }
