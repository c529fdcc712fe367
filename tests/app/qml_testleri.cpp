// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs every tst_*.qml. A QApplication, since the browser's charts need
// widgets; the static QML module "Orlivo" is found under qrc:/.
#include <QApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#include "tests/app/DenemeOrtami.h"
#include "app/Metin.h"
#include "app/YaziTipleri.h"

class Kurulum : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* motor) {
        motor->addImportPath(QStringLiteral("qrc:/"));
        Deneme::kaydet();
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Metin::dilSec(QLocale::system().uiLanguages());
    yaziTipleriniKur(Metin::dil());
    Kurulum kurulum;
    return quick_test_main_with_setup(argc, argv, "orlivo_qml_tests", QUICK_TEST_SOURCE_DIR, &kurulum);
}

#include "qml_testleri.moc"
