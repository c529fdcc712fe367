#include "Tarayici.h"

#include "Bicim.h"
#include "Platform.h"
#include "Satir.h"
#include "SiraListesi.h"
#include "TarihYazisi.h"
#include "Uygulama.h"
#include "Zaman.h"

using namespace orlivo;

namespace {

QString sayiMetni(int64_t n) { return qs(bicim::sayi(static_cast<double>(n))); }

QString tarihMetni(const std::optional<double>& an) {
    return an ? qs(tarih::bicim(*an)) : QStringLiteral("—");
}

QVariantMap bilgi(const QString& baslik, const QString& deger) {
    return {{QStringLiteral("baslik"), baslik}, {QStringLiteral("deger"), deger}};
}

QVariantMap zamanHaritasi(const Analiz::IsiHaritasi& harita) {
    const ZamanOzeti o = zamanOzeti(harita);
    QVariantList satirlar;
    for (const auto& gun : harita) {
        QVariantList hucreler;
        for (int64_t v : gun) hucreler.append(static_cast<qint64>(v));
        satirlar.append(QVariant(hucreler));
    }
    return {{QStringLiteral("harita"), satirlar},
            {QStringLiteral("enBuyuk"), static_cast<qint64>(o.enBuyuk)},
            {QStringLiteral("enYogunSaat"), qs(o.enYogunSaat)},
            {QStringLiteral("enYogunGun"), qs(o.enYogunGun)},
            {QStringLiteral("gece"), qs(o.gece)}};
}

// A member ranking of the group page: at most 15 rows; only real people open.
QVariantList uyeSatirlari(const std::vector<SiraSatiri>& satirlar) {
    QVariantList sonuc;
    for (size_t i = 0; i < std::min<size_t>(satirlar.size(), 15); ++i) {
        auto m = satirHaritasi(satirlar[i], static_cast<int>(i) + 1,
                               oran(satirlar[i].deger, satirlar[0].deger));
        const auto& h = satirlar[i].hedef;
        m[QStringLiteral("acilir")] = h.tur == orlivo::Hedef::Tur::kisi && h.no >= 0;
        sonuc.append(m);
    }
    return sonuc;
}

}  // namespace

void Tarayici::baglan(Uygulama& u) { connect(&u, &Uygulama::analizDegisti, this, &Tarayici::uygulamadanAl); }

void Tarayici::uygulamadanAl() { yukle(uygulama() ? uygulama()->analiz() : nullptr); }

void Tarayici::yukle(std::shared_ptr<const Analiz> analiz) {
    if (analiz == analiz_) return;
    analiz_ = std::move(analiz);

    // The old lists may still be bound by a view until it rebinds.
    for (const auto& l : std::as_const(listeler_)) l.value<QObject*>()->deleteLater();
    listeler_.clear();
    ozet_.clear();
    zaman_.clear();
    yillar_.clear();
    if (analiz_) {
        const Analiz& a = *analiz_;
        for (const auto& [ad, satirlar] : Analiz::listeler)
            listeler_[QString::fromLatin1(ad)] =
                QVariant::fromValue<QObject*>(new SiraListesi((a.*satirlar)(), this));

        int64_t uyeGrup = 0;
        for (const auto& s : analiz_->veri().sohbetler) uyeGrup += s.grup && !s.ayrildim;
        ozet_ = {{QStringLiteral("toplamMesaj"), sayiMetni(a.toplamMesaj)},
                 {QStringLiteral("toplamBenden"), sayiMetni(a.toplamBenden)},
                 {QStringLiteral("toplamMedya"), sayiMetni(a.toplamMedya)},
                 {QStringLiteral("uyeGrup"), sayiMetni(uyeGrup)},
                 {QStringLiteral("bos"), a.toplamMesaj == 0}};
        zaman_ = {{QStringLiteral("tum"), zamanHaritasi(a.isiHaritasi)},
                  {QStringLiteral("ben"), zamanHaritasi(a.isiHaritasiBenim)}};
        for (const auto& [yil, y] : a.yillar)
            yillar_.append(QVariantMap{{QStringLiteral("yil"), static_cast<qint64>(yil)},
                                       {QStringLiteral("benden"), static_cast<qint64>(y.benden)},
                                       {QStringLiteral("gelen"), static_cast<qint64>(y.gelen)}});
    }
    emit degisti();
}

QStringList Tarayici::gunler() {
    QStringList s;
    for (const char* g : gunler::kisa) s.append(QString::fromUtf8(g));
    return s;
}

QStringList Tarayici::uzunGunler() {
    QStringList s;
    for (const char* g : gunler::uzun) s.append(QString::fromUtf8(g));
    return s;
}

QString Tarayici::sayi(double n) { return qs(bicim::sayi(n)); }
QString Tarayici::saat(int h) { return qs(saatMetni(h)); }

QVariantMap Tarayici::kisiAyrinti(int k) const {
    if (!analiz_ || k < 0 || static_cast<size_t>(k) >= analiz_->veri().kisiler.size()) return {};
    const Veri& veri = analiz_->veri();
    const auto d = analiz_->kisiAyrinti(static_cast<size_t>(k));
    const Kisi& kisi = veri.kisiler[static_cast<size_t>(k)];

    QVariantList ortak;
    for (int64_t g : d.ortakGruplar)
        ortak.append(QVariantMap{
            {QStringLiteral("ad"), qs(veri.sohbetler[static_cast<size_t>(g)].ad)},
            {QStringLiteral("etiket"),
             sayiMetni(static_cast<int64_t>(veri.aralik()[static_cast<size_t>(g)].size())) +
                 QStringLiteral(" mesaj")},
            {QStringLiteral("hedef"), grupHedefi(g)}});

    const int64_t sohbet = d.benBaslattim + d.oBaslatti;
    const QString cumle =
        sohbet < 1 ? QString()
                   : QStringLiteral("%1 sohbetin %2 tanesini sen, %3 tanesini o başlattı.")
                         .arg(sohbet)
                         .arg(d.benBaslattim)
                         .arg(d.oBaslatti);
    const int64_t birebir = d.benden + d.ondan;
    return {
        {QStringLiteral("ad"), qs(kisi.ad)},
        {QStringLiteral("rehberde"), kisi.rehberde},
        {QStringLiteral("birebir"), static_cast<qint64>(birebir)},
        {QStringLiteral("benden"), sayiMetni(d.benden)},
        {QStringLiteral("ondan"), sayiMetni(d.ondan)},
        {QStringLiteral("bendenPay"),
         birebir > 0 ? static_cast<double>(d.benden) / static_cast<double>(birebir) : 0.0},
        {QStringLiteral("bilgiler"),
         QVariantList{
             bilgi(QStringLiteral("Birebir mesaj"), sayiMetni(birebir)),
             bilgi(QStringLiteral("Sana gönderdiği medya"), sayiMetni(d.medyaOndan)),
             bilgi(QStringLiteral("Gruplarda yazdığı"), sayiMetni(d.grupMesaji)),
             bilgi(platform::mac ? QStringLiteral("İlk birebir mesaj (Mac verisinde)")
                                 : QStringLiteral("İlk birebir mesaj (okunan veride)"),
                   tarihMetni(d.ilkMesaj)),
             bilgi(QStringLiteral("Son birebir mesaj"), tarihMetni(d.sonMesaj)),
             bilgi(QStringLiteral("Sana cevap süresi"),
                   d.ortancaCevap ? QStringLiteral("≈ ") + qs(bicim::sure(*d.ortancaCevap))
                                  : QStringLiteral("—"))}},
        {QStringLiteral("cumle"), cumle},
        {QStringLiteral("ortakBaslik"),
         QStringLiteral("Ortak gruplar (%1)").arg(d.ortakGruplar.size())},
        {QStringLiteral("ortakGruplar"), ortak}};
}

QVariantMap Tarayici::grupAyrinti(int g) const {
    if (!analiz_ || g < 0 || static_cast<size_t>(g) >= analiz_->veri().sohbetler.size()) return {};
    const Sohbet& sohbet = analiz_->veri().sohbetler[static_cast<size_t>(g)];
    if (!sohbet.grup) return {};
    const auto d = analiz_->grupAyrinti(static_cast<size_t>(g));

    const QString pay =
        d.toplam < 1
            ? QStringLiteral("—")
            : qs(yuzdeMetni(static_cast<double>(d.benden) / static_cast<double>(d.toplam)));
    return {
        {QStringLiteral("ad"), qs(sohbet.ad)},
        {QStringLiteral("ayrildim"), sohbet.ayrildim},
        {QStringLiteral("bilgiler"),
         QVariantList{bilgi(QStringLiteral("Mesaj"), sayiMetni(d.toplam)),
                      bilgi(QStringLiteral("Senin payın"), pay),
                      bilgi(QStringLiteral("Medya"), sayiMetni(d.medya)),
                      bilgi(QStringLiteral("Üye (sen hariç)"), sayiMetni(d.uyeSayisi)),
                      bilgi(QStringLiteral("Son mesaj"), tarihMetni(d.sonMesaj))}},
        {QStringLiteral("enCokKonusan"), uyeSatirlari(d.enCokKonusan)},
        {QStringLiteral("enCokMedyaGonderen"), uyeSatirlari(d.enCokMedyaGonderen)}};
}
