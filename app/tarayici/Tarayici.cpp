// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tarayici/Tarayici.h"

#include "core/Bicim.h"
#include "core/Platform.h"
#include "app/tarayici/SiraListesi.h"
#include "app/tarayici/TarihYazisi.h"
#include "app/Uygulama.h"
#include "app/tarayici/Zaman.h"

using namespace orlivo;

namespace {

QString sayiMetni(int64_t n) { return qs(bicim::sayi(static_cast<double>(n))); }

// A date that doesn't exist shows as a dash.
QString tarihMetni(const std::optional<double>& an) { return an ? qs(tarih::bicim(*an)) : QStringLiteral("—"); }

// A member ranking of the group page: at most 15 rows.
QList<SiraSatiriDegeri> uyeSatirlari(const std::vector<SiraSatiri>& satirlar) { return ilkSatirlar(satirlar, 15); }

}  // namespace

void Tarayici::baglan(Uygulama& u) { connect(&u, &Uygulama::analizDegisti, this, &Tarayici::uygulamadanAl); }

// Without an application object this loads null, which empties the pages.
void Tarayici::uygulamadanAl() { yukle(uygulama() ? uygulama()->analiz() : nullptr); }

// Replaces everything the properties serve in one go: the old state is cleared first, then filled
// from the new analysis, then announced with a single signal. A null analysis stops after the
// clearing and leaves hazir false.
void Tarayici::yukle(std::shared_ptr<const Analiz> analiz) {
    // Compares pointers, not contents: publishing the same object again rebuilds nothing and emits
    // nothing.
    if (analiz == analiz_) return;
    analiz_ = std::move(analiz);

    // The old lists may still be bound by a view until it rebinds.
    for (const auto& l : std::as_const(listeler_)) l.value<QObject*>()->deleteLater();
    // deleteLater only runs once control is back in the event loop, so the map is emptied here to
    // stop handing out the old lists.
    listeler_.clear();
    ozet_ = {};
    zaman_ = {};
    yillar_.clear();
    if (analiz_) {
        const Analiz& a = *analiz_;
        // Each entry pairs a name with a pointer to a member function of Analiz; calling it yields
        // the rows, and the new list becomes a child of this object.
        for (const auto& [ad, satirlar] : Analiz::listeler)
            listeler_[QString::fromLatin1(ad)] = QVariant::fromValue<QObject*>(new SiraListesi((a.*satirlar)(), this));

        int64_t uyeGrup = 0;
        for (const auto& s : analiz_->veri().sohbetler) uyeGrup += s.grup && !s.ayrildim;
        ozet_ = {sayiMetni(a.toplamMesaj), sayiMetni(a.toplamBenden), sayiMetni(a.toplamMedya), sayiMetni(uyeGrup),
                 a.toplamMesaj == 0};
        zaman_ = {IsiHaritasiDegeri(a.isiHaritasi), IsiHaritasiDegeri(a.isiHaritasiBenim)};
        for (const auto& [yil, y] : a.yillar)
            yillar_.append({static_cast<int>(yil), static_cast<double>(y.benden), static_cast<double>(y.gelen)});
    }
    // Comes last, so that a view reading any property in response finds all of them from the same
    // analysis.
    emit degisti();
}

QStringList Tarayici::gunler() {
    QStringList s;
    // Before :: the compiler ignores functions when it looks up a name, so gunler::kisa doesn't
    // clash with this method.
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

KisiAyrintisiDegeri Tarayici::kisiAyrinti(int k) const {
    // The sign is tested before the cast, since a negative index would turn into a huge size_t. A
    // default result has gecerli false.
    if (!analiz_ || k < 0 || static_cast<size_t>(k) >= analiz_->veri().kisiler.size()) return {};
    const Veri& veri = analiz_->veri();
    const auto d = analiz_->kisiAyrinti(static_cast<size_t>(k));
    const Kisi& kisi = veri.kisiler[static_cast<size_t>(k)];

    QList<GrupSatiriDegeri> ortak;
    // Each g indexes both sohbetler and aralik(); the size of the group's range is shown as its
    // message count.
    for (int64_t g : d.ortakGruplar)
        ortak.append({.ad = qs(veri.sohbetler[static_cast<size_t>(g)].ad),
                      .etiket = sayiMetni(static_cast<int64_t>(veri.aralik()[static_cast<size_t>(g)].size())) +
                                QStringLiteral(" mesaj"),
                      .ayrildim = false,
                      .hedef = HedefDegeri::grup(g)});

    // Chats started by either side; at 0 the sentence below is left empty.
    const int64_t sohbet = d.benBaslattim + d.oBaslatti;
    // Both directions together, also the divisor of my share: 30 from me and 10 from them give 40
    // and 0.75. With no messages the share is set to 0 instead of dividing by zero.
    const int64_t birebir = d.benden + d.ondan;
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // field moved there has to move here too.
    return {
        .gecerli = true,
        .ad = qs(kisi.ad),
        .rehberde = kisi.rehberde,
        .birebir = static_cast<double>(birebir),
        .benden = sayiMetni(d.benden),
        .ondan = sayiMetni(d.ondan),
        .bendenPay = birebir > 0 ? static_cast<double>(d.benden) / static_cast<double>(birebir) : 0.0,
        .bilgiler = {{QStringLiteral("Birebir mesaj"), sayiMetni(birebir)},
                     {QStringLiteral("Sana gönderdiği medya"), sayiMetni(d.medyaOndan)},
                     {QStringLiteral("Gruplarda yazdığı"), sayiMetni(d.grupMesaji)},
                     {platform::mac ? QStringLiteral("İlk birebir mesaj (Mac verisinde)")
                                    : QStringLiteral("İlk birebir mesaj (okunan veride)"),
                      tarihMetni(d.ilkMesaj)},
                     {QStringLiteral("Son birebir mesaj"), tarihMetni(d.sonMesaj)},
                     {QStringLiteral("Sana cevap süresi"),
                      d.ortancaCevap ? QStringLiteral("≈ ") + qs(bicim::sure(*d.ortancaCevap)) : QStringLiteral("—")}},
        .cumle = sohbet < 1 ? QString()
                            : QStringLiteral("%1 sohbetin %2 tanesini sen, %3 tanesini o başlattı.")
                                  .arg(sohbet)
                                  .arg(d.benBaslattim)
                                  .arg(d.oBaslatti),
        .ortakBaslik = QStringLiteral("Ortak gruplar (%1)").arg(d.ortakGruplar.size()),
        .ortakGruplar = ortak};
}

// Group indexes count through all chats, one-to-one ones included, so after the range check an
// index can still name a chat that is no group; that also returns a default result.
GrupAyrintisiDegeri Tarayici::grupAyrinti(int g) const {
    if (!analiz_ || g < 0 || static_cast<size_t>(g) >= analiz_->veri().sohbetler.size()) return {};
    const Sohbet& sohbet = analiz_->veri().sohbetler[static_cast<size_t>(g)];
    if (!sohbet.grup) return {};
    const auto d = analiz_->grupAyrinti(static_cast<size_t>(g));

    // A group without messages has no share to compute, so it gets a dash; 50 of 200 messages
    // would pass 0.25 on to yuzdeMetni.
    const QString pay = d.toplam < 1 ? QStringLiteral("—")
                                     : qs(yuzdeMetni(static_cast<double>(d.benden) / static_cast<double>(d.toplam)));
    return {.gecerli = true,
            .ad = qs(sohbet.ad),
            .ayrildim = sohbet.ayrildim,
            .bilgiler = {{QStringLiteral("Mesaj"), sayiMetni(d.toplam)},
                         {QStringLiteral("Senin payın"), pay},
                         {QStringLiteral("Medya"), sayiMetni(d.medya)},
                         {QStringLiteral("Üye (sen hariç)"), sayiMetni(d.uyeSayisi)},
                         {QStringLiteral("Son mesaj"), tarihMetni(d.sonMesaj)}},
            .enCokKonusan = uyeSatirlari(d.enCokKonusan),
            .enCokMedyaGonderen = uyeSatirlari(d.enCokMedyaGonderen)};
}
