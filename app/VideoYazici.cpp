// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VideoYazici.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "metin/Dil.h"

using orlivo::MetinAnahtari;

namespace {
QString t(MetinAnahtari anahtar) { return QString::fromStdString(orlivo::dil::t(anahtar)); }
}  // namespace

struct VideoYazici::Durum {
    QTemporaryFile gecici;  // reserves the temporary name; removes it unless renamed
    AVFormatContext* kap = nullptr;
    AVCodecContext* kodlayici = nullptr;
    AVStream* akis = nullptr;
    SwsContext* donusum = nullptr;
    AVFrame* kare = nullptr;
    AVPacket* paket = nullptr;
    int64_t sira = 0;
    bool basladi = false;  // the header is written: the trailer must be too
    bool bozuk = false;

    ~Durum() {
        if (kap) {
            if (kap->pb) avio_closep(&kap->pb);
            avformat_free_context(kap);
        }
        avcodec_free_context(&kodlayici);
        sws_freeContext(donusum);
        av_frame_free(&kare);
        av_packet_free(&paket);
    }
};

VideoYazici::VideoYazici(const QString& dosya, QSize boyut, int kareHizi)
    : dosya_(dosya), boyut_(boyut), kareHizi_(kareHizi) {}

VideoYazici::~VideoYazici() = default;

bool VideoYazici::basarisiz(const QString& neden, int kod) {
    hata_ = neden;
    if (kod < 0) {
        char metin[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(kod, metin, sizeof metin);
        const QString aciklama = QString::fromLocal8Bit(metin);
        hata_ = neden.isEmpty() ? aciklama : neden + QStringLiteral(": ") + aciklama;
    }
    if (d_) d_->bozuk = true;
    return false;
}

bool VideoYazici::ac() {
    d_ = std::make_unique<Durum>();
    const QFileInfo hedef(dosya_);
    if (!hedef.dir().exists()) return basarisiz(t(MetinAnahtari::klasorYok));
    // A hidden name in the same folder, so that the rename stays on one file system.
    d_->gecici.setFileTemplate(hedef.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(hedef.fileName())));
    if (!d_->gecici.open())
        return basarisiz(QFileInfo(hedef.path()).isWritable() ? d_->gecici.errorString()
                                                              : t(MetinAnahtari::yazmaIzniYok));
    d_->gecici.close();
    // As any new file of the user's, not private to this program.
    d_->gecici.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                              QFile::ReadGroup | QFile::ReadOther);
    const QByteArray yol = QFile::encodeName(d_->gecici.fileName());

    // libx264 is the one encoder phones accept everywhere; a libavcodec built
    // without it cannot make the video at all.
    av_log_set_level(AV_LOG_ERROR);  // the encoder's statistics are no concern of the user
    const AVCodec* kodek = avcodec_find_encoder_by_name("libx264");
    if (!kodek) return basarisiz(t(MetinAnahtari::videoKodlayiciYok));

    int sonuc = avformat_alloc_output_context2(&d_->kap, nullptr, "mp4", yol.constData());
    if (sonuc < 0) return basarisiz(t(MetinAnahtari::videoKodlayiciYok), sonuc);
    d_->akis = avformat_new_stream(d_->kap, nullptr);
    d_->kodlayici = avcodec_alloc_context3(kodek);
    d_->kare = av_frame_alloc();
    d_->paket = av_packet_alloc();
    if (!d_->akis || !d_->kodlayici || !d_->kare || !d_->paket) return basarisiz(QString(), AVERROR(ENOMEM));

    AVCodecContext* k = d_->kodlayici;
    k->width = boyut_.width();
    k->height = boyut_.height();
    k->time_base = AVRational{1, kareHizi_};
    k->framerate = AVRational{kareHizi_, 1};
    k->pix_fmt = AV_PIX_FMT_YUV420P;  // the only one every phone decodes
    k->gop_size = kareHizi_ * 2;
    // HD video is BT.709, in the limited range players expect.
    k->color_primaries = AVCOL_PRI_BT709;
    k->color_trc = AVCOL_TRC_BT709;
    k->colorspace = AVCOL_SPC_BT709;
    k->color_range = AVCOL_RANGE_MPEG;
    if (d_->kap->oformat->flags & AVFMT_GLOBALHEADER) k->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(k->priv_data, "preset", "fast", 0);
    av_opt_set(k->priv_data, "profile", "high", 0);
    av_opt_set(k->priv_data, "crf", "20", 0);
    if ((sonuc = avcodec_open2(k, kodek, nullptr)) < 0) return basarisiz(t(MetinAnahtari::videoKodlayiciYok), sonuc);
    if ((sonuc = avcodec_parameters_from_context(d_->akis->codecpar, k)) < 0) return basarisiz(QString(), sonuc);
    d_->akis->time_base = k->time_base;
    d_->akis->avg_frame_rate = k->framerate;

    d_->kare->format = k->pix_fmt;
    d_->kare->width = k->width;
    d_->kare->height = k->height;
    if ((sonuc = av_frame_get_buffer(d_->kare, 0)) < 0) return basarisiz(QString(), sonuc);
    d_->donusum = sws_getContext(k->width, k->height, AV_PIX_FMT_BGRA, k->width, k->height, k->pix_fmt, SWS_BICUBIC,
                                 nullptr, nullptr, nullptr);
    if (!d_->donusum) return basarisiz(t(MetinAnahtari::videoKodlayiciYok));
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(d_->donusum, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);

    if ((sonuc = avio_open(&d_->kap->pb, yol.constData(), AVIO_FLAG_WRITE)) < 0) return basarisiz(QString(), sonuc);
    // The index in front, so that a phone or a web page can play it while it loads.
    AVDictionary* secenekler = nullptr;
    av_dict_set(&secenekler, "movflags", "+faststart", 0);
    sonuc = avformat_write_header(d_->kap, &secenekler);
    av_dict_free(&secenekler);
    if (sonuc < 0) return basarisiz(QString(), sonuc);
    d_->basladi = true;
    return true;
}

namespace {

// Sends a frame (null: the end) and writes every packet the encoder has ready.
int gonder(AVFormatContext* kap, AVCodecContext* k, AVStream* akis, AVFrame* kare, AVPacket* paket) {
    int sonuc = avcodec_send_frame(k, kare);
    while (sonuc >= 0) {
        sonuc = avcodec_receive_packet(k, paket);
        if (sonuc == AVERROR(EAGAIN) || sonuc == AVERROR_EOF) return 0;
        if (sonuc < 0) return sonuc;
        av_packet_rescale_ts(paket, k->time_base, akis->time_base);
        paket->stream_index = akis->index;
        sonuc = av_interleaved_write_frame(kap, paket);
    }
    return sonuc;
}

}  // namespace

bool VideoYazici::ekle(const QImage& goruntu) {
    if (!d_ || d_->bozuk || !d_->basladi) return false;
    if (goruntu.size() != boyut_) return basarisiz(QStringLiteral("%1x%2").arg(goruntu.width()).arg(goruntu.height()));
    const QImage kaynak = goruntu.convertToFormat(QImage::Format_RGB32);  // BGRA in memory
    int sonuc = av_frame_make_writable(d_->kare);
    if (sonuc < 0) return basarisiz(QString(), sonuc);
    const uint8_t* satirlar[] = {kaynak.constBits()};
    const int adimlar[] = {static_cast<int>(kaynak.bytesPerLine())};
    sws_scale(d_->donusum, satirlar, adimlar, 0, boyut_.height(), d_->kare->data, d_->kare->linesize);
    d_->kare->pts = d_->sira++;
    if ((sonuc = gonder(d_->kap, d_->kodlayici, d_->akis, d_->kare, d_->paket)) < 0) return basarisiz(QString(), sonuc);
    return true;
}

bool VideoYazici::bitir() {
    if (!d_ || d_->bozuk || !d_->basladi) return false;
    int sonuc = gonder(d_->kap, d_->kodlayici, d_->akis, nullptr, d_->paket);
    if (sonuc < 0) return basarisiz(QString(), sonuc);
    d_->basladi = false;
    if ((sonuc = av_write_trailer(d_->kap)) < 0) return basarisiz(QString(), sonuc);
    if ((sonuc = avio_closep(&d_->kap->pb)) < 0) return basarisiz(QString(), sonuc);
    // rename(2) replaces an existing target in one step; QFile::rename would not.
    const QByteArray gecici = QFile::encodeName(d_->gecici.fileName());
    if (std::rename(gecici.constData(), QFile::encodeName(dosya_).constData()) != 0)
        return basarisiz(QString::fromLocal8Bit(std::strerror(errno)));
    d_->gecici.setAutoRemove(false);  // it is the target now
    return true;
}
