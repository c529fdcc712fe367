// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Records the recap story as a 9:16 video (1080 x 1920, 30 frames a second,
// `sayfaSuresi` a page). The frames come from the window's own QML pages,
// rendered off screen through QQuickRenderControl; a clock of its own moves
// every animation exactly one frame on between two frames, so the slides and
// count-ups are as smooth on a slow machine as on a fast one. With reduced
// motion each page shows its final frame for its whole time.
#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

class HikayeModeli;
class RecapDurumu;
class QQmlEngine;

class VideoKaydi : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool calisiyor READ calisiyor NOTIFY calisiyorDegisti)
    // 0..1: the share of the frames written.
    Q_PROPERTY(double ilerleme READ ilerleme NOTIFY ilerlemeDegisti)
    // How long a page stays, in milliseconds; tests make it short.
    Q_PROPERTY(int sayfaSuresi MEMBER sayfaSuresi_ NOTIFY sayfaSuresiDegisti)
    // Only the story's first pages, when above 0; for tests.
    Q_PROPERTY(int sayfaSiniri MEMBER sayfaSiniri_ NOTIFY sayfaSuresiDegisti)

public:
    static constexpr QSize boyut{1080, 1920};
    static constexpr int kareHizi = 30;

    explicit VideoKaydi(QObject* parent = nullptr);
    ~VideoKaydi() override;

    bool calisiyor() const { return bool(calisma_); }
    double ilerleme() const;

    // Writes the story of `modeli` with the names and card switches of
    // `durum` (on its first page, whatever page the window shows) to `yol`;
    // reports with kaydedildi or, after iptal, with durduruldu. In a QML
    // engine's object the pages come from that engine, else from one of its own.
    Q_INVOKABLE void baslat(HikayeModeli* modeli, RecapDurumu* durum, const QString& yol);
    // Stops the recording; the target is left as it was.
    Q_INVOKABLE void iptal();

    // The save dialog's choice as a path ending in .mp4 (see KartGorseli::hedefYol).
    Q_INVOKABLE static QString hedefYol(const QUrl& secilen, const QUrl& klasor);
    // "Orlivo <yil>.mp4" in the user's videos folder (else the home folder).
    Q_INVOKABLE static QUrl onerilenDosya(int yil);

signals:
    void calisiyorDegisti();
    void ilerlemeDegisti();
    void sayfaSuresiDegisti();
    // neden: why it failed, in the recap's language ("" on success).
    void kaydedildi(bool basarili, const QString& yol, const QString& neden);
    void durduruldu();

private:
    struct Calisma;
    void kareCiz();
    void bitir(bool basarili, const QString& neden);

    int sayfaSuresi_ = 2500;
    int sayfaSiniri_ = 0;
    QTimer sonraki_;
    std::unique_ptr<QQmlEngine> kendiMotoru_;
    std::unique_ptr<Calisma> calisma_;
};
