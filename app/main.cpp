// Orlivo: chat statistics from the WhatsApp desktop client's local store.
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Metin.h"
#include "Ortam.h"
#include "Paralel.h"
#include "QtCevirileri.h"
#include "Uygulama.h"
#include "YaziTipleri.h"
#if __has_include("KartKomutu.h")
#include "KartKomutu.h"
#define ORLIVO_KART_KOMUTU 1
#endif

Q_IMPORT_QML_PLUGIN(OrlivoPlugin)

namespace {

constexpr const char* yardim =
    "Kullanım: orlivo [seçenekler]\n"
    "  --tum           yıl özeti yerine istatistik tarayıcısını aç\n"
    "  --ornek         WhatsApp verisi yerine örnek veriyi oku\n"
    "  --klasor DIZIN  başka bir WhatsApp veri klasörünü, iPhone yedeğini ya da\n"
    "                  yedek klasörünü oku\n"
    "  --yil YYYY      yıl özetinin yılı\n"
    "  --kart DOSYA    özet kartını PNG olarak kaydet ve çık\n"
    "  --oran 4:5|9:16 --kart için kartın biçimi (1080x1350 ya da 1080x1920)\n"
    "  --help          bu yardımı göster\n";

// A debugging aid: ORLIVO_GORUNTU=file.png grabs the window ORLIVO_GORUNTU_AN
// milliseconds (default 1500) after its first frame, writes it and quits.
void goruntuAyarla(QQmlApplicationEngine& motor) {
    const QString dosya = qEnvironmentVariable("ORLIVO_GORUNTU");
    if (dosya.isEmpty() || motor.rootObjects().isEmpty()) return;
    auto* pencere = qobject_cast<QQuickWindow*>(motor.rootObjects().first());
    if (!pencere) return;
    bool tamam = false;
    int an = qEnvironmentVariableIntValue("ORLIVO_GORUNTU_AN", &tamam);
    QObject::connect(pencere, &QQuickWindow::frameSwapped, pencere, [pencere, dosya, an = tamam ? an : 1500] {
        static bool basladi = false;
        if (std::exchange(basladi, true)) return;
        QTimer::singleShot(an, pencere, [pencere, dosya] {
            bool yazildi = pencere->grabWindow().save(dosya);
            QCoreApplication::exit(yazildi ? 0 : 1);
        });
    });
}

// A measuring aid: ORLIVO_OLCUM=1 writes "olcum <step> <ms>" lines to stderr,
// in milliseconds since main began: "pencere" for the first frame, "hazir" (or
// "hata") when loading ends, "ilk-sayfa" for the first frame drawn after that,
// the loaded content on screen. Then it picks the last year's period, writes
// "hesaplama" with the milliseconds hesaplaniyor stayed true, and quits.
void olcumAyarla(QQmlApplicationEngine& motor, Uygulama& uygulama, const QElapsedTimer& saat) {
    if (qEnvironmentVariable("ORLIVO_OLCUM") != QStringLiteral("1") || motor.rootObjects().isEmpty())
        return;
    auto* pencere = qobject_cast<QQuickWindow*>(motor.rootObjects().first());
    if (!pencere) return;
    auto yaz = [&saat](const char* adim) {
        std::fprintf(stderr, "olcum %s %lld\n", adim, static_cast<long long>(saat.elapsed()));
    };
    // Set by the render loop when it takes over a scene synchronised after
    // loading ended; a frame already under way still shows the old content.
    auto yeniSahne = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(&uygulama, &Uygulama::durumDegisti, pencere, [&uygulama, pencere, yaz, yeniSahne] {
        const QByteArray durum = uygulama.durum().toLatin1();
        if (durum == "yukleniyor") return;
        yaz(durum.constData());
        QObject::connect(pencere, &QQuickWindow::beforeSynchronizing, pencere,
                         [yeniSahne] { yeniSahne->store(true); },
                         Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
        pencere->update();
    });
    QObject::connect(pencere, &QQuickWindow::frameSwapped, pencere, [&uygulama, yaz, yeniSahne, &saat] {
        static bool ilkKare = false, bitti = false;
        if (!std::exchange(ilkKare, true)) yaz("pencere");
        if (!yeniSahne->load() || std::exchange(bitti, true)) return;
        yaz("ilk-sayfa");
        if (uygulama.durum() != QStringLiteral("hazir")) {
            QCoreApplication::exit(1);
            return;
        }
        const qint64 bas = saat.elapsed();
        QObject::connect(&uygulama, &Uygulama::hesaplaniyorDegisti, &uygulama, [&uygulama, &saat, bas] {
            if (uygulama.hesaplaniyor()) return;
            std::fprintf(stderr, "olcum hesaplama %lld\n", static_cast<long long>(saat.elapsed() - bas));
            QCoreApplication::exit(0);
        });
        uygulama.setDonemDegeri(Uygulama::Donem::yil);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer saat;
    saat.start();
    // --help and --kart are for scripts and terminals: they must work without
    // a display, so they are looked at before Qt picks a platform.
    const auto verildi = [&](const char* secenek) {
        return std::any_of(argv + 1, argv + argc, [&](const char* a) { return std::strcmp(a, secenek) == 0; });
    };
    if (verildi("--help")) {
        std::fputs(yardim, stdout);
        return 0;
    }
    if (verildi("--kart") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // ORLIVO_PARALEL=N fixes the threads of the read and the analysis; 1 is single-threaded.
    bool paralelVerildi = false;
    if (const int n = qEnvironmentVariableIntValue("ORLIVO_PARALEL", &paralelVerildi); paralelVerildi && n >= 1)
        orlivo::paralel::ayarla(std::min(n, 64));

    // Widgets, because the browser's charts need a QApplication.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orlivo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.orlivo.Orlivo"));  // the icon under Wayland
    const QStringList argumanlar = QApplication::arguments();

    Metin::dilSec(QLocale::system().uiLanguages());
    yaziTipleriniKur(Metin::dil());
    if (argumanlar.contains(QStringLiteral("--yil")) && !Uygulama::yilArgumani(argumanlar)) {
        std::fputs("--yil bir yıl ister (ör. 2025)\n", stderr);
        return 2;
    }
    Uygulama uygulama(argumanlar);
    if (!uygulama.tumIstatistikler()) qtCevirileriniKur(app, Metin::dil());

#ifdef ORLIVO_KART_KOMUTU
    if (argumanlar.contains(QStringLiteral("--kart"))) {
        const QString kart = Uygulama::argumanDegeri(argumanlar, QStringLiteral("--kart"));
        if (kart.isEmpty()) {
            std::fputs("--kart bir dosya adı ister\n", stderr);
            return 2;
        }
        const QString oran = Uygulama::argumanDegeri(argumanlar, QStringLiteral("--oran"));
        if (argumanlar.contains(QStringLiteral("--oran")) && oran != QLatin1String("4:5") && oran != QLatin1String("9:16")) {
            std::fputs("--oran 4:5 ya da 9:16 olmalı\n", stderr);
            return 2;
        }
        return kartKomutu(uygulama, kart, oran.isEmpty() ? QStringLiteral("4:5") : oran);
    }
#endif

    Ortam::varsayilanYap(&uygulama);
    QQmlApplicationEngine motor;
    motor.addImportPath(QStringLiteral("qrc:/"));
    motor.load(QUrl(QStringLiteral("qrc:/Orlivo/qml/Ana.qml")));
    if (motor.rootObjects().isEmpty()) return 1;
    goruntuAyarla(motor);
    olcumAyarla(motor, uygulama, saat);
    return app.exec();
}
