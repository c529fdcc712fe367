#include "Ortam.h"

#include <QQmlEngine>

Ortam* Ortam::ornegi(QQmlEngine& motor) {
    return motor.singletonInstance<Ortam*>(qmlTypeId("Orlivo", 1, 0, "Ortam"));
}

void Ortam::setUygulama(Uygulama* u) {
    if (u == uygulama_) return;
    uygulama_ = u;
    emit uygulamaDegisti();
}
