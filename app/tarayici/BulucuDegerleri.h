// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser's searches give QML: people with their groups, a group's
// members and the explore lists.
#pragma once

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/HedefDegeri.h"
#include "app/tarayici/SiraSatiriDegeri.h"
#include "app/tarayici/TarayiciDegerleri.h"

// A person with a count of groups: a picker suggestion ("3 grup") or a member
// of a group with the other groups they share with me ("2 başka grup").
struct KisiSatiriDegeri {
    Q_GADGET
    QML_VALUE_TYPE(kisiSatiri)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(HedefDegeri hedef MEMBER hedef CONSTANT)
    Q_PROPERTY(QString grupMetni MEMBER grupMetni CONSTANT)
    Q_PROPERTY(QList<GrupSatiriDegeri> gruplar MEMBER gruplar CONSTANT)  // a member's other groups

public:
    QString ad;
    HedefDegeri hedef;
    QString grupMetni;
    QList<GrupSatiriDegeri> gruplar;
};

// The members of one group, each with the other groups they share with me.
struct UyeGruplariDegeri {
    Q_GADGET
    QML_VALUE_TYPE(uyeListesi)
    Q_PROPERTY(QString baslik MEMBER baslik CONSTANT)
    Q_PROPERTY(QString aciklama MEMBER aciklama CONSTANT)
    Q_PROPERTY(QList<KisiSatiriDegeri> uyeler MEMBER uyeler CONSTANT)

public:
    QString baslik, aciklama;
    QList<KisiSatiriDegeri> uyeler;
};

// An explore list: the count of people and the first 300 rows.
struct KisiListesiDegeri {
    Q_GADGET
    QML_VALUE_TYPE(kisiListesi)
    Q_PROPERTY(QString sayiMetni MEMBER sayiMetni CONSTANT)  // "12 kişi"
    Q_PROPERTY(QList<SiraSatiriDegeri> satirlar MEMBER satirlar CONSTANT)

public:
    QString sayiMetni = QStringLiteral("0 kişi");
    QList<SiraSatiriDegeri> satirlar;
};
