// What every view reads from its surroundings: the one application state.
// main sets it before loading the window; a test sets its own.
#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

#include "Uygulama.h"

class Ortam : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(Uygulama* uygulama READ uygulama WRITE setUygulama NOTIFY uygulamaDegisti)

public:
    using QObject::QObject;

    // The engine's instance of this singleton.
    static Ortam* ornegi(QQmlEngine& motor);

    Uygulama* uygulama() const { return uygulama_; }
    void setUygulama(Uygulama* u);

signals:
    void uygulamaDegisti();

private:
    QPointer<Uygulama> uygulama_;
};
