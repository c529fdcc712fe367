// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Ortam.h"

#include <QQmlEngine>

namespace {
// The Uygulama that create() gives to each new Ortam. Changing it through varsayilanYap() leaves
// existing instances alone, and the QPointer turns null if the object is destroyed.
QPointer<Uygulama> varsayilan;
}

void Ortam::varsayilanYap(Uygulama* u) { varsayilan = u; }

Ortam* Ortam::create(QQmlEngine*, QJSEngine*) { return new Ortam(varsayilan); }

Ortam* Ortam::ornegi(QQmlEngine& motor) { return motor.singletonInstance<Ortam*>(qmlTypeId("Orlivo", 1, 0, "Ortam")); }

void Ortam::setUygulama(Uygulama* u) {
    if (u == uygulama_) return;
    uygulama_ = u;
    emit uygulamaDegisti();
}
