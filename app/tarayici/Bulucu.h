// The browser's searches over Uygulama's index: common groups, the person
// picker, the explore lists and a group's members. Nothing depends on the period.
#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "Arama.h"

#include "UygulamayaBagli.h"

class Bulucu : public UygulamayaBagli {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hazir READ hazir NOTIFY degisti)
    // Explore lists, once per load: {sayiMetni: "12 kişi", satirlar: the first 300 rows}
    Q_PROPERTY(QVariantMap hicYazismadiklarim READ hicYazismadiklarim NOTIFY degisti)
    Q_PROPERTY(QVariantMap rehberdeOlmayanlar READ rehberdeOlmayanlar NOTIFY degisti)

public:
    using UygulamayaBagli::UygulamayaBagli;

    bool hazir() const { return arama_ != nullptr; }
    QVariantMap hicYazismadiklarim() const { return hicYazismadiklarim_; }
    QVariantMap rehberdeOlmayanlar() const { return rehberdeOlmayanlar_; }

    // "Sen" for the user's own (negative) index.
    Q_INVOKABLE QString kisiAdi(int kisi) const;
    // Picker suggestions, at most 8, without the people in `secili`: {no, ad, grupMetni}.
    Q_INVOKABLE QVariantList oneriler(const QString& metin, const QVariantList& secili) const;
    // Groups of all of `dahil` and none of `haric`, most active first:
    // {ad, ayrildim, etiket, hedef}.
    Q_INVOKABLE QVariantList ortakGruplar(const QVariantList& dahil, const QVariantList& haric,
                                          bool ayrildiklarim) const;
    // Groups to pick in the members view, without the ones I left: {no, ad}.
    Q_INVOKABLE QVariantList grupSecenekleri(const QString& filtre) const;
    // The other groups each member of `grup` shares with me:
    // {baslik, aciklama, uyeler: [{ad, hedef, grupMetni, gruplar: [{ad, hedef}]}]}.
    Q_INVOKABLE QVariantMap uyeGruplari(int grup) const;

    void yukle(std::shared_ptr<const orlivo::Arama> arama);

signals:
    void degisti();

private:
    void baglan(Uygulama& u) override;
    void uygulamadanAl() override;
    bool kisiMi(int64_t kisi) const;
    bool grupMu(int64_t grup) const;
    QString grupAdi(int64_t grup) const;
    QVariantMap kisiSayiListesi(const std::vector<orlivo::Arama::KisiOrtak>& liste) const;

    std::shared_ptr<const orlivo::Arama> arama_;
    QVariantMap hicYazismadiklarim_, rehberdeOlmayanlar_;
};
