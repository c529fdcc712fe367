// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser's statistics pages read besides the ranked lists, as QML
// sees it: the totals, the time page's figures, messages per year and the
// detail pages of a person and a group. Counts are QML numbers (double):
// Qt 6.4's QML tools know no qint64.
#pragma once

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/HedefDegeri.h"
#include "app/tarayici/SiraSatiriDegeri.h"
#include "app/tarayici/Zaman.h"

// The totals of the period as texts with Turkish grouping.
struct OzetDegeri {
    Q_GADGET
    QML_VALUE_TYPE(ozet)
    Q_PROPERTY(QString toplamMesaj MEMBER toplamMesaj CONSTANT)
    Q_PROPERTY(QString toplamBenden MEMBER toplamBenden CONSTANT)
    Q_PROPERTY(QString toplamMedya MEMBER toplamMedya CONSTANT)
    Q_PROPERTY(QString uyeGrup MEMBER uyeGrup CONSTANT)  // groups I am still in
    Q_PROPERTY(bool bos MEMBER bos CONSTANT)             // the period holds no message

public:
    QString toplamMesaj, toplamBenden, toplamMedya, uyeGrup;
    bool bos = false;
};

// One weekday-by-hour heat map (Monday first) and what the time page says of it.
class IsiHaritasiDegeri {
    Q_GADGET
    QML_VALUE_TYPE(isiHaritasi)
    Q_PROPERTY(double enBuyuk READ enBuyuk CONSTANT)  // the largest cell, at least 1
    Q_PROPERTY(double toplam READ toplam CONSTANT)
    Q_PROPERTY(QString enYogunSaat READ enYogunSaat CONSTANT)  // "09:00", or "—" without messages
    Q_PROPERTY(QString enYogunGun READ enYogunGun CONSTANT)
    Q_PROPERTY(QString gece READ gece CONSTANT)  // share of 00:00-05:59 as "%12", or "—"

public:
    IsiHaritasiDegeri() = default;
    explicit IsiHaritasiDegeri(const orlivo::Analiz::IsiHaritasi& harita)
        : harita_(harita), ozet_(orlivo::zamanOzeti(harita)) {}

    double enBuyuk() const { return static_cast<double>(ozet_.enBuyuk); }
    double toplam() const { return static_cast<double>(ozet_.genelToplam); }
    QString enYogunSaat() const { return qs(ozet_.enYogunSaat); }
    QString enYogunGun() const { return qs(ozet_.enYogunGun); }
    QString gece() const { return qs(ozet_.gece); }
    // Counts; 0 outside the map.
    Q_INVOKABLE double hucre(int gun, int saat) const;
    Q_INVOKABLE double gunToplami(int gun) const;
    Q_INVOKABLE double saatToplami(int saat) const;

private:
    orlivo::Analiz::IsiHaritasi harita_{};
    orlivo::ZamanOzeti ozet_;
};

// The time page's two maps: all messages and mine alone.
struct ZamanDegeri {
    Q_GADGET
    QML_VALUE_TYPE(zaman)
    Q_PROPERTY(IsiHaritasiDegeri tum MEMBER tum CONSTANT)
    Q_PROPERTY(IsiHaritasiDegeri ben MEMBER ben CONSTANT)

public:
    IsiHaritasiDegeri tum, ben;
};

// One year's column of the chart.
struct YilDegeri {
    Q_GADGET
    QML_VALUE_TYPE(yilDegeri)
    Q_PROPERTY(int yil MEMBER yil CONSTANT)
    Q_PROPERTY(double benden MEMBER benden CONSTANT)
    Q_PROPERTY(double gelen MEMBER gelen CONSTANT)

public:
    int yil = 0;
    double benden = 0, gelen = 0;
};

// A figure tile of a detail page: a value over its caption.
struct BilgiDegeri {
    Q_GADGET
    QML_VALUE_TYPE(bilgi)
    Q_PROPERTY(QString baslik MEMBER baslik CONSTANT)
    Q_PROPERTY(QString deger MEMBER deger CONSTANT)

public:
    QString baslik, deger;
    bool operator==(const BilgiDegeri&) const = default;
};

// A group as an entry of a list: its name, a caption and whether I left it.
struct GrupSatiriDegeri {
    Q_GADGET
    QML_VALUE_TYPE(grupSatiri)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QString etiket MEMBER etiket CONSTANT)
    Q_PROPERTY(bool ayrildim MEMBER ayrildim CONSTANT)
    Q_PROPERTY(HedefDegeri hedef MEMBER hedef CONSTANT)

public:
    QString ad, etiket;
    bool ayrildim = false;
    HedefDegeri hedef;
    bool operator==(const GrupSatiriDegeri&) const = default;
};

// A person's detail page in the current period; not gecerli for no such person.
struct KisiAyrintisiDegeri {
    Q_GADGET
    QML_VALUE_TYPE(kisiAyrintisi)
    Q_PROPERTY(bool gecerli MEMBER gecerli CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(bool rehberde MEMBER rehberde CONSTANT)
    Q_PROPERTY(double birebir MEMBER birebir CONSTANT)  // one-to-one messages both ways
    Q_PROPERTY(QString benden MEMBER benden CONSTANT)
    Q_PROPERTY(QString ondan MEMBER ondan CONSTANT)
    Q_PROPERTY(double bendenPay MEMBER bendenPay CONSTANT)  // my share of birebir, 0..1
    Q_PROPERTY(QList<BilgiDegeri> bilgiler MEMBER bilgiler CONSTANT)
    Q_PROPERTY(QString cumle MEMBER cumle CONSTANT)  // who starts the chats; "" without any
    Q_PROPERTY(QString ortakBaslik MEMBER ortakBaslik CONSTANT)
    Q_PROPERTY(QList<GrupSatiriDegeri> ortakGruplar MEMBER ortakGruplar CONSTANT)

public:
    bool gecerli = false;
    QString ad;
    bool rehberde = false;
    double birebir = 0;
    QString benden, ondan;
    double bendenPay = 0;
    QList<BilgiDegeri> bilgiler;
    QString cumle, ortakBaslik;
    QList<GrupSatiriDegeri> ortakGruplar;
    bool operator==(const KisiAyrintisiDegeri&) const = default;
};

// A group's detail page in the current period; not gecerli for no such group.
// The member rankings hold at most 15 rows each.
struct GrupAyrintisiDegeri {
    Q_GADGET
    QML_VALUE_TYPE(grupAyrintisi)
    Q_PROPERTY(bool gecerli MEMBER gecerli CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(bool ayrildim MEMBER ayrildim CONSTANT)
    Q_PROPERTY(QList<BilgiDegeri> bilgiler MEMBER bilgiler CONSTANT)
    Q_PROPERTY(QList<SiraSatiriDegeri> enCokKonusan MEMBER enCokKonusan CONSTANT)
    Q_PROPERTY(QList<SiraSatiriDegeri> enCokMedyaGonderen MEMBER enCokMedyaGonderen CONSTANT)

public:
    bool gecerli = false;
    QString ad;
    bool ayrildim = false;
    QList<BilgiDegeri> bilgiler;
    QList<SiraSatiriDegeri> enCokKonusan, enCokMedyaGonderen;
    bool operator==(const GrupAyrintisiDegeri&) const = default;
};
