// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns the summary card into a PNG: for the save dialog, the clipboard
// (Linux has no share sheet) and the --kart command, all through `ciz`.
#pragma once

#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class KartGorseli : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    // The card's formats: a post (4:5, the default), a phone story (9:16) or a square (1:1).
    enum class KartBicimi { Gonderi, Hikaye, Kare };
    Q_ENUM(KartBicimi)
    // The format's pixel size: 1080 x 1350, 1080 x 1920 or 1080 x 1080.
    Q_INVOKABLE static QSize boyutu(KartBicimi bicim);
    // Its aspect ratio as the command line and the format buttons write it: "4:5", "9:16", "1:1".
    Q_INVOKABLE static QString orani(KartBicimi bicim);
    // The format an aspect ratio names; none for any other text.
    static std::optional<KartBicimi> bicimi(const QString& oran);

    using Bitti = std::function<void(const QImage&)>;
    // Grabs a card laid out at its pixel size (an OzetKarti in a shown
    // window) into an image of exactly that size, or a null image on failure.
    static void ciz(QQuickItem* kart, Bitti bitti);
    // Brings a grab to exactly `hedef`; platforms with a display scale may
    // return another size.
    static QImage boyutla(const QImage& img, QSize hedef);
    // Writes a PNG; on failure returns false and says why in `neden`.
    static bool yaz(const QImage& img, const QString& dosya, QString* neden = nullptr);

    // The file a save dialog's choice means: the dialog glues a typed absolute
    // path onto its folder ("/home/a//tmp/x.png"), a bare name belongs in
    // `klasor`, and ".png" is added when missing.
    Q_INVOKABLE static QString hedefYol(const QUrl& secilen, const QUrl& klasor);
    Q_INVOKABLE static bool varMi(const QString& yol);
    Q_INVOKABLE static QString dosyaAdi(const QString& yol);

    // Writes the card to `yol`; reports with kaydedildi.
    Q_INVOKABLE void kaydet(QQuickItem* kart, const QString& yol);
    // Puts the card's image on the clipboard.
    Q_INVOKABLE void panoya(QQuickItem* kart);
    // The folder holding `yol`, for the file manager and the save message.
    Q_INVOKABLE static QString klasoru(const QString& yol);
    // "Orlivo <yil>.png" in the user's pictures folder (else the home folder).
    Q_INVOKABLE QUrl onerilenDosya(int yil) const;

signals:
    // neden: why it failed, in the recap's language ("" on success).
    void kaydedildi(bool basarili, const QString& yol, const QString& neden);
    void panoyaKopyalandi(bool basarili);
};
