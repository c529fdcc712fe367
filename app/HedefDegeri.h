// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A navigation target as QML sees it: a person (position in the dataset) or
// a group (chat id), or none. What Uygulama.secim holds and the lists' rows
// carry as `hedef`.
#pragma once

#include <QMetaType>
#include <QtQml/qqmlregistration.h>

#include "core/Model.h"

class HedefDegeri {
    Q_GADGET
    QML_VALUE_TYPE(hedef)
    Q_PROPERTY(Tur tur READ tur CONSTANT)
    Q_PROPERTY(int no READ noQml CONSTANT)  // an index: QML's int, which Qt 6.4's tools know
    Q_PROPERTY(bool grup READ grup CONSTANT)
    Q_PROPERTY(bool gecerli READ gecerli CONSTANT)

public:
    enum class Tur { Yok, Kisi, Grup };
    Q_ENUM(Tur)

    HedefDegeri() = default;
    explicit HedefDegeri(const orlivo::Hedef& h)
        : tur_(h.tur == orlivo::Hedef::Tur::grup ? Tur::Grup : Tur::Kisi), no_(h.no) {}
    static HedefDegeri kisi(qint64 no) { return HedefDegeri(orlivo::Hedef::kisi(no)); }
    static HedefDegeri grup(qint64 no) { return HedefDegeri(orlivo::Hedef::grup(no)); }

    Tur tur() const { return tur_; }
    qint64 no() const { return no_; }
    int noQml() const { return static_cast<int>(no_); }
    bool grup() const { return tur_ == Tur::Grup; }
    bool gecerli() const { return tur_ != Tur::Yok; }
    bool operator==(const HedefDegeri&) const = default;

private:
    Tur tur_ = Tur::Yok;
    qint64 no_ = 0;
};
