// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KomutYuklemesi.h"

#include <QEventLoop>
#include <cstdio>

#include "app/HikayeModeli.h"
#include "app/Uygulama.h"

// Reports failures for the file-writing commands and, in yilOzetiniYukle(), turns the asynchronous
// read into a plain call by running an event loop until it ends.
int komutHatasi(const QString& metin) {
    std::fprintf(stderr, "orlivo: %s\n", qPrintable(metin));
    return 1;
}

bool yilOzetiniYukle(Uygulama& uygulama, HikayeModeli& modeli) {
    QEventLoop dongu;
    QObject::connect(&uygulama, &Uygulama::durumDegisti, &dongu, [&] {
        // durumDegisti also announces each progress text, so the signal alone does not mean the
        // read is over.
        if (uygulama.durum() != Uygulama::Durum::Yukleniyor) dongu.quit();
    });
    uygulama.yukle();
    // The worker's results arrive as queued calls, which need a running loop to be delivered.
    if (uygulama.durum() == Uygulama::Durum::Yukleniyor) dongu.exec();
    if (uygulama.durum() == Uygulama::Durum::Hata) {
        komutHatasi(uygulama.hataBasligi() + QLatin1Char(' ') + uygulama.hataAdimi());
        return false;
    }
    modeli.setUygulama(&uygulama);
    if (modeli.hazir()) return true;
    komutHatasi(QStringLiteral("yıl özeti yok"));
    return false;
}
