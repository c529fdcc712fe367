// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Without the CJK fonts (the package only recommends them) a Japanese,
// Korean or Chinese desktop gets the recap in English, and no text of it
// draws a missing-glyph box. Fontconfig is given a configuration of the
// system's fonts that hides every font able to write those languages.
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include "metin/Dil.h"
#include "metin/Diller.h"
#include "app/Metin.h"
#include "tests/app/test_yazitipleri.h"

namespace {

constexpr char cjksizYapilandirma[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="lang"><string>ja</string></patelt></pattern>
      <pattern><patelt name="lang"><string>ko</string></patelt></pattern>
      <pattern><patelt name="lang"><string>zh-cn</string></patelt></pattern>
      <pattern><patelt name="lang"><string>zh-tw</string></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

// Glyph 0 is a font's missing-glyph box.
bool kutuVar(const QString& metin) {
    QTextLayout dizgi(metin, QGuiApplication::font());
    dizgi.beginLayout();
    dizgi.createLine();
    dizgi.endLayout();
    for (const QGlyphRun& parca : dizgi.glyphRuns())
        if (parca.glyphIndexes().contains(0)) return true;
    return false;
}

}  // namespace

class CjksizYaziTipiTesti : public QObject {
    Q_OBJECT

private slots:
    void cjkFontuYok();
    void recapMetinleri_data();
    void recapMetinleri();
};

// Otherwise the test below would prove nothing.
void CjksizYaziTipiTesti::cjkFontuYok() {
    QVERIFY(QFontDatabase::families(QFontDatabase::Japanese).isEmpty());
    QVERIFY(!QFontDatabase::hasFamily(QStringLiteral("Noto Sans CJK JP")));
}

void CjksizYaziTipiTesti::recapMetinleri_data() {
    QTest::addColumn<QString>("dil");
    QTest::addColumn<QString>("yazilan");
    for (const char* kod : {"ja", "ko", "zh-Hans", "zh-Hant"}) QTest::newRow(kod) << kod << "en";
    // Languages whose fonts are there keep their texts.
    QTest::newRow("tr") << "tr"
                        << "tr";
    QTest::newRow("ar") << "ar"
                        << "ar";
}

// Every text the recap can show, as Metin gives it, scanned and laid out.
void CjksizYaziTipiTesti::recapMetinleri() {
    QFETCH(QString, dil);
    QFETCH(QString, yazilan);
    Metin::dilSec({dil});
    yaziTipleriniKur(dil);
    QCOMPARE(Metin::dil(), yazilan);
    const auto fontlar = hamlar(yazilan);
    const Metin metin;
    for (const auto& [anahtar, ingilizce] : orlivo::dil::en()) {
        const QString ad = QString::fromLatin1(orlivo::metinAnahtari::hamDeger(anahtar));
        const QString yazi = metin.t(ad);
        const QString eksik = eksikler(yazi, fontlar);
        QVERIFY2(eksik.isEmpty(), qPrintable(ad + ": " + eksik));
        QVERIFY2(!kutuVar(yazi), qPrintable(ad + ": " + yazi));
    }
}

int main(int argc, char** argv) {
    QTemporaryDir dizin;
    QFile yapilandirma(dizin.filePath(QStringLiteral("fonts.conf")));
    if (!yapilandirma.open(QIODevice::WriteOnly) || yapilandirma.write(cjksizYapilandirma) < 0) return 1;
    yapilandirma.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(yapilandirma.fileName()));
    QGuiApplication uygulama(argc, argv);
    CjksizYaziTipiTesti test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_yazitipleri_cjksiz.moc"
