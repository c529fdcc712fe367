// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One ranked list of the current analysis, built once and shared by its card
// and its full-list sheet.
#pragma once

#include <QObject>
#include <QList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

#include "core/Analiz.h"
#include "app/tarayici/SiraSatiriDegeri.h"

class SiraListesi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by Tarayici")
    Q_PROPERTY(int sayi READ sayi CONSTANT)
    Q_PROPERTY(QString sayiMetni READ sayiMetni CONSTANT)  // the count with Turkish grouping

public:
    using Satirlar = std::vector<orlivo::SiraSatiri>;

    explicit SiraListesi(Satirlar satirlar, QObject* parent = nullptr);

    int sayi() const { return static_cast<int>(satirlar_->size()); }
    QString sayiMetni() const;
    // The first `adet` rows.
    Q_INVOKABLE QList<SiraSatiriDegeri> ilk(int adet) const;
    std::shared_ptr<const Satirlar> satirlar() const { return satirlar_; }

    // The file the save dialog's choice means (see dosyaSecimi::secilenYol).
    Q_INVOKABLE static QString csvYolu(const QUrl& dosya);
    // Writes every row as CSV, the report's table, to csvYolu(dosya);
    // returns "" or what went wrong.
    Q_INVOKABLE QString csvKaydet(const QUrl& dosya) const;
    // "<Documents>/<baslik>.csv", or in the home folder without Documents.
    Q_INVOKABLE static QUrl onerilenDosya(const QString& baslik);

private:
    std::shared_ptr<const Satirlar> satirlar_;
};
