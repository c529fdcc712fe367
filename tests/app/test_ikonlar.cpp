// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every symbol name the views use must have a glyph in the bundled font.
#include <QDirIterator>
#include <QFont>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "tests/app/DenemeOrtami.h"
#include "metin/Hikaye.h"
#include "app/Ikonlar.h"

class IkonTesti : public QObject {
    Q_OBJECT

private slots:
    void tablodakilerinGlyphiVar();
    void kullanilanlarTabloda();
    void sayfalardakilerTabloda();
    void bilinmeyenAdBos();
};

void IkonTesti::tablodakilerinGlyphiVar() {
    QFont font(Ikonlar::aile());
    font.setPixelSize(24);
    QRawFont ham = QRawFont::fromFont(font);
    QVERIFY(ham.isValid());
    QCOMPARE(ham.familyName(), Ikonlar::aile());
    QSet<QString> adlar;
    for (const Ikonlar::Ikon& i : Ikonlar::tablo()) {
        QVERIFY2(ham.supportsCharacter(QChar(i.kod)), i.sembol);
        QVERIFY2(!adlar.contains(i.sembol), i.sembol);
        adlar.insert(i.sembol);
        QCOMPARE(Ikonlar::glyph(i.sembol), QString(QChar(i.kod)));
    }
}

// Symbol names in the sources of the views and of the recap's texts: dotted
// names such as "person.2.fill" anywhere, and single words given to an icon
// property in QML or to an icon field or part in C++.
void IkonTesti::kullanilanlarTabloda() {
    const QRegularExpression noktali(QStringLiteral(R"re("([a-z]+(?:\.[a-z0-9]+)+)")re"));
    const QRegularExpression ozellik(QStringLiteral(R"re(\b(?:ad|ikon|sembol)\s*:\s*"([a-z][a-z0-9.]*)")re"));
    const QRegularExpression alan(QStringLiteral(R"re((?:\bikon\s*=|"ikon",)\s*"([a-z][a-z0-9.]*)")re"));
    const QSet<QString> dosyaUzantilari{"png", "qml", "sqlite", "db", "plist", "ttf", "js", "h"};
    int bulunan = 0;
    for (const char* oda : {"app", "metin"}) {
        QDirIterator it(QStringLiteral(ORLIVO_KAYNAGI "/") + QLatin1String(oda), {"*.qml", "*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString metin = QString::fromUtf8(f.readAll());
            for (const auto* kalip : {&noktali, &ozellik, &alan}) {
                for (const auto& m : kalip->globalMatch(metin)) {
                    const QString ad = m.captured(1);
                    if (dosyaUzantilari.contains(ad.section('.', -1))) continue;
                    if (ad.startsWith(QLatin1String("org."))) continue;  // a reverse-DNS id, such as a settings schema
                    ++bulunan;
                    QVERIFY2(Ikonlar::bul(ad), qPrintable(ad + " in " + f.fileName()));
                }
            }
        }
    }
    QVERIFY(bulunan > 0);
}

// The symbols a whole recap carries, page by page and on its card: also those
// the texts give as single words in a row, which the scan above cannot tell
// from other words.
void IkonTesti::sayfalardakilerTabloda() {
    using namespace orlivo;
    const auto u = deneme::yuklu(deneme::depo(7, 10000));  // a year with every page
    QCOMPARE(u->durum(), Uygulama::Durum::Hazir);
    const YilOzeti& ozet = *u->yilOzeti();
    const Veri& veri = *u->veri();
    const std::vector<RecapSayfa> sayfaSirasi = sayfalar(ozet);
    QCOMPARE(sayfaSirasi.size(), std::size(recapSayfa::allCases) - 1);  // all but the empty year

    QStringList adlar;
    const auto ekle = [&](const std::string& ad) {
        if (!ad.empty()) adlar << QString::fromStdString(ad);
    };
    for (const RecapSayfa s : sayfaSirasi) {
        const SayfaMetni m = sayfaMetni(s, ozet, veri, false);
        for (const Parca& p : m.parcalar) ekle(p.rol == "ikon" ? p.metin : p.ikon);
        for (const SayfaSatiri& r : m.satirlar) ekle(r.ikon);
        for (const Sutun& c : m.sutunlar)
            for (const SayfaSatiri& r : c.satirlar) ekle(r.ikon);
    }
    const OzetKarti kart = ozetKarti(ozet, veri, {});
    ekle(kart.ikon);
    ekle(kart.kisilikIkon);
    for (const Kisilik k : kisilik::allCases) ekle(kisilikGorunum::ikon(k));
    for (const QString& ad : adlar) QVERIFY2(Ikonlar::bul(ad), qPrintable(ad));
}

void IkonTesti::bilinmeyenAdBos() {
    QCOMPARE(Ikonlar::glyph("yok.boyle.bir.sey"), QString());
    QVERIFY(!Ikonlar::yonlu("chevron.right"));
    QVERIFY(Ikonlar::yonlu("chevron.forward"));
}

QTEST_MAIN(IkonTesti)
#include "test_ikonlar.moc"
