// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a recap page and the summary card show, as QML reads them: the metin
// library's SayfaMetni and OzetKarti with Qt texts, already held together for
// the line breaker. HikayeModeli makes them; they never change once made.
#pragma once

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <algorithm>

// One element of a page (see Parca): its role, text, leading symbol and, for
// the counting number, its target.
struct SayfaParcasi {
    Q_GADGET
    QML_VALUE_TYPE(sayfaParcasi)
    Q_PROPERTY(QString rol MEMBER rol CONSTANT)
    Q_PROPERTY(QString metin MEMBER metin CONSTANT)
    Q_PROPERTY(QString ikon MEMBER ikon CONSTANT)
    Q_PROPERTY(double sayi MEMBER sayi CONSTANT)

public:
    QString rol, metin, ikon;
    double sayi = 0;
    bool operator==(const SayfaParcasi&) const = default;
};

// A row of the top five, the new friends, a media column or the card's people (see SayfaSatiri).
struct RecapSatiri {
    Q_GADGET
    QML_VALUE_TYPE(recapSatiri)
    Q_PROPERTY(QString sira MEMBER sira CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QString deger MEMBER deger CONSTANT)
    Q_PROPERTY(QString ikon MEMBER ikon CONSTANT)
    Q_PROPERTY(double pay MEMBER pay CONSTANT)
    Q_PROPERTY(QString basHarf MEMBER basHarf CONSTANT)

public:
    QString sira, ad, deger, ikon;
    double pay = 0;
    QString basHarf;
    bool operator==(const RecapSatiri&) const = default;
};

// A media column: its title over its rows.
struct RecapSutunu {
    Q_GADGET
    QML_VALUE_TYPE(recapSutunu)
    Q_PROPERTY(QString baslik MEMBER baslik CONSTANT)
    Q_PROPERTY(QList<RecapSatiri> satirlar MEMBER satirlar CONSTANT)

public:
    QString baslik;
    QList<RecapSatiri> satirlar;
    bool operator==(const RecapSutunu&) const = default;
};

// The page's one picture and its figures (see Resim); `tur` is empty on a page without one.
struct ResimVerisi {
    Q_GADGET
    QML_VALUE_TYPE(resimVerisi)
    Q_PROPERTY(QString tur MEMBER tur CONSTANT)
    Q_PROPERTY(QList<double> sayilar MEMBER sayilar CONSTANT)
    Q_PROPERTY(QStringList etiketler MEMBER etiketler CONSTANT)
    Q_PROPERTY(QString etiket MEMBER etiket CONSTANT)
    Q_PROPERTY(int vurgu MEMBER vurgu CONSTANT)
    Q_PROPERTY(double pay MEMBER pay CONSTANT)

public:
    QString tur;
    QList<double> sayilar;
    QStringList etiketler;
    QString etiket;
    int vurgu = -1;
    double pay = 0;
    bool operator==(const ResimVerisi&) const = default;
};

// Everything one page shows, top to bottom; empty for a page the summary has not.
struct SayfaIcerigi {
    Q_GADGET
    QML_VALUE_TYPE(sayfaIcerigi)
    Q_PROPERTY(QList<SayfaParcasi> parcalar MEMBER parcalar CONSTANT)
    Q_PROPERTY(QList<RecapSatiri> satirlar MEMBER satirlar CONSTANT)
    Q_PROPERTY(QList<RecapSutunu> sutunlar MEMBER sutunlar CONSTANT)
    Q_PROPERTY(ResimVerisi resim MEMBER resim CONSTANT)

public:
    QList<SayfaParcasi> parcalar;
    QList<RecapSatiri> satirlar;
    QList<RecapSutunu> sutunlar;
    ResimVerisi resim;

    // Whether the page has a part in `rol`.
    Q_INVOKABLE bool iceriyor(const QString& rol) const {
        return std::any_of(parcalar.begin(), parcalar.end(), [&](const SayfaParcasi& p) { return p.rol == rol; });
    }
    // The text of the first part in `rol`, or "" without one.
    Q_INVOKABLE QString metni(const QString& rol) const {
        for (const SayfaParcasi& p : parcalar)
            if (p.rol == rol) return p.metin;
        return {};
    }
    bool operator==(const SayfaIcerigi&) const = default;
};

// A labelled figure of the card (see OzetKarti::Bilgi).
struct KartBilgisi {
    Q_GADGET
    QML_VALUE_TYPE(kartBilgisi)
    Q_PROPERTY(QString etiket MEMBER etiket CONSTANT)
    Q_PROPERTY(QString deger MEMBER deger CONSTANT)

public:
    QString etiket, deger;
    bool operator==(const KartBilgisi&) const = default;
};

// The card's person of the year (see OzetKarti::Birinci).
struct KartBirincisi {
    Q_GADGET
    QML_VALUE_TYPE(kartBirincisi)
    Q_PROPERTY(QString etiket MEMBER etiket CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QString basHarf MEMBER basHarf CONSTANT)
    Q_PROPERTY(QString deger MEMBER deger CONSTANT)

public:
    QString etiket, ad, basHarf, deger;
    bool operator==(const KartBirincisi&) const = default;
};

// The shareable summary card (see OzetKarti); the person of the year and the
// group are there only when `birinciVar` and `grupVar` say so.
struct KartVerisi {
    Q_GADGET
    QML_VALUE_TYPE(kartVerisi)
    Q_PROPERTY(QString ikon MEMBER ikon CONSTANT)
    Q_PROPERTY(QString yil MEMBER yil CONSTANT)
    Q_PROPERTY(QString toplam MEMBER toplam CONSTANT)
    Q_PROPERTY(QString mesaj MEMBER mesaj CONSTANT)
    Q_PROPERTY(QString kisilerBaslik MEMBER kisilerBaslik CONSTANT)
    Q_PROPERTY(QList<RecapSatiri> kisiler MEMBER kisiler CONSTANT)
    Q_PROPERTY(bool birinciVar MEMBER birinciVar CONSTANT)
    Q_PROPERTY(KartBirincisi birinci MEMBER birinci CONSTANT)
    Q_PROPERTY(KartBilgisi kisilik MEMBER kisilik CONSTANT)
    Q_PROPERTY(QString kisilikIkon MEMBER kisilikIkon CONSTANT)
    Q_PROPERTY(KartBilgisi saat MEMBER saat CONSTANT)
    Q_PROPERTY(bool grupVar MEMBER grupVar CONSTANT)
    Q_PROPERTY(KartBilgisi grup MEMBER grup CONSTANT)
    Q_PROPERTY(QString imza MEMBER imza CONSTANT)
    Q_PROPERTY(QString ornek MEMBER ornek CONSTANT)

public:
    QString ikon, yil, toplam, mesaj, kisilerBaslik;
    QList<RecapSatiri> kisiler;
    bool birinciVar = false;
    KartBirincisi birinci;
    KartBilgisi kisilik;
    QString kisilikIkon;
    KartBilgisi saat;
    bool grupVar = false;
    KartBilgisi grup;
    QString imza, ornek;
    bool operator==(const KartVerisi&) const = default;
};

// A page's background: a gradient from `bas` to `son`, its deeper colour.
struct SayfaZemini {
    Q_GADGET
    QML_VALUE_TYPE(sayfaZemini)
    Q_PROPERTY(QColor bas MEMBER bas CONSTANT)
    Q_PROPERTY(QColor son MEMBER son CONSTANT)

public:
    QColor bas, son;
    bool operator==(const SayfaZemini&) const = default;
};
