// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Walks the whole statistics browser as a user would, on a generated store:
// loading, the error screens, every page at the smallest and a large window,
// a full list with a filter and without a match, its CSV save dialog, the
// common-groups search, each explore kind, the heat map as a map and a table,
// a year under the pointer and a person -> group detail path with "‹ Geri".
// Every view must come up without a QML warning. With ORLIVO_GORUNTU_DIZINI
// set, each step is also saved there as a PNG to look at; ORLIVO_GORUNTU_MESAJ
// sets the size of the store.
#include <QElapsedTimer>
#include <QtTest>
#include <memory>

#include "tests/app/DenemeOrtami.h"
#include "app/tarayici/TarayiciDegerleri.h"
#include "tests/app/TarayiciSahnesi.h"

namespace {

QStringList uyarilar;

// Warnings about the browser's own views; other modules answer for theirs.
void uyariTopla(QtMsgType tur, const QMessageLogContext&, const QString& mesaj) {
    if (tur != QtDebugMsg && tur != QtInfoMsg && mesaj.contains(QLatin1String("/tarayici/"))) uyarilar.append(mesaj);
}

const QUrl anaGorunum(QStringLiteral("qrc:/Orlivo/qml/tarayici/AnaGorunum.qml"));

// The dark appearance: every colour comes from the palette through Renk.
QPalette koyuPalet() {
    QPalette koyu = QGuiApplication::palette();
    koyu.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
    koyu.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    koyu.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    koyu.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
    koyu.setColor(QPalette::Button, QColor(0x33, 0x33, 0x33));
    koyu.setColor(QPalette::ButtonText, QColor(0xf2, 0xf2, 0xf2));
    koyu.setColor(QPalette::Mid, QColor(0x48, 0x48, 0x48));
    return koyu;
}

}  // namespace

class TarayiciGoruntuTesti : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void yukleniyorVeHatalar();
    void sayfalar();
    void boyutlar();

private:
    // Shows AnaGorunum on `u` in a fresh window, which keeps `u` alive.
    bool goster(std::unique_ptr<Uygulama> u);
    void sure(const char* ne, QElapsedTimer& saat);

    std::unique_ptr<Uygulama> uygulama_;
    std::unique_ptr<TarayiciSahnesi> sahne_;  // goes first: it shows uygulama_
};

void TarayiciGoruntuTesti::init() {
    uyarilar.clear();
    qInstallMessageHandler(uyariTopla);
}

void TarayiciGoruntuTesti::cleanup() {
    sahne_.reset();
    uygulama_.reset();
    qInstallMessageHandler(nullptr);
    QVERIFY2(uyarilar.isEmpty(), qPrintable(uyarilar.join('\n')));
}

bool TarayiciGoruntuTesti::goster(std::unique_ptr<Uygulama> u) {
    sahne_.reset();
    uygulama_ = std::move(u);
    sahne_ = std::make_unique<TarayiciSahnesi>(uygulama_.get());
    return sahne_->goster(anaGorunum);
}

// Reports how long a step took, for runs on large stores.
void TarayiciGoruntuTesti::sure(const char* ne, QElapsedTimer& saat) {
    if (!qEnvironmentVariableIsEmpty("ORLIVO_GORUNTU_MESAJ"))
        std::fprintf(stderr, "%s: %lld ms\n", ne, static_cast<long long>(saat.restart()));
}

void TarayiciGoruntuTesti::yukleniyorVeHatalar() {
    QVERIFY(goster(std::make_unique<Uygulama>(Secenekler::oku({QStringLiteral("--ornek"), QStringLiteral("--tum")}),
                                              deneme::simdi)));
    QVERIFY(sahne_->bul("yukleniyor"));
    sahne_->resim(QStringLiteral("yukleniyor"));

    // Each error screen in the light and the dark appearance.
    const QPalette acik = QGuiApplication::palette();
    for (const QPalette& palet : {acik, koyuPalet()}) {
        QGuiApplication::setPalette(palet);
        const QString on = palet == acik ? QStringLiteral("hata-") : QStringLiteral("koyu-hata-");
        for (const char* tur : {"bulunamadi", "okunamadi", "mesgul"}) {
            auto u = deneme::yuklu(deneme::hataliKlasor(QString::fromLatin1(tur)));
            QCOMPARE(u->hataTuru(), QString::fromLatin1(tur));
            QVERIFY(goster(std::move(u)));
            QVERIFY(sahne_->bul("hata"));
            sahne_->resim(on + QString::fromLatin1(tur));
        }
        // Root reads every file, so a denied read is only shown, not provoked;
        // an encrypted backup likewise (its own text is the reader's).
        for (const char* tur : {"erisimYok", "sifreliYedek"}) {
            sahne_->bul("hata")->setProperty("tur", QString::fromLatin1(tur));
            sahne_->resim(on + QString::fromLatin1(tur));
        }
    }
    QGuiApplication::setPalette(acik);
}

void TarayiciGoruntuTesti::sayfalar() {
    const int mesaj = qEnvironmentVariableIntValue("ORLIVO_GORUNTU_MESAJ");
    QVERIFY(goster(deneme::yuklu(deneme::depo(7, mesaj > 0 ? mesaj : 6000))));
    Uygulama* u = uygulama_.get();
    QCOMPARE(u->durum(), Uygulama::Durum::Hazir);
    TarayiciSahnesi& s = *sahne_;
    QObject* kok = s.kok();
    QElapsedTimer saat;
    saat.start();
    auto sayfa = [&] { return s.bul(QStringLiteral("sayfa"))->property("item").value<QObject*>(); };

    s.resim(QStringLiteral("kisiler"));
    for (const char* bolum : {"gruplar", "zaman"}) {
        saat.restart();
        kok->setProperty("bolum", QString::fromLatin1(bolum));
        QCoreApplication::processEvents();
        sure(bolum, saat);
        s.resim(QString::fromLatin1(bolum));
    }
    QMetaObject::invokeMethod(s.bul(QStringLiteral("yalnizBen")), "sec", Q_ARG(QVariant, 1));
    s.resim(QStringLiteral("zaman-yalniz-ben"));
    QMetaObject::invokeMethod(s.bul(QStringLiteral("haritaTablo")), "sec", Q_ARG(QVariant, 1));
    s.resim(QStringLiteral("zaman-tablo"));
    QMetaObject::invokeMethod(s.bul(QStringLiteral("haritaTablo")), "sec", Q_ARG(QVariant, 0));
    // The pointer over a heat-map cell, then over a year's column.
    QVERIFY(deneme::durulsun(s.pencere()));
    auto* hucre = qobject_cast<QQuickItem*>(s.hepsi(QStringLiteral("hucre")).value(24 + 9));
    QVERIFY(hucre);
    QTest::mouseMove(&s.pencere(), hucre->mapToScene({hucre->width() / 2, hucre->height() / 2}).toPoint());
    QTRY_VERIFY(s.bul(QStringLiteral("hucreIpucu"))->property("visible").toBool());
    s.resim(QStringLiteral("zaman-hucre-uzerinde"));
    auto* grafik = qobject_cast<QQuickItem*>(s.bul(QStringLiteral("yillarGrafigi")));
    const auto yillar = grafik->property("yillar").value<QList<YilDegeri>>();
    QVERIFY(yillar.size() > 2);
    QPointF tepe;
    QMetaObject::invokeMethod(grafik, "mapToPosition", Q_RETURN_ARG(QPointF, tepe),
                              Q_ARG(QPointF, QPointF(yillar.size() - 2, 10)));
    QTest::mouseMove(&s.pencere(), grafik->mapToScene(tepe).toPoint());
    QTRY_VERIFY(s.bul(QStringLiteral("yilDegeri"))->property("visible").toBool());
    s.resim(QStringLiteral("zaman-yil-uzerinde"));
    // Over the tallest column, where there is no room above it, the counts
    // stand beside the column instead of covering it.
    qsizetype enUzun = 0;
    qreal enCok = 0;
    for (qsizetype i = 0; i < yillar.size(); ++i) {
        const qreal toplam = yillar[i].benden + yillar[i].gelen;
        if (toplam > enCok) enCok = toplam, enUzun = i;
    }
    QPointF ust, alt;
    QMetaObject::invokeMethod(grafik, "mapToPosition", Q_RETURN_ARG(QPointF, ust),
                              Q_ARG(QPointF, QPointF(enUzun, enCok)));
    QMetaObject::invokeMethod(grafik, "mapToPosition", Q_RETURN_ARG(QPointF, alt), Q_ARG(QPointF, QPointF(enUzun, 0)));
    QTest::mouseMove(&s.pencere(), grafik->mapToScene((ust + alt) / 2).toPoint());
    QTRY_COMPARE(grafik->property("uzerindeki").toInt(), int(enUzun));
    auto* deger = qobject_cast<QQuickItem*>(s.bul(QStringLiteral("yilDegeri")));
    const qreal yari = grafik->property("plotArea").toRectF().width() / qreal(yillar.size()) / 4;
    const QRectF sutun(ust.x() - yari, ust.y(), 2 * yari, alt.y() - ust.y());
    QTRY_VERIFY(!QRectF(deger->x(), deger->y(), deger->width(), deger->height()).intersects(sutun));
    s.resim(QStringLiteral("zaman-en-uzun-yil-uzerinde"));

    kok->setProperty("bolum", QStringLiteral("arama"));
    s.resim(QStringLiteral("ortak-gruplar-bos"));
    // Two people who share groups: the first members of the most active group.
    const auto gruplar = u->analiz()->enAktifGruplar();
    QVERIFY(!gruplar.empty());
    const auto& uyeler = u->veri()->sohbetler[static_cast<size_t>(gruplar[0].hedef.no)].uyeler;
    QVERIFY(uyeler.size() >= 2);
    sayfa()->setProperty("dahil", QVariantList{qint64(uyeler[0]), qint64(uyeler[1])});
    s.resim(QStringLiteral("ortak-gruplar-iki-kisi"));
    s.bul(QStringLiteral("metin"))->setProperty("text", QStringLiteral("a"));
    s.resim(QStringLiteral("ortak-gruplar-oneri"));

    kok->setProperty("bolum", QStringLiteral("kesfet"));
    s.resim(QStringLiteral("kesfet-grup-uyeleri"));
    s.bul(QStringLiteral("grupUyeleri"))->setProperty("grup", qint64(gruplar[0].hedef.no));
    s.resim(QStringLiteral("kesfet-grup-secili"));
    QVERIFY(s.tikla(QStringLiteral("ac")));
    s.resim(QStringLiteral("kesfet-grup-acik"));
    for (int tur : {1, 2}) {
        sayfa()->setProperty("tur", tur);
        s.resim(QStringLiteral("kesfet-%1").arg(tur));
    }

    saat.restart();
    kok->setProperty("bolum", QStringLiteral("kisiler"));
    QCoreApplication::processEvents();
    sure("kisiler", saat);
    QVERIFY(deneme::durulsun(s.pencere()));
    QVERIFY(s.tikla(QStringLiteral("tumuDugmesi")));
    s.resim(QStringLiteral("tam-liste"));
    s.bul(QStringLiteral("filtre"))->setProperty("text", QStringLiteral("a"));
    s.resim(QStringLiteral("tam-liste-filtre"));
    s.bul(QStringLiteral("filtre"))->setProperty("text", QStringLiteral("qqq"));
    s.resim(QStringLiteral("tam-liste-eslesen-yok"));
    QVERIFY(s.tikla(QStringLiteral("bosEylem")));
    QTRY_COMPARE(s.bul(QStringLiteral("filtre"))->property("text").toString(), QString());
    // Saved through the dialog at the file it suggests, in a home of its own: the
    // file holds the whole list, the notice says where.
    QTemporaryDir ev;
    const QByteArray eskiEv = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(ev.path()));
    QVERIFY(s.tikla(QStringLiteral("csvKaydet")));
    QObject* kayit = s.bul(QStringLiteral("csvPenceresi"));
    QTRY_VERIFY(kayit->property("visible").toBool());
    s.resim(QStringLiteral("tam-liste-csv-kaydet"));
    const QString dosya = kayit->property("selectedFile").toUrl().toLocalFile();
    QVERIFY2(dosya.startsWith(ev.path()), qPrintable(dosya));
    QMetaObject::invokeMethod(kayit, "accept");
    qputenv("HOME", eskiEv);
    QTRY_VERIFY(s.bul(QStringLiteral("csvBildirimi"))->property("visible").toBool());
    s.resim(QStringLiteral("tam-liste-csv-kaydedildi"));
    QFile csv(dosya);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(csv.readAll().count("\r\n"), qsizetype(u->analiz()->enCokYazistigin().size() + 1));
    QTest::keyClick(&s.pencere(), Qt::Key_Escape);
    QTRY_VERIFY(!s.bul(QStringLiteral("tamListe"))->property("visible").toBool());

    // A person, then a common group of theirs.
    const auto kisiler = u->analiz()->enCokOrtakGrup();
    QVERIFY(!kisiler.empty());
    u->setSecim(HedefDegeri::kisi(kisiler[0].hedef.no));
    s.resim(QStringLiteral("kisi-ayrintisi"));
    QVERIFY(s.tikla(QStringLiteral("ortakGrup")));
    s.resim(QStringLiteral("grup-ayrintisi-geri"));
    QCOMPARE(s.bul(QStringLiteral("yigin"))->property("depth").toInt(), 2);
    QTest::keyClick(&s.pencere(), Qt::Key_Escape);
    QTRY_VERIFY(!u->secim().gecerli());

    // A new period: the old results stay on screen until the new ones arrive.
    qint64 gelis = -1;
    QObject::connect(u, &Uygulama::analizDegisti, this, [&] { gelis = saat.elapsed(); });
    saat.restart();
    u->setDonem(Uygulama::DonemSecimi::Ay);
    s.resim(QStringLiteral("donem-hesaplaniyor"));
    QTRY_VERIFY_WITH_TIMEOUT(!u->hesaplaniyor(), 60000);
    if (!qEnvironmentVariableIsEmpty("ORLIVO_GORUNTU_MESAJ"))
        std::fprintf(stderr, "donem: new results after %lld ms\n", static_cast<long long>(gelis));
    s.resim(QStringLiteral("donem-son-30-gun"));
}

// Every page at the window's smallest size and at a large one.
void TarayiciGoruntuTesti::boyutlar() {
    QVERIFY(goster(deneme::yuklu(deneme::depo(7, 6000))));
    TarayiciSahnesi& s = *sahne_;
    for (const QSize boyut : {QSize(980, 680), QSize(1600, 1100)}) {
        s.pencere().resize(boyut);
        for (const char* bolum : {"kisiler", "gruplar", "zaman", "arama", "kesfet"}) {
            s.kok()->setProperty("bolum", QString::fromLatin1(bolum));
            s.resim(QStringLiteral("%1-%2x%3").arg(QString::fromLatin1(bolum)).arg(boyut.width()).arg(boyut.height()));
        }
    }
    const QPalette acik = QGuiApplication::palette();
    QGuiApplication::setPalette(koyuPalet());
    for (const char* bolum : {"kisiler", "zaman", "arama"}) {
        s.kok()->setProperty("bolum", QString::fromLatin1(bolum));
        s.resim(QStringLiteral("koyu-%1").arg(QString::fromLatin1(bolum)));
    }
    QGuiApplication::setPalette(acik);
}

QTEST_MAIN(TarayiciGoruntuTesti)
#include "test_tarayici_goruntu.moc"
