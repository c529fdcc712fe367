// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tarayici/SiraListesi.h"

#include <QSaveFile>

#include "core/Bicim.h"
#include "core/Csv.h"
#include "app/DosyaSecimi.h"

using namespace orlivo;

// The rows are moved in and then held as const, so the list and those sharing them read one
// unchanging copy.
SiraListesi::SiraListesi(Satirlar satirlar, QObject* parent)
    : QObject(parent), satirlar_(std::make_shared<const Satirlar>(std::move(satirlar))) {}

QString SiraListesi::sayiMetni() const { return qs(bicim::sayi(static_cast<double>(sayi()))); }

QList<SiraSatiriDegeri> SiraListesi::ilk(int adet) const {
    // A negative count is raised to 0 first, because as size_t it would become huge and return
    // every row.
    return ilkSatirlar(*satirlar_, static_cast<size_t>(std::max(adet, 0)));
}

QString SiraListesi::csvYolu(const QUrl& dosya) { return dosyaSecimi::secilenYol(dosya, {}, QStringLiteral("csv")); }

QString SiraListesi::csvKaydet(const QUrl& dosya) const {
    const QString yol = csvYolu(dosya);
    if (yol.isEmpty()) return QStringLiteral("dosya seçilmedi");
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile f(yol);
    const std::string metin = csv::siraListesi(*satirlar_);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(metin.data(), static_cast<qint64>(metin.size())) != static_cast<qint64>(metin.size()) || !f.commit())
        return f.errorString().isEmpty() ? QStringLiteral("yazılamadı") : f.errorString();
    return {};
}

QUrl SiraListesi::onerilenDosya(const QString& baslik) {
    QString ad = baslik;
    // A slash in the title would be read as a folder separator: "A/B" becomes "A-B.csv".
    ad.replace(QLatin1Char('/'), QLatin1Char('-'));
    return dosyaSecimi::onerilenDosya(QStandardPaths::DocumentsLocation, ad + QStringLiteral(".csv"));
}
