// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KartKomutu.h"

#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <cstdio>

#include "app/HikayeModeli.h"
#include "app/KartGorseli.h"
#include "app/Uygulama.h"

namespace {

int hata(const QString& metin) {
    std::fprintf(stderr, "orlivo: %s\n", qPrintable(metin));
    return 1;
}

}  // namespace

int kartKomutu(Uygulama& uygulama, const QString& dosya, KartGorseli::KartBicimi bicim) {
    QEventLoop dongu;
    QObject::connect(&uygulama, &Uygulama::durumDegisti, &dongu, [&] {
        if (uygulama.durum() != Uygulama::Durum::Yukleniyor) dongu.quit();
    });
    uygulama.yukle();
    if (uygulama.durum() == Uygulama::Durum::Yukleniyor) dongu.exec();
    if (uygulama.durum() == Uygulama::Durum::Hata)
        return hata(uygulama.hataBasligi() + QLatin1Char(' ') + uygulama.hataAdimi());

    HikayeModeli modeli;
    modeli.setUygulama(&uygulama);
    if (!modeli.hazir()) return hata(QStringLiteral("yıl özeti yok"));

    QQmlEngine motor;
    motor.addImportPath(QStringLiteral("qrc:/"));
    QQuickView pencere(&motor, nullptr);
    // Laid out at its pixel size, as the story's card page renders it.
    const QSize boyut = KartGorseli::boyutu(bicim);
    pencere.setInitialProperties({{QStringLiteral("veri"), QVariant::fromValue(modeli.kart(false, false))},
                                  {QStringLiteral("bicim"), static_cast<int>(bicim)},
                                  {QStringLiteral("width"), boyut.width()}});
    pencere.setSource(QUrl(QStringLiteral("qrc:/Orlivo/qml/recap/OzetKarti.qml")));
    auto* kart = pencere.rootObject();
    if (!kart) return hata(QStringLiteral("kart yüklenemedi"));
    pencere.resize(boyut);
    pencere.show();  // grabbing needs a window that is shown

    QImage gorsel;
    bool bitti = false;
    KartGorseli::ciz(kart, [&](const QImage& img) {
        gorsel = img;
        bitti = true;
        dongu.quit();
    });
    if (!bitti) {
        QTimer::singleShot(10000, &dongu, &QEventLoop::quit);  // a window that never draws
        dongu.exec();
    }
    if (gorsel.isNull()) return hata(QStringLiteral("kart çizilemedi"));
    QString neden;
    if (!KartGorseli::yaz(gorsel, dosya, &neden)) return hata(QStringLiteral("yazılamadı: %1: %2").arg(dosya, neden));
    return 0;
}
