// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the recap may move: its slides, count-ups and growing pictures stop
// when the desktop asks for reduced motion or ORLIVO_HAREKETSIZ=1 is set;
// every page then shows its final frame at once.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Hareket : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Taken once at start; tests switch it before they build a view.
    Q_PROPERTY(bool azalt READ azalt WRITE setAzalt NOTIFY azaltDegisti)

public:
    using QObject::QObject;

    static bool azalt();
    void setAzalt(bool azalt);

    // ORLIVO_HAREKETSIZ when set (1 stops the motion), else the desktop's own setting.
    static bool istenmis();

signals:
    void azaltDegisti();
};
