// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for the application tests: client folders generated or broken on
// purpose, and an Uygulama that has finished loading one of them.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/Uygulama.h"

class QQuickWindow;

namespace deneme {

// The moment taken as now by the generated stores and the test Uygulama
// (2026-05-28 23:33:20 UTC, late enough in the year for a full recap year).
inline constexpr double simdi = 1780011200;

// A folder path inside this test program's folder, removed when it ends.
QString kokKlasor(const QString& ad);
// A client folder from orlivo-uret with this seed and message count; made
// once per process and argument pair, removed when the process ends.
QString depo(int tohum = 7, int mesaj = 3000);
// The same world as an unencrypted iPhone backup (orlivo-uret --yedek).
QString yedek(int tohum = 7, int mesaj = 3000);
// A folder whose read fails as `tur` says: "bulunamadi" (no such folder),
// "okunamadi" (the chat store is a text file), "mesgul" (the store is locked
// by a writer; the reader waits its busy timeout), "erisimYok" (the store may
// not be read; see erisimEngellenebilir).
QString hataliKlasor(const QString& tur);
// Whether file permissions can deny this process anything (not as root).
bool erisimEngellenebilir();
// Runs the event loop until the state leaves loading (at most 60 s).
bool bekle(Uygulama& u);
// Whether `kosul` holds all through `ms` while the event loop runs: a check
// that nothing more happens. False as soon as it fails.
bool hepDogru(const std::function<bool()>& kosul, int ms = 200);
// Runs the event loop until `pencere` has drawn no frame for 150 ms (at most
// 5 s): its layouts, lazy lists and transitions have settled.
bool durulsun(QQuickWindow& pencere);
// An Uygulama on `klasor` at `simdi`, loaded; check durum() for the outcome.
std::unique_ptr<Uygulama> yuklu(const QString& klasor, const QStringList& ekler = {});

}  // namespace deneme

// The same for QML tests: the singleton Deneme of the module OrlivoDeneme.
class Deneme : public QObject {
    Q_OBJECT
    Q_PROPERTY(double simdi READ simdi CONSTANT)

public:
    using QObject::QObject;
    double simdi() const { return deneme::simdi; }

    Q_INVOKABLE QString depo(int tohum = 7, int mesaj = 3000) const;
    Q_INVOKABLE QString hataliKlasor(const QString& tur) const;
    Q_INVOKABLE QString yedek(int tohum = 7, int mesaj = 3000) const;
    // A fresh folder named `ad` holding these empty subfolders ("d1/Library").
    Q_INVOKABLE QString klasorAgaci(const QString& ad, const QStringList& altKlasorler) const;
    // A folder with an Android phone's crypt15 backup under androidAnahtari.
    Q_INVOKABLE QString androidYedegi() const;
    Q_INVOKABLE QString androidAnahtari() const;
    // A new Uygulama on these arguments at `simdi`, not loaded yet; it lives
    // as long as the test program.
    Q_INVOKABLE Uygulama* uygulama(const QStringList& argumanlar);

    // Registers the singleton; call from the test's engine set-up.
    static void kaydet();
};
