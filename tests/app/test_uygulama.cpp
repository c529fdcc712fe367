// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application state machine: loading, errors, retries, late progress,
// period recomputation and the lifetime of published results.
#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include "tests/app/DenemeOrtami.h"
#include "metin/Dil.h"
#include "app/Secenekler.h"

using orlivo::Analiz;

// Runs Uygulama through loads, failures, retries and changes of period and year, and compares what
// its accessors report at each stage. Loads and recomputations finish through the event loop, so a
// test can look at the state right after a call, or make a second call before the first is
// answered, and then let the loop run with deneme::bekle or QTRY_. Cases that need a finished load
// start from deneme::yuklu; those concerned with the state before or during one build the object
// themselves. Test functions share no Uygulama, and the one that changes the process-wide language
// puts it back, so their order does not matter.
class UygulamaTesti : public QObject {
    Q_OBJECT

private slots:
    void baslangic_data();
    void baslangic();
    void ornekKaynakKlasorunde();
    void hataVeYenidenDeneme_data();
    void hataVeYenidenDeneme();
    void hataMetniPencereninDilinde();
    void gecIlerlemeYokSayilir();
    void yuklemeSonuclari();
    void ayniDonemHicbirSeyYapmaz();
    void eskiDonemSonucuAtilir();
    void eskiAnalizVerisiniYasatir();
    void yilSecimi();
    void yedekKendiTarihinde();
    void kimSensinSecimi();
    void sessizYilYerineDoluYil();
};

// Qt Test calls this before baslangic and then runs baslangic once per row. The column names and
// types must match its QFETCH lines, or the run aborts.
void UygulamaTesti::baslangic_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<bool>("ornek");
    QTest::addColumn<bool>("tum");
    QTest::addColumn<QString>("klasor");
    QTest::newRow("bos") << QStringList{} << false << false << QString();
    QTest::newRow("tum") << QStringList{"--tum"} << false << true << QString();
    // Options match whole and by case: "--tumu" merely begins with "--tum", "-ornek" is a dash
    // short and "--ORNEK" is in capitals, so both flags stay false.
    QTest::newRow("yalniz tam eslesme") << QStringList{"--tumu", "-ornek", "--ORNEK"} << false << false << QString();
    // An unknown argument in front is passed over, a space does not split the path, and a flag
    // after the path still counts.
    QTest::newRow("klasor") << QStringList{"x", "--klasor", "/tmp/a b", "--tum"} << false << true << "/tmp/a b";
    // With nothing after it the option is dropped, and the empty column makes the test expect the
    // default folder.
    QTest::newRow("klasor degersiz") << QStringList{"--klasor"} << false << false << QString();
}

// Pins the state before yukle(): construction already reports Yukleniyor with its first text, yet
// no data, analysis, search, summary or error exists.
void UygulamaTesti::baslangic() {
    QFETCH(QStringList, argumanlar);
    QFETCH(bool, ornek);
    QFETCH(bool, tum);
    QFETCH(QString, klasor);
    Uygulama u(Secenekler::oku(argumanlar), 1234.5);
    QCOMPARE(u.durum(), Uygulama::Durum::Yukleniyor);
    QCOMPARE(u.yukleniyorMetni(), "Başlıyor");
    QCOMPARE(u.ornek(), ornek);
    QCOMPARE(u.tumIstatistikler(), tum);
    QCOMPARE(u.simdi(), 1234.5);
    QCOMPARE(u.donem(), Uygulama::DonemSecimi::Tum);
    QVERIFY(!u.hesaplaniyor());
    QVERIFY(!u.ilkYil().isValid());
    QVERIFY(!u.veri() && !u.analiz() && !u.arama() && !u.yilOzeti() && !u.hata());
    // Just the end of the default path is compared, since what precedes it depends on the machine.
    if (klasor.isEmpty()) QVERIFY(u.klasor().endsWith("Library/Group Containers/group.net.whatsapp.WhatsApp.shared"));
    else QCOMPARE(u.klasor(), klasor);
}

void UygulamaTesti::ornekKaynakKlasorunde() {
    // The tests sit in <build>/bin beside the program, the sample in <build>/share/orlivo.
    Uygulama u(Secenekler::oku({"--ornek"}));
    // cleanPath folds the "..", so <build>/bin/../share becomes <build>/share and the two strings
    // can be equal.
    QCOMPARE(u.klasor(), QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/orlivo/ornek-veri"));
    // A second object loads that folder, which shows that the path leads to a readable sample and
    // is not merely well formed.
    auto y = deneme::yuklu(u.klasor());
    QCOMPARE(y->durum(), Uygulama::Durum::Hazir);
}

void UygulamaTesti::hataVeYenidenDeneme_data() {
    QTest::addColumn<QString>("tur");
    QTest::addColumn<int>("kod");
    QTest::newRow("klasor yok") << "bulunamadi" << 0;
    QTest::newRow("veritabani degil") << "okunamadi" << 26;  // SQLITE_NOTADB
    QTest::newRow("kilitli") << "mesgul" << 0;
    QTest::newRow("acilamiyor") << "erisimYok" << 14;  // SQLITE_CANTOPEN
}

void UygulamaTesti::hataVeYenidenDeneme() {
    QFETCH(QString, tur);
    QFETCH(int, kod);
    // Root can read files whatever their mode, so the error could not be provoked; the skip ends
    // this row and leaves the others running.
    if (tur == "erisimYok" && !deneme::erisimEngellenebilir()) QSKIP("file permissions do not bind root");
    auto u = deneme::yuklu(deneme::hataliKlasor(tur));
    QCOMPARE(u->durum(), Uygulama::Durum::Hata);
    QCOMPARE(u->hataTuru(), tur);
    QCOMPARE(u->hataKodu(), kod);
    QVERIFY(!u->hataBasligi().isEmpty());
    QVERIFY(!u->hataAdimi().isEmpty());
    QVERIFY(u->hata().has_value());
    QVERIFY(!u->veri());

    // A retry resets the state before yukle() returns: the checks below run without the event loop
    // in between. The folder is still broken, so the same error must be found afresh after the
    // wait.
    u->yukle();
    QCOMPARE(u->durum(), Uygulama::Durum::Yukleniyor);
    QCOMPARE(u->yukleniyorMetni(), "WhatsApp verisi aranıyor");
    QCOMPARE(u->hataTuru(), "");
    QVERIFY(deneme::bekle(*u));
    QCOMPARE(u->hataTuru(), tur);
}

// The recap words an error in its language, the browser in Turkish.
void UygulamaTesti::hataMetniPencereninDilinde() {
    const std::string dil = orlivo::dil::secili();
    orlivo::dil::ayarla("en");
    // The language belongs to the whole process, and a failing QVERIFY or QCOMPARE returns early;
    // the guard restores it on that path too, so later tests see the language they expect.
    const auto geriAl = qScopeGuard([&] { orlivo::dil::ayarla(dil); });
    const QString klasor = deneme::hataliKlasor(QStringLiteral("okunamadi"));
    // Both objects read the same broken folder while the recap language is English. They differ
    // just in --tum, so that flag alone accounts for the Turkish wording of the second.
    Uygulama hikaye(Secenekler::oku({QStringLiteral("--klasor"), klasor}), deneme::simdi);
    Uygulama tarayici(Secenekler::oku({QStringLiteral("--klasor"), klasor, QStringLiteral("--tum")}), deneme::simdi);
    for (Uygulama* u : {&hikaye, &tarayici}) {
        u->yukle();
        QVERIFY(deneme::bekle(*u));
    }
    QCOMPARE(hikaye.hataBasligi(), "The chat file isn't a database.");
    QCOMPARE(hikaye.hataAyrintisi(), "SQLite code 26");
    QCOMPARE(tarayici.hataBasligi(), "Sohbet dosyası bir veritabanı değil.");
    QCOMPARE(tarayici.hataAyrintisi(), "SQLite kodu 26");
}

void UygulamaTesti::gecIlerlemeYokSayilir() {
    auto ilerleme = [](Uygulama& u, const char* metin) {
        // The call is made from the object's own thread, so it runs at once and the new text can
        // be checked on the next line. The slot is found by name at run time: renaming it fails
        // the comparison below, not the build.
        QMetaObject::invokeMethod(&u, "ilerlemeGoster", Q_ARG(QString, metin));
    };
    // One folder ends in an error and the other in a finished load, so late progress is tried
    // against both outcomes.
    for (const QString& klasor : {deneme::hataliKlasor("bulunamadi"), deneme::depo()}) {
        Uygulama u(Secenekler::oku({"--klasor", klasor}), deneme::simdi);
        u.yukle();
        ilerleme(u, "Sohbetler okunuyor");  // the result is still queued
        QCOMPARE(u.yukleniyorMetni(), "Sohbetler okunuyor");
        QVERIFY(deneme::bekle(u));
        // Progress arriving after the outcome must neither turn the state back to Yukleniyor nor
        // leave a loading text behind.
        const Uygulama::Durum son = u.durum();
        ilerleme(u, "Mesajlar okunuyor");
        QCOMPARE(u.durum(), son);
        QCOMPARE(u.yukleniyorMetni(), "");
    }
}

void UygulamaTesti::yuklemeSonuclari() {
    auto u = deneme::yuklu(deneme::depo());
    QCOMPARE(u->durum(), Uygulama::Durum::Hazir);
    QVERIFY(u->veri() && u->analiz() && u->arama() && u->yilOzeti());
    QVERIFY(!u->veri()->mesajlar().empty());
    QCOMPARE(u->donem(), Uygulama::DonemSecimi::Tum);
    QVERIFY(!u->analiz()->baslangic.has_value());
    QCOMPARE(u->analiz()->simdi, deneme::simdi);
    // Addresses are compared, not contents: the analysis and the search must refer to the very
    // dataset that is published, not to copies of it.
    QCOMPARE(&u->analiz()->veri(), u->veri().get());
    QCOMPARE(&u->arama()->veri(), u->veri().get());
    QCOMPARE(u->yilOzeti()->yil, 2025);  // May: the previous year
    QCOMPARE(u->ilkYil(), QVariant::fromValue(*u->analiz()->ilkYil()));
    QVERIFY(!u->hesaplaniyor());
}

void UygulamaTesti::ayniDonemHicbirSeyYapmaz() {
    auto u = deneme::yuklu(deneme::depo());
    QSignalSpy donem(u.get(), &Uygulama::donemDegisti);
    QSignalSpy hesap(u.get(), &Uygulama::hesaplaniyorDegisti);
    // Tum is already the period after a load, so this must return without a signal and without
    // starting a computation.
    u->setDonem(Uygulama::DonemSecimi::Tum);
    QCOMPARE(donem.count(), 0);
    QCOMPARE(hesap.count(), 0);
    QVERIFY(!u->hesaplaniyor());

    u->setDonem(Uygulama::DonemSecimi::Ay);
    QVERIFY(u->hesaplaniyor());
    QTRY_VERIFY(!u->hesaplaniyor());
    // The period starts 30 x 86400 = 2,592,000 seconds before the given moment, not at the start
    // of a calendar month.
    QCOMPARE(*u->analiz()->baslangic, deneme::simdi - 30 * 86400.0);
    QCOMPARE(u->donemBasligi(), "Son 30 gün");
}

void UygulamaTesti::eskiDonemSonucuAtilir() {
    auto u = deneme::yuklu(deneme::depo());
    const auto yuklenen = u->analiz();
    QSignalSpy analiz(u.get(), &Uygulama::analizDegisti);
    u->setDonem(Uygulama::DonemSecimi::Yil);
    // Tum matches the analysis on show but not the period just chosen, so it is not taken for a
    // repeat and starts a computation of its own.
    u->setDonem(Uygulama::DonemSecimi::Tum);  // before the one-year result is back
    QVERIFY(u->hesaplaniyor());
    QTRY_VERIFY(!u->hesaplaniyor());
    QVERIFY(deneme::hepDogru([&] { return analiz.count() == 1; }));  // the stale result is dropped
    // Holding yuklenen keeps the first analysis alive, so its address cannot be reused and a
    // different pointer proves a new object. The period is the same as at loading, hence the equal
    // totals below.
    QVERIFY(u->analiz() != yuklenen);
    QVERIFY(!u->analiz()->baslangic.has_value());
    QCOMPARE(u->analiz()->toplamMesaj, yuklenen->toplamMesaj);
}

void UygulamaTesti::eskiAnalizVerisiniYasatir() {
    auto u = deneme::yuklu(deneme::depo());
    std::shared_ptr<const Analiz> eski = u->analiz();
    // A weak pointer watches the dataset without owning it; a shared one here would keep it alive
    // and make the expiry checks meaningless.
    std::weak_ptr<const orlivo::Veri> eskiVeri = u->veri();
    u->yukle();
    QVERIFY(deneme::bekle(*u));
    QCOMPARE(u->durum(), Uygulama::Durum::Hazir);
    // This would also hold if the old dataset were gone, because lock() would then give null; the
    // expired() check below rules that out.
    QVERIFY(u->veri() != eskiVeri.lock());
    // The old analysis still reads its own dataset, which lives on for it.
    QVERIFY(!eskiVeri.expired());
    QCOMPARE(eski->veri().mesajlar().size(), u->veri()->mesajlar().size());
    QVERIFY(!eski->enCokYazistigin().empty());
    // eski must be the last owner. If the application still held the old dataset anywhere after
    // reloading, the weak pointer would not expire.
    eski.reset();
    QVERIFY(eskiVeri.expired());
}

// --yil picks the recap's year; choosing another recomputes it, and a
// choice overtaken by a newer one is dropped.
void UygulamaTesti::yilSecimi() {
    QCOMPARE(Secenekler::oku({"orlivo", "--yil", "2024"}).yil(), std::optional<int>(2024));
    // A word, a year out of range and a missing value each leave yilMetni set and yil() empty,
    // which tells a bad --yil from one that was not given.
    for (const QStringList& yanlis : {QStringList{"--yil", "yirmi"}, {"--yil", "1800"}, {"--yil"}}) {
        const Secenekler s = Secenekler::oku(yanlis);
        QVERIFY2(s.yilMetni && !s.yil(), qPrintable(yanlis.join(' ')));
    }

    auto u = deneme::yuklu(deneme::depo(), {"--yil", "2024"});
    QCOMPARE(u->yil(), 2024);
    QCOMPARE(u->yilOzeti()->yil, 2024);
    const QVariantList yillar = u->yillar();
    QVERIFY(yillar.size() >= 2);
    // Strictly falling: newest first and no year twice.
    for (qsizetype i = 1; i < yillar.size(); ++i) QVERIFY(yillar[i - 1].toInt() > yillar[i].toInt());
    QVERIFY(u->yilOzeti()->oncekiYil);
    QCOMPARE(u->yilOzeti()->oncekiYil->yil, 2023);

    QSignalSpy ozet(u.get(), &Uygulama::yilOzetiDegisti);
    u->setYil(2023);
    // Two requests are under way, but one signal may arrive and it must carry 2025; publishing
    // 2023 first would make the count 2.
    u->setYil(2025);  // before the 2023 summary is back
    QTRY_COMPARE(ozet.count(), 1);
    QVERIFY(deneme::hepDogru([&] { return ozet.count() == 1; }));
    QCOMPARE(u->yilOzeti()->yil, 2025);
}

// Without a moment given, a backup is read as on the day it was made, and
// its recap year is the one that day suggests; a folder is read as now.
void UygulamaTesti::yedekKendiTarihinde() {
    Uygulama u(Secenekler::oku({QStringLiteral("--klasor"), deneme::yedek()}));
    // The clock has to be well past the backup's day, or the later comparison with deneme::simdi
    // could not tell the two apart.
    QVERIFY(u.simdi() > deneme::simdi + 86400);  // made now, later than the backup
    QSignalSpy yilDegisti(&u, &Uygulama::yilDegisti);
    u.yukle();
    QVERIFY(deneme::bekle(u));
    QCOMPARE(u.durum(), Uygulama::Durum::Hazir);
    QCOMPARE(u.simdi(), deneme::simdi);
    QCOMPARE(u.analiz()->simdi, deneme::simdi);
    QCOMPARE(u.yil(), orlivo::YilOzeti::ozetYili(deneme::simdi, orlivo::Takvim::gregoryen()));
    QCOMPARE(u.yilOzeti()->yil, u.yil());
    QCOMPARE(yilDegisti.count(), 1);

    // klasorSec starts the load itself, so no yukle() follows. The moment taken from the backup
    // must not stick to the folder opened after it.
    u.klasorSec(QUrl::fromLocalFile(deneme::depo()));
    QVERIFY(deneme::bekle(u));
    QVERIFY(u.simdi() > deneme::simdi + 86400);
}

// A lone group export does not tell who the user is: the candidates are
// offered, and choosing one reads the exports again with them as the user.
void UygulamaTesti::kimSensinSecimi() {
    QTemporaryDir klasor;
    QFile f(klasor.filePath("WhatsApp Chat with Aile.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The group's creation line has no "name: text" form and counts for nobody. That leaves Ali
    // with one message and Veli with two, as omitted media counts as a message. Candidates come by
    // message count, so Veli is first although Ali wrote first.
    f.write(
        "18/03/2022, 14:56 - Ali created group \"Aile\"\n18/03/2022, 14:57 - Ali: naber\n"
        "18/03/2022, 15:00 - Veli: <Media omitted>\n18/03/2022, 15:01 - Veli: iyi\n");
    // Closing flushes the buffered text, so the load below finds the whole export on disk.
    f.close();
    auto u = deneme::yuklu(klasor.path());
    QCOMPARE(u->hataTuru(), "kimSensin");
    const auto adaylar = u->adaylar();
    QCOMPARE(adaylar.size(), 2);
    QCOMPARE(adaylar[0].ad, "Veli");
    QCOMPARE(adaylar[0].mesaj, 2);
    QCOMPARE(adaylar[1].ad, "Ali");

    u->beniSec("Veli");
    QVERIFY(deneme::bekle(*u));
    QCOMPARE(u->durum(), Uygulama::Durum::Hazir);
    QVERIFY(u->adaylar().isEmpty());
    // With Veli as the user, Ali is the one person left in kisiler, and Veli's two messages become
    // the user's own.
    QCOMPARE(u->veri()->kisiler.size(), size_t{1});
    QCOMPARE(u->analiz()->toplamBenden, 2);
}

// Opened years after the store's last message, the calendar's year is empty:
// the recap opens on the newest year with enough messages and keeps the one
// it passed over, until the user chooses a year.
void UygulamaTesti::sessizYilYerineDoluYil() {
    // deneme::simdi lies in May 2026, and 1460 days later it is May 2030. In May the recap looks
    // at the year before, so 2029 is suggested, found empty and passed over.
    Uygulama u(Secenekler::oku({"--klasor", deneme::depo()}), deneme::simdi + 4 * 365 * 86400.0);
    u.yukle();
    QVERIFY(deneme::bekle(u));
    QCOMPARE(u.durum(), Uygulama::Durum::Hazir);
    QCOMPARE(u.atlananYil(), 2029);
    QCOMPARE(u.atlananYilMesaj(), 0);
    QCOMPARE(u.yil(), u.yillar().first().toInt());
    QCOMPARE(u.yilOzeti()->yil, u.yil());
    // Choosing a year by hand clears the passed-over one at once, before the new summary is
    // computed; 0 stands for none.
    u.setYil(2024);
    QCOMPARE(u.atlananYil(), 0);
}

// A QCoreApplication is enough here: it supplies the event loop that delivers results and the
// program's directory, without needing a display.
QTEST_GUILESS_MAIN(UygulamaTesti)
#include "test_uygulama.moc"
