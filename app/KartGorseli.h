// Turns the summary card into a 1080 x 1350 PNG: for the save dialog, the
// clipboard (Linux has no share sheet) and the --kart command.
#pragma once

#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class KartGorseli : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr QSize boyut{1080, 1350};

    using Bitti = std::function<void(const QImage&)>;
    // Grabs the card (laid out at 360 x 450, in a shown window) at 3x and
    // hands over an image of exactly `boyut`, or a null image on failure.
    static void ciz(QQuickItem* kart, Bitti bitti);
    // Brings any grab to exactly `boyut`; platforms with a display scale may
    // return another size.
    static QImage boyutla(const QImage& img);
    static bool yaz(const QImage& img, const QString& dosya);

    // Writes the card to a local file chosen by the user; a failure is silent.
    Q_INVOKABLE void kaydet(QQuickItem* kart, const QUrl& dosya);
    // Puts the card's image on the clipboard.
    Q_INVOKABLE void panoya(QQuickItem* kart);
    // "Orlivo <yil>.png" in the user's pictures folder (else the home folder).
    Q_INVOKABLE QUrl onerilenDosya(int yil) const;

signals:
    void kaydedildi(bool basarili);
    void panoyaKopyalandi(bool basarili);
};
