// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KartKomutu.h"

#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include "app/HikayeModeli.h"
#include "app/KomutYuklemesi.h"
#include "app/KartGorseli.h"
#include "app/Uygulama.h"

// Runs the card command from load to file, with 0 for success and 1 for each failure.
// yilOzetiniYukle() fills the model first, then a QQuickView lays the card out and
// KartGorseli::ciz() delivers the picture through a callback, which a local event loop waits for.
// A null picture ends the command before the file is written.
int kartKomutu(Uygulama& uygulama, const QString& dosya, KartGorseli::KartBicimi bicim) {
    HikayeModeli modeli;
    if (!yilOzetiniYukle(uygulama, modeli)) return 1;
    QEventLoop dongu;

    // Declared before the view, so that it is destroyed after the view that uses it.
    QQmlEngine motor;
    motor.addImportPath(QStringLiteral("qrc:/"));
    QQuickView pencere(&motor, nullptr);
    // Laid out at its pixel size, as the story's card page renders it.
    const QSize boyut = KartGorseli::boyutu(bicim);
    // Initial properties only count for a root object not yet created, so they come before
    // setSource().
    pencere.setInitialProperties({{QStringLiteral("veri"), QVariant::fromValue(modeli.kart(false, false))},
                                  {QStringLiteral("bicim"), static_cast<int>(bicim)},
                                  {QStringLiteral("width"), boyut.width()}});
    pencere.setSource(QUrl(QStringLiteral("qrc:/Orlivo/qml/recap/OzetKarti.qml")));
    auto* kart = pencere.rootObject();
    if (!kart) return komutHatasi(QStringLiteral("kart yüklenemedi"));
    pencere.resize(boyut);
    pencere.show();  // grabbing needs a window that is shown

    QImage gorsel;
    bool bitti = false;
    KartGorseli::ciz(kart, [&](const QImage& img) {
        gorsel = img;
        bitti = true;
        dongu.quit();
    });
    // If the callback has already run, its quit() came before exec() and would be forgotten:
    // without this test the loop would sit out the full 10000 ms.
    if (!bitti) {
        QTimer::singleShot(10000, &dongu, &QEventLoop::quit);  // a window that never draws
        dongu.exec();
    }
    if (gorsel.isNull()) return komutHatasi(QStringLiteral("kart çizilemedi"));
    QString neden;
    if (!KartGorseli::yaz(gorsel, dosya, &neden))
        return komutHatasi(QStringLiteral("yazılamadı: %1: %2").arg(dosya, neden));
    return 0;
}
