// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop around the window: opening a folder in the file manager and
// putting a path on the clipboard, for the screens that offer both.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Masaustu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Asks the file manager to show `klasor`; false when none answered, so
    // the screen can say so and offer the path instead.
    Q_INVOKABLE static bool klasoruAc(const QString& klasor);
    Q_INVOKABLE static void panoyaYaz(const QString& metin);
};
