// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The system symbol names the views use, each drawn as a glyph of the
// bundled Material Icons font.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <span>

class Ikonlar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString aile READ aile CONSTANT)

public:
    struct Ikon {
        const char* sembol;    // the symbol name, as the views name it
        const char* materyal;  // the Material Icons name of the glyph
        char16_t kod;          // its code point in the font
        bool yonlu;            // points along the reading direction: mirrored right to left
    };

    using QObject::QObject;

    static std::span<const Ikon> tablo();
    static const Ikon* bul(const QString& sembol);
    // The font family of the glyphs; loads the font on first use.
    static QString aile();
    // The glyph of a symbol name; empty for an unknown name.
    Q_INVOKABLE static QString glyph(const QString& sembol);
    Q_INVOKABLE static bool yonlu(const QString& sembol);
};
