// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small state of one recap story: the current page, the hide-names mode,
// the card's two switches and its format. Lives as long as the story view.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/KartGorseli.h"

class RecapDurumu : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int sayfa READ sayfa WRITE setSayfa NOTIFY sayfaDegisti)
    // Number of pages in the story; the current page is clamped to it.
    Q_PROPERTY(int sayfaSayisi READ sayfaSayisi WRITE setSayfaSayisi NOTIFY sayfaDegisti)
    // min(sayfa, sayfaSayisi - 1): the page actually shown.
    Q_PROPERTY(int gosterilen READ gosterilen NOTIFY sayfaDegisti)
    Q_PROPERTY(bool adlariGizle MEMBER adlariGizle_ NOTIFY adlariGizleDegisti)
    Q_PROPERTY(bool kartAdlar MEMBER kartAdlar_ NOTIFY kartAdlarDegisti)
    Q_PROPERTY(bool kartGrupAdi MEMBER kartGrupAdi_ NOTIFY kartGrupAdiDegisti)
    Q_PROPERTY(KartGorseli::KartBicimi kartBicimi MEMBER kartBicimi_ NOTIFY kartBicimiDegisti)

public:
    explicit RecapDurumu(QObject* parent = nullptr) : QObject(parent) {}

    int sayfa() const { return sayfa_; }
    void setSayfa(int s);
    int sayfaSayisi() const { return sayfaSayisi_; }
    void setSayfaSayisi(int n);
    int gosterilen() const;

    // Moves by adim pages, clamped to the story; false when nothing changed.
    Q_INVOKABLE bool git(int adim);

signals:
    void sayfaDegisti();
    void adlariGizleDegisti();
    void kartAdlarDegisti();
    void kartGrupAdiDegisti();
    void kartBicimiDegisti();
    // A page's dialog has closed: the story takes the keyboard back.
    void odakIstendi();

private:
    int sayfa_ = 0;
    int sayfaSayisi_ = 1;
    bool adlariGizle_ = false;
    bool kartAdlar_ = false;
    bool kartGrupAdi_ = false;
    KartGorseli::KartBicimi kartBicimi_ = KartGorseli::KartBicimi::Gonderi;
};
