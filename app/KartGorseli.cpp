#include "KartGorseli.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QStandardPaths>

void KartGorseli::ciz(QQuickItem* kart, Bitti bitti) {
    const auto sonuc = kart ? kart->grabToImage(boyut) : nullptr;
    if (!sonuc) {
        bitti({});
        return;
    }
    // The grab result must stay alive until it reports, so the slot holds it;
    // afterwards the slot lets go of it, but only once the signal is over.
    auto tutucu = std::make_shared<QSharedPointer<QQuickItemGrabResult>>(sonuc);
    QObject::connect(sonuc.data(), &QQuickItemGrabResult::ready, sonuc.data(), [tutucu, bitti = std::move(bitti)] {
        const QImage img = boyutla((*tutucu)->image());
        QMetaObject::invokeMethod(qApp, [birak = std::exchange(*tutucu, {})] {}, Qt::QueuedConnection);
        bitti(img);
    });
}

QImage KartGorseli::boyutla(const QImage& img) {
    if (img.isNull() || img.size() == boyut) return img;
    QImage olcekli = img.scaled(boyut, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    olcekli.setDevicePixelRatio(1);
    return olcekli;
}

bool KartGorseli::yaz(const QImage& img, const QString& dosya) {
    return !img.isNull() && !dosya.isEmpty() && img.save(dosya, "PNG");
}

void KartGorseli::kaydet(QQuickItem* kart, const QUrl& dosya) {
    const QString yol = dosya.isLocalFile() ? dosya.toLocalFile() : dosya.toString();
    QPointer<KartGorseli> ben(this);
    ciz(kart, [ben, yol](const QImage& img) {
        const bool tamam = yaz(img, yol);
        if (ben) emit ben->kaydedildi(tamam);
    });
}

void KartGorseli::panoya(QQuickItem* kart) {
    QPointer<KartGorseli> ben(this);
    ciz(kart, [ben](const QImage& img) {
        if (!img.isNull()) QGuiApplication::clipboard()->setImage(img);
        if (ben) emit ben->panoyaKopyalandi(!img.isNull());
    });
}

QUrl KartGorseli::onerilenDosya(int yil) const {
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(klasor).exists()) klasor = QDir::homePath();
    return QUrl::fromLocalFile(QDir(klasor).filePath(QStringLiteral("Orlivo %1.png").arg(yil)));
}
