// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The glyph scan of the font tests: which characters of a text no font of the
// application's list can draw, the missing-glyph boxes it would show.
#pragma once

#include <QFont>
#include <QList>
#include <QRawFont>
#include <QString>
#include <algorithm>

#include "app/YaziTipleri.h"

// The fonts of the list for `dil` that are installed: not some other font
// standing in for a missing one.
inline QList<QRawFont> hamlar(const QString& dil) {
    QList<QRawFont> sonuc;
    for (const QString& aile : yaziAileleri(dil)) {
        QFont f(aile);
        f.setPixelSize(13);
        QRawFont ham = QRawFont::fromFont(f);
        if (ham.familyName() == aile) sonuc << ham;
    }
    return sonuc;
}

// The characters of `metin` that no font of the list can draw.
inline QString eksikler(const QString& metin, const QList<QRawFont>& fontlar) {
    QString eksik;
    for (char32_t c : metin.toUcs4()) {
        // Joiners, direction marks and variation selectors draw nothing themselves.
        const auto kategori = QChar::category(c);
        if (kategori == QChar::Other_Format || kategori == QChar::Mark_NonSpacing || QChar::isSpace(c)) continue;
        bool var =
            std::any_of(fontlar.begin(), fontlar.end(), [c](const QRawFont& f) { return f.supportsCharacter(c); });
        if (!var) eksik += QString::fromUcs4(&c, 1);
    }
    return eksik;
}
