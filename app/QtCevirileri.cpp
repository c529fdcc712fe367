#include "QtCevirileri.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString qtDilAdi(const QString& dil) {
    if (dil == QLatin1String("zh-Hans")) return QStringLiteral("zh_CN");
    if (dil == QLatin1String("zh-Hant")) return QStringLiteral("zh_TW");
    if (dil == QLatin1String("pt")) return QStringLiteral("pt_BR");
    return dil;
}

void qtCevirileriniKur(QApplication& app, const QString& dil) {
    const QString klasor = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* katalog : {"qtbase", "qtdeclarative"}) {
        auto* ceviri = new QTranslator(&app);
        // English has no catalogue to load; a missing one leaves Qt's English.
        if (ceviri->load(QStringLiteral("%1_%2").arg(QLatin1String(katalog), qtDilAdi(dil)), klasor))
            QCoreApplication::installTranslator(ceviri);
        else
            delete ceviri;
    }
}
