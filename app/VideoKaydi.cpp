// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/VideoKaydi.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "metin/Dil.h"
#include "app/DosyaSecimi.h"
#include "app/HikayeModeli.h"
#include "app/RecapDurumu.h"
#include "app/VideoYazici.h"

using orlivo::MetinAnahtari;

namespace {

QString t(MetinAnahtari anahtar) { return QString::fromStdString(orlivo::dil::t(anahtar)); }

// The animations' clock while a video is made: it stands still between two
// frames and moves exactly one frame on each time `ilerle` is called. Qt asks
// for the time since the clock was (re)started.
class KareSaati : public QAnimationDriver {
public:
    KareSaati() {
        connect(this, &QAnimationDriver::started, this, [this] { baslangic_ = kare_; });
    }
    void ilerle() {
        ++kare_;
        advanceAnimation();
    }
    qint64 elapsed() const override { return (kare_ - baslangic_) * 1000 / VideoKaydi::kareHizi; }

private:
    qint64 kare_ = 0, baslangic_ = 0;
};

}  // namespace

// One recording: the clock, the off-screen window with the story's scene and
// its render target, and the file being written.
struct VideoKaydi::Calisma {
    QString yol;
    KareSaati saat;
    RecapDurumu durum;  // the video's own page, with the window's switches
    std::unique_ptr<QQuickRenderControl> denetim = std::make_unique<QQuickRenderControl>();
    std::unique_ptr<QQuickWindow> pencere = std::make_unique<QQuickWindow>(denetim.get());
    std::unique_ptr<QQuickItem> sahne;
    // The OpenGL scene graph draws into a framebuffer of a context of its
    // own; the software one straight into `tuval`.
    std::unique_ptr<QOpenGLContext> baglam;
    std::unique_ptr<QOffscreenSurface> yuzey;
    std::unique_ptr<QOpenGLFramebufferObject> cerceve;
    QImage tuval;
    std::unique_ptr<VideoYazici> yazici;
    int kare = 0, sayfaKaresi = 1, toplam = 1;
    bool saatKurulu = false;

    ~Calisma() {
        // The scene graph lets go of its resources in the context it made them in.
        if (baglam) baglam->makeCurrent(yuzey.get());
        sahne.reset();
        denetim.reset();
        pencere.reset();
        cerceve.reset();
        if (saatKurulu) saat.uninstall();
    }
};

VideoKaydi::VideoKaydi(QObject* parent) : QObject(parent) {
    // One frame per turn of the event loop: the window stays responsive and
    // the animations started by a page change begin before its next frame.
    sonraki_.setSingleShot(true);
    sonraki_.setInterval(0);
    connect(&sonraki_, &QTimer::timeout, this, &VideoKaydi::kareCiz);
}

VideoKaydi::~VideoKaydi() = default;

double VideoKaydi::ilerleme() const { return calisma_ ? double(calisma_->kare) / calisma_->toplam : 0; }

QString VideoKaydi::hedefYol(const QUrl& secilen, const QUrl& klasor) {
    return dosyaSecimi::secilenYol(secilen, klasor, QStringLiteral("mp4"));
}

QUrl VideoKaydi::onerilenDosya(int yil) {
    return dosyaSecimi::onerilenDosya(QStandardPaths::MoviesLocation, QStringLiteral("Orlivo %1.mp4").arg(yil));
}

void VideoKaydi::baslat(HikayeModeli* modeli, RecapDurumu* durum, const QString& yol) {
    if (calisma_) return;
    QQmlEngine* motor = qmlEngine(this);
    if (!motor) {
        if (!kendiMotoru_) {
            kendiMotoru_ = std::make_unique<QQmlEngine>();
            kendiMotoru_->addImportPath(QStringLiteral("qrc:/"));
        }
        motor = kendiMotoru_.get();
    }
    calisma_ = std::make_unique<Calisma>();
    Calisma& c = *calisma_;
    c.yol = yol;
    emit calisiyorDegisti();
    emit ilerlemeDegisti();
    if (!modeli || !modeli->hazir() || modeli->sayfalar().isEmpty()) return bitir(false, t(MetinAnahtari::veriYok));
    if (durum) {
        for (const char* ad : {"adlariGizle", "kartAdlar", "kartGrupAdi"}) c.durum.setProperty(ad, durum->property(ad));
    }
    QStringList sayfalar = modeli->sayfalar();
    if (sayfaSiniri_ > 0) sayfalar = sayfalar.mid(0, sayfaSiniri_);
    c.durum.setSayfaSayisi(int(sayfalar.size()));
    c.sayfaKaresi = std::max(1, sayfaSuresi_ * kareHizi / 1000);
    c.toplam = c.sayfaKaresi * int(sayfalar.size());

    // The graphics of the program's windows: OpenGL, or Qt Quick's software
    // renderer where the platform has no OpenGL (offscreen, say).
    QQuickWindow& pencere = *c.pencere;
    const QSGRendererInterface::GraphicsApi api = pencere.rendererInterface()->graphicsApi();
    if (api != QSGRendererInterface::Software && api != QSGRendererInterface::OpenGL)
        return bitir(false, t(MetinAnahtari::videoCizilemedi));  // Vulkan and the like, chosen by QSG_RHI_BACKEND
    if (api == QSGRendererInterface::OpenGL) {
        c.baglam = std::make_unique<QOpenGLContext>();
        if (QOpenGLContext* paylasilan = QOpenGLContext::globalShareContext())
            c.baglam->setFormat(paylasilan->format());
        c.yuzey = std::make_unique<QOffscreenSurface>();
        if (!c.baglam->create()) return bitir(false, t(MetinAnahtari::videoCizilemedi));
        c.yuzey->setFormat(c.baglam->format());
        c.yuzey->create();
        if (!c.baglam->makeCurrent(c.yuzey.get())) return bitir(false, t(MetinAnahtari::videoCizilemedi));
        pencere.setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(c.baglam.get()));
        if (!c.denetim->initialize()) return bitir(false, t(MetinAnahtari::videoCizilemedi));
        c.cerceve = std::make_unique<QOpenGLFramebufferObject>(boyut, QOpenGLFramebufferObject::CombinedDepthStencil);
        pencere.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(c.cerceve->texture(), boyut));
    } else {
        // The software renderer needs no initialize(), which sets up graphics devices.
        c.tuval = QImage(boyut, QImage::Format_ARGB32_Premultiplied);
        pencere.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&c.tuval));
    }
    pencere.setGeometry(QRect(QPoint(), boyut));

    c.saat.install();
    c.saatKurulu = true;
    QQmlComponent bilesen(motor, QUrl(QStringLiteral("qrc:/Orlivo/qml/recap/HikayeVideosu.qml")));
    if (bilesen.isError()) return bitir(false, bilesen.errorString());
    std::unique_ptr<QObject> nesne(
        bilesen.createWithInitialProperties({{QStringLiteral("modeli"), QVariant::fromValue(modeli)},
                                             {QStringLiteral("durum"), QVariant::fromValue(&c.durum)},
                                             {QStringLiteral("sayfalar"), sayfalar}}));
    c.sahne.reset(qobject_cast<QQuickItem*>(nesne.get()));
    if (!c.sahne) return bitir(false, bilesen.errorString());
    nesne.release();
    c.sahne->setParentItem(pencere.contentItem());

    c.yazici = std::make_unique<VideoYazici>(yol, boyut, kareHizi);
    if (!c.yazici->ac()) return bitir(false, c.yazici->hata());

    sonraki_.start();
}

void VideoKaydi::kareCiz() {
    Calisma& c = *calisma_;
    if (c.kare > 0) c.saat.ilerle();
    // The scene's animations have started the clock by now, unless another
    // one (a threaded render loop's) drives them and the video would run on
    // the wall clock.
    if (c.kare == 1 && !c.saat.isRunning()) return bitir(false, t(MetinAnahtari::videoCizilemedi));
    if (c.kare % c.sayfaKaresi == 0) {
        c.durum.setSayfa(c.kare / c.sayfaKaresi);
        // The new page's animations join the clock now, not whenever the event
        // loop gets to them: they start on this frame in every recording.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    if (c.baglam && !c.baglam->makeCurrent(c.yuzey.get())) return bitir(false, t(MetinAnahtari::videoCizilemedi));
    c.denetim->polishItems();
    c.denetim->beginFrame();
    c.denetim->sync();
    c.denetim->render();
    c.denetim->endFrame();
    const QImage goruntu = c.cerceve ? c.cerceve->toImage() : c.tuval;
    if (!c.yazici->ekle(goruntu)) return bitir(false, c.yazici->hata());

    ++c.kare;
    emit ilerlemeDegisti();
    if (c.kare < c.toplam) {
        sonraki_.start();
        return;
    }
    const bool tamam = c.yazici->bitir();
    bitir(tamam, tamam ? QString() : c.yazici->hata());
}

void VideoKaydi::iptal() {
    if (!calisma_) return;
    sonraki_.stop();
    calisma_.reset();  // the writer removes its temporary file
    emit calisiyorDegisti();
    emit ilerlemeDegisti();
    emit durduruldu();
}

void VideoKaydi::bitir(bool basarili, const QString& neden) {
    const QString yol = calisma_->yol;
    sonraki_.stop();
    calisma_.reset();
    emit calisiyorDegisti();
    emit ilerlemeDegisti();
    emit kaydedildi(basarili, yol, neden);
}
