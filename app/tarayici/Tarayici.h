// What the browser's statistics pages and detail window show, built once per
// analysis (on Uygulama::analizDegisti) so that drawing a page only reads.
#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "Analiz.h"
#include "Model.h"

#include "UygulamayaBagli.h"

class Tarayici : public UygulamayaBagli {
    Q_OBJECT
    QML_ELEMENT
    // Everything below changes together, when a new analysis is published.
    Q_PROPERTY(bool hazir READ hazir NOTIFY degisti)
    Q_PROPERTY(QVariantMap listeler READ listeler NOTIFY degisti)  // getter name -> SiraListesi
    // The totals as texts, and bos: the period holds no message.
    Q_PROPERTY(QVariantMap ozet READ ozet NOTIFY degisti)
    Q_PROPERTY(QVariantMap zaman READ zaman NOTIFY degisti)
    Q_PROPERTY(QVariantList yillar READ yillar NOTIFY degisti)
    Q_PROPERTY(QStringList gunler READ gunler CONSTANT)
    Q_PROPERTY(QStringList uzunGunler READ uzunGunler CONSTANT)

public:
    using UygulamayaBagli::UygulamayaBagli;

    bool hazir() const { return analiz_ != nullptr; }
    QVariantMap listeler() const { return listeler_; }
    QVariantMap ozet() const { return ozet_; }
    QVariantMap zaman() const { return zaman_; }
    QVariantList yillar() const { return yillar_; }
    static QStringList gunler();
    static QStringList uzunGunler();

    // The detail pages; an empty map for an index that names no person or group.
    Q_INVOKABLE QVariantMap kisiAyrinti(int kisi) const;
    Q_INVOKABLE QVariantMap grupAyrinti(int grup) const;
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
    QVariantMap listeler_, ozet_, zaman_;
    QVariantList yillar_;
};
