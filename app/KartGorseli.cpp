// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KartGorseli.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPointer>
#include <QQuickItemGrabResult>
#include <QStandardPaths>

#include "metin/Dil.h"
#include "app/DosyaSecimi.h"

using orlivo::MetinAnahtari;

namespace {

QString t(MetinAnahtari anahtar) { return QString::fromStdString(orlivo::dil::t(anahtar)); }

// One row per card format, the single source for boyutu, orani and bicimi.
struct Bicim {
    KartGorseli::KartBicimi bicim;
    const char* oran;
    QSize boyut;
};
// In the order of the enum.
constexpr Bicim bicimler[] = {{KartGorseli::KartBicimi::Gonderi, "4:5", {1080, 1350}},
                              {KartGorseli::KartBicimi::Hikaye, "9:16", {1080, 1920}},
                              {KartGorseli::KartBicimi::Kare, "1:1", {1080, 1080}}};

// Uses the enum value as an index: Kare is 2 and so reads the third row. A new or moved enum case
// needs the same change in the table, or sizes and ratios get mixed up.
const Bicim& bicimBilgisi(KartGorseli::KartBicimi bicim) { return bicimler[static_cast<size_t>(bicim)]; }

}  // namespace

QSize KartGorseli::boyutu(KartBicimi bicim) { return bicimBilgisi(bicim).boyut; }

QString KartGorseli::orani(KartBicimi bicim) { return QLatin1String(bicimBilgisi(bicim).oran); }

// The reverse of orani: "9:16" gives Hikaye. The text must match exactly, so "9 : 16" gives
// nullopt.
std::optional<KartGorseli::KartBicimi> KartGorseli::bicimi(const QString& oran) {
    for (const Bicim& b : bicimler)
        if (oran == QLatin1String(b.oran)) return b.bicim;
    return std::nullopt;
}

// The grab is asynchronous: on success bitti runs later, from the ready signal. If there is no
// card, its size is empty or the grab cannot start, bitti runs at once with a null image, before
// ciz returns. Callers must cope with both.
void KartGorseli::ciz(QQuickItem* kart, Bitti bitti) {
    const QSize hedef = kart ? QSize(qRound(kart->width()), qRound(kart->height())) : QSize();
    const auto sonuc = kart && !hedef.isEmpty() ? kart->grabToImage(hedef) : nullptr;
    if (!sonuc) {
        bitti({});
        return;
    }
    // The grab result must stay alive until it reports, so the slot holds it;
    // afterwards the slot lets go of it, but only once the signal is over.
    auto tutucu = std::make_shared<QSharedPointer<QQuickItemGrabResult>>(sonuc);
    // The slot belongs to the grab result and also holds it through tutucu, a cycle that would
    // keep it alive forever if the slot did not empty tutucu.
    QObject::connect(sonuc.data(), &QQuickItemGrabResult::ready, sonuc.data(),
                     [tutucu, hedef, bitti = std::move(bitti)] {
                         // Reads the image first, since the next statement moves the result out of
                         // tutucu.
                         const QImage img = boyutla((*tutucu)->image(), hedef);
                         // The queued call carries the last reference, so the result is destroyed
                         // from the event loop and not while its own signal is still running.
                         QMetaObject::invokeMethod(
                             qApp, [birak = std::exchange(*tutucu, {})] {}, Qt::QueuedConnection);
                         bitti(img);
                     });
}

// At a display scale of 2, a 1080 x 1350 card may arrive as 2160 x 2700 and is scaled down. A null
// image passes through unchanged, so that yaz and panoya can report the failure.
QImage KartGorseli::boyutla(const QImage& img, QSize hedef) {
    if (img.isNull() || img.size() == hedef) return img;
    QImage olcekli = img.scaled(hedef, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    olcekli.setDevicePixelRatio(1);
    return olcekli;
}

bool KartGorseli::yaz(const QImage& img, const QString& dosya, QString* neden) {
    // Stores the reason if the caller wants one and returns false, so each failure below is a
    // single return. On success neden is left untouched.
    const auto hata = [neden](const QString& metin) {
        if (neden) *neden = metin;
        return false;
    };
    // Checked first: the writer would leave an empty file behind.
    if (img.isNull()) return hata(QCoreApplication::translate("QImageWriter", "Image is empty"));
    const QFileInfo bilgi(dosya);
    // An empty path skips this check and is left for the writer to report.
    if (!dosya.isEmpty() && !bilgi.dir().exists()) return hata(t(MetinAnahtari::klasorYok));
    QImageWriter yazici(dosya, "PNG");
    if (yazici.write(img)) return true;
    // A device error alone does not tell the cause; only a folder that is not writable gets the
    // permission text.
    if (yazici.error() == QImageWriter::DeviceError && !QFileInfo(bilgi.path()).isWritable())
        return hata(t(MetinAnahtari::yazmaIzniYok));
    return hata(yazici.errorString());  // Qt's own text, translated by its catalogue
}

QString KartGorseli::hedefYol(const QUrl& secilen, const QUrl& klasor) {
    return dosyaSecimi::secilenYol(secilen, klasor, QStringLiteral("png"));
}

bool KartGorseli::varMi(const QString& yol) { return QFileInfo::exists(yol); }

QString KartGorseli::dosyaAdi(const QString& yol) { return QFileInfo(yol).fileName(); }

void KartGorseli::kaydet(QQuickItem* kart, const QString& yol) {
    // The card may be grabbed after this object is gone. The file is still written then, but the
    // QPointer is null and no signal is sent.
    QPointer<KartGorseli> ben(this);
    ciz(kart, [ben, yol](const QImage& img) {
        QString neden;
        const bool tamam = yaz(img, yol, &neden);
        if (ben) emit ben->kaydedildi(tamam, yol, neden);
    });
}

void KartGorseli::panoya(QQuickItem* kart) {
    QPointer<KartGorseli> ben(this);
    ciz(kart, [ben](const QImage& img) {
        // A failed grab leaves the clipboard's present content alone.
        if (!img.isNull()) QGuiApplication::clipboard()->setImage(img);
        if (ben) emit ben->panoyaKopyalandi(!img.isNull());
    });
}

QString KartGorseli::klasoru(const QString& yol) { return QFileInfo(yol).absolutePath(); }

QUrl KartGorseli::onerilenDosya(int yil) const {
    return dosyaSecimi::onerilenDosya(QStandardPaths::PicturesLocation, QStringLiteral("Orlivo %1.png").arg(yil));
}
