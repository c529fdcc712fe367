// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A ranked-list row as QML sees it: its rank in the whole list, the bar
// against the top of the ranking and where a click on it leads.
#pragma once

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "core/Analiz.h"
#include "app/HedefDegeri.h"

// Core's UTF-8 texts as Qt's.
inline QString qs(const std::string& s) { return QString::fromStdString(s); }

struct SiraSatiriDegeri {
    Q_GADGET
    QML_VALUE_TYPE(siraSatiri)
    Q_PROPERTY(int sira MEMBER sira CONSTANT)
    Q_PROPERTY(QString ad MEMBER ad CONSTANT)
    Q_PROPERTY(QString etiket MEMBER etiket CONSTANT)
    Q_PROPERTY(double oran MEMBER oran CONSTANT)  // bar length, 0..1
    Q_PROPERTY(HedefDegeri hedef MEMBER hedef CONSTANT)
    // The user's own row of a member ranking ("Sen") opens nothing.
    Q_PROPERTY(bool acilir READ acilir CONSTANT)

public:
    int sira = 0;
    QString ad, etiket;
    double oran = 0;
    HedefDegeri hedef;

    bool acilir() const { return hedef.no() >= 0; }
    bool operator==(const SiraSatiriDegeri&) const = default;
};

// Bar length of a row: its value against the top of the ranking, never against less than 1.
inline double oran(double deger, double ilkDeger) { return deger / std::max(1.0, ilkDeger); }

// The first `adet` rows, ranked from 1, their bars against the first row.
QList<SiraSatiriDegeri> ilkSatirlar(const std::vector<orlivo::SiraSatiri>& satirlar, size_t adet);
