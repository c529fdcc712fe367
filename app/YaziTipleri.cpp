#include "YaziTipleri.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "Dil.h"

namespace {

// The languages written in Chinese characters, kana or hangul, and their fonts.
struct CjkDili {
    QLatin1String kod;
    QLatin1String aile;
};
constexpr CjkDili cjkDilleri[] = {
    {QLatin1String("ja"), QLatin1String("Noto Sans CJK JP")},
    {QLatin1String("ko"), QLatin1String("Noto Sans CJK KR")},
    {QLatin1String("zh-Hans"), QLatin1String("Noto Sans CJK SC")},
    {QLatin1String("zh-Hant"), QLatin1String("Noto Sans CJK TC")},
};

const CjkDili* cjkDili(const QString& dil) {
    for (const CjkDili& d : cjkDilleri)
        if (dil == d.kod) return &d;
    return nullptr;
}

}  // namespace

QStringList yaziAileleri(const QString& dil) {
    // Other languages take the Japanese forms for CJK names in the data.
    const CjkDili* cjk = cjkDili(dil);
    // Emoji after the text fonts, so that digits and '#' stay in them, but
    // before the CJK fonts, which also carry monochrome forms of some (⚽, ☀).
    // The arrows of the hints are in the CJK fonts too; Noto Sans Math draws
    // them when those are not installed.
    return {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Color Emoji"),
            cjk ? cjk->aile : cjkDilleri[0].aile, QStringLiteral("Noto Sans Math")};
}

void yaziTipleriniKur(const QString& dil) {
    QString yazilan = dil;
    if (const CjkDili* cjk = cjkDili(dil); cjk && !QFontDatabase::hasFamily(cjk->aile)) {
        std::fprintf(stderr, "Orlivo: the font %s (Debian package fonts-noto-cjk) is not installed; "
                             "the recap is shown in English.\n", cjk->aile.data());
        yazilan = QStringLiteral("en");
        orlivo::dil::ayarla("en");
    }
    QStringList aileler = yaziAileleri(yazilan);
    const QString ana = aileler.takeFirst();
    QFont::insertSubstitutions(ana, aileler);
    QFont yazi(ana);
    yazi.setPixelSize(13);  // body
    QGuiApplication::setFont(yazi);
}
