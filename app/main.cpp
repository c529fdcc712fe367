// Orlivo: chat statistics from the WhatsApp desktop client's local store.
#include <QApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "Metin.h"
#include "Ortam.h"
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
    "  --klasor DIZIN  başka bir WhatsApp veri klasörünü oku\n"
    "  --kart DOSYA    özet kartını PNG olarak kaydet ve çık\n"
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

}  // namespace

int main(int argc, char** argv) {
    // Widgets, because the browser's charts need a QApplication.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orlivo"));
    const QStringList argumanlar = QApplication::arguments();
    if (argumanlar.contains(QStringLiteral("--help"))) {
        std::fputs(yardim, stdout);
        return 0;
    }

    Metin::dilSec(QLocale::system().uiLanguages());
    yaziTipleriniKur(Metin::dil());
    Uygulama uygulama(argumanlar);

#ifdef ORLIVO_KART_KOMUTU
    if (argumanlar.contains(QStringLiteral("--kart"))) {
        const QString kart = Uygulama::argumanDegeri(argumanlar, QStringLiteral("--kart"));
        if (kart.isEmpty()) {
            std::fputs("--kart bir dosya adı ister\n", stderr);
            return 2;
        }
        return kartKomutu(uygulama, kart);
    }
#endif

    Ortam::varsayilanYap(&uygulama);
    QQmlApplicationEngine motor;
    motor.addImportPath(QStringLiteral("qrc:/"));
    motor.load(QUrl(QStringLiteral("qrc:/Orlivo/qml/Ana.qml")));
    if (motor.rootObjects().isEmpty()) return 1;
    goruntuAyarla(motor);
    return app.exec();
}
