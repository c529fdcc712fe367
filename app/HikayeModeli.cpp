#include "HikayeModeli.h"

#include <QColor>

#include "Arkaplan.h"
#include "Dil.h"
#include "Hikaye.h"
#include "Kirma.h"
#include "Sayi.h"
#include "Uygulama.h"

using namespace orlivo;

namespace {

// Japanese and Chinese words are held together for the line breaker.
QString q(const std::string& s) { return QString::fromStdString(kirma::kelimeleriTut(s, dil::secili())); }

std::optional<RecapSayfa> sayfaBul(const QString& ad) {
    for (RecapSayfa s : recapSayfa::allCases)
        if (ad == QLatin1String(sayfaAdi(s))) return s;
    return std::nullopt;
}

QVariantList satirlar(const std::vector<SayfaSatiri>& satirlar) {
    QVariantList liste;
    for (const SayfaSatiri& s : satirlar)
        liste.append(QVariantMap{{"sira", q(s.sira)}, {"ad", q(s.ad)}, {"deger", q(s.deger)}, {"ikon", q(s.ikon)},
                                 {"pay", s.pay}, {"basHarf", q(s.basHarf)}});
    return liste;
}

QVariantMap resim(const Resim& r) {
    QVariantList sayilar, etiketler;
    for (int64_t n : r.sayilar) sayilar.append(double(n));
    for (const std::string& e : r.etiketler) etiketler.append(q(e));
    return {{"tur", q(r.tur)}, {"sayilar", sayilar}, {"etiketler", etiketler}, {"etiket", q(r.etiket)},
            {"vurgu", r.vurgu}, {"pay", r.pay}};
}

QVariantMap bilgi(const OzetKarti::Bilgi& b) { return {{"etiket", q(b.etiket)}, {"deger", q(b.deger)}}; }

// Whether hiding names changes what the page shows: both forms, compared.
bool adGecer(RecapSayfa s, const YilOzeti& ozet, const Veri& veri) {
    if (s == RecapSayfa::kart)
        return ozetKarti(ozet, veri, {.kartAdlar = true, .kartGrupAdi = true}) != ozetKarti(ozet, veri, {.adlariGizle = true});
    const SayfaMetni acik = sayfaMetni(s, ozet, veri, false), gizli = sayfaMetni(s, ozet, veri, true);
    return acik.parcalar != gizli.parcalar || acik.satirlar != gizli.satirlar || acik.sutunlar != gizli.sutunlar;
}

}  // namespace

void HikayeModeli::baglan(Uygulama& u) {
    connect(&u, &Uygulama::sonuclarDegisti, this, &HikayeModeli::uygulamadanAl);
    connect(&u, &Uygulama::yilOzetiDegisti, this, &HikayeModeli::uygulamadanAl);
}

void HikayeModeli::uygulamadanAl() {
    if (Uygulama* u = uygulama())
        setOzet(u->yilOzeti(), u->veri());
    else
        setOzet(nullptr, nullptr);
}

void HikayeModeli::setOzet(std::shared_ptr<const YilOzeti> ozet, std::shared_ptr<const Veri> veri) {
    ozet_ = std::move(ozet);
    veri_ = std::move(veri);
    // Once per summary, not on every page change, where the eye button asks.
    adliSayfalar_.clear();
    if (hazir())
        for (RecapSayfa s : orlivo::sayfalar(*ozet_))
            if (adGecer(s, *ozet_, *veri_)) adliSayfalar_.insert(QLatin1String(sayfaAdi(s)));
    emit degisti();
}

QStringList HikayeModeli::sayfalar() const {
    QStringList adlar;
    if (!hazir()) return adlar;
    for (RecapSayfa s : orlivo::sayfalar(*ozet_)) adlar.append(QLatin1String(sayfaAdi(s)));
    return adlar;
}

QVariantMap HikayeModeli::sayfa(const QString& ad, bool gizle) const {
    const auto s = sayfaBul(ad);
    if (!hazir() || !s) return {};
    const SayfaMetni m = sayfaMetni(*s, *ozet_, *veri_, gizle);
    QVariantList parcalar;
    for (const Parca& p : m.parcalar)
        parcalar.append(QVariantMap{
            {"rol", q(p.rol)}, {"metin", q(p.metin)}, {"ikon", q(p.ikon)}, {"sayi", double(p.sayi)}});
    QVariantList sutunlar;
    for (const Sutun& st : m.sutunlar)
        sutunlar.append(QVariantMap{{"baslik", q(st.baslik)}, {"satirlar", satirlar(st.satirlar)}});
    return {{"parcalar", parcalar},
            {"satirlar", satirlar(m.satirlar)},
            {"sutunlar", sutunlar},
            {"resim", m.resim ? resim(*m.resim) : QVariantMap{}}};
}

QVariantMap HikayeModeli::kart(bool adlar, bool grupAdi, bool gizle) const {
    if (!hazir()) return {};
    const bool ornek = uygulama() && uygulama()->ornek();
    const OzetKarti k = ozetKarti(*ozet_, *veri_, {.adlariGizle = gizle, .kartAdlar = adlar, .kartGrupAdi = grupAdi, .ornek = ornek});
    const QVariantList kisiler = satirlar(k.kisiler);
    QVariantMap harita{{"ikon", q(k.ikon)},       {"yil", q(k.yil)},
                       {"toplam", q(k.toplam)},   {"mesaj", q(k.mesaj)},
                       {"kisilerBaslik", q(k.kisilerBaslik)}, {"kisiler", kisiler},
                       {"kisilik", bilgi(k.kisilik)}, {"saat", bilgi(k.saat)},
                       {"kisilikIkon", q(k.kisilikIkon)}, {"imza", q(k.imza)}, {"ornek", q(k.ornek)}};
    if (k.grup) harita.insert("grup", bilgi(*k.grup));
    if (k.birinci)
        harita.insert("birinci", QVariantMap{{"etiket", q(k.birinci->etiket)}, {"ad", q(k.birinci->ad)},
                                             {"basHarf", q(k.birinci->basHarf)}, {"deger", q(k.birinci->deger)}});
    return harita;
}

bool HikayeModeli::adVar(const QString& ad) const { return adliSayfalar_.contains(ad); }

QVariantList HikayeModeli::oncekiYillar() const {
    QVariantList liste;
    if (!uygulama() || !ozet_) return liste;
    std::vector<int> hepsi;
    for (const QVariant& y : uygulama()->yillar()) hepsi.push_back(y.toInt());
    for (int y : orlivo::oncekiYillar(hepsi, ozet_->yil)) liste.append(y);
    return liste;
}

QVariantList HikayeModeli::renkler(const QString& ad) const {
    const auto s = sayfaBul(ad);
    if (!s) return {};
    const auto renk = [](const arkaplan::Renk& r) { return QColor::fromRgbF(r.kirmizi, r.yesil, r.mavi); };
    const arkaplan::Gradyan g = arkaplan::renk(*s);
    return {renk(g.bas), renk(g.son)};
}

QString HikayeModeli::tamsayi(double sayi) const { return q(sayi::tam(static_cast<int64_t>(sayi))); }

QString HikayeModeli::yuzde(double pay) const { return q(sayi::yuzde(pay)); }
