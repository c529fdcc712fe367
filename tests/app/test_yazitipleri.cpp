// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every recap language, and emoji in names, must find a glyph
// in the application font or one of its fallbacks: no missing-glyph boxes.
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>
#include <QtTest>

#include "metin/Dil.h"
#include "app/Metin.h"
#include "tests/app/test_yazitipleri.h"

class YaziTipiTesti : public QObject {
    Q_OBJECT

private slots:
    void aileler_data();
    void aileler();
    void dilMetinleri();
    void adlardakiEmoji();
    void hangiFonttan_data();
    void hangiFonttan();
};

void YaziTipiTesti::aileler_data() {
    QTest::addColumn<QString>("dil");
    for (const char* kod : orlivo::dil::kodlar) QTest::newRow(kod) << QString(kod);
}

// With every font installed, every language keeps its own texts.
void YaziTipiTesti::aileler() {
    QFETCH(QString, dil);
    QCOMPARE(hamlar(dil).size(), yaziAileleri(dil).size());
    Metin::dilSec({dil});
    yaziTipleriniKur(dil);
    QCOMPARE(Metin::dil(), dil);
}

void YaziTipiTesti::dilMetinleri() {
    for (const auto& [kod, tablo] : orlivo::dil::tablo()) {
        const auto fontlar = hamlar(QString::fromStdString(kod));
        for (const auto& [anahtar, metin] : *tablo) {
            const QString eksik = eksikler(QString::fromStdString(metin), fontlar);
            QVERIFY2(eksik.isEmpty(),
                     qPrintable(QString::fromStdString(kod + " " + orlivo::metinAnahtari::hamDeger(anahtar)) + ": " +
                                eksik));
        }
    }
}

void YaziTipiTesti::adlardakiEmoji() {
    const auto fontlar = hamlar("tr");
    for (const char* ad : {"Elif 💕", "Aile 👨‍👩‍👧‍👦", "Zeynep 🌸", "Ayşe 🇹🇷", "Ali 👍🏽",
                           "Ünal Çağrı Işık Ğ", "Мария", "Γιάννης"}) {
        QString eksik = eksikler(QString::fromUtf8(ad), fontlar);
        QVERIFY2(eksik.isEmpty(), qPrintable(QString::fromUtf8(ad) + ": " + eksik));
    }
}

// Each character drawn by the font it belongs to: emoji in colour, even those
// a CJK font also has in black and white, while digits stay in the text font
// and Japanese in the CJK one.
void YaziTipiTesti::hangiFonttan_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("aile");
    QTest::newRow("emoji") << "💕"
                           << "Noto Color Emoji";
    QTest::newRow("CJK fontunda da olan emoji") << "⚽"
                                                << "Noto Color Emoji";
    QTest::newRow("güneş") << "☀"
                           << "Noto Color Emoji";
    QTest::newRow("rakam ve #") << "2025 #1"
                                << "Noto Sans";
    QTest::newRow("Japonca") << "メッセージ"
                             << "Noto Sans CJK JP";
}

void YaziTipiTesti::hangiFonttan() {
    QFETCH(QString, metin);
    QFETCH(QString, aile);
    yaziTipleriniKur(QStringLiteral("ja"));
    QTextLayout dizgi(metin, QGuiApplication::font());
    dizgi.beginLayout();
    dizgi.createLine();
    dizgi.endLayout();
    const auto parcalar = dizgi.glyphRuns();
    QVERIFY(!parcalar.isEmpty());
    for (const QGlyphRun& parca : parcalar) QCOMPARE(parca.rawFont().familyName(), aile);
}

QTEST_MAIN(YaziTipiTesti)
#include "test_yazitipleri.moc"
