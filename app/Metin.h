// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap's texts for QML, in the language chosen once at start.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Metin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString dil READ dil NOTIFY dilDegisti)
    // Arabic lays the recap out right to left and mirrors the arrow keys.
    Q_PROPERTY(bool sagdanSola READ sagdanSola NOTIFY dilDegisti)

public:
    using QObject::QObject;

    // Chooses the language from the user's preferred languages; call once,
    // before any recap text or number is formatted.
    static void dilSec(const QStringList& tercihler);

    // The text of a key such as "yenidenDene", its placeholders filled in
    // order with already formatted arguments; the key itself when unknown.
    Q_INVOKABLE QString t(const QString& anahtar, const QStringList& argumanlar = {}) const;
    // The same in Turkish, for the statistics browser.
    Q_INVOKABLE QString turkce(const QString& anahtar, const QStringList& argumanlar = {}) const;
    // An integer written in the chosen language's locale.
    Q_INVOKABLE QString tam(qint64 sayi) const;
    // The same without grouping, for "%d" placeholders such as an error code.
    Q_INVOKABLE QString yalin(qint64 sayi) const;
    // A path, command or file name set apart (FSI ... PDI) inside right-to-left
    // text, so that its slashes and dots keep their order, and kept on one line;
    // as it is elsewhere.
    Q_INVOKABLE QString yalit(const QString& parca) const;
    // Sets the language by code ("ar", "pt-BR", ...). The program keeps the
    // one chosen at start; tests switch before they build a view.
    Q_INVOKABLE void dilAyarla(const QString& kod);

    static QString dil();
    static bool sagdanSola();

signals:
    void dilDegisti();
};
