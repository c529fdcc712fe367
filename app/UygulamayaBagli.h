// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The base of the objects that show what Uygulama has loaded: it follows the
// Uygulama it is given and takes its results again on the signals the
// subclass names.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "app/Uygulama.h"

class UygulamayaBagli : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Uygulama* uygulama READ uygulama WRITE setUygulama NOTIFY uygulamaDegisti)

public:
    using QObject::QObject;

    Uygulama* uygulama() const { return uygulama_; }
    void setUygulama(Uygulama* u);

signals:
    void uygulamaDegisti();

protected:
    // Connects the signals of `u` after which uygulamadanAl() runs.
    virtual void baglan(Uygulama& u) = 0;
    // Takes the results of uygulama(), or drops them when it is null.
    virtual void uygulamadanAl() = 0;

private:
    QPointer<Uygulama> uygulama_;
};
