// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VideoKomutu.h"

#include <QEventLoop>

#include "app/HikayeModeli.h"
#include "app/KomutYuklemesi.h"
#include "app/Ortam.h"
#include "app/RecapDurumu.h"
#include "app/Uygulama.h"
#include "app/VideoKaydi.h"

// Runs the recording to its end inside a local event loop and turns its signal into an exit code.
// The model and `durum` are declared before `kayit`, so they outlive it.
int videoKomutu(Uygulama& uygulama, const QString& dosya, int sayfaSuresi) {
    HikayeModeli modeli;
    if (!yilOzetiniYukle(uygulama, modeli)) return 1;
    QEventLoop dongu;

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
    // baslat may already have reported its result. A quit() before exec() stops nothing, so
    // entering the loop then would wait forever.
    if (kayit.calisiyor()) dongu.exec();
    if (!basarili) return komutHatasi(QStringLiteral("video yazılamadı: %1: %2").arg(dosya, neden));
    return 0;
}
