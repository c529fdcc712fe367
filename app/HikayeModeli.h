// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap story's pages and texts for QML: the page list, each page's parts
// (from the metin library's Hikaye) and the summary card, all read from the
// loaded year summary of Uygulama.
#pragma once

#include <QList>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "core/Model.h"
#include "app/RecapDegerleri.h"
#include "app/UygulamayaBagli.h"
#include "core/YilOzeti.h"

class HikayeModeli : public UygulamayaBagli {
    Q_OBJECT
    QML_ELEMENT

    // Case names of the story's pages, e.g. ["giris", "toplam", ...].
    Q_PROPERTY(QStringList sayfalar READ sayfalar NOTIFY degisti)
    Q_PROPERTY(int yil READ yil NOTIFY degisti)
    Q_PROPERTY(bool hazir READ hazir NOTIFY degisti)
    // The years before this one that have messages, newest first (for an empty year).
    Q_PROPERTY(QList<int> oncekiYillar READ oncekiYillar NOTIFY degisti)
    // Debug aid: the folder in ORLIVO_HIKAYE_GORUNTU, where the story saves a
    // picture of every page and then quits; empty normally.
    Q_PROPERTY(QString goruntuKlasoru READ goruntuKlasoru CONSTANT)

public:
    explicit HikayeModeli(QObject* parent = nullptr) : UygulamayaBagli(parent) {}

    // For tests and the card command: a summary without an Uygulama.
    void setOzet(std::shared_ptr<const orlivo::YilOzeti> ozet, std::shared_ptr<const orlivo::Veri> veri);

    QStringList sayfalar() const;
    int yil() const { return ozet_ ? ozet_->yil : 0; }
    bool hazir() const { return ozet_ && veri_; }
    QList<int> oncekiYillar() const;
    static QString goruntuKlasoru() { return qEnvironmentVariable("ORLIVO_HIKAYE_GORUNTU"); }

    // What the page shows; empty without a summary or for a page it does not show.
    Q_INVOKABLE SayfaIcerigi sayfa(const QString& ad, bool gizle) const;
    // Whether hiding names changes what the page shows (false for a page
    // this summary does not show).
    Q_INVOKABLE bool adVar(const QString& ad) const;
    // The card of the story's switches (see ozetKarti); empty without a summary.
    Q_INVOKABLE KartVerisi kart(bool adlar, bool grupAdi, bool gizle = false) const;
    // The page's background gradient.
    Q_INVOKABLE SayfaZemini zemin(const QString& ad) const;
    // Integer text in the chosen language, for the counting number.
    Q_INVOKABLE QString tamsayi(double sayi) const;
    // A share (1.0 = 100 %) as a percentage, for shares that count up.
    Q_INVOKABLE QString yuzde(double pay) const;

signals:
    void degisti();

private:
    void baglan(Uygulama& u) override;
    void uygulamadanAl() override;

    std::shared_ptr<const orlivo::YilOzeti> ozet_;
    std::shared_ptr<const orlivo::Veri> veri_;
    QSet<QString> adliSayfalar_;  // the pages for which adVar holds
};
