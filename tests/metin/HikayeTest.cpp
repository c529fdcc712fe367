// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "metin/Arkaplan.h"
#include "metin/Dil.h"
#include "metin/Hikaye.h"

using namespace orlivo;

namespace {

// Runs one made-up year and five people through the functions that write the recap, and checks the
// list of pages, their texts and pictures, the summary card and the terminal version. The sample
// functions return fresh objects, so a test can alter its own copy to provoke a missing figure or
// a boundary. Page texts are picked out by the role of their parts. Dates are expected in Istanbul
// time, so this initialiser sets the zone before any test runs. The chosen language is global, so
// tests that compare wording set it first.
const bool bolge = (setenv("TZ", "Europe/Istanbul", 1), true);

// Istanbul is three hours ahead of UTC, so both are 21:00 UTC on 31 December. They lie 31,536,000
// seconds apart, which is 365 days.
constexpr double yil2025 = 1735678800, yil2026 = 1767214800;  // 1 January 00:00 in Istanbul

Veri ornekVeri() {
    std::vector<Kisi> kisiler;
    for (const char* ad : {"Ayşe Yılmaz", "~Mert Can", "Deniz", "Elif Su", "Zeynep"}) {
        // Ids run from 0 in the order of the names, and the summary below refers to people by
        // them: 2 is Deniz, 4 is Zeynep.
        kisiler.push_back({static_cast<int64_t>(kisiler.size()), ad, ad, true});
    }
    // Groups have ids of their own: group 0 is Kuzenler, although person 0 is Ayşe Yılmaz.
    std::vector<Sohbet> sohbetler = {{0, true, "Kuzenler", std::nullopt, false, {0, 1}}};
    return Veri(kisiler, sohbetler, {});
}

// Every figure present: the story has every page but the empty year's.
YilOzeti tamOzet() {
    // The figures agree with each other and with the sample people, so change them together. Sent
    // and received add up to the total, 5,000 + 7,345 = 12,345, the twelve months add up to the
    // same number, and 12,345 over 365 days is about 34 a day.
    YilOzeti o;
    o.yil = 2025;
    o.kapsamBaslangic = yil2025;
    // The end is the first moment after the span, not its last day.
    o.kapsamBitis = yil2026;
    o.toplam = 12345;
    o.gonderilen = 5000;
    o.gelen = 7345;
    o.gunlukOrtalama = 34;
    // Pairs of person id and message count, largest first.
    o.enCokKisiler = {{0, 900}, {1, 800}, {2, 700}, {3, 600}, {4, 500}};
    o.birinciKisiPayi = 0.25;
    o.enCokGruplar = {{0, 3000}};
    o.birinciGrupPayim = 0.4;
    // Forty days after 1 January is 10 February.
    o.enYogunGun = yil2025 + 40 * 86400;
    o.enYogunGunMesaj = 321;
    o.enYogunSaat = 21;
    // The largest value, 1,200, stands in April, July and December on purpose, so that picking the
    // busiest month has a tie to settle.
    o.aylar = {900, 1000, 1100, 1200, 800, 700, 1200, 1000, 1045, 1100, 1100, 1200};
    // Hour 21 gets 1,500 and the others at most 230, so the peak matches the busiest hour given
    // above.
    for (size_t h = 0; h < 24; ++h) o.saatler[h] = static_cast<int64_t>(h == 21 ? 1500 : 10 * h);
    // Sent and received share no kind, so each column of the media page has zeros to show.
    o.medyaGonderilen = {{MesajTuru::cikartma, 7}};
    o.medyaGelen = {{MesajTuru::foto, 10}, {MesajTuru::gif, 3}};
    o.enCokMedyaGonderen = KisiSayi{2, 10};
    o.enHizliCevapVeren = 3;
    // 150 seconds is two and a half minutes and, below, 5,400 is one and a half hours; both test
    // how a duration is rounded.
    o.enHizliCevapSuresi = 150;
    o.benimOrtalamaCevabim = 5400;
    o.baslatmaPayim = 0.6;
    o.yeniDostlar = {{4, 120}};
    o.kisilik = Kisilik::geceKusu;
    return o;
}

std::vector<std::string> metinler(const SayfaMetni& s, const std::string& rol) {
    std::vector<std::string> hepsi;
    // Parts keep the order they have on the page, so tests can compare the whole list.
    for (const Parca& p : s.parcalar) {
        if (p.rol == rol) hepsi.push_back(p.metin);
    }
    return hepsi;
}

std::string tekMetin(const SayfaMetni& s, const std::string& rol) {
    const auto hepsi = metinler(s, rol);
    // An EXPECT is used because a gtest ASSERT returns without a value and cannot stand in a
    // function that returns a string. The test therefore goes on, and the next line must not read
    // the first element of an empty list.
    EXPECT_EQ(hepsi.size(), 1u) << sayfaAdi(s.sayfa) << " " << rol;
    return hepsi.empty() ? "" : hepsi[0];
}

}  // namespace

TEST(Hikaye, PagesWithoutTheirFigureAreLeftOut) {
    using S = RecapSayfa;
    YilOzeti o = tamOzet();
    std::vector<S> hepsi(std::begin(recapSayfa::allCases), std::end(recapSayfa::allCases));
    // The expected list is every page in declaration order without the empty year's, so this
    // checks the order of the story too.
    std::erase(hepsi, S::bos);
    EXPECT_EQ(sayfalar(o), hepsi);
    o.enHizliCevapVeren.reset();
    o.benimOrtalamaCevabim.reset();
    o.baslatmaPayim.reset();
    o.yeniDostlar.clear();
    // The four figures cleared above take exactly these four pages with them; the rest keep their
    // order.
    std::erase_if(hepsi, [](S s) { return s == S::hizli || s == S::cevabim || s == S::baslat || s == S::yeni; });
    EXPECT_EQ(sayfalar(o), hepsi);
    // A total of zero outweighs all the figures still set: the story shrinks to the single empty
    // page.
    o.toplam = 0;
    EXPECT_EQ(sayfalar(o), std::vector<S>{S::bos});
    EXPECT_EQ(sayfalar(YilOzeti{}), std::vector<S>{S::bos});
}

TEST(Hikaye, StarterVerdictTreatsTheBoundsAsBalanced) {
    dil::ayarla("en");
    // Both bounds, 0.45 and 0.55, belong to the balanced verdict; one thousandth beyond either
    // side changes it.
    const std::pair<double, MetinAnahtari> durumlar[] = {
        {0.449, MetinAnahtari::baslatAz},     {0.45, MetinAnahtari::baslatDengeli}, {0.5, MetinAnahtari::baslatDengeli},
        {0.55, MetinAnahtari::baslatDengeli}, {0.551, MetinAnahtari::baslatCok},    {1.0, MetinAnahtari::baslatCok},
        {0.0, MetinAnahtari::baslatAz}};
    YilOzeti o = tamOzet();
    for (const auto& [pay, hukum] : durumlar) {
        o.baslatmaPayim = pay;
        EXPECT_EQ(tekMetin(sayfaMetni(RecapSayfa::baslat, o, ornekVeri(), false), "alt"), dil::t(hukum)) << pay;
    }
}

TEST(Hikaye, PagesReadTheFiguresInTheChosenLanguage) {
    // Ties the test to the zone set at the top, on which the dates below depend.
    ASSERT_TRUE(bolge);
    dil::ayarla("en");
    const YilOzeti o = tamOzet();
    const Veri veri = ornekVeri();
    auto sayfa = [&](RecapSayfa s) { return sayfaMetni(s, o, veri, false); };

    // A span ending at 1 January 00:00 ends on 31 December.
    const SayfaMetni giris = sayfa(RecapSayfa::giris);
    EXPECT_EQ(tekMetin(giris, "buyuk"), "Your 2025\nin chats");
    EXPECT_EQ(tekMetin(giris, "alt"), "January 1, 2025 – December 31, 2025");

    const SayfaMetni toplam = sayfa(RecapSayfa::toplam);
    // The next two lines read this part by its position, so the test stops if the counter is not
    // the third one. It carries the bare number next to the text with the locale's grouping.
    ASSERT_EQ(toplam.parcalar[2].rol, "sayac");
    EXPECT_EQ(toplam.parcalar[2].sayi, 12345);
    EXPECT_EQ(toplam.parcalar[2].metin, "12,345");
    EXPECT_EQ(tekMetin(toplam, "kucuk"), "You sent 5,000 · You received 7,345");

    EXPECT_EQ(tekMetin(sayfa(RecapSayfa::birinci), "alt"), "25% of all your one-to-one chats");
    EXPECT_EQ(tekMetin(sayfa(RecapSayfa::gun), "buyuk"), "February 10");
    // The space before PM is U+202F, a narrow no-break space, so an ordinary space would not
    // match.
    EXPECT_EQ(tekMetin(sayfa(RecapSayfa::gun), "alt"), "Your busiest hour: 9:00\u202fPM");
    // The 150 seconds are rounded up from 2.5 minutes.
    EXPECT_EQ(tekMetin(sayfa(RecapSayfa::hizli), "ikinci"), "usually replies within 3 min");
    // The 5,400 seconds are rounded up from 1.5 hours.
    EXPECT_EQ(tekMetin(sayfa(RecapSayfa::cevabim), "buyuk"), "2 h");
    EXPECT_EQ(tekMetin(sayfa(RecapSayfa::kisilik), "ikon"), "moon.stars.fill");
    EXPECT_EQ(tekMetin(sayfa(RecapSayfa::kisilik), "buyuk"), "Night Owl");

    const SayfaMetni ilk5 = sayfa(RecapSayfa::ilk5);
    ASSERT_EQ(ilk5.satirlar.size(), 5u);
    // A row holds the rank, name, count, an empty field, the share and the initials. The share is
    // measured against the first person, 800 of 900, and not against the year's total.
    EXPECT_EQ(ilk5.satirlar[1], (SayfaSatiri{"2", "Mert Can", "800 messages", "", 800.0 / 900, "MC"}));

    // Only stickers sent: the other kinds show 0; GIFs have no row.
    const SayfaMetni medya = sayfa(RecapSayfa::medya);
    // The first column is what was sent, the second what was received.
    ASSERT_EQ(medya.sutunlar.size(), 2u);
    std::vector<std::string> gonderilen;
    for (const SayfaSatiri& s : medya.sutunlar[0].satirlar) gonderilen.push_back(s.ad + "=" + s.deger);
    EXPECT_EQ(gonderilen,
              (std::vector<std::string>{"Photos=0", "Videos=0", "Voice notes=0", "Stickers=7", "Documents=0"}));
    EXPECT_EQ(medya.sutunlar[1].satirlar[0].deger, "10");
    EXPECT_EQ(tekMetin(medya, "alt"), "Most media from Deniz (10)");

    // The same figures in Turkish: the day comes before the month and the percent sign before the
    // number.
    dil::ayarla("tr");
    EXPECT_EQ(tekMetin(sayfaMetni(RecapSayfa::giris, o, veri, false), "alt"), "1 Ocak 2025 – 31 Aralık 2025");
    EXPECT_EQ(tekMetin(sayfaMetni(RecapSayfa::grup, o, veri, false), "alt"), "Senin payın: %40");
}

// Each picture gets the figures it draws, in the page's place for it.
TEST(Hikaye, PicturesCarryTheirFigures) {
    dil::ayarla("en");
    YilOzeti o = tamOzet();
    Veri veri = ornekVeri();
    // Builds a page and returns its picture, checking on the way that the page has exactly one
    // part with the role "resim" when there is a picture and none otherwise. It captures by
    // reference, so later changes to the summary or the people take effect. Without a picture it
    // returns an empty one, which lets the comparisons run instead of reading an absent value.
    auto resim = [&](RecapSayfa s, bool gizle = false) {
        const SayfaMetni m = sayfaMetni(s, o, veri, gizle);
        EXPECT_EQ(std::count_if(m.parcalar.begin(), m.parcalar.end(), [](const Parca& p) { return p.rol == "resim"; }),
                  m.resim ? 1 : 0)
            << sayfaAdi(s);
        return m.resim.value_or(Resim{});
    };
    // The busiest month is the first of the three with 1,200; the hour is the summary's.
    const Resim aylar = resim(RecapSayfa::toplam);
    EXPECT_EQ(aylar.tur, "aylar");
    EXPECT_EQ(aylar.sayilar, std::vector<int64_t>(o.aylar.begin(), o.aylar.end()));
    EXPECT_EQ(aylar.etiketler.front(), "Jan");
    EXPECT_EQ(aylar.etiketler.back(), "Dec");
    // Counted from 0, so 3 is April; July and December have as many messages but come later.
    EXPECT_EQ(aylar.vurgu, 3);
    const Resim saatler = resim(RecapSayfa::gun);
    EXPECT_EQ(saatler.sayilar.size(), 24u);
    EXPECT_EQ(saatler.vurgu, o.enYogunSaat);
    // There is one label per hour, so the index is the hour itself.
    EXPECT_EQ(saatler.etiketler[21], "9:00\u202fPM");

    EXPECT_EQ(resim(RecapSayfa::birinci).etiket, "AY");
    EXPECT_DOUBLE_EQ(resim(RecapSayfa::birinci).pay, 0.25);
    EXPECT_DOUBLE_EQ(resim(RecapSayfa::grup).pay, 0.4);
    EXPECT_DOUBLE_EQ(resim(RecapSayfa::baslat).pay, 0.6);
    // The second label is the remainder: 100% less the 60% that the user started.
    EXPECT_EQ(resim(RecapSayfa::baslat).etiketler, (std::vector<std::string>{"60%", "40%"}));
    // Reply times sit on a scale from a minute to two days.
    for (const auto& [saniye, yer] :
         std::vector<std::pair<double, double>>{{10, 0}, {60, 0}, {3600, 0.5140}, {172800, 1}, {1e7, 1}}) {
        // The scale is logarithmic: an hour lies at ln(3600/60) / ln(172800/60), about 4.094 /
        // 7.966 = 0.514. Times beyond either end stay at 0 or 1, so 10 seconds and 10 million
        // seconds do not leave the drawing.
        o.benimOrtalamaCevabim = saniye;
        EXPECT_NEAR(resim(RecapSayfa::cevabim).pay, yer, 1e-4) << saniye;
    }
    // The labels name the two ends of that scale.
    EXPECT_EQ(resim(RecapSayfa::hizli).etiketler, (std::vector<std::string>{"1 min", "48 h"}));

    // Bars against the largest; the avatar's letters stay when names are hidden.
    EXPECT_EQ(sayfaMetni(RecapSayfa::ilk5, o, veri, true).satirlar[1].basHarf, "MC");
    // Replaces the five people with one whose name is only a phone number.
    veri = Veri({{0, "a", "+90 555 111 22 33", false}}, {}, {});
    o.enCokKisiler = {{0, 10}};
    EXPECT_EQ(resim(RecapSayfa::birinci).etiket, "");  // someone unnamed: no letters to show
    const SayfaMetni medya = sayfaMetni(RecapSayfa::medya, o, veri, false);
    // Both columns are measured against one maximum, the 10 photos received. That is why the 7
    // stickers sent get 0.7 although they are the most in their own column.
    EXPECT_DOUBLE_EQ(medya.sutunlar[1].satirlar[0].pay, 1.0);  // 10 photos received, the most
    EXPECT_DOUBLE_EQ(medya.sutunlar[0].satirlar[3].pay, 0.7);  // 7 stickers sent
    EXPECT_DOUBLE_EQ(medya.sutunlar[0].satirlar[0].pay, 0.0);

    // These pages have no picture at all, which is different from having one without figures.
    for (RecapSayfa s : {RecapSayfa::giris, RecapSayfa::ilk5, RecapSayfa::yeni, RecapSayfa::kisilik, RecapSayfa::kart})
        EXPECT_FALSE(sayfaMetni(s, o, veri, false).resim) << sayfaAdi(s);
    // A year without messages lights no month.
    EXPECT_EQ(resim(RecapSayfa::toplam).vurgu, 3);
    // Only the months are cleared; the total stays, so the highlight depends on the months alone.
    // -1 means that no month is marked.
    o.aylar = {};
    EXPECT_EQ(resim(RecapSayfa::toplam).vurgu, -1);
}

TEST(Hikaye, EmptyListsShowNotEnoughData) {
    dil::ayarla("en");
    YilOzeti o = tamOzet();
    o.enCokKisiler.clear();
    o.enCokGruplar.clear();
    o.enYogunGun.reset();
    // The pages are asked for directly, without sayfalar, so each must cope with its missing list
    // and say that there is too little data.
    for (RecapSayfa s : {RecapSayfa::birinci, RecapSayfa::grup}) {
        EXPECT_EQ(tekMetin(sayfaMetni(s, o, ornekVeri(), false), "alt"), dil::t(MetinAnahtari::veriYok));
    }
    // Without a busiest day the page leaves its headline out instead of showing an empty one.
    EXPECT_TRUE(metinler(sayfaMetni(RecapSayfa::gun, o, ornekVeri(), false), "buyuk").empty());
    EXPECT_EQ(tekMetin(sayfaMetni(RecapSayfa::bos, o, ornekVeri(), false), "ikinci"),
              "Too few messages in 2025 for a recap.");
}

// The comparison lines against the previous year, on the pages that have one.
TEST(Hikaye, ComparesWithThePreviousYear) {
    dil::ayarla("en");
    const Veri veri = ornekVeri();
    YilOzeti o = tamOzet();
    // The comparison uses the median reply time, kept apart from the mean that the sample already
    // has.
    o.benimOrtancaCevabim = 240;
    // With no previous year set, none of the four pages may show a comparison line.
    for (RecapSayfa s : {RecapSayfa::toplam, RecapSayfa::birinci, RecapSayfa::cevabim, RecapSayfa::baslat}) {
        EXPECT_TRUE(metinler(sayfaMetni(s, o, veri, false), "karsi").empty()) << sayfaAdi(s);
    }
    // Chosen for a rise, a fall and no change: 12,345 after 10,000 is +23%, 900 after 1,000 is
    // -10%, and 5,000 sent in both years is 0%.
    o.oncekiYil = OncekiYil{.yil = 2024,
                            .toplam = 10000,
                            .gonderilen = 5000,
                            .birinci = KisiSayi{0, 1000},
                            .benimOrtancaCevabim = 600,
                            .baslatmaPayim = 0.48};
    EXPECT_EQ(metinler(sayfaMetni(RecapSayfa::toplam, o, veri, false), "karsi"),
              (std::vector<std::string>{"+23% vs 2024", "Messages you sent: 0% vs 2024"}));
    // A change is led by its arrow.
    std::vector<std::string> oklar;
    for (RecapSayfa s : {RecapSayfa::toplam, RecapSayfa::birinci, RecapSayfa::baslat})
        for (const Parca& p : sayfaMetni(s, o, veri, false).parcalar)
            if (p.rol == "karsi") oklar.push_back(p.ikon);
    // In page order: the total rises, the sent messages stay level, the first person's count
    // falls. The last two lines are plain sentences without a percentage and have no arrow.
    EXPECT_EQ(oklar, (std::vector<std::string>{"arrow.up", "arrow.forward", "arrow.down", "", ""}));
    EXPECT_EQ(metinler(sayfaMetni(RecapSayfa::birinci, o, veri, false), "karsi"),
              (std::vector<std::string>{"-10% vs 2024", "Also your person of the year in 2024"}));
    // 240 seconds are 4 minutes, 600 seconds are 10.
    EXPECT_EQ(metinler(sayfaMetni(RecapSayfa::cevabim, o, veri, false), "karsi"),
              (std::vector<std::string>{"Your median reply: 4 min (in 2024: 10 min)"}));
    EXPECT_EQ(metinler(sayfaMetni(RecapSayfa::baslat, o, veri, false), "karsi"),
              (std::vector<std::string>{"In 2024 you started 48%."}));
    // Someone else led last year: named, and hidden like every name.
    o.oncekiYil->birinci = KisiSayi{1, 800};
    // The count is set against last year's leader, whoever that was: 900 after 800 is 12.5%, shown
    // as 12. The name goes through the same hiding as the rest, so Mert Can reads M.C.
    EXPECT_EQ(metinler(sayfaMetni(RecapSayfa::birinci, o, veri, true), "karsi"),
              (std::vector<std::string>{"+12% vs 2024", "In 2024 it was M.C."}));

    // The year in the locale's digits, as everywhere else.
    dil::ayarla("ar");
    // The first line is the total's. The U+061C marks around the percentage are invisible but part
    // of the expected text.
    EXPECT_EQ(metinler(sayfaMetni(RecapSayfa::toplam, o, veri, false), "karsi")[0], "\u061C+٢٣٪\u061C مقارنة بـ ٢٠٢٤");
    dil::ayarla("en");
}

// A duration abbreviated with a period ("2 Std.") must not end a sentence in "..".
TEST(Hikaye, DurationsDoNotDoubleTheFullStop) {
    YilOzeti o = tamOzet();
    // Both figures are exactly two hours, so both pages have to write the unit that is abbreviated
    // with a period in some languages.
    o.benimOrtalamaCevabim = 2 * 3600;
    o.enHizliCevapSuresi = 2 * 3600;
    for (const char* kod : dil::kodlar) {
        dil::ayarla(kod);
        for (RecapSayfa s : {RecapSayfa::cevabim, RecapSayfa::hizli}) {
            for (const Parca& p : sayfaMetni(s, o, ornekVeri(), false).parcalar) {
                EXPECT_EQ(p.metin.find(".."), std::string::npos) << kod << ": " << p.metin;
            }
        }
    }
    // Leaves English chosen, as the loop ends on whichever code is last.
    dil::ayarla("en");
}

TEST(Hikaye, HidingNamesShowsInitialsAndAGroup) {
    dil::ayarla("en");
    const YilOzeti o = tamOzet();
    const Veri veri = ornekVeri();
    auto gizli = [&](RecapSayfa s) { return sayfaMetni(s, o, veri, true); };
    EXPECT_EQ(tekMetin(gizli(RecapSayfa::birinci), "buyuk"), "A.Y.");
    EXPECT_EQ(gizli(RecapSayfa::ilk5).satirlar[1].ad, "M.C.");
    EXPECT_EQ(tekMetin(gizli(RecapSayfa::hizli), "buyuk"), "E.S.");
    // at() throws if the list is empty, where plain indexing would read outside it.
    EXPECT_EQ(gizli(RecapSayfa::yeni).satirlar.at(0).ad, "Z.");
    EXPECT_EQ(tekMetin(gizli(RecapSayfa::medya), "alt"), "Most media from D. (10)");
    EXPECT_EQ(tekMetin(gizli(RecapSayfa::grup), "buyuk"), "A group");
    // The same page with names shown, to prove that the general word above comes from hiding and
    // not from a missing name.
    EXPECT_EQ(tekMetin(sayfaMetni(RecapSayfa::grup, o, veri, false), "buyuk"), "Kuzenler");
}

TEST(Hikaye, CardShowsNamesOnlyWhenAskedFor) {
    dil::ayarla("tr");
    YilOzeti o = tamOzet();
    const Veri veri = ornekVeri();
    // Both card switches on: people by full name and the group by its own.
    const OzetKarti acik = ozetKarti(o, veri, {.kartAdlar = true, .kartGrupAdi = true});
    EXPECT_EQ(acik.yil, "2025");
    EXPECT_EQ(acik.toplam, "12.345");
    EXPECT_EQ(acik.kisilerBaslik, "EN ÇOK YAZIŞTIKLARIN");
    // The card takes the first three of the five people. Its rows leave the count, share and
    // initials empty, unlike those of the top five page.
    EXPECT_EQ(acik.kisiler, (std::vector<SayfaSatiri>{{"1", "Ayşe Yılmaz", "", "", 0, ""},
                                                      {"2", "Mert Can", "", "", 0, ""},
                                                      {"3", "Deniz", "", "", 0, ""}}));
    EXPECT_EQ(acik.kisilik, (OzetKarti::Bilgi{"KİŞİLİK", "Gece Kuşu"}));
    EXPECT_EQ(acik.saat, (OzetKarti::Bilgi{"EN YOĞUN SAAT", "21:00"}));
    // The group is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(acik.grup);
    EXPECT_EQ(*acik.grup, (OzetKarti::Bilgi{"YILIN GRUBU", "Kuzenler"}));
    EXPECT_EQ(acik.imza, "Orlivo ile yapıldı");

    // Default settings turn both switches off. The group line stays, with a general word in place
    // of the name.
    const OzetKarti kapali = ozetKarti(o, veri, {});
    EXPECT_EQ(kapali.kisiler,
              (std::vector<SayfaSatiri>{
                  {"1", "A.Y.", "", "", 0, ""}, {"2", "M.C.", "", "", 0, ""}, {"3", "D.", "", "", 0, ""}}));
    EXPECT_EQ(kapali.grup->deger, "Bir grup");

    // The person of the year leads the card: by name, or by initials with their avatar.
    EXPECT_EQ(acik.birinci, (OzetKarti::Birinci{"YILIN KİŞİSİ", "Ayşe Yılmaz", "AY", "Birlikte 900 mesaj"}));
    EXPECT_EQ(kapali.birinci, (OzetKarti::Birinci{"YILIN KİŞİSİ", "A.Y.", "AY", "Birlikte 900 mesaj"}));
    EXPECT_EQ(acik.kisilikIkon, "moon.stars.fill");

    // The story's hide-names mode wins over both switches and names nobody,
    // not even by initials: the rows keep their counts.
    const OzetKarti gizli =
        ozetKarti(o, veri, HikayeAyarlari{.adlariGizle = true, .kartAdlar = true, .kartGrupAdi = true});
    // The count moves into the name's field, so the ranks still say something without pointing at
    // anyone.
    EXPECT_EQ(gizli.kisiler, (std::vector<SayfaSatiri>{{"1", "900 mesaj", "", "", 0, ""},
                                                       {"2", "800 mesaj", "", "", 0, ""},
                                                       {"3", "700 mesaj", "", "", 0, ""}}));
    // The avatar letters are empty too, because they would give the person away.
    EXPECT_EQ(gizli.birinci, (OzetKarti::Birinci{"YILIN KİŞİSİ", "", "", "Birlikte 900 mesaj"}));
    EXPECT_EQ(gizli.grup, kapali.grup);
    // The people's switch works by itself, without the one for the group.
    EXPECT_EQ(ozetKarti(o, veri, HikayeAyarlari{.kartAdlar = true}).kisiler, acik.kisiler);

    // A card of the sample data says so.
    EXPECT_EQ(acik.ornek, "");
    EXPECT_EQ(ozetKarti(o, veri, {.ornek = true}).ornek, dil::t(MetinAnahtari::ornekSeridi));

    // With two people the card has two rows and is not padded to three; without groups the whole
    // group line is absent.
    o.enCokKisiler.resize(2);
    o.enCokGruplar.clear();
    const OzetKarti kisa = ozetKarti(o, veri, {.kartAdlar = true, .kartGrupAdi = true});
    EXPECT_EQ(kisa.kisiler.size(), 2u);
    EXPECT_FALSE(kisa.grup);
    // With nobody listed there is no leading person either.
    o.enCokKisiler.clear();
    EXPECT_FALSE(ozetKarti(o, veri, {}).birinci);
}

TEST(Hikaye, TerminalTextHasEveryPageInOrder) {
    dil::ayarla("en");
    const std::string metin =
        hikayeMetni(tamOzet(), ornekVeri(), {.adlariGizle = false, .kartAdlar = true, .kartGrupAdi = false});
    // A page's heading: its place in the story, e.g. "[4/13] ilk5".
    const std::vector<RecapSayfa> hikaye = sayfalar(tamOzet());
    // The number is the page's position in the story counted from 1, worked out from sayfalar so
    // that the test need not know it.
    auto baslik = [&](RecapSayfa s) {
        const auto sira = std::find(hikaye.begin(), hikaye.end(), s) - hikaye.begin() + 1;
        return "[" + std::to_string(sira) + "/" + std::to_string(hikaye.size()) + "] " + sayfaAdi(s);
    };
    size_t onceki = 0;
    // Samples of the output in the order they must appear, from the first page to the card's
    // signature. The group reads "A group" because its switch is off, while the people are named.
    for (const std::string& parca :
         {baslik(RecapSayfa::giris), std::string("Your 2025\n  in chats"), baslik(RecapSayfa::toplam),
          std::string("12,345"), std::string("    Jan  900"), std::string("    Dec  1,200"), baslik(RecapSayfa::ilk5),
          std::string("    5  Zeynep  500 messages"), baslik(RecapSayfa::gun), std::string("    12:00\u202fAM  0"),
          std::string("    9:00\u202fPM  1,500"), baslik(RecapSayfa::medya), std::string("    Stickers: 7"),
          baslik(RecapSayfa::kart), std::string("  |   1  Ayşe Yılmaz"), std::string("GROUP OF THE YEAR: A group"),
          std::string("made with Orlivo")}) {
        // Each search starts where the previous piece was found, so a piece that exists only
        // earlier in the text fails. That is what proves the order.
        const size_t yer = metin.find(parca, onceki);
        ASSERT_NE(yer, std::string::npos) << parca << "\n" << metin;
        onceki = yer;
    }
    // Only the year is set, so the total is zero and the story is the single empty page.
    YilOzeti bos;
    bos.yil = 2024;
    EXPECT_EQ(hikayeMetni(bos, Veri{}), "[1/1] bos\n  Too few messages in 2024 for a recap.\n");
    // An empty year lists the earlier years that have messages.
    EXPECT_EQ(hikayeMetni(bos, Veri{}, {}, {2026, 2023, 2021}),
              "[1/1] bos\n  Too few messages in 2024 for a recap.\n  Years with messages: 2023, 2021\n");
}

// A page turn always changes the colour; the card and the empty year share
// the night background, which no story page has.
TEST(Hikaye, EveryStoryPageHasItsOwnBackground) {
    const arkaplan::Gradyan gece = arkaplan::renk(RecapSayfa::kart);
    EXPECT_EQ(arkaplan::renk(RecapSayfa::bos), gece);
    // Starts with the night background, so a story page that used it would be counted as a repeat.
    std::vector<arkaplan::Gradyan> gorulen = {gece};
    for (RecapSayfa s : recapSayfa::allCases) {
        const arkaplan::Gradyan g = arkaplan::renk(s);
        // The channels are checked before the card and the empty year are skipped, so every
        // background is covered. Each channel is a fraction from 0 to 1.
        for (const arkaplan::Renk& r : {g.bas, g.son})
            for (double kanal : {r.kirmizi, r.yesil, r.mavi}) EXPECT_TRUE(kanal >= 0 && kanal <= 1) << sayfaAdi(s);
        if (s == RecapSayfa::kart || s == RecapSayfa::bos) continue;
        // Compares with every background seen so far, not just the one before, so no two story
        // pages may share one even when far apart.
        EXPECT_EQ(std::count(gorulen.begin(), gorulen.end(), g), 0) << sayfaAdi(s);
        gorulen.push_back(g);
    }
}

// The window and the QML views know the pages by these names.
TEST(Hikaye, PageNamesAreTheCaseNames) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(sayfaAdi(RecapSayfa::ilk5), "ilk5");
    EXPECT_STREQ(sayfaAdi(RecapSayfa::bos), "bos");
}
