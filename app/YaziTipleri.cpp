// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/YaziTipleri.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "metin/Dil.h"
#include "metin/Diller.h"

namespace {

// The CJK fonts draw the same characters in each language's own forms.
bool cjk(const char* aile) { return QLatin1String(aile).startsWith(QLatin1String("Noto Sans CJK")); }

}  // namespace

QStringList yaziAileleri(const QString& dil) {
    // Every script's font in table order, then emoji, so that digits and '#'
    // stay in the text fonts, but before the CJK fonts, which also carry
    // monochrome forms of some (⚽, ☀). Of those only one: the language's own,
    // else the table's first. The arrows of the hints are in the CJK fonts
    // too; Noto Sans Math draws them when those are not installed.
    QStringList aileler;
    const char* cjkAilesi = nullptr;
    for (const orlivo::dil::DilBilgisi& d : orlivo::dil::diller) {
        if (!cjk(d.yaziAilesi)) {
            if (!aileler.contains(QLatin1String(d.yaziAilesi))) aileler.append(QLatin1String(d.yaziAilesi));
        } else if (!cjkAilesi || dil == QLatin1String(d.kod)) {
            cjkAilesi = d.yaziAilesi;
        }
    }
    return aileler << QStringLiteral("Noto Color Emoji") << QLatin1String(cjkAilesi)
                   << QStringLiteral("Noto Sans Math");
}

void yaziTipleriniKur(const QString& dil) {
    QString yazilan = dil;
    const orlivo::dil::DilBilgisi& bilgi = orlivo::dil::bilgi(dil.toStdString());
    if (cjk(bilgi.yaziAilesi) && !QFontDatabase::hasFamily(QLatin1String(bilgi.yaziAilesi))) {
        std::fprintf(stderr,
                     "Orlivo: the font %s (Debian package %s) is not installed; the recap is shown in English.\n",
                     bilgi.yaziAilesi, bilgi.yaziPaketi);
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
