// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/DenemeOrtami.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QQmlEngineExtensionPlugin>
#include <QtQml/qqml.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/ortak/GeciciKlasor.h"
#include "tests/ortak/Program.h"

// Every test program gets the views and types of the module "Orlivo".
Q_IMPORT_QML_PLUGIN(OrlivoPlugin)

namespace deneme {

// Every folder of this test program, removed when it ends.
QString kokKlasor(const QString& ad) {
    // Made on the first call and shared by all later ones. Only the path of `ad` is put together
    // here; creating it is left to the caller.
    static const orlivo::test::GeciciKlasor dizin("deneme");
    return QString::fromStdString(dizin.yol) + QLatin1Char('/') + ad;
}

QString uretilmis(int tohum, int mesaj, bool yedek) {
    static QMap<std::tuple<int, int, bool>, QString> yapilan;
    const auto anahtar = std::tuple(tohum, mesaj, yedek);
    if (yapilan.contains(anahtar)) return yapilan[anahtar];
    // The name carries the whole key, so a store and a backup with the same seed and count lie
    // side by side, as in "depo-7-3000" and "yedek-7-3000".
    const QString klasor = kokKlasor(QStringLiteral("%1-%2-%3").arg(yedek ? "yedek" : "depo").arg(tohum).arg(mesaj));
    // `simdi` is a double, and std::to_string would write it with six decimals; the cast passes
    // whole seconds.
    std::vector<std::string> argumanlar = {
        "--cikti", klasor.toStdString(),  "--tohum", std::to_string(tohum),
        "--mesaj", std::to_string(mesaj), "--simdi", std::to_string(static_cast<qint64>(simdi))};
    if (yedek) argumanlar.push_back("--yedek");
    const auto uret = orlivo::test::calistir(ORLIVO_URET, argumanlar);
    // qFatal ends the process, so a failed run never reaches the map.
    if (uret.kod != 0) qFatal("orlivo-uret failed: %s", uret.hata.c_str());
    return yapilan[anahtar] = klasor;
}

QString depo(int tohum, int mesaj) { return uretilmis(tohum, mesaj, false); }

QString yedek(int tohum, int mesaj) { return uretilmis(tohum, mesaj, true); }

QString hataliKlasor(const QString& tur) {
    const QString klasor = kokKlasor(QStringLiteral("hata-") + tur);
    const QString depo = klasor + QStringLiteral("/ChatStorage.sqlite");
    if (tur == QLatin1String("bulunamadi")) return klasor;  // never created
    QDir().mkpath(klasor);
    if (tur == QLatin1String("okunamadi")) {
        QFile f(depo);
        if (f.open(QIODevice::WriteOnly)) f.write("Bu bir veritabanı değil, düz bir metin.\n");
    } else if (tur == QLatin1String("mesgul")) {
        // A writer that never finishes, as the client mid-transaction; the
        // connection stays open until the process ends.
        static sqlite3* yazan = nullptr;
        // The connection is static, so the database is set up and locked once; later calls find
        // the lock still held.
        if (!yazan) {
            sqlite3_open(depo.toUtf8().constData(), &yazan);
            // The rollback journal matters: there an exclusive transaction keeps readers out,
            // while in WAL mode they could go on reading. The transaction is left open on purpose.
            sqlite3_exec(yazan,
                         "PRAGMA journal_mode=DELETE; CREATE TABLE ZWAMESSAGE(Z_PK INTEGER);"
                         "BEGIN EXCLUSIVE; INSERT INTO ZWAMESSAGE VALUES (1);",
                         nullptr, nullptr, nullptr);
        }
    } else {
        QFile f(depo);
        if (f.open(QIODevice::WriteOnly)) f.write("SQLite format 3");
        // Taken away only after the write, since the file could not be opened otherwise. This
        // branch also serves any name not handled above.
        f.setPermissions({});
    }
    return klasor;
}

// File access is checked against the effective user, so that is the id to ask for.
bool erisimEngellenebilir() { return geteuid() != 0; }

bool bekle(Uygulama& u) {
    QSignalSpy degisti(&u, &Uygulama::durumDegisti);
    // Each round ends at a signal or after 100 ms, and the state is read again either way. A
    // change that the spy's wait misses thus costs one round at most, and 600 rounds make the
    // limit of 60 s.
    for (int i = 0; i < 600 && u.durum() == Uygulama::Durum::Yukleniyor; ++i) degisti.wait(100);
    return u.durum() != Uygulama::Durum::Yukleniyor;
}

bool hepDogru(const std::function<bool()>& kosul, int ms) {
    // Waits for the opposite: running out of time means the condition never failed. A passing
    // check therefore always takes the full `ms`.
    return !QTest::qWaitFor([&] { return !kosul(); }, ms);
}

bool durulsun(QQuickWindow& pencere) {
    QElapsedTimer sonKare;
    // Started before any frame, so a window that draws nothing counts as settled after 150 ms.
    sonKare.start();
    // The frame signal can come from the render thread. With the window as context the lambda runs
    // in the window's thread, the same one that reads the timer.
    const auto baglanti = QObject::connect(&pencere, &QQuickWindow::frameSwapped, &pencere, [&] { sonKare.restart(); });
    const bool durdu = QTest::qWaitFor([&] { return sonKare.elapsed() >= 150; }, 5000);
    // The lambda refers to the local timer and must not outlive this call.
    QObject::disconnect(baglanti);
    return durdu;
}

std::unique_ptr<Uygulama> yuklu(const QString& klasor, const QStringList& ekler) {
    auto u =
        std::make_unique<Uygulama>(Secenekler::oku(QStringList{QStringLiteral("--klasor"), klasor} + ekler), simdi);
    u->yukle();
    // The result is not passed on: after a timeout the Uygulama is returned while still loading.
    bekle(*u);
    return u;
}

}  // namespace deneme

QString Deneme::depo(int tohum, int mesaj) const { return deneme::depo(tohum, mesaj); }

QString Deneme::hataliKlasor(const QString& tur) const { return deneme::hataliKlasor(tur); }

QString Deneme::yedek(int tohum, int mesaj) const { return deneme::yedek(tohum, mesaj); }

QString Deneme::klasorAgaci(const QString& ad, const QStringList& altKlasorler) const {
    const QString klasor = deneme::kokKlasor(QStringLiteral("agac-") + ad);
    QDir().mkpath(klasor);
    // mkpath also creates the parents, so "d1/Library" needs no entry for "d1".
    for (const QString& alt : altKlasorler) QDir(klasor).mkpath(alt);
    return klasor;
}

QString Deneme::androidAnahtari() const {
    return QStringLiteral("0123 4567 89ab cdef 0123 4567 89ab cdef 0123 4567 89ab cdef 0123 4567 89ab cdef");
}

QString Deneme::androidYedegi() const {
    // The initializer runs once per process, so the costly generation is shared by all tests that
    // ask for this backup.
    static const QString klasor = [this] {
        const QString k = deneme::kokKlasor(QStringLiteral("android-yedek"));
        const QString anahtar = deneme::kokKlasor(QStringLiteral("android-anahtar.txt"));
        QFile f(anahtar);
        if (!f.open(QIODevice::WriteOnly) || f.write(androidAnahtari().toUtf8()) < 0) qFatal("cannot write the key");
        // Closing flushes the key to disk; the generator is another process and reads it from
        // there by path.
        f.close();
        const auto uret = orlivo::test::calistir(ORLIVO_URET, {"--cikti", k.toStdString(), "--mesaj", "2000", "--simdi",
                                                               std::to_string(static_cast<qint64>(deneme::simdi)),
                                                               "--android", "--sifreli-yedek", anahtar.toStdString()});
        if (uret.kod != 0) qFatal("orlivo-uret failed: %s", uret.hata.c_str());
        return k;
    }();
    return klasor;
}

Uygulama* Deneme::uygulama(const QStringList& argumanlar) {
    // The parent frees it, so QML callers need not keep or delete it.
    return new Uygulama(Secenekler::oku(argumanlar), deneme::simdi, this);
}

void Deneme::kaydet() {
    static Deneme ornek;
    // Static, so that calling this for every new engine registers the type only once. The instance
    // is static too, because QML keeps using it after this function returns.
    static const bool kayitli = qmlRegisterSingletonInstance("OrlivoDeneme", 1, 0, "Deneme", &ornek) >= 0;
    Q_UNUSED(kayitli);
}
