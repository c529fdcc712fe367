// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The story's video: the file it writes (H.264 in MP4, 1080 x 1920, a page's
// frames per page), its clock, reduced motion, and stopping or failing
// without leaving a file behind.
#include <QDir>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "tests/app/DenemeOrtami.h"
#include "metin/Dil.h"
#include "app/Hareket.h"
#include "app/HikayeModeli.h"
#include "app/Ortam.h"
#include "app/RecapDurumu.h"
#include "app/VideoKaydi.h"
#include "app/VideoKomutu.h"

using namespace orlivo;

namespace {

// What a decoder finds in a video file: its stream and every frame's picture
// as the mean brightness of its 8 x 8 blocks, in order.
constexpr int blok = 8;
struct Video {
    AVCodecID kodek = AV_CODEC_ID_NONE;
    int genislik = 0, yukseklik = 0;
    AVRational kareHizi{0, 1};
    QList<QByteArray> kareler;
};

Video coz(const QString& dosya) {
    Video v;
    AVFormatContext* kap = nullptr;
    if (avformat_open_input(&kap, QFile::encodeName(dosya).constData(), nullptr, nullptr) < 0) return v;
    const AVCodec* kodek = nullptr;
    const int akis = avformat_find_stream_info(kap, nullptr) >= 0
                         ? av_find_best_stream(kap, AVMEDIA_TYPE_VIDEO, -1, -1, &kodek, 0)
                         : -1;
    AVCodecContext* cozucu = akis >= 0 ? avcodec_alloc_context3(kodek) : nullptr;
    AVPacket* paket = av_packet_alloc();
    AVFrame* kare = av_frame_alloc();
    if (cozucu && avcodec_parameters_to_context(cozucu, kap->streams[akis]->codecpar) >= 0 &&
        avcodec_open2(cozucu, kodek, nullptr) >= 0) {
        const AVCodecParameters* p = kap->streams[akis]->codecpar;
        v.kodek = p->codec_id;
        v.genislik = p->width;
        v.yukseklik = p->height;
        v.kareHizi = kap->streams[akis]->avg_frame_rate;
        const auto al = [&] {
            while (avcodec_receive_frame(cozucu, kare) == 0) {
                QByteArray iz((kare->width / blok) * (kare->height / blok), 0);
                for (int by = 0; by < kare->height / blok; ++by) {
                    for (int bx = 0; bx < kare->width / blok; ++bx) {
                        int toplam = 0;
                        for (int y = by * blok; y < (by + 1) * blok; ++y)
                            for (int x = bx * blok; x < (bx + 1) * blok; ++x)
                                toplam += kare->data[0][y * kare->linesize[0] + x];
                        iz[by * (kare->width / blok) + bx] = char(toplam / (blok * blok));
                    }
                }
                v.kareler << iz;
            }
        };
        while (av_read_frame(kap, paket) >= 0) {
            if (paket->stream_index == akis && avcodec_send_packet(cozucu, paket) >= 0) al();
            av_packet_unref(paket);
        }
        avcodec_send_packet(cozucu, nullptr);
        al();
    }
    av_frame_free(&kare);
    av_packet_free(&paket);
    avcodec_free_context(&cozucu);
    avformat_close_input(&kap);
    return v;
}

// How far two frames are apart: the largest difference of a block. The same
// moment drawn twice differs by the encoder's and the glyph cache's noise, a
// few levels; a frame earlier or later moves a slide or a count-up by far more.
int fark(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return 255;
    int enBuyuk = 0;
    for (qsizetype i = 0; i < a.size(); ++i) enBuyuk = std::max(enBuyuk, std::abs(int(uchar(a[i])) - int(uchar(b[i]))));
    return enBuyuk;
}
constexpr int gurultu = 12;

// A page's frames at a page time of `ms`.
constexpr int kareleri(int ms) { return ms * VideoKaydi::kareHizi / 1000; }

}  // namespace

class VideoTesti : public QObject {
    Q_OBJECT

    std::unique_ptr<Uygulama> uygulama_;
    HikayeModeli modeli_;
    RecapDurumu durum_;

    // Records the story's first `sayfa` pages (all at 0), `ms` each, into
    // `dosya` and waits for the outcome: {basarili, neden}. `yavas` ms of
    // sleep after every frame play a slow machine.
    std::pair<bool, QString> kaydet(const QString& dosya, int ms, int sayfa = 0, int yavas = 0) {
        VideoKaydi kayit;
        kayit.setProperty("sayfaSuresi", ms);
        kayit.setProperty("sayfaSiniri", sayfa);
        if (yavas > 0) QObject::connect(&kayit, &VideoKaydi::ilerlemeDegisti, [yavas] { QThread::msleep(yavas); });
        QSignalSpy sonuc(&kayit, &VideoKaydi::kaydedildi);
        kayit.baslat(&modeli_, &durum_, dosya);
        if (sonuc.isEmpty() && !sonuc.wait(120000)) return {false, QStringLiteral("zaman aşımı")};
        return {sonuc.at(0).at(0).toBool(), sonuc.at(0).at(2).toString()};
    }

private slots:
    void initTestCase() {
        uygulama_ = deneme::yuklu(deneme::depo());
        QCOMPARE(uygulama_->durum(), Uygulama::Durum::Hazir);
        Ortam::varsayilanYap(uygulama_.get());
        modeli_.setUygulama(uygulama_.get());
        QVERIFY(modeli_.hazir());
    }

    // The command writes what phones play: H.264 at 1080 x 1920 and 30 frames
    // a second, each page its frames; nothing else is left in the folder.
    void komutVideoyuYazar() {
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("hikaye.mp4"));
        QCOMPARE(videoKomutu(*uygulama_, dosya, 100), 0);
        const Video v = coz(dosya);
        QCOMPARE(v.kodek, AV_CODEC_ID_H264);
        QCOMPARE(QSize(v.genislik, v.yukseklik), VideoKaydi::boyut);
        QCOMPARE(av_q2d(v.kareHizi), 30.0);
        QCOMPARE(v.kareler.size(), kareleri(100) * modeli_.sayfalar().size());
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("hikaye.mp4")});
    }

    // Time moves one frame per frame, not with the wall clock, also while a
    // page stands still after its animations: a slow recording is the same
    // as a fast one frame for frame, and within a page the pictures move. With reduced
    // motion every frame of a page is its final one.
    void zamanKareyleIlerler() {
        QTemporaryDir klasor;
        const QString a = klasor.filePath(QStringLiteral("a.mp4")), b = klasor.filePath(QStringLiteral("b.mp4"));
        constexpr int ms = 2000, sayfa = 3;  // longer than a page's animations
        QCOMPARE(kaydet(a, ms, sayfa), std::make_pair(true, QString()));
        QCOMPARE(kaydet(b, ms, sayfa, 40), std::make_pair(true, QString()));
        const Video va = coz(a), vb = coz(b);
        QCOMPARE(va.kareler.size(), kareleri(ms) * sayfa);
        QCOMPARE(vb.kareler.size(), va.kareler.size());
        for (int i = 0; i < va.kareler.size(); ++i)
            QVERIFY2(fark(va.kareler.at(i), vb.kareler.at(i)) <= gurultu, qPrintable(QStringLiteral("kare %1").arg(i)));
        QCOMPARE(modeli_.sayfalar().indexOf(QStringLiteral("toplam")), 1);
        // The count-up runs from 0.25 s to 1.45 s into its page, also after a
        // page that stood still: a second into it, it has not reached its end.
        const int toplam = kareleri(ms);
        QVERIFY(fark(va.kareler.at(toplam + kareleri(1000)), va.kareler.at(toplam + kareleri(1500))) > 4 * gurultu);

        Hareket hareket;
        hareket.setAzalt(true);
        const QString c = klasor.filePath(QStringLiteral("c.mp4"));
        const auto sonuc = kaydet(c, 400, 4);
        hareket.setAzalt(false);
        QCOMPARE(sonuc, std::make_pair(true, QString()));
        const Video vc = coz(c);
        QCOMPARE(vc.kareler.size(), kareleri(400) * 4);
        for (int i = 0; i < vc.kareler.size(); ++i) {
            const int sayfaBasi = i - i % kareleri(400);
            QVERIFY2(fark(vc.kareler.at(i), vc.kareler.at(sayfaBasi)) <= gurultu,
                     qPrintable(QStringLiteral("kare %1").arg(i)));
        }
    }

    // Stopping leaves the folder as it was: no video, no temporary file, and
    // a file of the same name untouched.
    void iptalDosyaBirakmaz_data() {
        QTest::addColumn<bool>("varOlan");
        QTest::newRow("yeni dosya") << false;
        QTest::newRow("var olan dosya") << true;
    }
    void iptalDosyaBirakmaz() {
        QFETCH(bool, varOlan);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("hikaye.mp4"));
        if (varOlan) {
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("eski");
        }
        VideoKaydi kayit;
        QSignalSpy kaydedildi(&kayit, &VideoKaydi::kaydedildi), durduruldu(&kayit, &VideoKaydi::durduruldu);
        kayit.baslat(&modeli_, &durum_, dosya);
        QVERIFY(kayit.calisiyor());
        QVERIFY(QTest::qWaitFor([&] { return kayit.ilerleme() > 0.05; }, 30000));
        QCOMPARE(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 varOlan ? 2 : 1);  // the temporary file
        kayit.iptal();
        QVERIFY(!kayit.calisiyor());
        QCOMPARE(durduruldu.size(), 1);
        QVERIFY(!QTest::qWaitFor([&] { return !kaydedildi.isEmpty(); }, 300));
        const QStringList kalan = QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(kalan, varOlan ? QStringList{QStringLiteral("hikaye.mp4")} : QStringList{});
        if (varOlan) {
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("eski"));
        }
    }

    // A video that cannot be made says why, in the recap's language, and
    // leaves nothing; the command exits non-zero.
    void hataSoylenir() {
        QTemporaryDir klasor;
        const QString yok = klasor.filePath(QStringLiteral("olmayan/hikaye.mp4"));
        QCOMPARE(kaydet(yok, 100), std::make_pair(false, QString::fromStdString(dil::t(MetinAnahtari::klasorYok))));
        QCOMPARE(videoKomutu(*uygulama_, yok, 100), 1);
        QVERIFY(QDir(klasor.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());

        VideoKaydi kayit;
        QSignalSpy sonuc(&kayit, &VideoKaydi::kaydedildi);
        HikayeModeli bos;  // no summary loaded
        kayit.baslat(&bos, &durum_, klasor.filePath(QStringLiteral("bos.mp4")));
        QCOMPARE(sonuc.size(), 1);
        QVERIFY(!sonuc.at(0).at(0).toBool());
        QVERIFY(!sonuc.at(0).at(2).toString().isEmpty());
        QVERIFY(!kayit.calisiyor());
        QVERIFY(!QFile::exists(klasor.filePath(QStringLiteral("bos.mp4"))));
    }
};

QTEST_MAIN(VideoTesti)
#include "test_video.moc"
