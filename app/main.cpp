// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Orlivo: chat statistics from the WhatsApp desktop client's local store.
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <algorithm>
#include <cstdio>

#include "metin/Dil.h"
#include "app/Kancalar.h"
#include "app/KartGorseli.h"
#include "app/KartKomutu.h"
#include "app/Metin.h"
#include "app/Ortam.h"
#include "core/Paralel.h"
#include "app/QtCevirileri.h"
#include "app/Secenekler.h"
#include "app/Uygulama.h"
#include "app/VideoKomutu.h"
#include "app/YaziTipleri.h"

Q_IMPORT_QML_PLUGIN(OrlivoPlugin)

int main(int argc, char** argv) {
    QElapsedTimer saat;
    saat.start();
    // --help, --kart and --video are for scripts and terminals: they must work without
    // a display, so they are looked at before Qt picks a platform.
    QStringList argumanlar;
    for (int i = 1; i < argc; ++i) argumanlar << QString::fromLocal8Bit(argv[i]);
    const Secenekler secenekler = Secenekler::oku(argumanlar);
    if (secenekler.yardim) {
        std::fputs(Secenekler::yardimMetni, stdout);
        return 0;
    }
    // Bad values are told before Qt starts, so a terminal without a display hears why.
    if (secenekler.yilMetni && !secenekler.yil()) {
        std::fputs("--yil bir yıl ister (ör. 2025)\n", stderr);
        return 2;
    }
    if (secenekler.kart) {
        if (secenekler.kart->isEmpty()) {
            std::fputs("--kart bir dosya adı ister\n", stderr);
            return 2;
        }
        if (secenekler.oran && !KartGorseli::bicimi(*secenekler.oran)) {
            std::fputs("--oran 4:5, 9:16 ya da 1:1 olmalı\n", stderr);
            return 2;
        }
    }
    if (secenekler.video && secenekler.video->isEmpty()) {
        std::fputs("--video bir dosya adı ister\n", stderr);
        return 2;
    }
    if (secenekler.dil && !orlivo::dil::tanir(secenekler.dil->toStdString())) {
        std::fputs("--dil yıl özetinin dillerinden birini ister (ör. tr, en, ar)\n", stderr);
        return 2;
    }
    if ((secenekler.kart || secenekler.video) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // ORLIVO_PARALEL=N fixes the threads of the read and the analysis; 1 is single-threaded.
    bool paralelVerildi = false;
    if (const int n = qEnvironmentVariableIntValue("ORLIVO_PARALEL", &paralelVerildi); paralelVerildi && n >= 1)
        orlivo::paralel::ayarla(std::min(n, 64));

    // The story's video moves the animations by its own clock, one frame at a
    // time; the threaded render loop keeps the animation clock for itself.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");

    // Widgets, because the browser's charts need a QApplication.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orlivo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.orlivo.Orlivo"));  // the icon under Wayland

    Metin::dilSec(secenekler.dil ? QStringList{*secenekler.dil} : QLocale::system().uiLanguages());
    yaziTipleriniKur(Metin::dil());
    Uygulama uygulama(secenekler);
    // The browser speaks Turkish, its dialogs too.
    qtCevirileriniKur(app, uygulama.tumIstatistikler() ? QStringLiteral("tr") : Metin::dil());

    if (secenekler.kart) {
        const auto bicim = secenekler.oran ? KartGorseli::bicimi(*secenekler.oran) : std::nullopt;
        return kartKomutu(uygulama, *secenekler.kart, bicim.value_or(KartGorseli::KartBicimi::Gonderi));
    }
    if (secenekler.video) return videoKomutu(uygulama, *secenekler.video);

    Ortam::varsayilanYap(&uygulama);
    QQmlApplicationEngine motor;
    motor.addImportPath(QStringLiteral("qrc:/"));
    motor.load(QUrl(QStringLiteral("qrc:/Orlivo/qml/Ana.qml")));
    if (motor.rootObjects().isEmpty()) return 1;
    goruntuAyarla(motor);
    olcumAyarla(motor, uygulama, saat);
    return app.exec();
}
