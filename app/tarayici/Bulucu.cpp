// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tarayici/Bulucu.h"

#include <algorithm>

#include "core/Bicim.h"
#include "app/Uygulama.h"

using namespace orlivo;

namespace {

// Indexes that came back from QML as numbers; anything else is dropped.
std::vector<int64_t> sayilar(const QVariantList& liste) {
    std::vector<int64_t> sonuc;
    for (const auto& v : liste) {
        bool tamam = false;
        // A value passes when it converts: 7.0 gives 7, while "abc" leaves `tamam` false. Negative
        // and too large numbers pass too; the range is the caller's matter.
        const qint64 n = v.toLongLong(&tamam);
        if (tamam) sonuc.push_back(n);
    }
    return sonuc;
}

}  // namespace

void Bulucu::baglan(Uygulama& u) { connect(&u, &Uygulama::sonuclarDegisti, this, &Bulucu::uygulamadanAl); }

// Without an application this passes null, which empties both lists through yukle.
void Bulucu::uygulamadanAl() { yukle(uygulama() ? uygulama()->arama() : nullptr); }

void Bulucu::yukle(std::shared_ptr<const Arama> arama) {
    // Compares the pointers, not the contents: the same index again neither rebuilds the lists nor
    // emits degisti.
    if (arama == arama_) return;
    arama_ = std::move(arama);
    // `arama_` must be set by now, because kisiSayiListesi reads the names through it. Both lists
    // are built before degisti, so its handlers see them together with the new index.
    hicYazismadiklarim_ = arama_ ? kisiSayiListesi(arama_->hicYazismadiklarim(2)) : KisiListesiDegeri{};
    rehberdeOlmayanlar_ = arama_ ? kisiSayiListesi(arama_->rehberdeOlmayanlar(2)) : KisiListesiDegeri{};
    emit degisti();
}

bool Bulucu::kisiMi(int64_t k) const {
    // The sign is tested before the cast, since -1 as size_t would be a huge number.
    return arama_ && k >= 0 && static_cast<size_t>(k) < arama_->veri().kisiler.size();
}

bool Bulucu::grupMu(int64_t g) const {
    // Being in range is not enough: `sohbetler` also holds chats that are not groups, so the
    // entry's own flag decides.
    return arama_ && g >= 0 && static_cast<size_t>(g) < arama_->veri().sohbetler.size() &&
           arama_->veri().sohbetler[static_cast<size_t>(g)].grup;
}

// Checks nothing itself: `g` must come from the loaded index or have passed grupMu.
QString Bulucu::grupAdi(int64_t g) const { return qs(arama_->veri().sohbetler[static_cast<size_t>(g)].ad); }

QString Bulucu::kisiAdi(int k) const {
    // This comes before the index is looked at, so it works with nothing loaded. Any other number
    // that is not a person gives an empty name.
    if (k < 0) return QStringLiteral("Sen");
    return kisiMi(k) ? qs(arama_->veri().kisiler[static_cast<size_t>(k)].ad) : QString();
}

QList<KisiSatiriDegeri> Bulucu::oneriler(const QString& metin, const QVariantList& secili) const {
    QList<KisiSatiriDegeri> sonuc;
    if (!arama_ || metin.isEmpty()) return sonuc;
    const auto cikar = sayilar(secili);
    for (int64_t k : arama_->kisiBul(metin.toStdString(), 8)) {
        // The chosen people are taken out after the search has been cut to 8, so the list can be
        // shorter: 8 matches with 2 of them chosen leave 6.
        if (std::find(cikar.begin(), cikar.end(), k) != cikar.end()) continue;
        sonuc.append({.ad = kisiAdi(static_cast<int>(k)),
                      .hedef = HedefDegeri::kisi(k),
                      .grupMetni = QString::number(arama_->gruplar(static_cast<size_t>(k), false).size()) +
                                   QStringLiteral(" grup"),
                      .gruplar = {}});
    }
    return sonuc;
}

QList<GrupSatiriDegeri> Bulucu::ortakGruplar(const QVariantList& dahil, const QVariantList& haric,
                                             bool ayrildiklarim) const {
    QList<GrupSatiriDegeri> sonuc;
    if (!arama_) return sonuc;
    auto gecerli = [this](std::vector<int64_t> v) {
        std::erase_if(v, [this](int64_t k) { return !kisiMi(k); });
        return v;
    };
    // Indexes that fit no loaded person are dropped before the search. If `dahil` was [-1],
    // nothing remains and the result is empty, rather than a search with no one required.
    const auto d = gecerli(sayilar(dahil));
    if (d.empty()) return sonuc;
    const Veri& veri = arama_->veri();
    for (int64_t g : arama_->ortakGruplar(d, gecerli(sayilar(haric)), ayrildiklarim)) {
        // `g` indexes both `sohbetler` and aralik(). The size of the range there is the message
        // count, giving a label such as "12 üye · 340 mesaj".
        const Sohbet& s = veri.sohbetler[static_cast<size_t>(g)];
        sonuc.append({.ad = qs(s.ad),
                      .etiket = QString::number(s.uyeler.size()) + QStringLiteral(" üye · ") +
                                qs(bicim::sayi(static_cast<double>(veri.aralik()[static_cast<size_t>(g)].size()))) +
                                QStringLiteral(" mesaj"),
                      .ayrildim = s.ayrildim,
                      .hedef = HedefDegeri::grup(g)});
    }
    return sonuc;
}

QList<GrupSatiriDegeri> Bulucu::grupSecenekleri(const QString& filtre) const {
    QList<GrupSatiriDegeri> sonuc;
    if (!arama_) return sonuc;
    for (int64_t g : arama_->grupBul(filtre.toStdString()))
        if (!arama_->veri().sohbetler[static_cast<size_t>(g)].ayrildim)
            sonuc.append({.ad = grupAdi(g), .etiket = {}, .ayrildim = false, .hedef = HedefDegeri::grup(g)});
    return sonuc;
}

UyeGruplariDegeri Bulucu::uyeGruplari(int g) const {
    // This check covers the cast and the unchecked grupAdi calls below; a chat that is not a group
    // also gets the empty value.
    if (!grupMu(g)) return {};
    UyeGruplariDegeri sonuc;
    const auto ciftler = arama_->uyelerinDigerOrtakGruplari(static_cast<size_t>(g), false);
    for (const auto& c : ciftler) {
        KisiSatiriDegeri uye{.ad = kisiAdi(static_cast<int>(c.kisi)),
                             .hedef = HedefDegeri::kisi(c.kisi),
                             .grupMetni = QString::number(c.gruplar.size()) + QStringLiteral(" başka grup"),
                             .gruplar = {}};
        // One entry for each group counted in `grupMetni`, so the number and the nested list
        // agree.
        for (int64_t diger : c.gruplar)
            uye.gruplar.append(
                {.ad = grupAdi(diger), .etiket = {}, .ayrildim = false, .hedef = HedefDegeri::grup(diger)});
        sonuc.uyeler.append(uye);
    }
    sonuc.baslik = grupAdi(g) + QStringLiteral(" üyeleri, seninle başka hangi gruplarda");
    // Counts the entries the search returned, not all members of the group.
    sonuc.aciklama = QString::number(ciftler.size()) + QStringLiteral(" üye seninle en az bir başka grupta daha.");
    return sonuc;
}

KisiListesiDegeri Bulucu::kisiSayiListesi(const std::vector<Arama::KisiOrtak>& liste) const {
    std::vector<SiraSatiri> satirlar;
    // At most 300 rows are built, while the heading below counts the whole list: 450 people give
    // "450 kişi" above 300 rows.
    for (size_t i = 0; i < std::min<size_t>(liste.size(), 300); ++i) {
        const auto& e = liste[i];
        satirlar.push_back({orlivo::Hedef::kisi(e.kisi), kisiAdi(static_cast<int>(e.kisi)).toStdString(),
                            static_cast<double>(e.ortak), std::to_string(e.ortak) + " ortak grup"});
    }
    // Bars against the first entry, which has the most shared groups.
    return {qs(bicim::sayi(static_cast<double>(liste.size()))) + QStringLiteral(" kişi"),
            ilkSatirlar(satirlar, satirlar.size())};
}
