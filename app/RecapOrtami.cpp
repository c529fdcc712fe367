/*
 * Loads Qt's translation catalogues for one language, then sets the palette of the whole
 * application. qtDilAdi() supplies the ending of the catalogue's name, so "zh-Hans" loads
 * qtbase_zh_CN and qtdeclarative_zh_CN, while a code it has no case for is used as it stands. The
 * application object must exist first, since it owns the translators.
 */
#include "RecapOrtami.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

QString qtDilAdi(const QString& dil) {
    if (dil == QLatin1String("zh-Hans")) return QStringLiteral("zh_CN");
    if (dil == QLatin1String("zh-Hant")) return QStringLiteral("zh_TW");
    if (dil == QLatin1String("pt")) return QStringLiteral("pt_BR");
    return dil;
}

void recapOrtaminiKur(QApplication& app, const QString& dil) {
    const QString klasor = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* katalog : {"qtbase", "qtdeclarative"}) {
        // Owned by the application, because an installed translator has to outlive this function;
        // one that fails to load is deleted at once.
        auto* ceviri = new QTranslator(&app);
        // English has no catalogue to load; a missing one leaves Qt's English.
        if (ceviri->load(QStringLiteral("%1_%2").arg(QLatin1String(katalog), qtDilAdi(dil)), klasor))
            QCoreApplication::installTranslator(ceviri);
        else
            delete ceviri;
    }

    QPalette p;
    const QColor zemin(0x1d, 0x18, 0x2e), taban(0x14, 0x11, 0x20), yazi(Qt::white), vurgu(0x7c, 0x4d, 0xff);
    p.setColor(QPalette::Window, zemin);
    p.setColor(QPalette::WindowText, yazi);
    p.setColor(QPalette::Base, taban);
    p.setColor(QPalette::AlternateBase, zemin);
    p.setColor(QPalette::Text, yazi);
    p.setColor(QPalette::Button, QColor(0x2c, 0x25, 0x45));
    p.setColor(QPalette::ButtonText, yazi);
    p.setColor(QPalette::Highlight, vurgu);
    p.setColor(QPalette::HighlightedText, yazi);
    p.setColor(QPalette::ToolTipBase, zemin);
    p.setColor(QPalette::ToolTipText, yazi);
    p.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 110));
    // setColor() without a group writes every group, so the disabled shades must follow the
    // general ones or be overwritten. An alpha of 90 out of 255 leaves the white about 35% opaque.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(255, 255, 255, 90));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(255, 255, 255, 90));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(255, 255, 255, 90));
    p.setColor(QPalette::Mid, QColor(0x3a, 0x33, 0x55));
    p.setColor(QPalette::Light, QColor(0x4a, 0x42, 0x6a));
    p.setColor(QPalette::Dark, QColor(0x10, 0x0d, 0x1a));
    QApplication::setPalette(p);
}
