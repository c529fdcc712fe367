#include "YaziTipleri.h"

#include <QFont>
#include <QGuiApplication>

namespace {

QString cjkAilesi(const QString& dil) {
    if (dil == QLatin1String("ko")) return QStringLiteral("Noto Sans CJK KR");
    if (dil == QLatin1String("zh-Hans")) return QStringLiteral("Noto Sans CJK SC");
    if (dil == QLatin1String("zh-Hant")) return QStringLiteral("Noto Sans CJK TC");
    return QStringLiteral("Noto Sans CJK JP");
}

}  // namespace

QStringList yaziAileleri(const QString& dil) {
    // Emoji come last, so that digits and '#' stay in the text font.
    return {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic"), cjkAilesi(dil),
            QStringLiteral("Noto Color Emoji")};
}

void yaziTipleriniKur(const QString& dil) {
    QStringList aileler = yaziAileleri(dil);
    const QString ana = aileler.takeFirst();
    QFont::insertSubstitutions(ana, aileler);
    QFont yazi(ana);
    yazi.setPixelSize(13);  // body
    QGuiApplication::setFont(yazi);
}
