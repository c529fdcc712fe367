// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics browser's models and views on a small hand-built dataset:
// cards and full lists with their CSV files, the searches behind the pickers
// and the common-groups page, the detail pages and their navigation, empty
// states, the keyboard, and a period change that keeps the old results on
// screen until the new ones arrive.
#include <QtTest>
#include <cstring>
#include <memory>

#include "core/Arama.h"
#include "app/tarayici/Ayrinti.h"
#include "core/Bicim.h"
#include "app/tarayici/Bulucu.h"
#include "core/Csv.h"
#include "tests/app/DenemeOrtami.h"
#include "metin/Dil.h"
#include "app/Ikonlar.h"
#include "app/tarayici/SiraFiltresi.h"
#include "app/tarayici/SiraListesi.h"
#include "core/Takvim.h"
#include "app/tarayici/Tarayici.h"
#include "tests/app/TarayiciSahnesi.h"
#include "app/tarayici/Zaman.h"

using namespace orlivo;

namespace {

// Timestamps here are counted in seconds, so a day is 86400 of them. The double keeps the
// arithmetic in the same type as the message times.
constexpr double gun = 86400;

// Ahmet (0, in the address book), Şahin (1), Ayşe (2) and Deniz 1..18 (3..20).
// Chats: 0 me -> Ahmet four times 7 hours apart; 1 Şahin -> me twice; groups
// 2 "Aile" {0,1,2} with three messages of mine, 3 "İş" {0,1} silent, 4 "Eski"
// {0,1} which I left, 5 "Kalabalık" {0, 3..20} where Deniz k writes k messages.
std::shared_ptr<const Veri> veri() {
    // A person's number is also their position in this vector. Chats and messages refer to people
    // by that number, so a person put in the middle would shift every reference after them.
    std::vector<Kisi> kisiler{{0, "a", "Ahmet", true}, {1, "s", "Şahin", false}, {2, "y", "Ayşe", false}};
    // The numbers 0 to 2 are taken, so Deniz k gets k + 2: Deniz 1 is person 3 and Deniz 18 is
    // person 20.
    for (int k = 1; k <= 18; ++k)
        kisiler.push_back({k + 2, "d" + std::to_string(k), "Deniz " + std::to_string(k), false});
    // Ahmet is the one named person in this group. Şahin and Ayşe stay out, so a search for Ahmet
    // and Şahin together must not find it, while a search for Ahmet alone does.
    std::vector<int64_t> kalabalik{0};
    for (int64_t k = 3; k <= 20; ++k) kalabalik.push_back(k);
    // A one-to-one chat names its person and has no member list; a group has no person and lists
    // its members. Chat numbers follow the positions too, and 0 to 2 are valid both as people and
    // as chats, which some tests use to tell the two kinds of target apart.
    std::vector<Sohbet> sohbetler{{0, false, "Ahmet", 0, false, {}},
                                  {1, false, "Şahin", 1, false, {}},
                                  {2, true, "Aile", std::nullopt, false, {0, 1, 2}},
                                  {3, true, "İş", std::nullopt, false, {0, 1}},
                                  {4, true, "Eski", std::nullopt, true, {0, 1}},
                                  {5, true, "Kalabalık", std::nullopt, false, kalabalik}};
    const double t = deneme::simdi - 10 * gun;
    std::vector<Mesaj> mesajlar;
    // The 7 hour gaps make each of the four messages open a conversation of its own: kisiAyrintisi
    // expects 4 conversations, all 4 started by me.
    for (int i = 0; i < 4; ++i) mesajlar.push_back({0, Mesaj::ben, t + i * 7 * 3600.0});
    for (int i = 0; i < 2; ++i) mesajlar.push_back({1, 1, t + i * 60.0});
    for (int i = 0; i < 3; ++i) mesajlar.push_back({2, Mesaj::ben, t + i * 60.0});
    mesajlar.push_back({4, 0, t});
    // The counts add up to 1 + 2 + ... + 18 = 171, the total expected for this group elsewhere.
    // Each writer starts again at t, so the vector is not in time order.
    for (int k = 1; k <= 18; ++k)
        for (int i = 0; i < k; ++i) mesajlar.push_back({5, k + 2, t + i * 60.0});
    return std::make_shared<const Veri>(std::move(kisiler), std::move(sohbetler), std::move(mesajlar));
}

// Makes n ranked rows with falling values: row i has the value ilk - i * 0.5 and is expected at
// rank i + 1. With the default start, row 3 is "Ahmet 3" with 998.5, and row 1233, the last of the
// largest list used, still has 383.5, so the bars' ratios stay positive.
std::vector<SiraSatiri> satirlar(int n, double ilk = 1000) {
    // Two of the three names contain "ah" and the third does not, so a filter on "ah" drops every
    // third row and leaves gaps in the ranks.
    static const char* adlar[] = {"Ahmet", "Şahin", "Elif"};
    std::vector<SiraSatiri> s;
    for (int i = 0; i < n; ++i)
        s.push_back({orlivo::Hedef::kisi(i), std::string(adlar[i % 3]) + " " + std::to_string(i), ilk - i * 0.5,
                     std::to_string(i) + " mesaj"});
    return s;
}

// Works for any row type that has a name in `ad`, so people, groups and members are compared
// alike. The result keeps the order, so comparing it checks the sorting as well as the contents.
template <typename Satir>
QStringList adlari(const QList<Satir>& liste) {
    QStringList s;
    for (const auto& v : liste) s.append(v.ad);
    return s;
}

// The text is compared with strcmp, because == on two char pointers would compare addresses.
// Anything other than "grup" gives a person.
HedefDegeri hedef(const char* tur, qint64 no) {
    return std::strcmp(tur, "grup") == 0 ? HedefDegeri::grup(no) : HedefDegeri::kisi(no);
}

}  // namespace

// The first group of tests calls the models directly and the second drives QML scenes with clicks
// and keys. Both share one dataset, analysis and search index, built once in initTestCase. They
// also share uygulama_, so a selection left by one test would be seen by the next. A slot ending
// in _data fills the table for the test of the same name, which then runs once per row.
class TarayiciTesti : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name, once, before the first test. Renamed, it would run as
    // an ordinary test.
    void initTestCase();

    void cubuklarIlkSatiraGore();
    void filtreSiralariKorurVeSinirlar();
    void csvKaydi();
    void zamanOzeti_data();
    void zamanOzeti();
    void oneriler();
    void ortakGruplar();
    void uyeGruplari();
    void kisiAyrintisi();
    void grupAyrintisi();
    void ayrintiTarayiciyiIzler();

    void kartSatirlari_data();
    void kartSatirlari();
    void tamListeFiltreVeGecikmeliAcilis();
    void ortakGruplarSayfasi();
    void kisiSeciciKlavyeyle();
    void isiTablosu();
    void ayrintiYolu();
    void bosDurumlar();
    void hataGorunumu_data();
    void hataGorunumu();
    void altBilgiSatirlariUstUsteBinmez();
    void donemDegisirkenEskiSonuclar();
    void kisayollarVeDonemDenetimi();

private:
    // The common-groups page on this dataset's index.
    bool ortakGruplarGoster(TarayiciSahnesi& s) {
        // The page is created with an empty Bulucu, and the index is loaded into it afterwards.
        // The object name in the QML text must match the one looked up below, since the result of
        // the cast is used directly.
        if (!s.goster(QUrl(QStringLiteral("ortak.qml")),
                      "import QtQuick\nimport Orlivo\n"
                      "OrtakGruplarSayfasi {"
                      " bulucu: Bulucu { objectName: \"bulucu\" } }"))
            return false;
        qobject_cast<Bulucu*>(s.bul(QStringLiteral("bulucu")))->yukle(arama_);
        return true;
    }

    // The analysis and the index are built from this one dataset, so a person or group number
    // means the same in tarayici_ and in bulucu_.
    std::shared_ptr<const Veri> veri_;
    std::shared_ptr<const Analiz> analiz_;
    std::shared_ptr<const Arama> arama_;
    Tarayici tarayici_;
    Bulucu bulucu_;
    Uygulama uygulama_{Secenekler{}, deneme::simdi};  // secim and donem only
};

void TarayiciTesti::initTestCase() {
    veri_ = veri();
    // The clock value and the time zone are passed in rather than taken from the machine, so
    // expected texts such as "19 Mayıs 2026" do not depend on where or when the tests run.
    analiz_ = std::make_shared<const Analiz>(*veri_, std::nullopt, deneme::simdi, Takvim::bolge("Europe/Istanbul"));
    arama_ = std::make_shared<const Arama>(*veri_);
    tarayici_.yukle(analiz_);
    bulucu_.yukle(arama_);
}

void TarayiciTesti::cubuklarIlkSatiraGore() {
    // Below 1 at the top the bars divide by 1; otherwise by the first value.
    SiraListesi kucuk({{orlivo::Hedef::kisi(0), "a", 0.5, ""}, {orlivo::Hedef::kisi(1), "b", 0.25, ""}});
    // Asking for five rows of a two-row list gives two, without padding.
    const auto k = kucuk.ilk(5);
    QCOMPARE(k.size(), 2);
    // 0.5 / 1 = 0.5. Dividing by the first value here would give 1.0 and draw a full bar for a
    // tiny figure.
    QCOMPARE(k[0].oran, 0.5);
    // Ranks count from 1, so index 1 has rank 2.
    QCOMPARE(k[1].sira, 2);
    SiraListesi buyuk({{orlivo::Hedef::grup(3), "a", 40, ""}, {orlivo::Hedef::kisi(1), "b", 0, ""}});
    const auto b = buyuk.ilk(5);
    // 40 / 40 = 1.0 fills the bar, and the zero row below gets 0 / 40 = 0.0.
    QCOMPARE(b[0].oran, 1.0);
    QCOMPARE(b[1].oran, 0.0);
    // A list may mix groups and people, so each row must carry the kind of its target along with
    // the number.
    QCOMPARE(b[0].hedef, hedef("grup", 3));
    // The count is written the Turkish way, with a dot between the thousands.
    QCOMPARE(SiraListesi(satirlar(1234)).sayiMetni(), "1.234");
}

void TarayiciTesti::filtreSiralariKorurVeSinirlar() {
    // Made on the heap so that the test can delete it at a chosen moment while the filter is still
    // alive.
    auto* liste = new SiraListesi(satirlar(1234));
    SiraFiltresi f;
    f.setListe(liste);
    // The list has 1234 rows but the model shows 500 at most; the last one shown has rank 500.
    QCOMPARE(f.rowCount(), 500);
    QCOMPARE(f.data(f.index(499), SiraFiltresi::SiraRol).toInt(), 500);

    // "ah" is in Ahmet and Şahin, whatever the case; rows keep their rank.
    for (const char* filtre : {"ah", "AH", "aH"}) {
        f.setFiltre(QString::fromLatin1(filtre));
        // Of the 1234 rows 411 are Elif, which leaves 823 matches, so the limit of 500 applies to
        // filtered rows too.
        QCOMPARE(f.rowCount(), 500);
        QCOMPARE(f.data(f.index(0), SiraFiltresi::AdRol).toString(), "Ahmet 0");
        QCOMPARE(f.data(f.index(1), SiraFiltresi::AdRol).toString(), "Şahin 1");
        // Row 2 is "Elif 2" and drops out, so the third match is "Ahmet 3" with its old rank 4. A
        // rank counted from the filtered rows would be 3.
        QCOMPARE(f.data(f.index(2), SiraFiltresi::SiraRol).toInt(), 4);
        // The bar keeps its ratio to the list's first value: 998.5 / 1000 = 0.9985.
        QCOMPARE(f.data(f.index(2), SiraFiltresi::OranRol).toDouble(), (1000 - 1.5) / 1000);
    }
    // Turkish letters count as their plain ones, as the common-groups search folds them.
    for (const char* filtre : {"sahin", "ŞAHİN", "şahin 1"}) {
        // These filters hold letters outside Latin-1, so they are read as UTF-8, unlike the plain
        // ones above.
        f.setFiltre(QString::fromUtf8(filtre));
        QVERIFY(f.rowCount() > 0);
        QCOMPARE(f.data(f.index(0), SiraFiltresi::AdRol).toString(), "Şahin 1");
    }
    // Row 1229 lies far below the 500 that are shown without a filter. Finding it proves that the
    // whole list is searched first and the limit applied to the matches.
    f.setFiltre(QStringLiteral("elif 1229"));
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.data(f.index(0), SiraFiltresi::SiraRol).toInt(), 1230);
    QCOMPARE(f.data(f.index(0), SiraFiltresi::HedefRol).value<HedefDegeri>(), hedef("kisi", 1229));
    f.setFiltre(QStringLiteral("zzz"));
    QCOMPARE(f.rowCount(), 0);

    // A newer analysis deletes the list; an open sheet keeps its rows.
    f.setFiltre(QString());
    // The filter was emptied first, so the model is full again when its source goes away. From
    // here on `liste` must not be used.
    delete liste;
    // This read works only if the filter holds its own copy of the rows; going back to the deleted
    // list would read freed memory.
    QCOMPARE(f.data(f.index(1), SiraFiltresi::AdRol).toString(), "Şahin 1");
}

void TarayiciTesti::csvKaydi() {
    // The window writes the report's table, every row, not only the 500 shown.
    auto satirlar_ = satirlar(700);
    // A comma and quotes in one name call for both CSV rules: the field is put in quotes, and each
    // quote inside it is doubled.
    satirlar_[1].ad = "Kaya, \"Ali\"";
    SiraListesi liste(satirlar_);
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("liste.csv"));
    // An empty string means that the file was written; any other text is the reason for a failure.
    QCOMPARE(liste.csvKaydet(QUrl::fromLocalFile(yol)), QString());
    QFile f(yol);
    // Opened without text mode, so the line ends arrive as they are in the file and "\r\n" can be
    // compared on every platform.
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray icerik = f.readAll();
    QCOMPARE(icerik, QByteArray::fromStdString(csv::siraListesi(satirlar_)));
    // Row 1 read from left to right: rank 2, a person, number 1, the quoted name, 1000 - 0.5 =
    // 999.5 and the label.
    QVERIFY(icerik.contains("2,kisi,1,\"Kaya, \"\"Ali\"\"\",999.5,1 mesaj\r\n"));
    // One line more than the 700 rows, so the file was not cut at the 500 that the window shows.
    QCOMPARE(icerik.count("\r\n"), 701);

    // A folder that is not there: the reason comes back, nothing is claimed.
    QVERIFY(!liste.csvKaydet(QUrl::fromLocalFile(dizin.filePath("yok/liste.csv"))).isEmpty());
    // An empty address is refused with a reason as well.
    QVERIFY(!liste.csvKaydet(QUrl()).isEmpty());
    // The suggested name is the card's title with ".csv" added, Turkish letters and spaces
    // included. The folder before it is left open here.
    QVERIFY(SiraListesi::onerilenDosya(QStringLiteral("En çok yazıştığın"))
                .toLocalFile()
                .endsWith(QStringLiteral("/En çok yazıştığın.csv")));
}

void TarayiciTesti::zamanOzeti_data() {
    QTest::addColumn<QList<QList<int>>>("hucreler");  // {day, hour, count}
    QTest::addColumn<qint64>("enBuyuk");
    QTest::addColumn<QString>("saat");
    QTest::addColumn<QString>("gun");
    QTest::addColumn<QString>("gece");
    // With no messages the largest count is still 1 rather than 0, while the three texts become
    // dashes.
    QTest::newRow("bos") << QList<QList<int>>{} << qint64(1) << "—"
                         << "—"
                         << "—";
    // Days count from Monday as 0, so day 3 is Thursday. There is a message but none at night,
    // which gives "%0" and not a dash.
    QTest::newRow("tek mesaj") << QList<QList<int>>{{3, 14, 1}} << qint64(1) << "14:00"
                               << "Perşembe"
                               << "%0";
    // Equal totals: the earlier hour, the weekday earlier from Monday on.
    QTest::newRow("esitlik") << QList<QList<int>>{{6, 3, 4}, {2, 5, 4}} << qint64(4) << "03:00"
                             << "Çarşamba"
                             << "%100";
    // 5 of 40 between 00:00 and 05:59 is 12.5 %, rounded up.
    QTest::newRow("gece") << QList<QList<int>>{{0, 5, 5}, {0, 23, 35}} << qint64(35) << "23:00"
                          << "Pazartesi"
                          << "%13";
}

void TarayiciTesti::zamanOzeti() {
    QFETCH(QList<QList<int>>, hucreler);
    QFETCH(qint64, enBuyuk);
    // The braces set all cells to zero, which matters because the loop below fills only the cells
    // listed in the row.
    Analiz::IsiHaritasi harita{};
    for (const auto& h : hucreler) harita[h[0]][h[1]] = h[2];
    // The namespace is needed: inside this class the plain name would find the test method itself
    // and not the function under test.
    const ZamanOzeti o = orlivo::zamanOzeti(harita);
    QCOMPARE(o.enBuyuk, enBuyuk);
    // QTEST compares with the named column of the current row, so these three columns need no
    // QFETCH.
    QTEST(QString::fromStdString(o.enYogunSaat), "saat");
    QTEST(QString::fromStdString(o.enYogunGun), "gun");
    QTEST(QString::fromStdString(o.gece), "gece");
}

void TarayiciTesti::oneriler() {
    // All 18 Deniz match, and the list stops at 8. Each of them is in "Kalabalık" alone, hence "1
    // grup".
    const auto hepsi = bulucu_.oneriler(QStringLiteral("deniz"), {});
    QCOMPARE(hepsi.size(), 8);
    QCOMPARE(hepsi[0].grupMetni, "1 grup");
    // The chosen leave the eight found, so fewer remain; with none left the box
    // says "Bulunamadı".
    const qint64 ilk = hepsi[0].hedef.no();
    const auto kalan = bulucu_.oneriler(QStringLiteral("deniz"), {ilk});
    // 8 - 1 = 7, although ten more people match. If the chosen were removed before the limit was
    // applied, there would be 8 again.
    QCOMPARE(kalan.size(), 7);
    QVERIFY(!adlari(kalan).contains(hepsi[0].ad));
    QVERIFY(bulucu_.oneriler(QStringLiteral("ahmet"), {0}).isEmpty());
    QVERIFY(bulucu_.oneriler(QString(), {}).isEmpty());
    // Ahmet's left group does not count among his groups.
    QCOMPARE(bulucu_.oneriler(QStringLiteral("ahmet"), {})[0].grupMetni, "3 grup");
    // The number -1 stands for the user, whose name is shown as "Sen".
    QCOMPARE(bulucu_.kisiAdi(-1), "Sen");
}

void TarayiciTesti::ortakGruplar() {
    QCOMPARE(adlari(bulucu_.ortakGruplar({0, 1}, {}, false)), (QStringList{"Aile", "İş"}));
    const auto ayrildiklarimla = bulucu_.ortakGruplar({0, 1}, {}, true);
    // The order follows the message counts downwards: "Aile" 3, "Eski" 1, "İş" 0. It is not
    // alphabetical, as the search for Ahmet alone shows below with "Kalabalık" before "İş".
    QCOMPARE(adlari(ayrildiklarimla), (QStringList{"Aile", "Eski", "İş"}));
    QVERIFY(ayrildiklarimla[1].ayrildim);
    QCOMPARE(ayrildiklarimla[0].etiket, "3 üye · 3 mesaj");
    QCOMPARE(ayrildiklarimla[0].hedef, hedef("grup", 2));
    // Ayşe is a member of "Aile" alone, so excluding her removes that one group and leaves Ahmet's
    // other two.
    QCOMPARE(adlari(bulucu_.ortakGruplar({0}, {2}, false)), (QStringList{"Kalabalık", "İş"}));
    // Only exclusions, or indexes that name nobody, find nothing and break nothing.
    QVERIFY(bulucu_.ortakGruplar({}, {2}, false).isEmpty());
    QVERIFY(bulucu_.ortakGruplar({999, -1, "x"}, {}, false).isEmpty());
    // Exclusions that name nobody are ignored, so the result is the same as with no exclusions.
    QCOMPARE(adlari(bulucu_.ortakGruplar({0, 1}, {-1, 999}, false)), (QStringList{"Aile", "İş"}));
}

void TarayiciTesti::uyeGruplari() {
    QCOMPARE(adlari(bulucu_.grupSecenekleri(QString())),
             (QStringList{"Kalabalık", "Aile", "İş"}));  // most active first, none I left
    const auto aile = bulucu_.uyeGruplari(2);
    QCOMPARE(aile.baslik, "Aile üyeleri, seninle başka hangi gruplarda");
    QCOMPARE(aile.aciklama, "2 üye seninle en az bir başka grupta daha.");
    QCOMPARE(adlari(aile.uyeler), (QStringList{"Ahmet", "Şahin"}));
    QCOMPARE(aile.uyeler[0].grupMetni, "2 başka grup");
    QCOMPARE(adlari(aile.uyeler[0].gruplar), (QStringList{"Kalabalık", "İş"}));
    for (int grup : {0, 99, -1}) {  // a one-to-one chat is no group; nor are indexes out of range
        QVERIFY(bulucu_.uyeGruplari(grup).uyeler.isEmpty());
        QVERIFY(bulucu_.uyeGruplari(grup).baslik.isEmpty());
    }
}

void TarayiciTesti::kisiAyrintisi() {
    // The figures in `bilgiler` are checked by position, so a new or moved entry there means
    // adjusting the indexes in this test and in grupAyrintisi.
    const auto ahmet = tarayici_.kisiAyrinti(0);
    QVERIFY(ahmet.gecerli);
    QCOMPARE(ahmet.cumle, "4 sohbetin 4 tanesini sen, 0 tanesini o başlattı.");
    QCOMPARE(ahmet.benden, "4");
    // My share of the messages: 4 of 4 is 1.0.
    QCOMPARE(ahmet.bendenPay, 1.0);
    QCOMPARE(ahmet.ortakBaslik, "Ortak gruplar (3)");
    QCOMPARE(adlari(ahmet.ortakGruplar), (QStringList{"Kalabalık", "Aile", "İş"}));
    // This is the total of the whole group, not Ahmet's part in it; he wrote nothing there.
    QCOMPARE(ahmet.ortakGruplar[0].etiket, "171 mesaj");
    const auto& bilgiler = ahmet.bilgiler;
    QCOMPARE(bilgiler.size(), 6);
    QCOMPARE(bilgiler[0].deger, "4");
    QCOMPARE(bilgiler[3].deger, "19 Mayıs 2026");
    QCOMPARE(bilgiler[5].deger, "—");  // fewer than 10 replies

    // No one-to-one chat: dashes, no balance, no sentence.
    const auto ayse = tarayici_.kisiAyrinti(2);
    // Ayşe is known from the group "Aile" alone, so her page is valid for a person without a chat
    // of their own.
    QCOMPARE(ayse.birebir, 0);
    QCOMPARE(ayse.cumle, "");
    QCOMPARE(ayse.bilgiler[3].deger, "—");
    QCOMPARE(ayse.bilgiler[4].deger, "—");
    QCOMPARE(tarayici_.kisiAyrinti(-1), KisiAyrintisiDegeri());
    // People end at 20, so 21 is the first number past the end. Like -1, it gives the default
    // value, which counts as not valid.
    QCOMPARE(tarayici_.kisiAyrinti(21), KisiAyrintisiDegeri());
}

void TarayiciTesti::grupAyrintisi() {
    // Only my messages: one row "Sen", which opens nothing.
    const auto aile = tarayici_.grupAyrinti(2);
    QVERIFY(aile.gecerli);
    QCOMPARE(aile.bilgiler[1].deger, "%100");
    QCOMPARE(adlari(aile.enCokKonusan), QStringList{"Sen"});
    // The user has no detail page, so this row must not offer to open one.
    QVERIFY(!aile.enCokKonusan[0].acilir());
    QVERIFY(aile.enCokMedyaGonderen.isEmpty());

    // Nobody wrote in this group. My share would be 0 of 0, so a dash stands in its place rather
    // than a percentage.
    const auto is = tarayici_.grupAyrinti(3);
    QCOMPARE(is.bilgiler[1].deger, "—");
    QCOMPARE(is.bilgiler[4].deger, "—");
    QVERIFY(tarayici_.grupAyrinti(4).ayrildim);

    const auto kalabalik = tarayici_.grupAyrinti(5).enCokKonusan;
    // 18 people wrote, and the list stops at 15. With the most active first it starts at Deniz 18.
    QCOMPARE(kalabalik.size(), 15);
    QCOMPARE(kalabalik[0].ad, "Deniz 18");
    QVERIFY(kalabalik[0].acilir());
    // Chat 0 is one-to-one and 6 is one past the last chat; neither is a group, so both give the
    // default value.
    QCOMPARE(tarayici_.grupAyrinti(0), GrupAyrintisiDegeri());
    QCOMPARE(tarayici_.grupAyrinti(6), GrupAyrintisiDegeri());
}

// A detail page's figures follow the page's target and each new analysis.
void TarayiciTesti::ayrintiTarayiciyiIzler() {
    // A browser of its own, because the test empties it further down and the shared tarayici_ must
    // stay loaded. The shared one supplies the expected figures.
    Tarayici tarayici;
    tarayici.yukle(analiz_);
    Ayrinti ayrinti;
    QSignalSpy degisti(&ayrinti, &Ayrinti::bilgiDegisti);
    // Number 2 is both a person, Ayşe, and a group, "Aile". The switch to a group below can
    // therefore change the kind of target and leave the number alone.
    ayrinti.setNo(2);
    QVERIFY(!ayrinti.kisiBilgisi().gecerli);  // no browser yet
    ayrinti.setTarayici(&tarayici);
    QCOMPARE(ayrinti.kisiBilgisi(), tarayici_.kisiAyrinti(2));
    // Only the kind that is set has figures; the other one answers with a value that is not valid.
    QVERIFY(!ayrinti.grupBilgisi().gecerli);
    ayrinti.setGrup(true);
    QCOMPARE(ayrinti.grupBilgisi(), tarayici_.grupAyrinti(2));
    QVERIFY(!ayrinti.kisiBilgisi().gecerli);

    // The setters above have already sent signals, so the count is taken here and the next load is
    // measured against it.
    const int once = degisti.count();
    // Loading nothing must also be announced, exactly once, or a page would go on showing the old
    // figures.
    tarayici.yukle(nullptr);
    QCOMPARE(degisti.count(), once + 1);
    QVERIFY(!ayrinti.grupBilgisi().gecerli);
    // The page is still connected to the browser after the empty load, and its number and kind
    // have been kept.
    tarayici.yukle(analiz_);
    QCOMPARE(ayrinti.grupBilgisi(), tarayici_.grupAyrinti(2));
}

void TarayiciTesti::kartSatirlari_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("gorunen");
    QTest::addColumn<QString>("tumu");  // empty: no full-list button
    QTest::newRow("bos") << 0 << 0 << "";
    // Five rows fit on the card, so the button appears from the sixth row on. Its number counts
    // the whole list, including the rows already visible.
    QTest::newRow("bes") << 5 << 5 << "";
    QTest::newRow("alti") << 6 << 5 << "Tümü (6)";
    QTest::newRow("binlerce") << 1234 << 5 << "Tümü (1.234)";
}

void TarayiciTesti::kartSatirlari() {
    QFETCH(int, n);
    QFETCH(int, gorunen);
    QFETCH(QString, tumu);
    // Declared before the scene, so it is destroyed after it and the card does not outlive its
    // list.
    SiraListesi liste(satirlar(n));
    TarayiciSahnesi s(&uygulama_);
    QVERIFY(s.goster(QUrl(QStringLiteral("kart.qml")),
                     "import QtQuick\nimport Orlivo\n"
                     "Item { property SiraListesi liste: null\n"
                     "  SiraKarti { width: 420; liste: parent.liste;"
                     " baslik: \"Kart\" } }",
                     {500, 700}));
    // The list is created in C++, so it is handed to the root item after loading; the binding in
    // the QML text passes it on to the card.
    s.kok()->setProperty("liste", QVariant::fromValue(&liste));
    // The rows may appear only after some events have run, so this check is repeated until it
    // holds. The plain ones below rely on that.
    QTRY_COMPARE(s.hepsi(QStringLiteral("kartSatiri")).size(), gorunen);
    QCOMPARE(s.hepsi(QStringLiteral("bos")).size(), n == 0 ? 1 : 0);
    const auto dugme = s.hepsi(QStringLiteral("tumuDugmesi"));
    QCOMPARE(dugme.size(), tumu.isEmpty() ? 0 : 1);
    if (!dugme.isEmpty()) QCOMPARE(dugme[0]->property("metin").toString(), tumu);
}

void TarayiciTesti::tamListeFiltreVeGecikmeliAcilis() {
    // Declared before the scene so that it outlives the card and the full list that read from it.
    SiraListesi liste(satirlar(1234));
    TarayiciSahnesi s(&uygulama_);
    QVERIFY(s.goster(QUrl(QStringLiteral("kart.qml")),
                     "import QtQuick\nimport Orlivo\n"
                     "Item { property SiraListesi liste: null\n"
                     "  SiraKarti { width: 420; liste: parent.liste } }",
                     {900, 800}));
    s.kok()->setProperty("liste", QVariant::fromValue(&liste));
    QVERIFY(deneme::durulsun(s.pencere()));  // laid out, so the click lands on the button
    QVERIFY(s.tikla(QStringLiteral("tumuDugmesi")));
    QObject* tam = s.bul(QStringLiteral("tamListe"));
    // The sheet must be fully open before any key is sent, or the letters could miss the filter
    // field.
    QTRY_VERIFY(tam->property("opened").toBool());
    QCOMPARE(s.bul(QStringLiteral("satirlar"))->property("count").toInt(), 500);

    // The keys go to the window and not to the field, so they arrive there only if opening the
    // sheet has given the filter the focus.
    for (char c : {'a', 'h'}) QTest::keyClick(&s.pencere(), c);  // the filter has the focus
    QTRY_COMPARE(s.bul(QStringLiteral("filtre"))->property("text").toString(), "ah");
    // The rows may follow the text a little later. Unfiltered, the third row has rank 3, so rank 4
    // there shows that the filter has taken effect. The size is checked first because the index
    // would otherwise run past the end.
    QTRY_VERIFY(s.hepsi(QStringLiteral("tamSatir")).size() > 3 &&
                s.hepsi(QStringLiteral("tamSatir"))[2]->property("satir").value<SiraSatiriDegeri>().sira == 4);
    const auto satirlar = s.hepsi(QStringLiteral("tamSatir"));

    // The sheet goes first; the detail follows 0.3 s later.
    uygulama_.setSecim({});
    // The second match is "Şahin 1", which is person 1, the selection expected below.
    QVERIFY(s.tikla(satirlar[1]));
    QTRY_VERIFY(!tam->property("visible").toBool());
    // Checked at once, without a wait: the selection has to be still empty in the short gap after
    // the sheet has gone.
    QVERIFY(!uygulama_.secim().gecerli());
    QTRY_COMPARE(uygulama_.secim(), hedef("kisi", 1));

    // No match: said, with the filter, and one click clears it.
    QVERIFY(s.tikla(QStringLiteral("tumuDugmesi")));
    QTRY_VERIFY(tam->property("opened").toBool());
    // Set directly rather than typed, as the focus has been checked above; this step is about the
    // message for no match.
    s.bul(QStringLiteral("filtre"))->setProperty("text", QStringLiteral("zzz"));
    QTRY_VERIFY(s.bul(QStringLiteral("eslesenYok"))->property("visible").toBool());
    QVERIFY(!s.bul(QStringLiteral("satirlar"))->property("visible").toBool());
    QVERIFY(s.tikla(QStringLiteral("bosEylem")));
    QTRY_COMPARE(s.bul(QStringLiteral("filtre"))->property("text").toString(), "");
    QVERIFY(!s.bul(QStringLiteral("eslesenYok"))->property("visible").toBool());
    QTest::keyClick(&s.pencere(), Qt::Key_Escape);
    QTRY_VERIFY(!tam->property("visible").toBool());

    // Opened again: empty filter; Escape closes it.
    QVERIFY(s.tikla(QStringLiteral("tumuDugmesi")));
    QTRY_VERIFY(tam->property("opened").toBool());
    QCOMPARE(s.bul(QStringLiteral("filtre"))->property("text").toString(), "");
    QTest::keyClick(&s.pencere(), Qt::Key_Escape);
    QTRY_VERIFY(!tam->property("visible").toBool());
    // uygulama_ is shared, so the selection is emptied for the tests that follow.
    uygulama_.setSecim({});
}

void TarayiciTesti::ortakGruplarSayfasi() {
    TarayiciSahnesi s(&uygulama_);
    QVERIFY(ortakGruplarGoster(s));
    QObject* sayfa = s.kok();
    QVERIFY(s.bul(QStringLiteral("ipucu")));
    QVERIFY(s.hepsi(QStringLiteral("sonuc")).isEmpty());

    // Typing shows at most 8 suggestions; choosing one makes a chip and clears the field.
    QObject* dahil = s.bul(QStringLiteral("dahilSecici"));
    // Both pickers on this page have a field named "metin", so the search is limited to the one
    // for included people.
    s.bul(QStringLiteral("metin"), dahil)->setProperty("text", "Deniz 1");
    // "Deniz 1" fits ten people, Deniz 1 and Deniz 10 to 18, of whom 8 are shown.
    QTRY_COMPARE(s.hepsi(QStringLiteral("oneri")).size(), 8);
    QVERIFY(s.tikla(s.hepsi(QStringLiteral("oneri"))[0]));
    QTRY_COMPARE(sayfa->property("dahil").toList().size(), 1);
    QCOMPARE(s.bul(QStringLiteral("metin"), dahil)->property("text"), "");
    QCOMPARE(s.hepsi(QStringLiteral("oneri")).size(), 0);
    // Whichever Deniz was first, they are in "Kalabalık" alone, so the result does not depend on
    // the order of the suggestions.
    QCOMPARE(s.bul(QStringLiteral("sonuc"))->property("text"), "1 ortak grup");
    QCOMPARE(s.hepsi(QStringLiteral("grup")).size(), 1);

    // Ahmet is in Kalabalık too: excluding him leaves nothing.
    QObject* haric = s.bul(QStringLiteral("haricSecici"));
    s.bul(QStringLiteral("metin"), haric)->setProperty("text", "ahmet");
    QTRY_COMPARE(s.hepsi(QStringLiteral("oneri")).size(), 1);
    QVERIFY(s.tikla(s.hepsi(QStringLiteral("oneri"))[0]));
    QTRY_COMPARE(s.bul(QStringLiteral("sonuc"))->property("text"), "Ortak grup yok.");

    // Already chosen, so not suggested again.
    s.bul(QStringLiteral("metin"), haric)->setProperty("text", "ahmet");
    QTRY_COMPARE(s.hepsi(QStringLiteral("bulunamadi")).size(), 1);

    // Removing the only included person brings the hint back, exclusions or not.
    QVERIFY(s.tikla(s.bul(QStringLiteral("cikar"), dahil)));
    QTRY_VERIFY(sayfa->property("dahil").toList().isEmpty());
    QVERIFY(s.bul(QStringLiteral("ipucu"))->property("visible").toBool());
}

void TarayiciTesti::kisiSeciciKlavyeyle() {
    TarayiciSahnesi s(&uygulama_);
    QVERIFY(ortakGruplarGoster(s));
    auto* bulucu = qobject_cast<Bulucu*>(s.bul(QStringLiteral("bulucu")));
    // Puts the cursor in the first picker, so that the letters sent to the window below end up
    // there.
    QMetaObject::invokeMethod(s.kok(), "filtreyeOdaklan");
    for (char c : QByteArray("deniz")) QTest::keyClick(&s.pencere(), c);
    QTRY_COMPARE(s.hepsi(QStringLiteral("oneri")).size(), 8);
    // The expected people come from the page's own search, so the test follows its order instead
    // of fixing one.
    const auto oneriler = bulucu->oneriler(QStringLiteral("deniz"), {});

    // Down twice, up once: the second suggestion; Enter picks it.
    for (auto tus : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) QTest::keyClick(&s.pencere(), tus);
    QTest::keyClick(&s.pencere(), Qt::Key_Return);
    QTRY_COMPARE(s.kok()->property("dahil").toList(), QVariantList{oneriler[1].hedef.no()});
    QCOMPARE(s.bul(QStringLiteral("metin"))->property("text").toString(), "");

    // Up stops at the first, Down at the last; Escape empties the field.
    for (char c : QByteArray("deniz")) QTest::keyClick(&s.pencere(), c);
    // With one person chosen seven suggestions remain, at 0 to 6. Twelve steps down would run past
    // the end, so the mark must stop at 6. Enter on the number pad picks in the same way as
    // Return.
    for (int i = 0; i < 12; ++i) QTest::keyClick(&s.pencere(), Qt::Key_Down);
    QTest::keyClick(&s.pencere(), Qt::Key_Enter);
    QTRY_COMPARE(s.kok()->property("dahil").toList().size(), 2);
    QCOMPARE(s.kok()->property("dahil").toList()[1], bulucu->oneriler("deniz", {oneriler[1].hedef.no()})[6].hedef.no());
    // A letter is typed first, so that Escape has something to empty. Return on the empty field
    // must then leave the two chosen people as they are.
    QTest::keyClick(&s.pencere(), 'x');
    QTest::keyClick(&s.pencere(), Qt::Key_Escape);
    QCOMPARE(s.bul(QStringLiteral("metin"))->property("text").toString(), "");
    QTest::keyClick(&s.pencere(), Qt::Key_Return);  // nothing to pick
    QCOMPARE(s.kok()->property("dahil").toList().size(), 2);
}

void TarayiciTesti::isiTablosu() {
    // Hours down, weekdays across, totals of both, with Turkish grouping.
    TarayiciSahnesi s(&uygulama_);
    // The table gets an empty browser; the figures come from the map set on it below.
    QVERIFY(s.goster(QUrl(QStringLiteral("tablo.qml")),
                     "import QtQuick\nimport Orlivo\nIsiTablosu { width: 700; tarayici: Tarayici {} }", {760, 900}));
    orlivo::Analiz::IsiHaritasi harita{};
    // The map is indexed by day and then hour, while a cell's name gives the hour and then the
    // column. Column 0 is the hour's label, 1 to 7 are Monday to Sunday and 8 is the total, so day
    // 6 at hour 9 appears in "hucre_9_7".
    harita[0][9] = 1234;
    harita[6][9] = 1;
    harita[6][23] = 5;
    s.kok()->setProperty("harita", QVariant::fromValue(IsiHaritasiDegeri(harita)));
    auto metin = [&](const char* ad) { return s.bul(QString::fromLatin1(ad))->property("metin").toString(); };
    QCOMPARE(metin("hucre_9_0"), "09:00");
    QCOMPARE(metin("hucre_9_1"), "1.234");
    QCOMPARE(metin("hucre_9_7"), "1");
    // 1234 on Monday and 1 on Sunday make 1235.
    QCOMPARE(metin("hucre_9_8"), "1.235");  // the hour's total
    QCOMPARE(metin("hucre_23_7"), "5");
    QCOMPARE(metin("hucre_0_3"), "0");
    QCOMPARE(metin("toplam_1"), "1.234");  // Monday's total
    // 1 at 09:00 and 5 at 23:00 make 6. With Monday's 1234 the grand total below is 1240.
    QCOMPARE(metin("toplam_7"), "6");      // Sunday's
    QCOMPARE(metin("toplam_8"), "1.240");
}

void TarayiciTesti::ayrintiYolu() {
    TarayiciSahnesi s(&uygulama_);
    QVERIFY(s.goster(QUrl(QStringLiteral("ayrinti.qml")),
                     "import QtQuick\nimport Orlivo\n"
                     "Item { AyrintiPenceresi { objectName: \"pencere\";"
                     " tarayici: Tarayici { objectName: \"tarayici\" } } }"));
    qobject_cast<Tarayici*>(s.bul(QStringLiteral("tarayici")))->yukle(analiz_);
    QObject* pencere = s.bul(QStringLiteral("pencere"));
    QObject* yigin = s.bul(QStringLiteral("yigin"));
    // The selection is set along with opening the sheet, so that the end of the test can see
    // closing clear it.
    uygulama_.setSecim(hedef("kisi", 0));
    QMetaObject::invokeMethod(pencere, "ac", Q_ARG(QVariant, QVariant::fromValue(hedef("kisi", 0))));
    QTRY_VERIFY(pencere->property("opened").toBool());
    // The first page has nothing to go back to, so it has no back button.
    QCOMPARE(yigin->property("depth").toInt(), 1);
    QVERIFY(s.hepsi(QStringLiteral("geri")).isEmpty());

    // Person -> their most active common group -> its top member.
    QVERIFY(s.tikla(QStringLiteral("ortakGrup")));
    // The depth tells that the page was added, and `busy` that its transition has ended. The next
    // click needs both, since pages are still moving until then.
    QTRY_COMPARE(yigin->property("depth").toInt(), 2);
    QTRY_VERIFY(!yigin->property("busy").toBool());  // the push transition
    QVERIFY(s.tikla(QStringLiteral("uyeSatiri")));
    QTRY_COMPARE(yigin->property("depth").toInt(), 3);
    QTRY_VERIFY(!yigin->property("busy").toBool());
    QVERIFY(s.tikla(QStringLiteral("geri")));
    QTRY_COMPARE(yigin->property("depth").toInt(), 2);
    QTRY_VERIFY(!yigin->property("busy").toBool());
    QVERIFY(s.tikla(QStringLiteral("geri")));
    QTRY_COMPARE(yigin->property("depth").toInt(), 1);
    QTRY_VERIFY(!yigin->property("busy").toBool());

    // In a group of only my messages, my own row opens nothing.
    QMetaObject::invokeMethod(pencere, "git", Q_ARG(QVariant, QVariant::fromValue(hedef("grup", 2))));
    QTRY_COMPARE(yigin->property("depth").toInt(), 2);
    QTRY_VERIFY(!yigin->property("busy").toBool());
    auto* sen = qobject_cast<QQuickItem*>(s.bul(QStringLiteral("uyeSatiri")));
    // The middle of the row is converted to window coordinates, which is what the simulated mouse
    // expects.
    QTest::mouseMove(&s.pencere(), sen->mapToScene({sen->width() / 2, sen->height() / 2}).toPoint());
    // nothing to click, nothing lights up
    QVERIFY(deneme::hepDogru([&] { return !sen->property("uzerinde").toBool(); }));
    QVERIFY(s.tikla(sen));
    // A single look could pass before a wrongly opened page appears, so the condition is handed
    // over as a function that can be asked repeatedly.
    QVERIFY(deneme::hepDogru([&] { return yigin->property("depth").toInt() == 2; }));

    // Escape closes the whole sheet and clears the selection.
    QTest::keyClick(&s.pencere(), Qt::Key_Escape);
    QTRY_VERIFY(!pencere->property("visible").toBool());
    QVERIFY(!uygulama_.secim().gecerli());
    // Closing empties the stack as well, so pages of an earlier visit are not found at the next
    // opening.
    QCOMPARE(yigin->property("depth").toInt(), 0);
}

void TarayiciTesti::bosDurumlar() {
    // Before an analysis the pages are blank; without a first year the footer has two lines.
    TarayiciSahnesi s(&uygulama_);
    // uygulama_ has loaded no data and the page gets an empty browser, so each part has to cope
    // with having nothing to show.
    QVERIFY(s.goster(QUrl(QStringLiteral("bos.qml")),
                     "import QtQuick\nimport Orlivo\n"
                     "Row {\n"
                     "  YanCubuk { width: 220; height: 800 }\n"
                     "  KisilerSayfasi {\n"
                     "    tarayici: Tarayici {}\n"
                     "    width: 600; height: 800\n"
                     "  }\n"
                     "  KisiSayiListesi { width: 300; height: 800 }\n"
                     "}"));
    QVERIFY(s.hepsi(QStringLiteral("kartSatiri")).isEmpty());
    QVERIFY(s.hepsi(QStringLiteral("tumuDugmesi")).isEmpty());
    QVERIFY(s.bul(QStringLiteral("gizlilik")));
    QVERIFY(s.hepsi(QStringLiteral("ilkYil")).isEmpty());
    QCOMPARE(s.bul(QStringLiteral("toplam"))->property("text"), "0 kişi");
}

void TarayiciTesti::hataGorunumu_data() {
    QTest::addColumn<QString>("tur");
    QTest::addColumn<QString>("neden");
    QTest::addColumn<QString>("ikon");
    // This column covers both the settings button and the list of permission steps, which must
    // appear together.
    QTest::addColumn<bool>("ayarlar");
    QTest::addColumn<bool>("belirgin");  // retry in the prominent style
    QTest::addColumn<QString>("ayrinti");
    QTest::newRow("erisimYok") << "erisimYok"
                               << "izin"
                               << "lock" << true << false << "SQLite kodu 3";
    // The same error for another reason: the icon changes, while the settings button and the steps
    // stay.
    QTest::newRow("erisimYok acilamadi") << "erisimYok"
                                         << "acilamadi"
                                         << "exclamationmark.triangle" << true << false << "SQLite kodu 14";
    QTest::newRow("bulunamadi") << "bulunamadi"
                                << ""
                                << "questionmark.folder" << false << false << "";
    QTest::newRow("okunamadi") << "okunamadi"
                               << "veritabaniDegil"
                               << "exclamationmark.triangle" << false << true << "SQLite kodu 26";
    QTest::newRow("mesgul") << "mesgul"
                            << ""
                            << "exclamationmark.triangle" << false << true << "";
    QTest::newRow("sifreliYedek") << "sifreliYedek"
                                  << ""
                                  << "lock" << false << false << "";
    QTest::newRow("yedekteYok") << "yedekteYok"
                                << ""
                                << "questionmark.folder" << false << false << "";
    QTest::newRow("bilinmeyenDuzen") << "bilinmeyenDuzen"
                                     << ""
                                     << "exclamationmark.triangle" << false << false << "";
}

// The error's words (Uygulama's, Turkish in the browser) in their places: a
// denied read spells out its steps instead of the step line.
void TarayiciTesti::hataGorunumu() {
    QFETCH(QString, tur);
    QFETCH(QString, ikon);
    QFETCH(QString, ayrinti);
    TarayiciSahnesi s(&uygulama_);
    QVERIFY(s.goster(QUrl(QStringLiteral("hata.qml")),
                     "import QtQuick\nimport Orlivo\n"
                     "HataGorunum { baslik: \"Başlık\"; adim: \"Adım\" }"));
    // The values are set after the view has been created, so the view must follow changes and not
    // just read them once.
    s.kok()->setProperty("tur", tur);
    QFETCH(QString, neden);
    s.kok()->setProperty("neden", neden);
    s.kok()->setProperty("ayrinti", ayrinti);
    QVERIFY(!s.hepsi(QStringLiteral("ikon")).isEmpty());
    QCOMPARE(s.hepsi(QStringLiteral("ikon"))[0]->property("text").toString(), Ikonlar::glyph(ikon));
    QCOMPARE(s.bul(QStringLiteral("aciklama"))->property("text").toString(), QStringLiteral("Başlık"));
    // The denied read is the one case without the step line, because its detailed steps take that
    // place.
    QCOMPARE(s.hepsi(QStringLiteral("adim")).size(), tur == QLatin1String("erisimYok") ? 0 : 1);
    QCOMPARE(s.hepsi(QStringLiteral("kod")).size(), ayrinti.isEmpty() ? 0 : 1);
    if (!ayrinti.isEmpty()) QCOMPARE(s.bul(QStringLiteral("kod"))->property("text").toString(), ayrinti);
    QTEST(s.hepsi(QStringLiteral("ayarlar")).size() == 1, "ayarlar");
    QTEST(s.hepsi(QStringLiteral("izinAdimlari")).size() == 1, "ayarlar");
    const auto dene = s.hepsi(QStringLiteral("yenidenDene"));
    QCOMPARE(dene.size(), 1);
    // QML adds a suffix of its own to the class names of its types, so only the beginning can be
    // compared.
    QTEST(QString::fromLatin1(dene[0]->metaObject()->className()).startsWith("BelirginDugme"), "belirgin");
    QCOMPARE(dene[0]->property("text").toString(), QStringLiteral("Yeniden dene"));
    QCOMPARE(s.hepsi(QStringLiteral("klasorSec")).size(), 1);
    QCOMPARE(s.hepsi(QStringLiteral("klasorSec"))[0]->property("text").toString(), QStringLiteral("Klasör seç…"));
    // Only the label is compared; the path after it is left open.
    QVERIFY(s.bul(QStringLiteral("klasor"))->property("text").toString().startsWith(QStringLiteral("Klasör: ")));
    // With no data found, the sample is offered.
    const auto ornek = s.hepsi(QStringLiteral("ornegiGoster"));
    QCOMPARE(ornek.size(), tur == QLatin1String("bulunamadi") ? 1 : 0);
    if (!ornek.isEmpty()) QCOMPARE(ornek[0]->property("text").toString(), QStringLiteral("Örnek veriyi göster"));
}

// The sidebar footer in the smallest and a large window, with its texts and
// with much longer ones: each line starts below the one before and the page
// list ends above the footer. The window is shown before loading, as the
// program does, so the first year's line appears only later.
void TarayiciTesti::altBilgiSatirlariUstUsteBinmez() {
    Uygulama u(Secenekler::oku({QStringLiteral("--klasor"), deneme::depo(7, 3000), QStringLiteral("--tum")}),
               deneme::simdi);
    TarayiciSahnesi s(&u);
    // The empty second argument means no inline text: the page is the program's own, from the
    // resources.
    QVERIFY(s.goster(QUrl(QStringLiteral("qrc:/Orlivo/qml/tarayici/AnaGorunum.qml")), {}, {980, 680}));
    u.yukle();
    QVERIFY(deneme::bekle(u));
    QCOMPARE(u.durum(), Uygulama::Durum::Hazir);
    const QString uzun = QStringLiteral(
        "Veri bu bilgisayardan hiçbir zaman çıkmaz; yalnız okunur, hiçbir şey "
        "kaydedilmez, hiçbir yere gönderilmez, hiçbir şey değiştirilmez.");
    // The short texts have to come first, because the long ones are not put back after the second
    // round.
    for (const bool uzat : {false, true}) {
        if (uzat) {
            s.bul(QStringLiteral("gizlilikMetni"))->setProperty("text", uzun);
            s.bul(QStringLiteral("ilkYil"))->setProperty("text", uzun);
        }
        for (const QSize boyut : {QSize(980, 680), QSize(1600, 1100)}) {
            s.pencere().resize(boyut);
            s.resim(
                QStringLiteral("yan-cubuk-%1x%2%3").arg(boyut.width()).arg(boyut.height()).arg(uzat ? "-uzun" : ""));
            auto* alt = qobject_cast<QQuickItem*>(s.bul(QStringLiteral("gizlilik")));
            const auto satirlar = alt->childItems();
            QCOMPARE(satirlar.size(), 3);
            QVERIFY(satirlar.last()->isVisible());
            // Compares each line with the one above it, which relies on the footer's children
            // being in order from top to bottom.
            for (int i = 1; i < satirlar.size(); ++i) {
                const QQuickItem* ust = satirlar[i - 1];
                // The item's height, and the height its wrapped text takes.
                const qreal alti = ust->y() + std::max(ust->height(), ust->property("contentHeight").toReal());
                QVERIFY2(satirlar[i]->y() >= alti,
                         qPrintable(QStringLiteral("line %1 at %2x%3").arg(i).arg(boyut.width()).arg(boyut.height())));
            }
            // Climbs from the footer to the sidebar. The loop ends at the name "yanCubuk", so an
            // ancestor of the footer has to keep it.
            const QQuickItem* cubuk = alt->parentItem();
            while (cubuk->objectName() != QLatin1String("yanCubuk")) cubuk = cubuk->parentItem();
            // Both checks use the sidebar's coordinates: the footer must end inside the sidebar,
            // and the page list must end where the footer starts or higher.
            QVERIFY(alt->mapToItem(cubuk, {0, alt->height()}).y() <= cubuk->height());
            auto* sayfalar = qobject_cast<QQuickItem*>(s.bul(QStringLiteral("bolumler")));
            QVERIFY(sayfalar->mapToItem(cubuk, {0, sayfalar->height()}).y() <= alt->mapToItem(cubuk, {0, 0}).y());
        }
    }
}

void TarayiciTesti::donemDegisirkenEskiSonuclar() {
    // This test needs loaded data, so it has its own Uygulama instead of the shared one. It is
    // declared before the scene and so outlives it.
    auto u = deneme::yuklu(deneme::depo(7, 3000), {QStringLiteral("--tum")});
    QCOMPARE(u->durum(), Uygulama::Durum::Hazir);
    TarayiciSahnesi s(u.get());
    QVERIFY(s.goster(QUrl(QStringLiteral("qrc:/Orlivo/qml/tarayici/AnaGorunum.qml"))));
    QCOMPARE(s.bul(QStringLiteral("ilkYil"))->property("text"),
             QStringLiteral("WhatsApp verisi: %1 bugüne")
                 .arg(QString::fromStdString(orlivo::bicim::sayidan(u->ilkYil().toInt()))));
    const auto once = s.hepsi(QStringLiteral("kartSatiri"));
    QVERIFY(!once.isEmpty());
    // The label is kept as text and not through the item, which may be replaced when new rows
    // arrive.
    const QString ilkSatir = once[0]->property("satir").value<SiraSatiriDegeri>().etiket;

    // While recomputing: the indicator shows, the cards keep the old rows.
    u->setDonem(Uygulama::DonemSecimi::Ay);
    // This and the next two checks follow the change at once. A wait here would give the new
    // results time to arrive, and the state in between would be missed.
    QVERIFY(u->hesaplaniyor());
    QVERIFY(s.bul(QStringLiteral("hesaplaniyor"))->property("visible").toBool());
    QCOMPARE(s.hepsi(QStringLiteral("kartSatiri"))[0]->property("satir").value<SiraSatiriDegeri>().etiket, ilkSatir);
    // Computing may take longer than Qt Test's usual wait, hence the 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!u->hesaplaniyor(), 30000);
    QVERIFY(!s.bul(QStringLiteral("hesaplaniyor"))->property("visible").toBool());
    // The label is compared and not the name, as the same person may lead in both periods.
    QTRY_VERIFY(s.hepsi(QStringLiteral("kartSatiri"))[0]->property("satir").value<SiraSatiriDegeri>().etiket !=
                ilkSatir);
}

void TarayiciTesti::kisayollarVeDonemDenetimi() {
    auto u = deneme::yuklu(deneme::depo(7, 3000), {QStringLiteral("--tum")});
    QCOMPARE(u->durum(), Uygulama::Durum::Hazir);
    TarayiciSahnesi s(u.get());
    QVERIFY(s.goster(QUrl(QStringLiteral("qrc:/Orlivo/qml/tarayici/AnaGorunum.qml"))));
    QObject* kok = s.kok();
    auto donemAcik = [&] { return s.bul(QStringLiteral("donem"))->property("enabled").toBool(); };
    auto ipucu = [&] { return s.bul(QStringLiteral("donemIpucu"))->property("text").toString(); };
    QVERIFY(donemAcik());
    QCOMPARE(ipucu(), "Sıralamalar bu döneme göre hesaplanır");

    // The position in this list is the shortcut's digit less one: "kisiler" is Ctrl+1 and "kesfet"
    // is Ctrl+5.
    const char* bolumler[] = {"kisiler", "gruplar", "zaman", "arama", "kesfet"};
    // No section follows itself, and the first in the list comes last, so each key press has to
    // change the page. The digit keys have consecutive values, which makes Key_1 + i valid.
    for (int i : {3, 1, 4, 2, 0}) {
        QTest::keyClick(&s.pencere(), Qt::Key(Qt::Key_1 + i), Qt::ControlModifier);
        QTRY_COMPARE(kok->property("bolum").toString(), QString::fromLatin1(bolumler[i]));
        // Common groups and explore do not depend on the period.
        QCOMPARE(donemAcik(), i < 3);
        QCOMPARE(ipucu().startsWith("Bu sayfa dönemden bağımsız"), i >= 3);
    }

    // Ctrl+F: the first picker's field on common groups, the group filter on explore.
    kok->setProperty("bolum", QStringLiteral("arama"));
    // The new page has to be in place before the shortcut is sent, or the focus could go to the
    // page that is leaving.
    QVERIFY(deneme::durulsun(s.pencere()));
    QTest::keyClick(&s.pencere(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(s.bul(QStringLiteral("metin"))->property("activeFocus").toBool());
    kok->setProperty("bolum", QStringLiteral("kesfet"));
    QVERIFY(deneme::durulsun(s.pencere()));
    QTest::keyClick(&s.pencere(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(s.bul(QStringLiteral("grupFiltresi"))->property("activeFocus").toBool());
    // No group name contains "qqq", so the list must say that nothing matches instead of staying
    // blank.
    s.bul(QStringLiteral("grupFiltresi"))->setProperty("text", QStringLiteral("qqq"));
    QTRY_VERIFY(s.bul(QStringLiteral("eslesenYok"))->property("visible").toBool());
    QCOMPARE(s.bul(QStringLiteral("bosBaslik"))->property("text").toString(), "Eşleşen yok");
}

// Supplies main() with the application object that the windows need. The moc file after it belongs
// here because the class with Q_OBJECT is declared in a .cpp file and not in a header.
QTEST_MAIN(TarayiciTesti)
#include "test_tarayici.moc"
