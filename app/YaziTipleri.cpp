#include "YaziTipleri.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

namespace {

QString cjkAilesi(const QString& dil) {
    if (dil == QLatin1String("ko")) return QStringLiteral("Noto Sans CJK KR");
    if (dil == QLatin1String("zh-Hans")) return QStringLiteral("Noto Sans CJK SC");
    if (dil == QLatin1String("zh-Hant")) return QStringLiteral("Noto Sans CJK TC");
    return QStringLiteral("Noto Sans CJK JP");
}

}  // namespace

void yaziTipleriniKur(const QString& dil) {
    const QString ana = QStringLiteral("Noto Sans");
    // Emoji come last, so that digits and '#' stay in the text font.
    QFont::insertSubstitutions(ana, {QStringLiteral("Noto Sans Arabic"), cjkAilesi(dil),
                                     QStringLiteral("Noto Color Emoji")});
    QFont yazi(ana);
    yazi.setPixelSize(13);  // body
    QGuiApplication::setFont(yazi);
}
