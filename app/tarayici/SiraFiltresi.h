// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of a full-list sheet: filtered by name, each keeping its rank in the
// whole list, at most `sinir` of them. A ListView builds the delegates lazily.
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <string>
#include <vector>

#include "app/tarayici/SiraListesi.h"

class SiraFiltresi : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SiraListesi* liste READ liste WRITE setListe NOTIFY listeDegisti)
    Q_PROPERTY(QString filtre READ filtre WRITE setFiltre NOTIFY filtreDegisti)
    Q_PROPERTY(int sinir READ sinir WRITE setSinir NOTIFY sinirDegisti)
    Q_PROPERTY(int count READ rowCount NOTIFY countDegisti)

public:
    // SatirRol: the whole row, a SiraSatiriDegeri; the others are its parts.
    enum Rol { SatirRol = Qt::UserRole + 1, SiraRol, AdRol, EtiketRol, OranRol, HedefRol };

    using QAbstractListModel::QAbstractListModel;

    SiraListesi* liste() const { return liste_; }
    void setListe(SiraListesi* liste);
    QString filtre() const { return filtre_; }
    void setFiltre(const QString& filtre);
    int sinir() const { return sinir_; }
    void setSinir(int sinir);

    int rowCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void listeDegisti();
    void filtreDegisti();
    void sinirDegisti();
    void countDegisti();

private:
    void yenile();

    QPointer<SiraListesi> liste_;                            // the browser deletes lists it rebuilds
    std::shared_ptr<const SiraListesi::Satirlar> satirlar_;  // outlives a rebuilt list
    // Names folded as the common-groups search folds them (case and Turkish
    // diacritics ignored), made once per list.
    std::vector<std::string> katlanmisAdlar_;
    std::vector<size_t> gorunen_;  // positions in the whole list
    QString filtre_;
    int sinir_ = 500;
};
