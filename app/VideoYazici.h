// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes frames as an H.264 video in an MP4 file, the form phones play and
// share, through libavformat and the libx264 encoder. The file is written
// under a temporary name beside the target and takes the target's name only
// when `bitir` succeeds: a failed or abandoned video leaves nothing behind.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

class VideoYazici {
public:
    // Frames of `boyut` at `kareHizi` per second, into `dosya`.
    VideoYazici(const QString& dosya, QSize boyut, int kareHizi);
    ~VideoYazici();
    VideoYazici(const VideoYazici&) = delete;
    VideoYazici& operator=(const VideoYazici&) = delete;

    // Opens the temporary file and the encoder; on failure returns false and
    // says why in hata(). The other calls then do nothing.
    bool ac();
    // Adds a frame of the video's size; false (see hata()) when it failed.
    bool ekle(const QImage& kare);
    // Flushes the encoder, completes the file and gives it the target's name.
    bool bitir();
    QString hata() const { return hata_; }

private:
    struct Durum;
    bool basarisiz(const QString& neden, int kod = 0);
    std::unique_ptr<Durum> d_;
    QString dosya_;
    QSize boyut_;
    int kareHizi_;
    QString hata_;
};
