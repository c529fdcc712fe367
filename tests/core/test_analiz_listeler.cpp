// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "tests/core/test_analiz_kurulum.h"

using namespace orlivo;
using namespace orlivo::deneme;

namespace {

using Liste = std::vector<SiraSatiri> (Analiz::*)() const;

// Reduces rows to their names, so that a test can compare the order of a list at a glance.
std::vector<std::string> adlar(const std::vector<SiraSatiri>& satirlar) {
    std::vector<std::string> s;
    for (const auto& r : satirlar) s.push_back(r.ad);
    return s;
}

// A dataset of named people, one empty one-to-one chat each, and an analysis whose
// counters the test sets directly.
struct Kisiler {
    // Must stay declared before analiz: members are initialised in declaration order, and analiz
    // is built from this one.
    Veri veri;
    Analiz analiz;
    explicit Kisiler(const std::vector<std::string>& adlar)
        : veri(kur(adlar)), analiz(veri, std::nullopt, T0, istanbul()) {}
    // Static because it runs in the initialiser list, before any member exists. Person ids follow
    // the order of the names, so entry i of a counter vector belongs to name i, even when two
    // people share a name.
    static Veri kur(const std::vector<std::string>& adlar) {
        Kurulum k;
        for (const auto& ad : adlar) k.birebir(k.kisi(ad));
        return k.veri();
    }
};

}  // namespace

TEST(AnalizListeleri, OrtakSiraNfcKodNoktalariYurumeSirasi) {
    // "Çelik" written precomposed and decomposed is one name: the tie keeps walk order.
    Kisiler k({"Ayşe", "Ali", "Çelik", "Zeynep", "C\u0327elik", "ali", "Ali", "Zz"});
    // Equal counts force the name comparison to decide the order; only Zeynep, raised to 41 below,
    // is placed by value.
    k.analiz.birebirOndan = {40, 40, 40, 40, 40, 40, 40, 40};
    k.analiz.birebirOndan[3] = 41;
    const auto satirlar = k.analiz.sanaEnCokYazan();
    // By code point, capital ASCII letters come before small ones and both before Ç (U+00C7), so
    // Zz precedes ali and ali precedes Çelik. Without composing first, the decomposed spelling
    // would start with a plain C and land between Ayşe and Zz.
    EXPECT_EQ(adlar(satirlar),
              (std::vector<std::string>{"Zeynep", "Ali", "Ali", "Ayşe", "Zz", "ali", "Çelik", "C\u0327elik"}));
    // Both people named Ali are kept as separate rows, the lower id first.
    EXPECT_EQ(satirlar[1].hedef, Hedef::kisi(1));
    EXPECT_EQ(satirlar[2].hedef, Hedef::kisi(6));
    EXPECT_EQ(satirlar[6].hedef, Hedef::kisi(2));
    EXPECT_LT(siraAdi("Zeynep"), siraAdi("ali"));
    EXPECT_EQ(siraAdi("C\u0327elik"), siraAdi("Çelik"));
}

// Pairs each list with the counter that feeds it, through member pointers, so one loop checks
// filtering, order and label for them all.
TEST(AnalizListeleri, SayiListeleriDegerVeEtiket) {
    struct Durum {
        Liste liste;
        std::vector<int64_t> Analiz::*alan;
        const char* etiket;
    };
    const Durum durumlar[] = {
        {&Analiz::sanaEnCokYazan, &Analiz::birebirOndan, "1.234 mesaj"},
        {&Analiz::seninEnCokYazdigin, &Analiz::birebirBenden, "1.234 mesaj"},
        {&Analiz::enCokYazistigin, &Analiz::birebirBenden, "1.234 mesaj"},
        {&Analiz::enCokMedyaGonderen, &Analiz::medyaOndan, "1.234 medya"},
        {&Analiz::gruplaraEnCokMedyaAtan, &Analiz::grupMedyaOndan, "1.234 medya"},
        {&Analiz::gruplardaEnCokKonusan, &Analiz::grupMesajiOndan, "1.234 grup mesajı"},
    };
    for (const auto& d : durumlar) {
        Kisiler k({"Ali", "Ayşe", "Can"});
        // The zero must drop Ali from the list, leaving two of three people; 1234 also checks the
        // dot that groups thousands in the label.
        k.analiz.*d.alan = {0, 1234, 7};
        // The parentheses are needed because a call binds tighter than the member pointer
        // operator.
        const auto satirlar = (k.analiz.*d.liste)();
        ASSERT_EQ(satirlar.size(), 2u) << d.etiket;
        EXPECT_EQ(satirlar[0], (SiraSatiri{Hedef::kisi(1), "Ayşe", 1234, d.etiket}));
        EXPECT_EQ(satirlar[1].hedef, Hedef::kisi(2));
    }
    // The table above sets only one direction for enCokYazistigin; here both are set, and the
    // label shows their sum, 20 + 22 = 42.
    Kisiler k({"Ali"});
    k.analiz.birebirBenden = {20};
    k.analiz.birebirOndan = {22};
    EXPECT_EQ(k.analiz.enCokYazistigin()[0].etiket, "42 mesaj");
}

TEST(AnalizListeleri, TekTarafli) {
    struct Durum {
        int64_t benden, ondan;
        std::optional<double> deger;
        const char* etiket;
    };
    // The rows sit on both limits. 22 of 30 is about 73% and gives no row, while exactly 75% does;
    // 29 messages from one side are too few, while 30 are enough. The value is the larger share
    // whichever side holds it, and the label's suffix changes with the number.
    const Durum durumlar[] = {
        {22, 8, {}, ""},
        {23, 7, 23.0 / 30, "%77'si senden"},
        {7, 23, 23.0 / 30, "%77'si ondan"},
        {30, 10, 0.75, "%75'i senden"},
        {10, 30, 0.75, "%75'i ondan"},
        {38, 12, 38.0 / 50, "%76'sı senden"},
        {29, 0, {}, ""},
        {0, 30, 1, "%100'ü ondan"},
    };
    for (const auto& d : durumlar) {
        Kisiler k({"Ali"});
        k.analiz.birebirBenden = {d.benden};
        k.analiz.birebirOndan = {d.ondan};
        const auto satirlar = k.analiz.tekTarafli();
        ASSERT_EQ(satirlar.size(), d.deger ? 1u : 0u) << d.benden << "/" << d.ondan;
        // Without an expected value the list is empty, so there is no first row to read.
        if (!d.deger) continue;
        EXPECT_DOUBLE_EQ(satirlar[0].deger, *d.deger);
        EXPECT_EQ(satirlar[0].etiket, d.etiket);
    }
}

TEST(AnalizListeleri, SohbetiBaslatan) {
    struct Durum {
        int64_t ben, o;
        std::optional<double> deger;
        const char* etiket;
    };
    // The value is the user's share of the starts plus 0.0001, so it stays above zero even when
    // the other person started every chat: 2 of 16 gives 0.125 + 0.0001. The label names the side
    // with the larger share, the user at an even split. Nine starts in total give no row, ten do.
    const Durum durumlar[] = {
        {0, 10, 0.0001, "%100 o başlatıyor"},
        {5, 5, 0.5001, "%50 sen başlatıyorsun"},
        {7, 3, 0.7001, "%70 sen başlatıyorsun"},
        {2, 14, 0.1251, "%88 o başlatıyor"},  // 87.5 rounds away from zero
        {4, 5, {}, ""},
    };
    for (const auto& d : durumlar) {
        Kisiler k({"Ali"});
        k.analiz.benBaslattim = {d.ben};
        k.analiz.oBaslatti = {d.o};
        const auto satirlar = k.analiz.sohbetiBaslatan();
        ASSERT_EQ(satirlar.size(), d.deger ? 1u : 0u) << d.ben << "/" << d.o;
        if (!d.deger) continue;
        // The share and the small addend are floating-point numbers, so the sum is compared with a
        // tolerance.
        EXPECT_NEAR(satirlar[0].deger, *d.deger, 1e-12);
        EXPECT_EQ(satirlar[0].etiket, d.etiket);
    }
}

TEST(AnalizListeleri, EnHizliCevapVerenArtan) {
    Kisiler k({"Can", "Ali", "Ayşe", "Deniz"});
    // Ten reply times are enough for a row and nine are not, so Deniz is missing although her
    // replies are instant. Can and Ali tie at 600 seconds and go by name, against their id order.
    k.analiz.cevapSureleri = {std::vector<double>(10, 600), std::vector<double>(10, 600), std::vector<double>(10, 0),
                              std::vector<double>(9, 0)};
    const auto satirlar = k.analiz.enHizliCevapVeren();
    EXPECT_EQ(adlar(satirlar), (std::vector<std::string>{"Ayşe", "Ali", "Can"}));
    // A median of zero seconds is still shown as one minute.
    EXPECT_EQ(satirlar[0].etiket, "genelde 1 dk içinde");
    EXPECT_EQ(satirlar[1].etiket, "genelde 10 dk içinde");
}

TEST(AnalizListeleri, Sessizlesenler) {
    // A person counts as silent when the last message is older than this limit, 180 days before
    // now.
    const double simdi = T0, sinir = simdi - 180 * gun;
    Kurulum k;
    const int32_t yakin = k.kisi("Yakın"), sessiz = k.kisi("Sessiz"), eski = k.kisi("Eski"),
                  bolunmus = k.kisi("Bölünmüş");
    const int32_t cy = k.birebir(yakin), cs = k.birebir(sessiz), ce = k.birebir(eski);
    const int32_t cb1 = k.birebir(bolunmus), cb2 = k.birebir(bolunmus);
    k.mesajlarEkle(cy, yakin, 100, sinir - 300 * gun);
    k.mesaj(cy, Mesaj::ben, simdi - 170 * gun);          // recent: not listed
    k.mesajlarEkle(cs, sessiz, 100, sinir - 300 * gun);  // listed with 100
    k.mesaj(cs, Mesaj::ben, sinir - 10 * gun);           // 101, last 190 days ago
    k.mesajlarEkle(ce, eski, 99, sinir - 300 * gun);
    k.mesaj(ce, eski, sinir - 731 * gun);  // too old to count: 99 is too few
    k.mesajlarEkle(cb1, bolunmus, 60, sinir - 400 * gun);
    k.mesajlarEkle(cb2, Mesaj::ben, 60, sinir - 20 * gun);  // 120 over two chats
    const Veri v = k.veri();
    // The period start does not matter.
    const Analiz a(v, simdi - 30 * gun, simdi, istanbul());
    const auto satirlar = a.sessizlesenler();
    ASSERT_EQ(adlar(satirlar), (std::vector<std::string>{"Bölünmüş", "Sessiz"}));
    EXPECT_EQ(satirlar[0].deger, 120);
    // The count includes the user's own message, 100 + 1. The last one is 190 days old, which the
    // label gives as 6 whole months.
    EXPECT_EQ(satirlar[1], (SiraSatiri{Hedef::kisi(sessiz), "Sessiz", 101, "son mesaj 6 ay önce"}));
}

TEST(AnalizListeleri, OluGruplar) {
    const double simdi = T0;
    Kurulum k;
    const int32_t g181 = k.grup("Eski"), g179 = k.grup("Yeni"), bos = k.grup("Boş"),
                  ayrildim = k.grup("Ayrıldım", {}, true);
    k.grup("Boş da");
    k.mesaj(g181, Mesaj::ben, simdi - 181 * gun);
    // A message of an unknown sender still counts as activity; otherwise this group would be
    // listed as one without messages.
    k.mesaj(g179, Mesaj::bilinmiyor, simdi - 179 * gun);
    k.mesaj(ayrildim, Mesaj::ben, simdi - 400 * gun);
    const Veri v = k.veri();
    const Analiz a(v, simdi - 30 * gun, simdi, istanbul());
    const auto satirlar = a.oluGruplar();
    ASSERT_EQ(adlar(satirlar), (std::vector<std::string>{"Boş", "Boş da", "Eski"}));
    // The value is the silence in seconds. An empty group gets the current time itself, as if
    // silent since the epoch, which puts it ahead of groups that have messages, such as the one
    // with 181 days.
    EXPECT_EQ(satirlar[0], (SiraSatiri{Hedef::grup(bos), "Boş", simdi, "hiç mesaj yok"}));
    EXPECT_EQ(satirlar[2], (SiraSatiri{Hedef::grup(g181), "Eski", 181 * gun, "son mesaj 6 ay önce"}));
}

TEST(AnalizListeleri, GrupListeleri) {
    Kurulum k;
    const int32_t ali = k.kisi("Ali");
    const int32_t okunan = k.grup("Okunan"), az = k.grup("Az"), yazdigim = k.grup("Yazdığım"),
                  ayrildim = k.grup("Ayrıldım", {}, true);
    k.birebir(ali);
    k.mesajlarEkle(okunan, ali, 30, T0, MesajTuru::foto);
    k.mesajlarEkle(az, ali, 29, T0);
    k.mesajlarEkle(yazdigim, ali, 40, T0);
    k.mesaj(yazdigim, Mesaj::ben, T0 + gun);
    k.mesajlarEkle(ayrildim, Mesaj::bilinmiyor, 50, T0);
    const Veri v = k.veri();
    // The end lies two days after T0 so that the user's message at T0 + gun falls inside the
    // period.
    const Analiz a(v, std::nullopt, T0 + 2 * gun, istanbul());

    // Okunan just reaches the minimum with 30 messages, Az misses it with 29, and one message of
    // the user's rules out Yazdığım. Ayrıldım has 50 and none from the user, but a group left is
    // not listed here, unlike in enAktifGruplar.
    EXPECT_EQ(adlar(a.yalnizOkuyucuGruplar()), (std::vector<std::string>{"Okunan"}));
    EXPECT_EQ(a.yalnizOkuyucuGruplar()[0].etiket, "30 mesaj, sen hiç yazmadın");
    EXPECT_EQ(adlar(a.enAktifGruplar()), (std::vector<std::string>{"Ayrıldım", "Yazdığım", "Okunan", "Az"}));
    EXPECT_EQ(a.enAktifGruplar()[1], (SiraSatiri{Hedef::grup(yazdigim), "Yazdığım", 41, "41 mesaj"}));
    EXPECT_EQ(a.seninEnCokKonustugunGruplar(),
              (std::vector<SiraSatiri>{{Hedef::grup(yazdigim), "Yazdığım", 1, "1 mesajın"}}));
    EXPECT_EQ(a.enCokMedyaGrup(), (std::vector<SiraSatiri>{{Hedef::grup(okunan), "Okunan", 30, "30 medya"}}));
    // Unknown senders have no person row.
    EXPECT_EQ(adlar(a.gruplardaEnCokKonusan()), (std::vector<std::string>{"Ali"}));
    // Ali's messages are summed over three groups: 30 + 29 + 40.
    EXPECT_EQ(a.gruplardaEnCokKonusan()[0].deger, 99);
}

TEST(AnalizListeleri, EnCokOrtakGrup) {
    Kurulum k;
    const int32_t ali = k.kisi("Ali"), ayse = k.kisi("Ayşe");
    k.kisi("Can");
    k.grup("Sessiz", {ali, ayse});
    k.grup("Aile", {ali});
    // The literal 2 is Can's id, as the third person added. This is Can's only group, and since
    // groups left do not count, Can gets no row and Ayşe has one shared group instead of two.
    k.grup("Ayrıldım", {ayse, 2}, true);
    const Veri v = k.veri();
    const Analiz a(v, T0, T0, istanbul());  // nobody wrote in the period
    EXPECT_EQ(a.enCokOrtakGrup(), (std::vector<SiraSatiri>{{Hedef::kisi(ali), "Ali", 2, "2 ortak grup"},
                                                           {Hedef::kisi(ayse), "Ayşe", 1, "1 ortak grup"}}));
}
