// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every view reads from its surroundings: the one application state.
// main sets it before loading the window; a test sets its own.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

#include "app/Uygulama.h"

class Ortam : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(Uygulama* uygulama READ uygulama WRITE setUygulama NOTIFY uygulamaDegisti)

public:
    // Each engine's Ortam starts with this Uygulama; main sets it first.
    static void varsayilanYap(Uygulama* u);
    static Ortam* create(QQmlEngine*, QJSEngine*);
    // The engine's instance; null until the engine has imported the module.
    static Ortam* ornegi(QQmlEngine& motor);

    Uygulama* uygulama() const { return uygulama_; }
    void setUygulama(Uygulama* u);

signals:
    void uygulamaDegisti();

private:
    // Not default-constructible, so that the engine builds it through create().
    explicit Ortam(Uygulama* u) : uygulama_(u) {}
    QPointer<Uygulama> uygulama_;
};
