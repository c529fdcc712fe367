// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap story's glue: navigation state, the page list handed to QML, the
// summary card's content and its 1080 x 1350 PNG, and the --kart command.
#include <cstring>

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/app/DenemeOrtami.h"
#include "app/Ortam.h"
#include "app/HikayeModeli.h"
#include "app/KartGorseli.h"
#include "app/KartKomutu.h"
#include "metin/Dil.h"
#include "app/Hareket.h"
#include "metin/Hikaye.h"
#include "app/QtCevirileri.h"
#include "app/RecapDurumu.h"

using namespace orlivo;

namespace {

// Four people and two chats, one of them a group.
std::shared_ptr<const Veri> kucukVeri() {
    std::vector<Kisi> kisiler;
    for (const char* ad : {"Ayşe Yılmaz", "Deniz Kaya", "Can Demir", "Ece Su"})
        kisiler.push_back({static_cast<int64_t>(kisiler.size()), ad, ad, true});
    std::vector<Sohbet> sohbetler{{0, false, "Ayşe Yılmaz", 0, false, {}},
                                  {1, true, "Kampçılar", std::nullopt, false, {0, 1}}};
    return std::make_shared<Veri>(std::move(kisiler), std::move(sohbetler), std::vector<Mesaj>{});
}

// A year with `kisi` people in the ranking and, optionally, a group.
std::shared_ptr<const YilOzeti> ozet(int kisi, bool grup) {
    auto o = std::make_shared<YilOzeti>();
    o->yil = 2025;
    o->toplam = o->gonderilen = 1234;
    for (int i = 0; i < kisi; ++i) o->enCokKisiler.push_back({i, 100 - i});
    if (grup) o->enCokGruplar.push_back({1, 50});
    return o;
}

constexpr auto gonderi = KartGorseli::KartBicimi::Gonderi;

// Shows the card at its pixel size in a window of its own, as --kart does.
struct KartPenceresi {
    QQmlEngine motor;
    QQuickView pencere{&motor, nullptr};

    explicit KartPenceresi(const KartVerisi& veri, KartGorseli::KartBicimi bicim = gonderi) {
        motor.addImportPath(QStringLiteral("qrc:/"));
        pencere.setInitialProperties({{QStringLiteral("veri"), QVariant::fromValue(veri)},
                                      {QStringLiteral("bicim"), static_cast<int>(bicim)},
                                      {QStringLiteral("width"), KartGorseli::boyutu(bicim).width()}});
        pencere.setSource(QUrl(QStringLiteral("qrc:/Orlivo/qml/recap/OzetKarti.qml")));
        pencere.show();
    }
    QQuickItem* kart() const { return pencere.rootObject(); }
    template <class T>
    T* bul(const char* ad) const {
        return kart()->findChild<T*>(QString::fromLatin1(ad));
    }
};

// The item named `ad` under `kok`, through the visual tree: the story's
// repeaters do not make their pages QObject children.
QQuickItem* ogeBul(QQuickItem* kok, const QString& ad) {
    for (QQuickItem* cocuk : kok->childItems()) {
        if (cocuk->objectName() == ad) return cocuk;
        if (QQuickItem* bulunan = ogeBul(cocuk, ad)) return bulunan;
    }
    return nullptr;
}

QImage ciz(QQuickItem* kart) {
    QImage sonuc;
    bool bitti = false;
    KartGorseli::ciz(kart, [&](const QImage& img) {
        sonuc = img;
        bitti = true;
    });
    if (!QTest::qWaitFor([&] { return bitti; }, 10000)) return {};
    return sonuc;
}

}  // namespace

class RecapTesti : public QObject {
    Q_OBJECT

private slots:
    void gezinme_data() {
        QTest::addColumn<int>("sayfaSayisi");
        QTest::addColumn<int>("baslangic");
        QTest::addColumn<int>("adim");
        QTest::addColumn<int>("sonra");
        QTest::addColumn<bool>("degisti");
        QTest::newRow("ileri") << 9 << 0 << 1 << 1 << true;
        QTest::newRow("ilk sayfada geri") << 9 << 0 << -1 << 0 << false;
        QTest::newRow("son sayfada ileri") << 9 << 8 << 1 << 8 << false;
        QTest::newRow("tek sayfa") << 1 << 0 << 1 << 0 << false;
        QTest::newRow("liste kisalinca sinirdan geri") << 3 << 7 << -1 << 1 << true;
    }
    void gezinme() {
        QFETCH(int, sayfaSayisi);
        QFETCH(int, baslangic);
        QFETCH(int, adim);
        QFETCH(int, sonra);
        QFETCH(bool, degisti);
        RecapDurumu d;
        d.setSayfa(baslangic);
        d.setSayfaSayisi(sayfaSayisi);
        QSignalSpy sinyal(&d, &RecapDurumu::sayfaDegisti);
        QCOMPARE(d.git(adim), degisti);
        QCOMPARE(d.gosterilen(), sonra);
        QCOMPARE(sinyal.count(), degisti ? 1 : 0);
    }

    // The story's pages are the metin library's, in its order, by case name.
    void sayfaListesi() {
        HikayeModeli m;
        QVERIFY(m.sayfalar().isEmpty());  // no summary yet
        auto tam = std::make_shared<YilOzeti>(*ozet(2, true));
        tam->enHizliCevapVeren = 1;
        tam->enHizliCevapSuresi = 300;
        tam->benimOrtalamaCevabim = 600;
        tam->baslatmaPayim = 0.5;
        tam->yeniDostlar = {{3, 60}};
        const std::vector<std::shared_ptr<const YilOzeti>> ozetler{std::make_shared<YilOzeti>(), ozet(2, true), tam};
        for (const auto& o : ozetler) {
            m.setOzet(o, kucukVeri());
            QStringList beklenen;
            for (RecapSayfa s : sayfalar(*o)) beklenen.append(QLatin1String(sayfaAdi(s)));
            QCOMPARE(m.sayfalar(), beklenen);
        }
    }

    void sayfaMetinleri() {
        HikayeModeli m;
        m.setOzet(ozet(3, true), kucukVeri());
        const QList<RecapSatiri> acik = m.sayfa("ilk5", false).satirlar;
        const QList<RecapSatiri> gizli = m.sayfa("ilk5", true).satirlar;
        QCOMPARE(acik.size(), 3);
        QCOMPARE(acik[0].ad, QStringLiteral("Ayşe Yılmaz"));
        QVERIFY(gizli[0].ad != acik[0].ad);
        QCOMPARE(m.sayfa("ilk5", false).metni("baslik"), QString::fromStdString(dil::t(MetinAnahtari::ilk5Baslik)));
        QCOMPARE(m.sayfa("ilk5", false).metni("yok"), QString());
        QCOMPARE(m.sayfa("yok", false), SayfaIcerigi{});
        QVERIFY(m.zemin("giris").bas.isValid() && m.zemin("giris").son.isValid());
        QVERIFY(!m.zemin("yok").bas.isValid());

        // Whether hiding names changes a page is worked out per summary:
        // the card names nobody in a year without people or groups.
        QVERIFY(m.adVar("ilk5") && m.adVar("kart") && !m.adVar("giris") && !m.adVar("yok"));
        m.setOzet(ozet(0, false), kucukVeri());
        QVERIFY(m.sayfalar().contains("kart"));
        QVERIFY(!m.adVar("kart"));
    }

    // The card with and without a group, and with fewer than three people.
    void kartIcerigi_data() {
        QTest::addColumn<int>("kisi");
        QTest::addColumn<bool>("grup");
        QTest::newRow("uc kisi ve grup") << 5 << true;
        QTest::newRow("iki kisi, grup yok") << 2 << false;
        QTest::newRow("kimse yok") << 0 << true;
    }
    void kartIcerigi() {
        QFETCH(int, kisi);
        QFETCH(bool, grup);
        HikayeModeli m;
        m.setOzet(ozet(kisi, grup), kucukVeri());
        const KartVerisi veri = m.kart(true, true);
        KartPenceresi p(veri);
        QVERIFY(p.kart());
        QCOMPARE(p.bul<QQuickItem>("kartKisiler")->property("count").toInt(), std::min(kisi, 3));
        QCOMPARE(p.bul<QQuickItem>("kartBirinci")->isVisible(), kisi > 0);
        QCOMPARE(p.bul<QQuickItem>("kartGrup")->isVisible(), grup);
        if (grup) QCOMPARE(veri.grup.deger, QStringLiteral("Kampçılar"));
    }

    void kartGorseliBoyutu() {
        HikayeModeli m;
        m.setOzet(ozet(3, true), kucukVeri());
        KartPenceresi p(m.kart(false, false));
        p.pencere.resize(900, 1100);  // the window's size must not matter
        const QImage img = ciz(p.kart());
        QCOMPARE(img.size(), KartGorseli::boyutu(gonderi));

        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("Orlivo 2025.png"));
        QVERIFY(KartGorseli::yaz(img, dosya));
        QImageReader okuyucu(dosya);
        QCOMPARE(okuyucu.format(), QByteArray("png"));
        QCOMPARE(okuyucu.size(), KartGorseli::boyutu(gonderi));
        QVERIFY(!KartGorseli::yaz(QImage(), klasor.filePath(QStringLiteral("bos.png"))));
        QVERIFY(!QFile::exists(klasor.filePath(QStringLiteral("bos.png"))));
    }

    // What the page's save and share controls call.
    void kaydetVePanoya() {
        HikayeModeli m;
        m.setOzet(ozet(3, true), kucukVeri());
        KartPenceresi p(m.kart(false, false));
        KartGorseli gorsel;
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("kart.png"));
        QSignalSpy kaydedildi(&gorsel, &KartGorseli::kaydedildi);
        gorsel.kaydet(p.kart(), dosya);
        QVERIFY(kaydedildi.wait(10000) || kaydedildi.count() == 1);
        QCOMPARE(kaydedildi.at(0).at(0).toBool(), true);
        QCOMPARE(QImageReader(dosya).size(), KartGorseli::boyutu(gonderi));

        QSignalSpy kopyalandi(&gorsel, &KartGorseli::panoyaKopyalandi);
        gorsel.panoya(p.kart());
        QVERIFY(kopyalandi.wait(10000) || kopyalandi.count() == 1);
        QCOMPARE(kopyalandi.at(0).at(0).toBool(), true);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), KartGorseli::boyutu(gonderi));

        QCOMPARE(gorsel.onerilenDosya(2025).fileName(), QStringLiteral("Orlivo 2025.png"));
    }

    // Story apps draw their controls over the top 250 and the bottom 340 rows
    // of a 9:16 image: there the card is its background alone, even with long
    // names and the sample note.
    void hikayeKartindaKenarlarBos() {
        auto veri = std::make_shared<Veri>(*kucukVeri());
        auto uzun = std::make_shared<Veri>(std::vector<Kisi>{{0, "a", "Ayşe Yılmaz Kaya Çiçekçioğlu Demirtaş", true},
                                                             {1, "b", "Deniz", true},
                                                             {2, "c", "Can", true}},
                                           veri->sohbetler, std::vector<Mesaj>{});
        HikayeModeli m;
        m.setOzet(ozet(3, true), uzun);
        KartVerisi dolu = m.kart(true, true);
        dolu.ornek = QString::fromStdString(dil::t(MetinAnahtari::ornekSeridi));
        constexpr auto hikaye = KartGorseli::KartBicimi::Hikaye;
        KartPenceresi kart(dolu, hikaye), zemin(KartVerisi{}, hikaye);
        const QImage a = ciz(kart.kart()).convertToFormat(QImage::Format_ARGB32);
        const QImage b = ciz(zemin.kart()).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(a.size(), KartGorseli::boyutu(hikaye));
        QCOMPARE(b.size(), a.size());
        int yaziliSatir = 0;
        for (int j = 0; j < a.height(); ++j) {
            const bool farkli = std::memcmp(a.constScanLine(j), b.constScanLine(j), a.bytesPerLine()) != 0;
            if (j < 250 || j >= a.height() - 340) QVERIFY2(!farkli, qPrintable(QStringLiteral("row %1").arg(j)));
            yaziliSatir += farkli;
        }
        QVERIFY(yaziliSatir > 400);  // the figures are there, in between
    }

    // The command line's --oran names the formats by their ratio; anything else is no format.
    void kartBicimleri_data() {
        QTest::addColumn<QString>("oran");
        QTest::addColumn<int>("bicim");  // -1: none
        QTest::addColumn<QSize>("boyut");
        QTest::newRow("gonderi") << "4:5" << int(KartGorseli::KartBicimi::Gonderi) << QSize(1080, 1350);
        QTest::newRow("hikaye") << "9:16" << int(KartGorseli::KartBicimi::Hikaye) << QSize(1080, 1920);
        QTest::newRow("kare") << "1:1" << int(KartGorseli::KartBicimi::Kare) << QSize(1080, 1080);
        QTest::newRow("ters") << "16:9" << -1 << QSize();
        QTest::newRow("bosluklu") << " 4:5" << -1 << QSize();
        QTest::newRow("bos") << "" << -1 << QSize();
    }
    void kartBicimleri() {
        QFETCH(QString, oran);
        QFETCH(int, bicim);
        QFETCH(QSize, boyut);
        const auto okunan = KartGorseli::bicimi(oran);
        QCOMPARE(okunan ? int(*okunan) : -1, bicim);
        if (!okunan) return;
        QCOMPARE(KartGorseli::boyutu(*okunan), boyut);
        QCOMPARE(KartGorseli::orani(*okunan), oran);
    }

    // A platform with a display scale may grab at another size.
    void olcekliGorselDuzeltilir() {
        QImage iki(2160, 2700, QImage::Format_ARGB32);
        iki.setDevicePixelRatio(2);
        QCOMPARE(KartGorseli::boyutla(iki, KartGorseli::boyutu(gonderi)).size(), KartGorseli::boyutu(gonderi));
        QVERIFY(KartGorseli::boyutla(QImage(), KartGorseli::boyutu(gonderi)).isNull());
        QVERIFY(ciz(nullptr).isNull());
    }

    // What the save dialog hands over, and the file that is meant.
    void hedefYol_data() {
        QTest::addColumn<QUrl>("secilen");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("dialog'un yolu") << QUrl::fromLocalFile("/home/a/Resimler/kart.png")
                                        << "/home/a/Resimler/kart.png";
        QTest::newRow("yazilan mutlak yol") << QUrl::fromLocalFile("/home/a//tmp/x.png") << "/tmp/x.png";
        QTest::newRow("uzantisiz") << QUrl::fromLocalFile("/home/a/kart") << "/home/a/kart.png";
        QTest::newRow("baska uzanti") << QUrl::fromLocalFile("/home/a/kart.jpg") << "/home/a/kart.jpg.png";
        QTest::newRow("buyuk harfli uzanti") << QUrl::fromLocalFile("/home/a/K.PNG") << "/home/a/K.PNG";
        QTest::newRow("yalniz ad") << QUrl(QStringLiteral("x")) << "/home/a/x.png";
        QTest::newRow("bos") << QUrl() << "";
    }
    void hedefYol() {
        QFETCH(QUrl, secilen);
        QFETCH(QString, beklenen);
        QCOMPARE(KartGorseli::hedefYol(secilen, QUrl::fromLocalFile("/home/a")), beklenen);
    }

    // A failed save says why, in words, and leaves no file behind.
    void kayitHatasi() {
        HikayeModeli m;
        m.setOzet(ozet(3, true), kucukVeri());
        KartPenceresi p(m.kart(false, false));
        KartGorseli gorsel;
        QSignalSpy kaydedildi(&gorsel, &KartGorseli::kaydedildi);
        const QString dosya = QStringLiteral("/olmayan/klasor/kart.png");
        gorsel.kaydet(p.kart(), dosya);
        QVERIFY(kaydedildi.wait(10000) || kaydedildi.count() == 1);
        QCOMPARE(kaydedildi.at(0).at(0).toBool(), false);
        QCOMPARE(kaydedildi.at(0).at(1).toString(), dosya);
        QCOMPARE(kaydedildi.at(0).at(2).toString(), QString::fromStdString(dil::t(MetinAnahtari::klasorYok)));
        QString neden;
        QVERIFY(!KartGorseli::yaz(QImage(), QStringLiteral("/tmp/x.png"), &neden));
        QVERIFY(!neden.isEmpty());
    }

    // The story's card page renders through the same path as --kart: the
    // same card gives the same pixels, in both formats.
    void kaydedilenKartKartKomutuylaAyni_data() {
        QTest::addColumn<KartGorseli::KartBicimi>("bicim");
        QTest::newRow("4:5") << gonderi;
        QTest::newRow("9:16") << KartGorseli::KartBicimi::Hikaye;
        QTest::newRow("1:1") << KartGorseli::KartBicimi::Kare;
    }
    void kaydedilenKartKartKomutuylaAyni() {
        QFETCH(KartGorseli::KartBicimi, bicim);
        auto u = deneme::yuklu(deneme::depo());
        QCOMPARE(u->durum(), Uygulama::Durum::Hazir);
        QTemporaryDir klasor;
        QQmlEngine motor;
        motor.addImportPath(QStringLiteral("qrc:/"));
        QQuickView pencere(&motor, nullptr);
        Ortam::varsayilanYap(u.get());  // this engine's Ortam starts with it
        pencere.setSource(QUrl(QStringLiteral("qrc:/Orlivo/qml/recap/RecapHikaye.qml")));
        pencere.resize(700, 800);
        pencere.show();
        QQuickItem* hikaye = pencere.rootObject();
        QVERIFY(hikaye);
        QMetaObject::invokeMethod(hikaye, "git", Q_ARG(QVariant, 100));
        QQuickItem* sayfa = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (sayfa = ogeBul(hikaye, QStringLiteral("kartSayfasi"))); }, 5000));
        QObject* durum = hikaye->property("durum").value<QObject*>();
        durum->setProperty("kartBicimi", QVariant::fromValue(bicim));
        QVERIFY(deneme::durulsun(pencere));  // the page's entrance is over

        const QString kayit = klasor.filePath(QStringLiteral("kayit.png"));
        QSignalSpy kaydedildi(sayfa, SIGNAL(kaydedildi(bool, QString, QString)));
        QMetaObject::invokeMethod(sayfa, "kaydet", Q_ARG(QString, kayit));
        QVERIFY(kaydedildi.wait(10000) || kaydedildi.count() == 1);
        QCOMPARE(kaydedildi.at(0).at(0).toBool(), true);

        const QString komut = klasor.filePath(QStringLiteral("komut.png"));
        QCOMPARE(::kartKomutu(*u, komut, bicim), 0);
        const QImage a(kayit), b(komut);
        QCOMPARE(a.size(), KartGorseli::boyutu(bicim));
        QCOMPARE(b.size(), a.size());
        // Pixel for pixel; only the anti-aliased edges of the largest digits
        // (the year and the total) may differ by a few shades, when one of the
        // two drew them first in the process (the glyph cache fills). A
        // scaled-up render would differ by far more all over the card.
        const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
        int farkli = 0, enBuyuk = 0;
        for (int j = 0; j < x.height(); ++j) {
            for (int i = 0; i < x.width(); ++i) {
                const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
                if (p == q) continue;
                ++farkli;
                enBuyuk = std::max({enBuyuk, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        }
        QVERIFY2(enBuyuk <= 48 && farkli * 200 < x.width() * x.height(),
                 qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(farkli).arg(enBuyuk)));
    }

    // ORLIVO_HAREKETSIZ decides when set; otherwise the desktop does.
    void hareketsizOrtami() {
        const QByteArray onceki = qgetenv("ORLIVO_HAREKETSIZ");
        qputenv("ORLIVO_HAREKETSIZ", "1");
        QVERIFY(Hareket::istenmis());
        qputenv("ORLIVO_HAREKETSIZ", "0");
        QVERIFY(!Hareket::istenmis());
        if (onceki.isNull()) qunsetenv("ORLIVO_HAREKETSIZ");
        else qputenv("ORLIVO_HAREKETSIZ", onceki);
    }

    // Qt's own dialog texts follow the recap's language: from Qt's catalogue
    // where it has them, else from the recap's tables (they stay installed).
    void zQtCevirileri() {
        const QString standart = QCoreApplication::translate("QPlatformTheme", "Cancel");
        qtCevirileriniKur(*QCoreApplication::instance(), QStringLiteral("tr"));
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != standart);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QString::fromStdString(dil::t(MetinAnahtari::vazgec)));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Open"), QStringLiteral("Aç"));  // Qt's catalogue
        QCOMPARE(QCoreApplication::translate("FileDialog", "File name"),
                 QString::fromStdString(dil::t(MetinAnahtari::dialogDosyaAdi)));
        QCOMPARE(QCoreApplication::translate("FileDialog", "Filter"),
                 QString::fromStdString(dil::t(MetinAnahtari::dialogFiltre)));
        QCOMPARE(QCoreApplication::translate("FileDialog", "Other"), QStringLiteral("Other"));
        QCOMPARE(qtDilAdi(QStringLiteral("zh-Hant")), QStringLiteral("zh_TW"));
        QCOMPARE(qtDilAdi(QStringLiteral("pt")), QStringLiteral("pt_BR"));
    }

    void kartKomutu_data() {
        QTest::addColumn<bool>("hatali");
        QTest::newRow("yuklenen veri") << false;
        QTest::newRow("veri bulunamadi") << true;
    }
    void kartKomutu() {
        QFETCH(bool, hatali);
        const QString klasor = hatali ? deneme::hataliKlasor(QStringLiteral("bulunamadi")) : deneme::depo();
        Uygulama u(Secenekler::oku({QStringLiteral("orlivo"), QStringLiteral("--klasor"), klasor}), deneme::simdi);
        QTemporaryDir cikti;
        const QString dosya = cikti.filePath(QStringLiteral("kart.png"));
        const int sonuc = ::kartKomutu(u, dosya);
        QCOMPARE(sonuc == 0, !hatali);
        QCOMPARE(QFile::exists(dosya), !hatali);
        if (!hatali) QCOMPARE(QImageReader(dosya).size(), KartGorseli::boyutu(gonderi));
    }

    // The card says in its footer, in the card's language, that it shows the sample data.
    void ornekKartiSoyler() {
        for (const bool ornek : {false, true}) {
            const QStringList arg = {QStringLiteral("orlivo"),
                                     ornek ? QStringLiteral("--ornek") : QStringLiteral("--klasor"),
                                     ornek ? QString() : deneme::depo()};
            Uygulama u(Secenekler::oku(ornek ? arg.mid(0, 2) : arg), deneme::simdi);
            u.yukle();
            QVERIFY(deneme::bekle(u));
            QCOMPARE(u.durum(), Uygulama::Durum::Hazir);
            HikayeModeli m;
            m.setUygulama(&u);
            QCOMPARE(m.kart(false, false).ornek,
                     ornek ? QString::fromStdString(dil::t(MetinAnahtari::ornekSeridi)) : QString());
        }
    }
};

QTEST_MAIN(RecapTesti)
#include "test_recap.moc"
