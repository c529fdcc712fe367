// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/core/test_analiz_kurulum.h"

using namespace orlivo;
using namespace orlivo::deneme;

// Checks the detail records an Analiz gives for a person and for a group against small hand-built
// histories. Each test fills a Kurulum with people, chats and messages, turns it into a Veri,
// builds an Analiz over a period and compares its records with counts worked out by hand. Ids come
// from the order of the calls, so people are added before the chats and groups that name them. The
// last test holds the bulk call to the single one.
TEST(AnalizAyrinti, KisiTumGecmisVeDonem) {
    Kurulum k;
    const int32_t ayse = k.kisi("Ayşe"), yalniz = k.kisi("Yalnız");
    const int32_t c1 = k.birebir(ayse), c2 = k.birebir(ayse);
    k.birebir(yalniz);  // an empty chat
    const double y2019 = 1546300800, y2024 = 1704067200;
    k.mesaj(c1, ayse, y2019);
    k.mesaj(c1, Mesaj::ben, y2019 + 400 * gun);
    k.mesaj(c2, Mesaj::ben, y2019 + 800 * gun);
    k.mesaj(c2, ayse, y2024, MesajTuru::foto);
    const Veri v = k.veri();

    // The period starts 29 days before y2024, so of the four messages only the photo falls inside.
    // The first and last dates still come from the whole history of both of Ayşe's chats, which is
    // why ilkMesaj stays at y2019.
    const Analiz son30(v, y2024 - 29 * gun, y2024 + gun, istanbul());
    const auto a = son30.kisiAyrinti(ayse);
    EXPECT_EQ(a.ilkMesaj, y2019);
    EXPECT_EQ(a.sonMesaj, y2024);
    EXPECT_EQ(a.benden, 0);
    EXPECT_EQ(a.ondan, 1);
    EXPECT_EQ(a.medyaOndan, 1);
    EXPECT_EQ(a.oBaslatti, 1);
    // A lone message in the period answers nothing, so the median is empty rather than zero.
    EXPECT_EQ(a.ortancaCevap, std::nullopt);

    const auto b = son30.kisiAyrinti(yalniz);
    EXPECT_EQ(b.ilkMesaj, std::nullopt);
    EXPECT_EQ(b.sonMesaj, std::nullopt);
    EXPECT_EQ(b.benden + b.ondan + b.benBaslattim + b.oBaslatti, 0);
    EXPECT_TRUE(son30.kisiAyrinti(99).ortakGruplar.empty());  // no such person
}

TEST(AnalizAyrinti, OrtakGruplarEtkinlikSirasinda) {
    Kurulum k;
    const int32_t ali = k.kisi("Ali"), can = k.kisi("Can");
    const int32_t g1 = k.grup("Bir", {ali, can}), g2 = k.grup("İki", {ali}), ayrildim = k.grup("Ayrıldım", {ali}, true),
                  g3 = k.grup("Üç", {ali});
    k.grup("Başka", {can});
    k.mesajlarEkle(g1, can, 5, T0);
    k.mesajlarEkle(g2, can, 50, T0);
    k.mesajlarEkle(ayrildim, can, 500, T0);
    k.mesajlarEkle(g3, Mesaj::ben, 5, T0);
    const Veri v = k.veri();
    const Analiz a(v, std::nullopt, T0 + gun, istanbul());
    // Ordered by message count, whoever wrote: İki has 50, then Bir and Üç tie at 5. The group
    // left is missing despite its 500.
    EXPECT_EQ(a.kisiAyrinti(ali).ortakGruplar, (std::vector<int64_t>{g2, g1, g3}));
    // Counts Can's messages in groups he is no member of and in the group left too: 5 + 50 + 500.
    EXPECT_EQ(a.kisiAyrinti(can).grupMesaji, 555);
}

TEST(AnalizAyrinti, GrupSiralamalariSenSatiriyla) {
    Kurulum k;
    const int32_t ali = k.kisi("Ali"), can = k.kisi("Can");
    const int32_t yalniz = k.grup("Yalnız", {ali, can}), karisik = k.grup("Karışık", {ali}), bos = k.grup("Boş", {can});
    k.mesajlarEkle(yalniz, Mesaj::ben, 3, T0);
    k.mesajlarEkle(karisik, ali, 2, T0, MesajTuru::foto);
    k.mesajlarEkle(karisik, can, 4, T0 + saat);  // no longer a member, still counted
    k.mesajlarEkle(karisik, Mesaj::ben, 2, T0 + 2 * saat, MesajTuru::ses);
    k.mesajlarEkle(karisik, Mesaj::bilinmiyor, 9, T0 + 3 * saat, MesajTuru::video);
    k.mesaj(karisik, ali, T0 - gun);  // before the period
    const Veri v = k.veri();
    const Analiz a(v, T0, T0 + gun, istanbul());

    const auto y = a.grupAyrinti(yalniz);
    // The user's own messages form a row with person id -1 and the name Sen.
    EXPECT_EQ(y.enCokKonusan, (std::vector<SiraSatiri>{{Hedef::kisi(-1), "Sen", 3, "3 mesaj"}}));
    EXPECT_TRUE(y.enCokMedyaGonderen.empty());
    EXPECT_EQ(y.uyeSayisi, 2);
    EXPECT_EQ(y.sonMesaj, T0 + 120);

    const auto g = a.grupAyrinti(karisik);
    // 2 + 4 + 2 + 9 = 17. The nine videos of unknown senders count here and in medya (2 + 2 + 9 =
    // 13), but get no row in the rankings below.
    EXPECT_EQ(g.toplam, 17);
    EXPECT_EQ(g.benden, 2);
    EXPECT_EQ(g.medya, 13);
    EXPECT_EQ(g.enCokKonusan, (std::vector<SiraSatiri>{{Hedef::kisi(can), "Can", 4, "4 mesaj"},
                                                       {Hedef::kisi(ali), "Ali", 2, "2 mesaj"},
                                                       {Hedef::kisi(-1), "Sen", 2, "2 mesaj"}}));
    EXPECT_EQ(g.enCokMedyaGonderen, (std::vector<SiraSatiri>{{Hedef::kisi(ali), "Ali", 2, "2 medya"},
                                                             {Hedef::kisi(-1), "Sen", 2, "2 medya"}}));

    const auto b = a.grupAyrinti(bos);
    EXPECT_EQ(b.toplam + b.benden + b.medya, 0);
    EXPECT_EQ(b.uyeSayisi, 1);
    EXPECT_EQ(b.sonMesaj, std::nullopt);
    EXPECT_TRUE(b.enCokKonusan.empty() && b.enCokMedyaGonderen.empty());
}

// The report takes everyone's details at once; they are the one-by-one records.
TEST(AnalizAyrinti, HepsiBirdenTekTekIleAyni) {
    Kurulum k;
    const int32_t ali = k.kisi("Ali"), can = k.kisi("Can"), ece = k.kisi("Ece");
    const int32_t a1 = k.birebir(ali), a2 = k.birebir(ali), c1 = k.birebir(can);
    const int32_t g1 = k.grup("Bir", {ali, can}), g2 = k.grup("İki", {ali}), g3 = k.grup("Üç", {ali, can});
    k.grup("Ayrıldım", {ali, ece}, true);
    k.mesajlarEkle(a1, ali, 3, T0);
    // Forty days back is before the 30-day period, so these two messages can move ilkMesaj but add
    // nothing to benden.
    k.mesajlarEkle(a2, Mesaj::ben, 2, T0 - 40 * gun);
    k.mesajlarEkle(c1, can, 4, T0 + saat);
    k.mesajlarEkle(g1, ali, 2, T0);
    k.mesajlarEkle(g2, can, 5, T0);
    k.mesajlarEkle(g3, Mesaj::ben, 2, T0);
    const Veri v = k.veri();
    const Analiz a(v, T0 - 30 * gun, T0 + gun, istanbul());
    const auto hepsi = a.kisiAyrintilari();
    // The result is indexed by person id, so the size must hold before the lookups below. Ece has
    // an entry although her only group is one the user left.
    ASSERT_EQ(hepsi.size(), 3u);
    EXPECT_EQ(hepsi[ali].ortakGruplar, (std::vector<int64_t>{g2, g1, g3}));
    for (int32_t kisi : {ali, can, ece}) {
        const Analiz::KisiAyrinti tek = a.kisiAyrinti(kisi);
        EXPECT_EQ(hepsi[kisi].ortakGruplar, tek.ortakGruplar) << kisi;
        EXPECT_EQ(hepsi[kisi].ilkMesaj, tek.ilkMesaj) << kisi;
        EXPECT_EQ(hepsi[kisi].sonMesaj, tek.sonMesaj) << kisi;
        EXPECT_EQ(hepsi[kisi].benden, tek.benden) << kisi;
        EXPECT_EQ(hepsi[kisi].ondan, tek.ondan) << kisi;
        EXPECT_EQ(hepsi[kisi].ortancaCevap, tek.ortancaCevap) << kisi;
    }
}
