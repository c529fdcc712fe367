// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metin/Hikaye.h"

#include <algorithm>
#include <cmath>

#include "metin/Ad.h"
#include "metin/Dil.h"
#include "metin/Sayi.h"
#include "metin/Yerel.h"

namespace orlivo {

// Turns a year's figures into finished, localised texts: the pages of the recap and its summary
// card. sayfalar picks the pages that the figures can fill, and sayfaMetni writes one of them by
// handing an empty SayfaMetni through doldur to a SayfaYazici, whose method for that page appends
// parts from top to bottom. Rows, columns and pictures sit in fields of their own, and a part such
// as "satirlar" or "resim" marks where they belong, so a page has to write both. ozetKarti builds
// the card separately from the same figures, with its own rules for hiding names. Words come from
// dil::t when a text is built, so a page has to be built again after a change of language.
const char* sayfaAdi(RecapSayfa sayfa) {
    static constexpr const char* adlar[] = {
#define X(ad) #ad,
        ORLIVO_RECAP_SAYFALARI(X)
#undef X
    };
    // The names and the enum expand from the same list, so the enum value is the index: ilk5 is
    // the fourth page, value 3, and finds "ilk5".
    return adlar[static_cast<size_t>(sayfa)];
}

std::vector<RecapSayfa> sayfalar(const YilOzeti& o) {
    using S = RecapSayfa;
    if (o.toplam == 0) return {S::bos};
    // These pages stay even when their own figure is missing: birinci and grup then write a "no
    // data" line, and gun leaves out its day.
    std::vector<S> liste = {S::giris, S::toplam, S::birinci, S::ilk5, S::grup, S::gun, S::medya};
    // The optional pages are appended one by one between the fixed ones, which keeps the list in
    // the order of the enum. The tests ask whether a figure exists, not whether it is large, so a
    // baslatmaPayim of 0 still gets its page.
    if (o.enHizliCevapVeren) liste.push_back(S::hizli);
    if (o.benimOrtalamaCevabim) liste.push_back(S::cevabim);
    if (o.baslatmaPayim) liste.push_back(S::baslat);
    if (!o.yeniDostlar.empty()) liste.push_back(S::yeni);
    liste.insert(liste.end(), {S::kisilik, S::kart});
    return liste;
}

namespace kisilikGorunum {
namespace {
// Holds keys instead of texts, so the words are looked up in the language in use when ad or
// aciklama is called.
struct KisilikMetni {
    MetinAnahtari ad, aciklama;
    const char* ikon;
};
KisilikMetni metni(Kisilik k) {
    switch (k) {
        case Kisilik::geceKusu: return {MetinAnahtari::geceKusu, MetinAnahtari::geceKusuAcik, "moon.stars.fill"};
        case Kisilik::baslatici: return {MetinAnahtari::baslatici, MetinAnahtari::baslaticiAcik, "flame.fill"};
        case Kisilik::grupRuhu: return {MetinAnahtari::grupRuhu, MetinAnahtari::grupRuhuAcik, "person.3.fill"};
        case Kisilik::hizliCevapci: return {MetinAnahtari::hizliCevapci, MetinAnahtari::hizliCevapciAcik, "bolt.fill"};
        case Kisilik::medyaGurusu: return {MetinAnahtari::medyaGurusu, MetinAnahtari::medyaGurusuAcik, "camera.fill"};
        case Kisilik::dinleyici: return {MetinAnahtari::dinleyici, MetinAnahtari::dinleyiciAcik, "ear.fill"};
        // Leaves the switch for the return below it, which also answers for a value outside the
        // enum. Without a default label, compilers can warn when a new Kisilik has no case.
        case Kisilik::sohbetUstasi: break;
    }
    return {MetinAnahtari::sohbetUstasi, MetinAnahtari::sohbetUstasiAcik, "bubble.left.and.bubble.right.fill"};
}
}  // namespace
std::string ad(Kisilik k) { return dil::t(metni(k).ad); }
std::string aciklama(Kisilik k) { return dil::t(metni(k).aciklama); }
const char* ikon(Kisilik k) { return metni(k).ikon; }
}  // namespace kisilikGorunum

namespace {

Parca parca(const char* rol, std::string metin = {}, std::string ikon = {}) {
    return {rol, std::move(metin), std::move(ikon)};
}

// Written without digit grouping, so that a year does not read like a count.
std::string yilMetni(int yil) { return sayi::yalin(yil); }
std::string yilMetni(const YilOzeti& o) { return yilMetni(o.yil); }

// A zero or negative whole gives 0, so a bar is empty instead of NaN. Counts become doubles on the
// way in, which avoids integer division: 3 of 4 is 0.75.
double oran(double pay, double payda) { return payda > 0 ? pay / payda : 0; }

// The letters of a person's avatar: the initials without their dots; none for
// someone the data cannot name.
std::string avatarHarfleri(const Veri& veri, int64_t kisi) {
    // Asks for the hidden form of the name whatever the page's own setting, because that form is
    // the initials. Someone unnamed comes back as the localised word for "someone", which must not
    // be taken for letters; the comparison works because both texts come from the same language.
    std::string harfler = ad::kisi(veri, kisi, true);
    if (harfler == dil::t(MetinAnahtari::biri)) return {};
    std::erase(harfler, '.');
    return harfler;
}

struct MedyaTuru {
    MesajTuru tur;
    MetinAnahtari ad;
    const char* ikon;
};
// GIFs are counted in the summary but get no row.
constexpr MedyaTuru medyaTurleri[] = {{MesajTuru::foto, MetinAnahtari::foto, "photo.fill"},
                                      {MesajTuru::video, MetinAnahtari::video, "video.fill"},
                                      {MesajTuru::ses, MetinAnahtari::ses, "waveform"},
                                      {MesajTuru::cikartma, MetinAnahtari::cikartma, "face.smiling.inverse"},
                                      {MesajTuru::belge, MetinAnahtari::belge, "doc.fill"}};

int64_t medyaSayisi(const std::map<MesajTuru, int64_t>& sayilar, MesajTuru tur) {
    const auto it = sayilar.find(tur);
    // A kind that the map lacks counts as 0; the map is const, so operator[] is no option.
    return it == sayilar.end() ? 0 : it->second;
}

// Bars of both columns are measured against the largest row of either.
Sutun medyaSutunu(MetinAnahtari baslik, const std::map<MesajTuru, int64_t>& sayilar, int64_t enCok) {
    Sutun sutun{dil::t(baslik), {}};
    for (const MedyaTuru& t : medyaTurleri) {
        const int64_t n = medyaSayisi(sayilar, t.tur);
        // A kind without messages keeps its row, with 0 and an empty bar, so both columns line up
        // row by row.
        sutun.satirlar.push_back({"", dil::t(t.ad), sayi::tam(n), t.ikon, oran(n, enCok), ""});
    }
    return sutun;
}

// The reply-time scale runs from a minute to two days, evenly in orders of magnitude.
double olcekteYeri(double saniye) {
    constexpr double en = 60, son = 2 * 86400;
    // Raising the input to at least a minute keeps the logarithm at 0 or above, even for a reply
    // time of 0. An hour gives log(60) / log(2880), about 0.51, so it lands near the middle; two
    // days or more give 1.
    return std::clamp(std::log(std::max(saniye, en) / en) / std::log(son / en), 0.0, 1.0);
}
Resim resim(const char* tur, double pay, std::vector<std::string> etiketler = {}, std::string etiket = {}) {
    Resim r;
    r.tur = tur;
    r.pay = pay;
    r.etiketler = std::move(etiketler);
    r.etiket = std::move(etiket);
    return r;
}

// The two labels repeat the limits inside olcekteYeri, so a change to the scale has to be made in
// both places.
Resim olcek(double saniye) { return resim("olcek", olcekteYeri(saniye), {sayi::sure(60), sayi::sure(2 * 86400)}); }

// A bar per value, with its labels; the first of the largest is lit.
template <size_t N>
Resim cubuklar(const char* tur, const std::array<int64_t, N>& sayilar, std::vector<std::string> etiketler) {
    const auto enCok = std::max_element(sayilar.begin(), sayilar.end());
    Resim r = resim(tur, 0, std::move(etiketler));
    r.sayilar.assign(sayilar.begin(), sayilar.end());
    // When every value is 0, vurgu keeps its -1 and no bar is lit. Otherwise it is an index into
    // both sayilar and etiketler: for 3, 9, 9 it is 1.
    if (*enCok > 0) r.vurgu = static_cast<int>(enCok - sayilar.begin());
    return r;
}

// Writes the parts of one page; one function per page, in the story's order.
struct SayfaYazici {
    // The references are only borrowed: the writer must not outlive the page, the summary or the
    // data that it was given.
    SayfaMetni& s;
    const YilOzeti& o;
    const Veri& veri;
    bool gizle;

    void ekle(const char* rol, std::string metin = {}, std::string ikon = {}) {
        s.parcalar.push_back(parca(rol, std::move(metin), std::move(ikon)));
    }
    std::string kisi(int64_t i) const { return ad::kisi(veri, i, gizle); }
    std::string basHarf(int64_t i) const { return avatarHarfleri(veri, i); }
    // Puts the marker at the current place and stores the picture itself in the page. A page has
    // room for one picture: a second call would add a marker but replace the first picture.
    void resmet(Resim r) {
        ekle("resim");
        s.resim = std::move(r);
    }
    // "+18% vs 2024": the change from the previous year's figure, told by `metin`, led by its arrow.
    void karsiDegisim(int64_t simdi, int64_t onceki, int oncekiYil, MetinAnahtari metin = MetinAnahtari::karsiDegisim) {
        // `onceki` must not be 0, as the change is divided by it. 118 after 100 gives 0.18, and 80
        // after 100 gives -0.2.
        const double degisim = static_cast<double>(simdi - onceki) / static_cast<double>(onceki);
        // The arrow follows the raw counts and not the formatted percentage; equal counts get the
        // level arrow.
        const char* ok = simdi > onceki ? "arrow.up" : simdi < onceki ? "arrow.down" : "arrow.forward";
        ekle("karsi", dil::t(metin, {sayi::degisim(degisim), yilMetni(oncekiYil)}), ok);
    }

    void giris() {
        ekle("bosluk");
        ekle("ikon", "bubble.left.and.text.bubble.right.fill");
        ekle("buyuk", dil::t(MetinAnahtari::girisBaslik, {yilMetni(o)}));
        // The last covered second, so a span ending at midnight shows the day before.
        ekle("alt", dil::t(MetinAnahtari::girisAralik,
                           {sayi::tarih(o.kapsamBaslangic, true), sayi::tarih(o.kapsamBitis - 1, true)}));
        ekle("bosluk");
        ekle("kucuk", dil::t(MetinAnahtari::girisGizlilik), "lock.shield.fill");
        ekle("dipnot", dil::t(MetinAnahtari::girisMarka));
    }

    void toplam() {
        ekle("bosluk");
        ekle("baslik", dil::t(MetinAnahtari::toplamUst));
        // Built by hand because ekle cannot set `sayi`, the number that the counter runs up to.
        s.parcalar.push_back({"sayac", sayi::tam(o.toplam), "", o.toplam});
        ekle("ikinci", dil::t(MetinAnahtari::toplamBirim));
        ekle("bosluk");
        std::vector<std::string> aylar;
        // Months are numbered from 1 but the labels are indexed from 0, so the label at index 0
        // belongs to the first value of o.aylar.
        for (int ay = 1; ay <= 12; ++ay) aylar.push_back(sayi::ay(ay));
        resmet(cubuklar("aylar", o.aylar, std::move(aylar)));
        ekle("alt", dil::t(MetinAnahtari::toplamGunluk, {sayi::tam(o.gunlukOrtalama)}));
        ekle("kucuk", dil::t(MetinAnahtari::toplamGonderilenGelen, {sayi::tam(o.gonderilen), sayi::tam(o.gelen)}));
        if (const auto& g = o.oncekiYil) {
            karsiDegisim(o.toplam, g->toplam, g->yil);
            // The year before may have messages without any sent by the user, and a change from 0
            // cannot be expressed as a percentage.
            if (g->gonderilen > 0) karsiDegisim(o.gonderilen, g->gonderilen, g->yil, MetinAnahtari::karsiGonderilen);
        }
    }

    void birinci() {
        ekle("baslik", dil::t(MetinAnahtari::birinciUst));
        // Has to come before everything below, which reads the first entry of the list.
        if (o.enCokKisiler.empty()) {
            ekle("alt", dil::t(MetinAnahtari::veriYok));
            return;
        }
        resmet(resim("avatar", o.birinciKisiPayi, {}, basHarf(o.enCokKisiler[0].kisi)));
        ekle("buyuk", kisi(o.enCokKisiler[0].kisi));
        ekle("ikinci", dil::t(MetinAnahtari::birinciMesaj, {sayi::tam(o.enCokKisiler[0].sayi)}));
        ekle("bosluk");
        ekle("alt", dil::t(MetinAnahtari::birinciPay, {sayi::yuzde(o.birinciKisiPayi)}));
        if (o.oncekiYil && o.oncekiYil->birinci) {
            const OncekiYil& g = *o.oncekiYil;
            // Compares the counts of the two years' first places, which may belong to different
            // people. The line after it tells whether the person is the same, judged by id, so
            // equal names or initials do not confuse it.
            karsiDegisim(o.enCokKisiler[0].sayi, g.birinci->sayi, g.yil);
            ekle("karsi", g.birinci->kisi == o.enCokKisiler[0].kisi
                              ? dil::t(MetinAnahtari::karsiBirinciAyni, {yilMetni(g.yil)})
                              : dil::t(MetinAnahtari::karsiBirinciFarkli, {yilMetni(g.yil), kisi(g.birinci->kisi)}));
        }
    }

    void ilk5() {
        ekle("baslik", dil::t(MetinAnahtari::ilk5Baslik));
        ekle("satirlar");
        // Bars are measured against entry 0, so the list has to come with the largest count first
        // for `pay` to stay within 0 to 1. With 160 at the top, a person with 40 messages gets
        // 0.25.
        for (size_t i = 0; i < o.enCokKisiler.size() && i < 5; ++i) {
            const KisiSayi& ks = o.enCokKisiler[i];
            s.satirlar.push_back({sayi::tam(static_cast<int64_t>(i) + 1), kisi(ks.kisi),
                                  dil::t(MetinAnahtari::mesajSayisi, {sayi::tam(ks.sayi)}), "",
                                  oran(ks.sayi, o.enCokKisiler[0].sayi), basHarf(ks.kisi)});
        }
    }

    void grup() {
        ekle("baslik", dil::t(MetinAnahtari::grupBaslik));
        if (o.enCokGruplar.empty()) {
            ekle("alt", dil::t(MetinAnahtari::veriYok));
            return;
        }
        // In a group entry, `kisi` is the group's id, which is why it goes to ad::grup and not to
        // ad::kisi.
        ekle("buyuk", ad::grup(veri, o.enCokGruplar[0].kisi, gizle));
        ekle("ikinci", dil::t(MetinAnahtari::mesajSayisi, {sayi::tam(o.enCokGruplar[0].sayi)}));
        ekle("bosluk");
        resmet(resim("halka", o.birinciGrupPayim));
        ekle("alt", dil::t(MetinAnahtari::grupPay, {sayi::yuzde(o.birinciGrupPayim)}));
    }

    void gun() {
        ekle("baslik", dil::t(MetinAnahtari::gunBaslik));
        if (o.enYogunGun) {
            // An hour past the day's start stays inside the day whatever the clock change.
            ekle("buyuk", sayi::tarih(*o.enYogunGun + 3600, false));
            ekle("ikinci", dil::t(MetinAnahtari::gunMesaj, {sayi::tam(o.enYogunGunMesaj)}));
        }
        std::vector<std::string> saatler;
        for (int h = 0; h < 24; ++h) saatler.push_back(sayi::saat(h));
        resmet(cubuklar("saatler", o.saatler, std::move(saatler)));
        ekle("bosluk");
        // This hour comes from the summary, while the chart finds its lit bar itself and takes the
        // earliest on a tie. The two agree on a tie only if the summary also picks the earliest
        // hour.
        ekle("alt", dil::t(MetinAnahtari::gunSaat, {sayi::saat(o.enYogunSaat)}), "clock.fill");
    }

    void medya() {
        ekle("baslik", dil::t(MetinAnahtari::medyaBaslik));
        ekle("sutunlar");
        // The maximum is needed before either column is built, because both share it: 50 photos
        // sent and 200 received give bars of 0.25 and 1 when 200 is the largest. Only the kinds
        // that have a row count here, so GIFs cannot shrink the bars.
        int64_t enCok = 0;
        for (const MedyaTuru& t : medyaTurleri)
            enCok = std::max({enCok, medyaSayisi(o.medyaGonderilen, t.tur), medyaSayisi(o.medyaGelen, t.tur)});
        s.sutunlar = {medyaSutunu(MetinAnahtari::medyaGonderdin, o.medyaGonderilen, enCok),
                      medyaSutunu(MetinAnahtari::medyaAldin, o.medyaGelen, enCok)};
        if (o.enCokMedyaGonderen) {
            ekle("alt", dil::t(MetinAnahtari::medyaEnCok,
                               {kisi(o.enCokMedyaGonderen->kisi), sayi::tam(o.enCokMedyaGonderen->sayi)}));
        }
    }

    void hizli() {
        ekle("ikon", "bolt.fill");
        ekle("baslik", dil::t(MetinAnahtari::hizliBaslik));
        // sayfalar looks only at the person, but this block reads the duration too, so both are
        // checked. If either is absent, the page keeps just its icon and headline.
        if (o.enHizliCevapVeren && o.enHizliCevapSuresi) {
            ekle("buyuk", kisi(*o.enHizliCevapVeren));
            ekle("ikinci", dil::t(MetinAnahtari::hizliCumle, {sayi::sure(*o.enHizliCevapSuresi)}));
            resmet(olcek(*o.enHizliCevapSuresi));
        }
    }

    void cevabim() {
        ekle("ikon", "arrowshape.turn.up.left.fill");
        ekle("baslik", dil::t(MetinAnahtari::cevabimBaslik));
        if (o.benimOrtalamaCevabim) {
            const std::string sure = sayi::sure(*o.benimOrtalamaCevabim);
            ekle("buyuk", sure);
            ekle("ikinci", dil::t(MetinAnahtari::cevabimCumle, {sure}));
            resmet(olcek(*o.benimOrtalamaCevabim));
        }
        // The comparison uses benimOrtancaCevabim for both years, not the benimOrtalamaCevabim
        // shown large above, so this year's time in this line can differ from the big figure.
        if (o.benimOrtancaCevabim && o.oncekiYil && o.oncekiYil->benimOrtancaCevabim) {
            ekle("karsi",
                 dil::t(MetinAnahtari::karsiCevap, {sayi::sure(*o.benimOrtancaCevabim), yilMetni(o.oncekiYil->yil),
                                                    sayi::sure(*o.oncekiYil->benimOrtancaCevabim)}));
        }
        ekle("kucuk", dil::t(MetinAnahtari::cevabimAlt));
    }

    void baslat() {
        // sayfalar lists this page only when the share exists; if the page is asked for without
        // it, the share reads as 0.
        const double pay = o.baslatmaPayim.value_or(0);
        ekle("baslik", dil::t(MetinAnahtari::baslatBaslik));
        ekle("buyuk", sayi::yuzde(pay));
        ekle("ikinci", dil::t(MetinAnahtari::baslatCumle, {sayi::yuzde(pay)}));
        // The two labels are the two sides of one whole: a share of 0.62 is set against 0.38.
        resmet(resim("iki", pay, {sayi::yuzde(pay), sayi::yuzde(1 - pay)}));
        // Both limits are strict, so exactly 0.45 and exactly 0.55 still count as balanced; 0.6
        // gets baslatCok and 0.4 gets baslatAz.
        ekle("alt", dil::t(pay > 0.55   ? MetinAnahtari::baslatCok
                           : pay < 0.45 ? MetinAnahtari::baslatAz
                                        : MetinAnahtari::baslatDengeli));
        if (o.oncekiYil && o.oncekiYil->baslatmaPayim) {
            ekle("karsi", dil::t(MetinAnahtari::karsiBaslat,
                                 {yilMetni(o.oncekiYil->yil), sayi::yuzde(*o.oncekiYil->baslatmaPayim)}));
        }
    }

    void yeni() {
        ekle("baslik", dil::t(MetinAnahtari::yeniBaslik));
        ekle("alt", dil::t(MetinAnahtari::yeniAlt, {yilMetni(o)}));
        ekle("satirlar");
        // Takes the first three in the order of the summary. The rows have neither rank nor bar,
        // so `sira` is empty and `pay` is 0.
        for (size_t i = 0; i < o.yeniDostlar.size() && i < 3; ++i) {
            s.satirlar.push_back({"", kisi(o.yeniDostlar[i].kisi), sayi::tam(o.yeniDostlar[i].sayi), "sparkle", 0, ""});
        }
    }

    void kisilik() {
        ekle("baslik", dil::t(MetinAnahtari::kisilikBaslik));
        ekle("ikon", kisilikGorunum::ikon(o.kisilik));
        ekle("buyuk", kisilikGorunum::ad(o.kisilik));
        ekle("alt", kisilikGorunum::aciklama(o.kisilik));
    }

    void kart() {
        ekle("baslik", dil::t(MetinAnahtari::kartBaslik, {yilMetni(o)}));
        // Marks the card's place only; its content comes from ozetKarti, which is called
        // separately with the switches.
        ekle("kart");
        ekle("anahtarAdlar", dil::t(MetinAnahtari::kartAdlar));
        ekle("anahtarGrupAdi", dil::t(MetinAnahtari::kartGrupAdi));
        ekle("kaydet", dil::t(MetinAnahtari::kartKaydet));
        ekle("paylas", dil::t(MetinAnahtari::kartPaylas));
    }

    void bos() {
        ekle("ikon", "tray");
        ekle("ikinci", dil::t(MetinAnahtari::bosYil, {yilMetni(o)}));
        // Writes just the label. The years under it are not part of the page; oncekiYillar can
        // supply them.
        ekle("yillar", dil::t(MetinAnahtari::bosYillar));
    }
};

void doldur(SayfaMetni& s, const YilOzeti& o, const Veri& veri, bool gizle) {
    SayfaYazici y{s, o, veri, gizle};
    // A page added to ORLIVO_RECAP_SAYFALARI needs a method and a case here; without the case it
    // would come out with no parts at all.
    switch (s.sayfa) {
        case RecapSayfa::giris: return y.giris();
        case RecapSayfa::toplam: return y.toplam();
        case RecapSayfa::birinci: return y.birinci();
        case RecapSayfa::ilk5: return y.ilk5();
        case RecapSayfa::grup: return y.grup();
        case RecapSayfa::gun: return y.gun();
        case RecapSayfa::medya: return y.medya();
        case RecapSayfa::hizli: return y.hizli();
        case RecapSayfa::cevabim: return y.cevabim();
        case RecapSayfa::baslat: return y.baslat();
        case RecapSayfa::yeni: return y.yeni();
        case RecapSayfa::kisilik: return y.kisilik();
        case RecapSayfa::kart: return y.kart();
        case RecapSayfa::bos: return y.bos();
    }
}

}  // namespace

SayfaMetni sayfaMetni(RecapSayfa sayfa, const YilOzeti& ozet, const Veri& veri, bool gizle) {
    SayfaMetni s;
    // Has to be set before doldur, which chooses the method by it. Nothing here checks the page
    // against sayfalar, so a page can also be asked for when its figure is absent.
    s.sayfa = sayfa;
    doldur(s, ozet, veri, gizle);
    return s;
}

OzetKarti ozetKarti(const YilOzeti& o, const Veri& veri, const HikayeAyarlari& ayar) {
    // adlariGizle beats both card switches, so names appear only when their switch is on and
    // hiding is off.
    const bool adlar = ayar.kartAdlar && !ayar.adlariGizle;
    const bool grupAdi = ayar.kartGrupAdi && !ayar.adlariGizle;
    OzetKarti kart;
    kart.ikon = "bubble.left.and.text.bubble.right.fill";
    kart.yil = yilMetni(o);
    kart.toplam = sayi::tam(o.toplam);
    kart.mesaj = dil::t(MetinAnahtari::kartMesaj);
    kart.kisilerBaslik = yerel::buyukHarf(dil::t(MetinAnahtari::kartKisiler));
    for (size_t i = 0; i < o.enCokKisiler.size() && i < 3; ++i) {
        const KisiSayi& ks = o.enCokKisiler[i];
        // The text has three forms: the message count when names are hidden, the name when
        // kartAdlar is on, and the initials otherwise. `!adlar` is passed as the flag that hides
        // the name.
        kart.kisiler.push_back({sayi::tam(static_cast<int64_t>(i) + 1),
                                ayar.adlariGizle ? dil::t(MetinAnahtari::mesajSayisi, {sayi::tam(ks.sayi)})
                                                 : ad::kisi(veri, ks.kisi, !adlar),
                                "", "", 0, ""});
    }
    if (!o.enCokKisiler.empty()) {
        const KisiSayi& ilk = o.enCokKisiler[0];
        kart.birinci = OzetKarti::Birinci{yerel::buyukHarf(dil::t(MetinAnahtari::birinciUst)),
                                          ayar.adlariGizle ? "" : ad::kisi(veri, ilk.kisi, !adlar),
                                          ayar.adlariGizle ? "" : avatarHarfleri(veri, ilk.kisi),
                                          dil::t(MetinAnahtari::birinciMesaj, {sayi::tam(ilk.sayi)})};
    }
    kart.kisilik = {yerel::buyukHarf(dil::t(MetinAnahtari::kartKisilik)), kisilikGorunum::ad(o.kisilik)};
    kart.kisilikIkon = kisilikGorunum::ikon(o.kisilik);
    kart.saat = {yerel::buyukHarf(dil::t(MetinAnahtari::kartSaat)), sayi::saat(o.enYogunSaat)};
    if (!o.enCokGruplar.empty()) {
        kart.grup = OzetKarti::Bilgi{yerel::buyukHarf(dil::t(MetinAnahtari::kartGrup)),
                                     ad::grup(veri, o.enCokGruplar[0].kisi, !grupAdi)};
    }
    kart.imza = dil::t(MetinAnahtari::kartImza);
    // Outside the sample data the note stays empty.
    if (ayar.ornek) kart.ornek = dil::t(MetinAnahtari::ornekSeridi);
    return kart;
}

std::vector<int> oncekiYillar(const std::vector<int>& yillar, int yil) {
    std::vector<int> onceki;
    // Keeps the order of the given list and leaves out `yil` itself: 2025, 2024, 2022 with `yil`
    // 2024 gives just 2022. The result is empty when there is no earlier year.
    for (int y : yillar)
        if (y < yil) onceki.push_back(y);
    return onceki;
}

}  // namespace orlivo
