// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VideoKomutu.h"

#include <QEventLoop>
#include <cstdio>

#include "app/HikayeModeli.h"
#include "app/Ortam.h"
#include "app/RecapDurumu.h"
#include "app/Uygulama.h"
#include "app/VideoKaydi.h"

int videoKomutu(Uygulama& uygulama, const QString& dosya, int sayfaSuresi) {
    const auto hata = [](const QString& metin) {
        std::fprintf(stderr, "orlivo: %s\n", qPrintable(metin));
        return 1;
    };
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

    Ortam::varsayilanYap(&uygulama);  // the pages read the application from their surroundings
    RecapDurumu durum;
    VideoKaydi kayit;
    kayit.setProperty("sayfaSuresi", sayfaSuresi);
    QString neden;
    bool basarili = false;
    QObject::connect(&kayit, &VideoKaydi::kaydedildi, &dongu, [&](bool b, const QString&, const QString& n) {
        basarili = b;
        neden = n;
        dongu.quit();
    });
    kayit.baslat(&modeli, &durum, dosya);
    if (kayit.calisiyor()) dongu.exec();
    if (!basarili) return hata(QStringLiteral("video yazılamadı: %1: %2").arg(dosya, neden));
    return 0;
}
