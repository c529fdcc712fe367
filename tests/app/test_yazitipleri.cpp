// Every text of every recap language, and emoji in names, must find a glyph
// in the application font or one of its fallbacks: no missing-glyph boxes.
#include <QFont>
#include <QRawFont>
#include <QtTest>

#include "Dil.h"
#include "YaziTipleri.h"

namespace {

QList<QRawFont> hamlar(const QString& dil) {
    QList<QRawFont> sonuc;
    for (const QString& aile : yaziAileleri(dil)) {
        QFont f(aile);
        f.setPixelSize(13);
        QRawFont ham = QRawFont::fromFont(f);
        if (ham.familyName() == aile) sonuc << ham;  // not some other font standing in
    }
    return sonuc;
}

// The characters of `metin` that no font of the list can draw.
QString eksikler(const QString& metin, const QList<QRawFont>& fontlar) {
    QString eksik;
    for (char32_t c : metin.toUcs4()) {
        // Joiners, direction marks and variation selectors draw nothing themselves.
        const auto kategori = QChar::category(c);
        if (kategori == QChar::Other_Format || kategori == QChar::Mark_NonSpacing ||
            QChar::isSpace(c))
            continue;
        bool var = std::any_of(fontlar.begin(), fontlar.end(),
                               [c](const QRawFont& f) { return f.supportsCharacter(c); });
        if (!var) eksik += QString::fromUcs4(&c, 1);
    }
    return eksik;
}

}  // namespace

class YaziTipiTesti : public QObject {
    Q_OBJECT

private slots:
    void aileler_data();
    void aileler();
    void dilMetinleri();
    void adlardakiEmoji();
};

void YaziTipiTesti::aileler_data() {
    QTest::addColumn<QString>("dil");
    for (const char* kod : orlivo::Dil::kodlar) QTest::newRow(kod) << QString(kod);
}

void YaziTipiTesti::aileler() {
    QFETCH(QString, dil);
    QCOMPARE(hamlar(dil).size(), yaziAileleri(dil).size());
}

void YaziTipiTesti::dilMetinleri() {
    for (const auto& [kod, tablo] : orlivo::Dil::tablo()) {
        const auto fontlar = hamlar(QString::fromStdString(kod));
        for (const auto& [anahtar, metin] : *tablo) {
            const QString eksik = eksikler(QString::fromStdString(metin), fontlar);
            QVERIFY2(eksik.isEmpty(),
                     qPrintable(QString::fromStdString(kod + " " + orlivo::k::hamDeger(anahtar)) +
                                ": " + eksik));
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
    // Emoji come from the colour font, ahead of any monochrome one.
    QRawFont renkli = fontlar.last();
    QCOMPARE(renkli.familyName(), "Noto Color Emoji");
    QVERIFY(renkli.supportsCharacter(U'💕'));
}

QTEST_MAIN(YaziTipiTesti)
#include "test_yazitipleri.moc"
