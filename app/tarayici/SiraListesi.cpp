#include "SiraListesi.h"

#include <QSaveFile>

#include "Bicim.h"
#include "Csv.h"
#include "DosyaSecimi.h"
#include "Satir.h"

using namespace orlivo;

SiraListesi::SiraListesi(Satirlar satirlar, QObject* parent)
    : QObject(parent), satirlar_(std::make_shared<const Satirlar>(std::move(satirlar))) {}

QString SiraListesi::sayiMetni() const { return qs(bicim::sayi(static_cast<double>(sayi()))); }

QVariantList SiraListesi::ilk(int adet) const {
    QVariantList sonuc;
    const auto& s = *satirlar_;
    const size_t n = std::min(s.size(), static_cast<size_t>(std::max(adet, 0)));
    for (size_t i = 0; i < n; ++i)
        sonuc.append(satirHaritasi(s[i], static_cast<int>(i) + 1, oran(s[i].deger, s[0].deger)));
    return sonuc;
}

QString SiraListesi::csvYolu(const QUrl& dosya) { return dosyaSecimi::secilenYol(dosya, {}, QStringLiteral("csv")); }

QString SiraListesi::csvKaydet(const QUrl& dosya) const {
    const QString yol = csvYolu(dosya);
    if (yol.isEmpty()) return QStringLiteral("dosya seçilmedi");
    QSaveFile f(yol);
    const std::string metin = csv::siraListesi(*satirlar_);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(metin.data(), static_cast<qint64>(metin.size())) != static_cast<qint64>(metin.size()) ||
        !f.commit())
        return f.errorString().isEmpty() ? QStringLiteral("yazılamadı") : f.errorString();
    return {};
}

QUrl SiraListesi::onerilenDosya(const QString& baslik) {
    QString ad = baslik;
    ad.replace(QLatin1Char('/'), QLatin1Char('-'));
    return dosyaSecimi::onerilenDosya(QStandardPaths::DocumentsLocation, ad + QStringLiteral(".csv"));
}
