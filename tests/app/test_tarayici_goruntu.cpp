// Walks the whole statistics browser as a user would, on a generated store:
// loading, the error screens, every page, a full list with a filter, the
// common-groups search, each explore kind and a person -> group detail path.
// Every view must come up without a QML warning. With ORLIVO_GORUNTU_DIZINI
// set, each step is also saved there as a PNG to look at; ORLIVO_GORUNTU_MESAJ
// sets the size of the store.
#include <QElapsedTimer>
#include <QtTest>
#include <memory>

#include "DenemeOrtami.h"
#include "TarayiciSahnesi.h"

namespace {

QStringList uyarilar;

// Warnings about the browser's own views; other modules answer for theirs.
void uyariTopla(QtMsgType tur, const QMessageLogContext&, const QString& mesaj) {
    if (tur != QtDebugMsg && tur != QtInfoMsg && mesaj.contains(QLatin1String("/tarayici/")))
        uyarilar.append(mesaj);
}

const QUrl anaGorunum(QStringLiteral("qrc:/Orlivo/qml/tarayici/AnaGorunum.qml"));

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
    QVERIFY(goster(std::make_unique<Uygulama>(
        QStringList{QStringLiteral("--ornek"), QStringLiteral("--tum")}, deneme::simdi)));
    QVERIFY(sahne_->bul("yukleniyor"));
    sahne_->resim(QStringLiteral("yukleniyor"));

    for (const char* tur : {"bulunamadi", "okunamadi"}) {
        auto u = deneme::yuklu(deneme::hataliKlasor(QString::fromLatin1(tur)));
        QCOMPARE(u->hataTuru(), QString::fromLatin1(tur));
        QVERIFY(goster(std::move(u)));
        QVERIFY(sahne_->bul("hata"));
        sahne_->resim(QStringLiteral("hata-") + QString::fromLatin1(tur));
    }
    // Root reads every file, so a denied read is only shown, not provoked.
    sahne_->bul("hata")->setProperty("tur", QStringLiteral("erisimYok"));
    sahne_->resim(QStringLiteral("hata-erisimYok"));
}

void TarayiciGoruntuTesti::sayfalar() {
    const int mesaj = qEnvironmentVariableIntValue("ORLIVO_GORUNTU_MESAJ");
    QVERIFY(goster(deneme::yuklu(deneme::depo(7, mesaj > 0 ? mesaj : 6000))));
    Uygulama* u = uygulama_.get();
    QCOMPARE(u->durum(), "hazir");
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
    QMetaObject::invokeMethod(s.bul(QStringLiteral("yalnizBen")), "secildi", Q_ARG(int, 1));
    s.resim(QStringLiteral("zaman-yalniz-ben"));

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
    QTest::qWait(100);
    QVERIFY(s.tikla(QStringLiteral("tumuDugmesi")));
    s.resim(QStringLiteral("tam-liste"));
    s.bul(QStringLiteral("filtre"))->setProperty("text", QStringLiteral("a"));
    s.resim(QStringLiteral("tam-liste-filtre"));
    QTest::keyClick(&s.pencere(), Qt::Key_Escape);
    QTest::qWait(200);

    // A person, then a common group of theirs.
    const auto kisiler = u->analiz()->enCokOrtakGrup();
    QVERIFY(!kisiler.empty());
    u->setSecim(QVariantMap{{"tur", "kisi"}, {"no", qint64(kisiler[0].hedef.no)}});
    s.resim(QStringLiteral("kisi-ayrintisi"));
    QVERIFY(s.tikla(QStringLiteral("ortakGrup")));
    s.resim(QStringLiteral("grup-ayrintisi"));
    QCOMPARE(s.bul(QStringLiteral("yigin"))->property("depth").toInt(), 2);
    QTest::keyClick(&s.pencere(), Qt::Key_Escape);
    QTRY_VERIFY(!u->secim().isValid() || u->secim().isNull());

    // A new period: the old results stay on screen until the new ones arrive.
    qint64 gelis = -1;
    QObject::connect(u, &Uygulama::analizDegisti, this, [&] { gelis = saat.elapsed(); });
    saat.restart();
    u->setDonem(QStringLiteral("Son 30 gün"));
    s.resim(QStringLiteral("donem-hesaplaniyor"));
    QTRY_VERIFY_WITH_TIMEOUT(!u->hesaplaniyor(), 60000);
    if (!qEnvironmentVariableIsEmpty("ORLIVO_GORUNTU_MESAJ"))
        std::fprintf(stderr, "donem: new results after %lld ms\n", static_cast<long long>(gelis));
    s.resim(QStringLiteral("donem-son-30-gun"));
}

QTEST_MAIN(TarayiciGoruntuTesti)
#include "test_tarayici_goruntu.moc"
