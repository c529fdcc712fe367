// Walks the whole statistics browser as a user would, on a generated store:
// loading, the error screens, every page, a full list with a filter, the
// common-groups search, each explore kind and a person -> group detail path.
// Every view must come up without a QML warning. With ORLIVO_GORUNTU_DIZINI
// set, each step is also saved there as a PNG to look at.
#include <QDir>
#include <functional>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include "DenemeOrtami.h"
#include "Ortam.h"

namespace {

QStringList uyarilar;

// Warnings about the browser's own views; other modules answer for theirs.
void uyariTopla(QtMsgType tur, const QMessageLogContext&, const QString& mesaj) {
    if (tur != QtDebugMsg && tur != QtInfoMsg && mesaj.contains(QLatin1String("/tarayici/")))
        uyarilar.append(mesaj);
}

}  // namespace

class TarayiciGoruntuTesti : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void yukleniyorVeHatalar();
    void sayfalar();

private:
    // Shows AnaGorunum on `u` in a fresh window, which keeps `u` alive.
    void goster(std::unique_ptr<Uygulama> u);
    QObject* bul(const char* ad) const;
    void ayarla(const char* ad, const char* ozellik, const QVariant& deger);
    void tikla(const char* ad);
    void resim(const QString& ad);

    std::unique_ptr<Uygulama> uygulama_;
    std::unique_ptr<QQuickView> pencere_;  // goes first: it shows uygulama_
};

void TarayiciGoruntuTesti::init() {
    uyarilar.clear();
    qInstallMessageHandler(uyariTopla);
}

void TarayiciGoruntuTesti::cleanup() {
    pencere_.reset();
    uygulama_.reset();
    qInstallMessageHandler(nullptr);
    QVERIFY2(uyarilar.isEmpty(), qPrintable(uyarilar.join('\n')));
}

void TarayiciGoruntuTesti::goster(std::unique_ptr<Uygulama> u) {
    pencere_.reset();
    uygulama_ = std::move(u);
    pencere_ = std::make_unique<QQuickView>();
    QQmlEngine& motor = *pencere_->engine();
    motor.addImportPath(QStringLiteral("qrc:/"));
    // The module registers its types on first import; Ortam exists only then.
    QQmlComponent hazirla(&motor);
    hazirla.setData("import Orlivo\nimport QtQml\nQtObject {}", QUrl());
    delete hazirla.create();
    Ortam::ornegi(motor)->setUygulama(uygulama_.get());
    pencere_->setResizeMode(QQuickView::SizeRootObjectToView);
    pencere_->resize(1180, 900);
    pencere_->setSource(QUrl(QStringLiteral("qrc:/Orlivo/qml/tarayici/AnaGorunum.qml")));
    QVERIFY2(pencere_->status() == QQuickView::Ready, qPrintable(uyarilar.join('\n')));
    pencere_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pencere_.get()));
}

// Depth first over object children and visual children (sheets live in the
// window's overlay, delegates under their views), visible items first.
QObject* TarayiciGoruntuTesti::bul(const char* ad) const {
    QObject* gizli = nullptr;
    std::function<QObject*(QObject*)> ara = [&](QObject* o) -> QObject* {
        QObjectList altlar = o->children();
        if (auto* oge = qobject_cast<QQuickItem*>(o))
            for (QQuickItem* c : oge->childItems()) altlar.append(c);
        for (QObject* c : altlar) {
            if (c->objectName() == QLatin1String(ad)) {
                auto* oge = qobject_cast<QQuickItem*>(c);
                if (!oge || oge->isVisible()) return c;
                if (!gizli) gizli = c;
            }
            if (QObject* b = ara(c)) return b;
        }
        return nullptr;
    };
    QObject* o = ara(pencere_->contentItem());
    if (!o) o = gizli;
    if (!o) fprintf(stderr, "no object named %s\n", ad);
    return o;
}

void TarayiciGoruntuTesti::ayarla(const char* ad, const char* ozellik, const QVariant& deger) {
    if (QObject* o = bul(ad)) o->setProperty(ozellik, deger);
}

void TarayiciGoruntuTesti::tikla(const char* ad) {
    auto* oge = qobject_cast<QQuickItem*>(bul(ad));
    if (!oge) return;
    const QPointF orta = oge->mapToScene(QPointF(oge->width() / 2, oge->height() / 2));
    QTest::mouseClick(pencere_.get(), Qt::LeftButton, {}, orta.toPoint());
}

void TarayiciGoruntuTesti::resim(const QString& ad) {
    QTest::qWait(600);  // layouts, lazy lists and sheet and page transitions settle
    const QString dizin = qEnvironmentVariable("ORLIVO_GORUNTU_DIZINI");
    if (dizin.isEmpty()) return;
    QDir().mkpath(dizin);
    QVERIFY(pencere_->grabWindow().save(dizin + QLatin1Char('/') + ad + QStringLiteral(".png")));
}

void TarayiciGoruntuTesti::yukleniyorVeHatalar() {
    goster(std::make_unique<Uygulama>(QStringList{QStringLiteral("--ornek"), QStringLiteral("--tum")},
                                      deneme::simdi));
    if (QTest::currentTestFailed()) return;
    QVERIFY(bul("yukleniyor"));
    resim(QStringLiteral("yukleniyor"));

    for (const char* tur : {"bulunamadi", "okunamadi"}) {
        auto u = deneme::yuklu(deneme::hataliKlasor(QString::fromLatin1(tur)));
        QCOMPARE(u->hataTuru(), QString::fromLatin1(tur));
        goster(std::move(u));
        if (QTest::currentTestFailed()) return;
        QVERIFY(bul("hata"));
        resim(QStringLiteral("hata-") + QString::fromLatin1(tur));
    }
    // Root reads every file, so a denied read is only shown, not provoked.
    ayarla("hata", "tur", QStringLiteral("erisimYok"));
    resim(QStringLiteral("hata-erisimYok"));
}

void TarayiciGoruntuTesti::sayfalar() {
    const int mesaj = qEnvironmentVariableIntValue("ORLIVO_GORUNTU_MESAJ");
    goster(deneme::yuklu(deneme::depo(7, mesaj > 0 ? mesaj : 6000)));
    Uygulama* u = uygulama_.get();
    QCOMPARE(u->durum(), "hazir");
    if (QTest::currentTestFailed()) return;
    QObject* kok = pencere_->rootObject();

    resim(QStringLiteral("kisiler"));
    for (const char* bolum : {"gruplar", "zaman"}) {
        kok->setProperty("bolum", QString::fromLatin1(bolum));
        resim(QString::fromLatin1(bolum));
    }
    ayarla("yalnizBen", "secili", 1);
    QMetaObject::invokeMethod(bul("yalnizBen"), "secildi", Q_ARG(int, 1));
    resim(QStringLiteral("zaman-yalniz-ben"));

    kok->setProperty("bolum", QStringLiteral("arama"));
    resim(QStringLiteral("ortak-gruplar-bos"));
    // Two people who share groups: the first members of the most active group.
    const auto gruplar = u->analiz()->enAktifGruplar();
    QVERIFY(!gruplar.empty());
    const auto& uyeler = u->veri()->sohbetler[static_cast<size_t>(gruplar[0].hedef.no)].uyeler;
    QVERIFY(uyeler.size() >= 2);
    QObject* sayfa = bul("sayfa")->property("item").value<QObject*>();
    sayfa->setProperty("dahil", QVariantList{qint64(uyeler[0]), qint64(uyeler[1])});
    resim(QStringLiteral("ortak-gruplar-iki-kisi"));
    ayarla("metin", "text", QStringLiteral("a"));
    resim(QStringLiteral("ortak-gruplar-oneri"));

    kok->setProperty("bolum", QStringLiteral("kesfet"));
    resim(QStringLiteral("kesfet-grup-uyeleri"));
    sayfa = bul("sayfa")->property("item").value<QObject*>();
    QObject* uyeGorunumu = sayfa->findChild<QObject*>(QStringLiteral("grupUyeleri"));
    if (uyeGorunumu) {
        uyeGorunumu->setProperty("grup", qint64(gruplar[0].hedef.no));
        resim(QStringLiteral("kesfet-grup-secili"));
        tikla("ac");
        resim(QStringLiteral("kesfet-grup-acik"));
    }
    for (int tur : {1, 2}) {
        sayfa->setProperty("tur", tur);
        resim(QStringLiteral("kesfet-%1").arg(tur));
    }

    kok->setProperty("bolum", QStringLiteral("kisiler"));
    QTest::qWait(100);
    tikla("tumuDugmesi");
    resim(QStringLiteral("tam-liste"));
    ayarla("filtre", "text", QStringLiteral("a"));
    resim(QStringLiteral("tam-liste-filtre"));
    QTest::keyClick(pencere_.get(), Qt::Key_Escape);
    QTest::qWait(200);

    // A person, then a common group of theirs, then a member of that group.
    const auto kisiler = u->analiz()->enCokOrtakGrup();
    QVERIFY(!kisiler.empty());
    u->setSecim(QVariantMap{{"tur", "kisi"}, {"no", qint64(kisiler[0].hedef.no)}});
    resim(QStringLiteral("kisi-ayrintisi"));
    tikla("ortakGrup");
    resim(QStringLiteral("grup-ayrintisi"));
    QCOMPARE(bul("yigin")->property("depth").toInt(), 2);
}

QTEST_MAIN(TarayiciGoruntuTesti)
#include "test_tarayici_goruntu.moc"
