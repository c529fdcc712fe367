// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HikayeModeli.h"

#include <QColor>

#include "metin/Arkaplan.h"
#include "metin/Dil.h"
#include "metin/Hikaye.h"
#include "metin/Kirma.h"
#include "metin/Sayi.h"
#include "app/Uygulama.h"

using namespace orlivo;

namespace {

// Japanese and Chinese words are held together for the line breaker.
QString yazi(const std::string& s) { return QString::fromStdString(kirma::kelimeleriTut(s, dil::secili())); }

// Turns a page name from QML back into its enum case by comparing it with the sayfaAdi of each
// case. sayfalar() hands out the same names, so the two directions always match; an unknown name
// gives nullopt, which sayfa and zemin answer with an empty value.
std::optional<RecapSayfa> sayfaBul(const QString& ad) {
    for (RecapSayfa s : recapSayfa::allCases)
        if (ad == QLatin1String(sayfaAdi(s))) return s;
    return std::nullopt;
}

QList<RecapSatiri> satirlar(const std::vector<SayfaSatiri>& satirlar) {
    QList<RecapSatiri> liste;
    for (const SayfaSatiri& s : satirlar)
        liste.append({yazi(s.sira), yazi(s.ad), yazi(s.deger), yazi(s.ikon), s.pay, yazi(s.basHarf)});
    return liste;
}

// The counts become doubles, the number type of QML, which holds integers exactly up to 2^53. The
// two empty lists in the initialiser are filled by the loops below.
ResimVerisi resim(const Resim& r) {
    ResimVerisi veri{yazi(r.tur), {}, {}, yazi(r.etiket), r.vurgu, r.pay};
    for (int64_t n : r.sayilar) veri.sayilar.append(double(n));
    for (const std::string& e : r.etiketler) veri.etiketler.append(yazi(e));
    return veri;
}

KartBilgisi bilgi(const OzetKarti::Bilgi& b) { return {yazi(b.etiket), yazi(b.deger)}; }

// Whether hiding names changes what the page shows: both forms, compared.
bool adGecer(RecapSayfa s, const YilOzeti& ozet, const Veri& veri) {
    // The card has no sayfaMetni comparison: its names come from ozetKarti. The open form has both
    // name switches on, so a name that either switch could show counts.
    if (s == RecapSayfa::kart)
        return ozetKarti(ozet, veri, {.kartAdlar = true, .kartGrupAdi = true}) !=
               ozetKarti(ozet, veri, {.adlariGizle = true});
    const SayfaMetni acik = sayfaMetni(s, ozet, veri, false), gizli = sayfaMetni(s, ozet, veri, true);
    return acik.parcalar != gizli.parcalar || acik.satirlar != gizli.satirlar || acik.sutunlar != gizli.sutunlar;
}

}  // namespace

// Both signals lead to the same slot, which reads the summary and the dataset together, so a
// change of either replaces the pair.
void HikayeModeli::baglan(Uygulama& u) {
    connect(&u, &Uygulama::sonuclarDegisti, this, &HikayeModeli::uygulamadanAl);
    connect(&u, &Uygulama::yilOzetiDegisti, this, &HikayeModeli::uygulamadanAl);
}

void HikayeModeli::uygulamadanAl() {
    if (Uygulama* u = uygulama()) setOzet(u->yilOzeti(), u->veri());
    else setOzet(nullptr, nullptr);
}

// Shares ownership of both objects, so the pages stay readable even after the caller drops its
// pointers. Either pointer may be null; hazir() is then false and the page list is empty.
void HikayeModeli::setOzet(std::shared_ptr<const YilOzeti> ozet, std::shared_ptr<const Veri> veri) {
    ozet_ = std::move(ozet);
    veri_ = std::move(veri);
    // Once per summary, not on every page change, where the eye button asks.
    adliSayfalar_.clear();
    // adGecer dereferences both pointers, so the set stays empty unless both are there.
    if (hazir())
        for (RecapSayfa s : orlivo::sayfalar(*ozet_))
            if (adGecer(s, *ozet_, *veri_)) adliSayfalar_.insert(QLatin1String(sayfaAdi(s)));
    // Emitted last, so that QML code reacting to it finds the new summary and a finished
    // adliSayfalar_ when it calls adVar.
    emit degisti();
}

QStringList HikayeModeli::sayfalar() const {
    QStringList adlar;
    if (!hazir()) return adlar;
    // The orlivo:: prefix is needed: inside the class, the plain name means this method and not
    // the library's function.
    for (RecapSayfa s : orlivo::sayfalar(*ozet_)) adlar.append(QLatin1String(sayfaAdi(s)));
    return adlar;
}

// Converts the library's page text into QML values. The name is looked up anew on each call and
// nothing is cached, so the same page can be asked for with and without names.
SayfaIcerigi HikayeModeli::sayfa(const QString& ad, bool gizle) const {
    const auto s = sayfaBul(ad);
    if (!hazir() || !s) return {};
    const SayfaMetni m = sayfaMetni(*s, *ozet_, *veri_, gizle);
    // A page without a picture gets a default ResimVerisi, since the value QML receives has no
    // optional member. The parts and columns start empty and are appended below in the library's
    // order.
    SayfaIcerigi icerik{{}, satirlar(m.satirlar), {}, m.resim ? resim(*m.resim) : ResimVerisi{}};
    for (const Parca& p : m.parcalar)
        icerik.parcalar.append({yazi(p.rol), yazi(p.metin), yazi(p.ikon), double(p.sayi)});
    for (const Sutun& st : m.sutunlar) icerik.sutunlar.append({yazi(st.baslik), satirlar(st.satirlar)});
    return icerik;
}

KartVerisi HikayeModeli::kart(bool adlar, bool grupAdi, bool gizle) const {
    if (!hazir()) return {};
    // The sample flag comes from Uygulama; with a summary given through setOzet alone, it is
    // false.
    const bool ornek = uygulama() && uygulama()->ornek();
    const OzetKarti k =
        ozetKarti(*ozet_, *veri_, {.adlariGizle = gizle, .kartAdlar = adlar, .kartGrupAdi = grupAdi, .ornek = ornek});
    KartVerisi veri;
    veri.ikon = yazi(k.ikon);
    veri.yil = yazi(k.yil);
    veri.toplam = yazi(k.toplam);
    veri.mesaj = yazi(k.mesaj);
    veri.kisilerBaslik = yazi(k.kisilerBaslik);
    veri.kisiler = satirlar(k.kisiler);
    // birinciVar, like grupVar below, tells QML whether the optional part exists; without it the
    // part keeps its default value.
    if (k.birinci) {
        veri.birinciVar = true;
        veri.birinci = {yazi(k.birinci->etiket), yazi(k.birinci->ad), yazi(k.birinci->basHarf), yazi(k.birinci->deger)};
    }
    veri.kisilik = bilgi(k.kisilik);
    veri.kisilikIkon = yazi(k.kisilikIkon);
    veri.saat = bilgi(k.saat);
    if (k.grup) {
        veri.grupVar = true;
        veri.grup = bilgi(*k.grup);
    }
    veri.imza = yazi(k.imza);
    veri.ornek = yazi(k.ornek);
    return veri;
}

bool HikayeModeli::adVar(const QString& ad) const { return adliSayfalar_.contains(ad); }

// Needs an Uygulama for the list of years, so it stays empty when the summary came from setOzet
// alone. Only ozet_ is checked, as veri_ is not read here.
QList<int> HikayeModeli::oncekiYillar() const {
    QList<int> liste;
    if (!uygulama() || !ozet_) return liste;
    std::vector<int> hepsi;
    for (const QVariant& y : uygulama()->yillar()) hepsi.push_back(y.toInt());
    for (int y : orlivo::oncekiYillar(hepsi, ozet_->yil)) liste.append(y);
    return liste;
}

// Depends on the page name alone, so a background is available before a summary is loaded.
SayfaZemini HikayeModeli::zemin(const QString& ad) const {
    const auto s = sayfaBul(ad);
    if (!s) return {};
    // fromRgbF takes channels from 0 to 1, not 0 to 255.
    const auto renk = [](const arkaplan::Renk& r) { return QColor::fromRgbF(r.kirmizi, r.yesil, r.mavi); };
    const arkaplan::Gradyan g = arkaplan::renk(*s);
    return {renk(g.bas), renk(g.son)};
}

// The cast drops the fraction, so a running count of 1234.9 reads as 1234 and the final number
// does not appear early. The value must fit in an int64_t.
QString HikayeModeli::tamsayi(double sayi) const { return yazi(sayi::tam(static_cast<int64_t>(sayi))); }

QString HikayeModeli::yuzde(double pay) const { return yazi(sayi::yuzde(pay)); }
