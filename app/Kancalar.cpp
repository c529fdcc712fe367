// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Kancalar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <memory>
#include <utility>

#include "app/Uygulama.h"

namespace {

// The window Ana.qml made; null when loading failed.
QQuickWindow* pencereyiBul(QQmlApplicationEngine& motor) {
    return motor.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(motor.rootObjects().first());
}

}  // namespace

// A debugging aid: ORLIVO_GORUNTU=file.png grabs the window ORLIVO_GORUNTU_AN
// milliseconds (default 1500) after its first frame, writes it and quits.
void goruntuAyarla(QQmlApplicationEngine& motor) {
    const QString dosya = qEnvironmentVariable("ORLIVO_GORUNTU");
    QQuickWindow* pencere = pencereyiBul(motor);
    if (dosya.isEmpty() || !pencere) return;
    bool tamam = false;
    int an = qEnvironmentVariableIntValue("ORLIVO_GORUNTU_AN", &tamam);
    QObject::connect(pencere, &QQuickWindow::frameSwapped, pencere, [pencere, dosya, an = tamam ? an : 1500] {
        static bool basladi = false;
        if (std::exchange(basladi, true)) return;
        QTimer::singleShot(an, pencere, [pencere, dosya] {
            bool yazildi = pencere->grabWindow().save(dosya);
            QCoreApplication::exit(yazildi ? 0 : 1);
        });
    });
}

// A measuring aid: ORLIVO_OLCUM=1 writes "olcum <step> <ms>" lines to stderr,
// in milliseconds since main began: "pencere" for the first frame, "hazir" (or
// "hata") when loading ends, "ilk-sayfa" for the first frame drawn after that,
// the loaded content on screen. Then it picks the last year's period, writes
// "hesaplama" with the milliseconds hesaplaniyor stayed true, and quits.
void olcumAyarla(QQmlApplicationEngine& motor, Uygulama& uygulama, const QElapsedTimer& saat) {
    QQuickWindow* pencere = pencereyiBul(motor);
    if (qEnvironmentVariable("ORLIVO_OLCUM") != QStringLiteral("1") || !pencere) return;
    auto yaz = [&saat](const char* adim) {
        std::fprintf(stderr, "olcum %s %lld\n", adim, static_cast<long long>(saat.elapsed()));
    };
    // Set by the render loop when it takes over a scene synchronised after
    // loading ended; a frame already under way still shows the old content.
    auto yeniSahne = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(&uygulama, &Uygulama::durumDegisti, pencere, [&uygulama, pencere, yaz, yeniSahne] {
        if (uygulama.durum() == Uygulama::Durum::Yukleniyor) return;
        yaz(uygulama.durum() == Uygulama::Durum::Hazir ? "hazir" : "hata");
        QObject::connect(
            pencere, &QQuickWindow::beforeSynchronizing, pencere, [yeniSahne] { yeniSahne->store(true); },
            Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
        pencere->update();
    });
    QObject::connect(pencere, &QQuickWindow::frameSwapped, pencere, [&uygulama, yaz, yeniSahne, &saat] {
        static bool ilkKare = false, bitti = false;
        if (!std::exchange(ilkKare, true)) yaz("pencere");
        if (!yeniSahne->load() || std::exchange(bitti, true)) return;
        yaz("ilk-sayfa");
        if (uygulama.durum() != Uygulama::Durum::Hazir) {
            QCoreApplication::exit(1);
            return;
        }
        const qint64 bas = saat.elapsed();
        QObject::connect(&uygulama, &Uygulama::hesaplaniyorDegisti, &uygulama, [&uygulama, &saat, bas] {
            if (uygulama.hesaplaniyor()) return;
            std::fprintf(stderr, "olcum hesaplama %lld\n", static_cast<long long>(saat.elapsed() - bas));
            QCoreApplication::exit(0);
        });
        uygulama.setDonem(Uygulama::DonemSecimi::Yil);
    });
}
