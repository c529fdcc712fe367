// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser's statistics pages and detail window show, built once per
// analysis (on Uygulama::analizDegisti) so that drawing a page only reads.
#pragma once

#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "core/Analiz.h"
#include "core/Model.h"

#include "app/tarayici/TarayiciDegerleri.h"
#include "app/UygulamayaBagli.h"

class Tarayici : public UygulamayaBagli {
    Q_OBJECT
    QML_ELEMENT
    // Everything below changes together, when a new analysis is published.
    Q_PROPERTY(bool hazir READ hazir NOTIFY degisti)
    Q_PROPERTY(QVariantMap listeler READ listeler NOTIFY degisti)  // getter name -> SiraListesi
    Q_PROPERTY(OzetDegeri ozet READ ozet NOTIFY degisti)
    Q_PROPERTY(ZamanDegeri zaman READ zaman NOTIFY degisti)
    Q_PROPERTY(QList<YilDegeri> yillar READ yillar NOTIFY degisti)  // ascending
    Q_PROPERTY(QStringList gunler READ gunler CONSTANT)
    Q_PROPERTY(QStringList uzunGunler READ uzunGunler CONSTANT)

public:
    using UygulamayaBagli::UygulamayaBagli;

    bool hazir() const { return analiz_ != nullptr; }
    QVariantMap listeler() const { return listeler_; }
    OzetDegeri ozet() const { return ozet_; }
    ZamanDegeri zaman() const { return zaman_; }
    QList<YilDegeri> yillar() const { return yillar_; }
    static QStringList gunler();
    static QStringList uzunGunler();

    // The detail pages; not gecerli for an index that names no person or group.
    KisiAyrintisiDegeri kisiAyrinti(int kisi) const;
    GrupAyrintisiDegeri grupAyrinti(int grup) const;
    // Counts with Turkish grouping, "1.234".
    Q_INVOKABLE static QString sayi(double n);
    // Hour labels: "%02d:00".
    Q_INVOKABLE static QString saat(int h);

    // Rebuilds from this analysis, which keeps its dataset alive as long as it
    // is held; Uygulama's signals call it with Uygulama's own.
    void yukle(std::shared_ptr<const orlivo::Analiz> analiz);

signals:
    void degisti();

private:
    void baglan(Uygulama& u) override;
    void uygulamadanAl() override;

    std::shared_ptr<const orlivo::Analiz> analiz_;
    QVariantMap listeler_;
    OzetDegeri ozet_;
    ZamanDegeri zaman_;
    QList<YilDegeri> yillar_;
};
