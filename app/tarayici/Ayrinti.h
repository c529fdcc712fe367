// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One detail page's figures, a person's or a group's: taken again from the
// browser whenever it publishes a new analysis or the page shows another one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "app/tarayici/Tarayici.h"
#include "app/tarayici/TarayiciDegerleri.h"

class Ayrinti : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tarayici* tarayici READ tarayici WRITE setTarayici NOTIFY tarayiciDegisti)
    Q_PROPERTY(bool grup READ grup WRITE setGrup NOTIFY hedefDegisti)
    Q_PROPERTY(int no READ no WRITE setNo NOTIFY hedefDegisti)
    // Tarayici::kisiAyrinti or grupAyrinti, as `grup` says; the other one,
    // and both for no such person or group, are not gecerli.
    Q_PROPERTY(KisiAyrintisiDegeri kisiBilgisi READ kisiBilgisi NOTIFY bilgiDegisti)
    Q_PROPERTY(GrupAyrintisiDegeri grupBilgisi READ grupBilgisi NOTIFY bilgiDegisti)

public:
    using QObject::QObject;

    Tarayici* tarayici() const { return tarayici_; }
    void setTarayici(Tarayici* t);
    bool grup() const { return grup_; }
    void setGrup(bool grup);
    int no() const { return no_; }
    void setNo(int no);
    KisiAyrintisiDegeri kisiBilgisi() const { return kisiBilgisi_; }
    GrupAyrintisiDegeri grupBilgisi() const { return grupBilgisi_; }

signals:
    void tarayiciDegisti();
    void hedefDegisti();
    void bilgiDegisti();

private:
    void yenile();

    QPointer<Tarayici> tarayici_;
    bool grup_ = false;
    int no_ = -1;
    KisiAyrintisiDegeri kisiBilgisi_;
    GrupAyrintisiDegeri grupBilgisi_;
};
