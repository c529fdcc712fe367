// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's searches over Uygulama's index: common groups, the person
// picker, the explore lists and a group's members. Nothing depends on the period.
#pragma once

#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "core/Arama.h"

#include "app/tarayici/BulucuDegerleri.h"
#include "app/UygulamayaBagli.h"

class Bulucu : public UygulamayaBagli {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hazir READ hazir NOTIFY degisti)
    // Explore lists, once per load.
    Q_PROPERTY(KisiListesiDegeri hicYazismadiklarim READ hicYazismadiklarim NOTIFY degisti)
    Q_PROPERTY(KisiListesiDegeri rehberdeOlmayanlar READ rehberdeOlmayanlar NOTIFY degisti)

public:
    using UygulamayaBagli::UygulamayaBagli;

    bool hazir() const { return arama_ != nullptr; }
    KisiListesiDegeri hicYazismadiklarim() const { return hicYazismadiklarim_; }
    KisiListesiDegeri rehberdeOlmayanlar() const { return rehberdeOlmayanlar_; }

    // "Sen" for the user's own (negative) index.
    Q_INVOKABLE QString kisiAdi(int kisi) const;
    // Person indexes come from QML as a list of numbers (what the pickers
    // hold); anything else in them is dropped.
    // Picker suggestions, at most 8, without the people in `secili`.
    Q_INVOKABLE QList<KisiSatiriDegeri> oneriler(const QString& metin, const QVariantList& secili) const;
    // Groups of all of `dahil` and none of `haric`, most active first.
    Q_INVOKABLE QList<GrupSatiriDegeri> ortakGruplar(const QVariantList& dahil, const QVariantList& haric,
                                                     bool ayrildiklarim) const;
    // Groups to pick in the members view, without the ones I left.
    Q_INVOKABLE QList<GrupSatiriDegeri> grupSecenekleri(const QString& filtre) const;
    // The other groups each member of `grup` shares with me; empty for no group.
    Q_INVOKABLE UyeGruplariDegeri uyeGruplari(int grup) const;

    void yukle(std::shared_ptr<const orlivo::Arama> arama);

signals:
    void degisti();

private:
    void baglan(Uygulama& u) override;
    void uygulamadanAl() override;
    bool kisiMi(int64_t kisi) const;
    bool grupMu(int64_t grup) const;
    QString grupAdi(int64_t grup) const;
    KisiListesiDegeri kisiSayiListesi(const std::vector<orlivo::Arama::KisiOrtak>& liste) const;

    std::shared_ptr<const orlivo::Arama> arama_;
    KisiListesiDegeri hicYazismadiklarim_, rehberdeOlmayanlar_;
};
