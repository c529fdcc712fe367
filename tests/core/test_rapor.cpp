// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orlivo-rapor: exit codes, the JSON object's shape and consistency, and the CSV files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

#include "core/Analiz.h"
#include "core/Csv.h"
#include "tests/ortak/GeciciKlasor.h"
#include "tests/ortak/Program.h"
#include "tests/core/UretilenDepo.h"

namespace fs = std::filesystem;
using nlohmann::json;
using orlivo::test::calistir;
using orlivo::test::GeciciKlasor;
using orlivo::test::uret;

namespace {

// The suite's fixed clock, midnight UTC, held twice: the number is compared with values in the
// JSON, the text is passed to the store generator and to --simdi. Change both together. The years
// 2024, 2025 and 2026 and the date in donem.csv expected further down also follow from it.
constexpr double simdi = 1797638400;  // 2026-12-19
const std::string simdiMetni = "1797638400";

// Runs the report program as a child process on one generated store and checks its exit code,
// stdout and stderr. The store is built once for the suite and shared by its tests, so a test that
// needs a damaged store generates its own. The 2500 messages asked for here are the total that
// several tests expect.
class Rapor : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The optional delays making the folder until the suite starts, and lets the teardown
        // destroy it when the suite ends instead of at program exit.
        kok_.emplace("rapor");
        klasor_ = kok_->yol;
        uret(klasor_, simdiMetni, {"--mesaj", "2500"});
    }
    static void TearDownTestSuite() { kok_.reset(); }

    // Each run gets the shared folder and the fixed clock before the extra arguments, so a result
    // does not depend on the day the test is run. A test that needs another folder, or none, has
    // to call calistir itself.
    static orlivo::test::Cikti rapor(std::vector<std::string> ekler) {
        std::vector<std::string> a = {"--klasor", klasor_.string(), "--simdi", simdiMetni};
        a.insert(a.end(), ekler.begin(), ekler.end());
        return calistir(ORLIVO_RAPOR, a);
    }

    // The exit code is checked with EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value. After a failed run the parse still happens, and on empty
    // output it throws, which also fails the test.
    static json jsonRapor(std::vector<std::string> ekler) {
        ekler.push_back("--json");
        const auto c = rapor(ekler);
        EXPECT_EQ(c.kod, 0) << c.hata;
        return json::parse(c.standart);
    }

    static inline std::optional<GeciciKlasor> kok_;
    static inline fs::path klasor_;
};

}  // namespace

TEST_F(Rapor, CikisKodlari) {
    struct Durum {
        std::vector<std::string> argumanlar;
        int kod;
    };
    // The arguments listed are only the extras: rapor() has already put --klasor and --simdi
    // before them, which is why --ornek alone makes a conflict. A bare --donem or --csv is the
    // last argument, so no value follows it. "2x" and "25x" start with digits, so a parser that
    // stops at the first letter would wrongly take them.
    const Durum durumlar[] = {
        {{}, 0},
        {{"--donem", "ay"}, 0},
        {{"--hikaye", "--dil", "tr"}, 0},
        {{"--help"}, 0},
        {{"--paralel", "3"}, 0},
        {{"--bilinmeyen"}, 2},
        {{"--donem", "hafta"}, 2},
        {{"--simdi", "yarin"}, 2},
        {{"--ornek"}, 2},      // together with --klasor
        {{"--dil", "de"}, 2},  // without --hikaye
        {{"--hikaye", "--dil", "xx"}, 2},
        {{"--hikaye", "--json"}, 2},
        {{"--donem"}, 2},
        {{"--csv"}, 2},
        {{"--csv", "/tmp/x", "--json"}, 2},
        {{"--paralel", "0"}, 2},
        {{"--paralel", "2x"}, 2},
        {{"--hikaye", "--yil", "2025"}, 0},
        {{"--json", "--yil", "2025"}, 0},
        {{"--yil", "2025"}, 2},  // without --hikaye or --json
        {{"--hikaye", "--yil", "25x"}, 2},
        {{"--hikaye", "--yil", "1800"}, 2},
    };
    for (const Durum& d : durumlar) {
        const auto c = rapor(d.argumanlar);
        EXPECT_EQ(c.kod, d.kod) << ::testing::PrintToString(d.argumanlar) << c.hata;
        // A usage error must show the usage text on stderr. The other rows expect 0 and must print
        // something on stdout, --help included.
        if (d.kod == 2) {
            EXPECT_NE(c.hata.find("Kullanım"), std::string::npos);
        } else {
            EXPECT_FALSE(c.standart.empty());
        }
    }
}

// Every read error exits with 3 and says in a sentence what happened and
// what to do; SQLite's code is only small print, and stdout stays empty.
TEST_F(Rapor, OkumaHatasiCumleyleUcVerir) {
    const GeciciKlasor gecici("rapor-hatalar");
    const fs::path kok = gecici.yol;
    // Generates a new small store rather than copying the shared one, so each can be damaged on
    // its own. The generator's result is returned as the path to read.
    const auto kopya = [&](const std::string& ad, std::vector<std::string> ekler = {}) {
        ekler.insert(ekler.end(), {"--mesaj", "300"});
        return uret(kok / ad, simdiMetni, ekler);
    };
    // Writes the given text as the whole database file: nothing for the empty store, a line of
    // prose for the file that is no database.
    const auto depo = [&](const std::string& ad, const std::string& icerik) {
        fs::create_directories(kok / ad);
        std::ofstream(kok / ad / "ChatStorage.sqlite") << icerik;
        return kok / ad;
    };
    const fs::path kesik = kopya("kesik");
    // The first half keeps SQLite's file header, so the file is still taken for a database and
    // fails as corrupt, code 11. The prose file fails at the header itself, code 26.
    fs::resize_file(kesik / "ChatStorage.sqlite", fs::file_size(kesik / "ChatStorage.sqlite") / 2);
    const fs::path tarihsiz = kopya("tarihsiz");
    // A missing column must be reported with its table and its own name; the missing table below
    // is reported by the table's name alone.
    orlivo::test::yaz((tarihsiz / "ChatStorage.sqlite").string(), "ALTER TABLE ZWAMESSAGE DROP COLUMN ZMESSAGEDATE");
    const fs::path sohbetsiz = kopya("sohbetsiz");
    orlivo::test::yaz((sohbetsiz / "ChatStorage.sqlite").string(), "DROP TABLE ZWACHATSESSION");
    const fs::path yedeksiz = kopya("yedeksiz", {"--yedek"});
    // Without a WHERE clause this moves every entry to another domain: the manifest stays
    // readable, but lists nothing under WhatsApp's.
    orlivo::test::yaz((yedeksiz / "Manifest.db").string(), "UPDATE Files SET domain = 'HomeDomain'");
    // The old manifest is the only file in this folder, so the "too old" answer has to come from
    // its presence and not from a failed search for a chat store.
    fs::create_directories(kok / "eski");
    std::ofstream(kok / "eski" / "Manifest.mbdb") << "mbdb";

    const struct {
        fs::path klasor;
        std::vector<std::string> satirlar;  // each a whole sentence of stderr, in order
    } durumlar[] = {
        {kok / "yok",
         {"Bu klasörde WhatsApp verisi bulunamadı. Şifresiz bir iPhone yedeği (idevicebackup2 backup ile alınmış), "
          "Android telefonun Databases klasörü ya da msgstore.db dosyası, dışa aktarılan sohbetler (.zip ya da .txt) "
          "ya da Mac'teki WhatsApp klasörünün bir kopyasını seç.",
          "Klasör: " + (kok / "yok").string()}},
        {depo("bos", ""), {"Sohbet veritabanı boş. Kopya yarım kalmış olabilir."}},
        {depo("metin", "bu bir veritabanı değil\n"),
         {"Sohbet dosyası bir veritabanı değil. Klasörde WhatsApp verisinden başka bir şey olabilir.",
          "SQLite kodu 26, Klasör: "}},
        {kesik, {"Sohbet veritabanı bozuk. Yeni bir kopya ya da yedek alıp onu seç.", "SQLite kodu 11"}},
        {tarihsiz,
         {"Sohbet veritabanının ZWAMESSAGE tablosunda ZMESSAGEDATE sütunu yok. Bu WhatsApp sürümü verisini "
          "Orlivo'nun bilmediği bir biçimde tutuyor."}},
        {sohbetsiz, {"Sohbet veritabanında ZWACHATSESSION tablosu yok."}},
        {kopya("sifreli", {"--yedek", "--sifreli"}), {"Bu iPhone yedeği şifreli. Orlivo şifreli yedekleri okuyamaz."}},
        {kok / "eski",
         {"Bu iPhone yedeği okunamayacak kadar eski. iOS 10'dan önceki yedeklerin biçimini Orlivo okuyamaz."}},
        {yedeksiz,
         {"Bu yedekte WhatsApp verisi yok. WhatsApp o iPhone'da kurulu olmayabilir", "Klasör: " + yedeksiz.string()}},
    };
    // Calls the program directly, since rapor() would add the shared store's --klasor as well.
    for (const auto& d : durumlar) {
        const auto c = calistir(ORLIVO_RAPOR, {"--klasor", d.klasor.string(), "--simdi", simdiMetni});
        EXPECT_EQ(c.kod, 3) << d.klasor;
        EXPECT_TRUE(c.standart.empty()) << d.klasor;
        // Each search starts where the last sentence was found, which enforces the order. Once one
        // is missing, konum is npos and the searches after it fail too, so the first failure
        // reported is the one to look at.
        size_t konum = 0;
        for (const std::string& satir : d.satirlar) {
            konum = c.hata.find(satir, konum);
            EXPECT_NE(konum, std::string::npos) << satir << "\n" << c.hata;
        }
        // The code may stand in the small print as "SQLite kodu 26", but not in parentheses inside
        // a sentence.
        EXPECT_EQ(c.hata.find("(kod"), std::string::npos) << c.hata;
    }

    // File permissions do not bind root.
    if (geteuid() == 0) return;
    // The early return above skips everything from here on when run as root, so cases that do not
    // depend on permissions belong before it.
    const fs::path izinsiz = kopya("izinsiz");
    fs::permissions(izinsiz / "ChatStorage.sqlite", fs::perms::none);
    const auto c = calistir(ORLIVO_RAPOR, {"--klasor", izinsiz.string(), "--simdi", simdiMetni});
    EXPECT_EQ(c.kod, 3);
    EXPECT_NE(c.hata.find("Kullanıcının klasörü ve içindeki dosyaları okuyabildiğinden emin ol"), std::string::npos)
        << c.hata;
}

TEST_F(Rapor, JsonBicimiVeTutarliligi) {
    // One run with every detail serves all the checks below. No --yil is given, so the year
    // summary is expected for the year of the fixed clock, 2026.
    const json j = jsonRapor({"--donem", "yil", "--ayrinti"});
    for (const char* anahtar : {"okumaOzeti", "kisiler", "sohbetler", "mesajlar", "analiz", "arama", "ilkYil",
                                "yilOzeti", "kisiAyrinti", "grupAyrinti"})
        EXPECT_TRUE(j.contains(anahtar)) << anahtar;

    // The read's counters agree with the lists they count: every person is
    // named by exactly one rule, every chat is one-to-one or a group.
    const json& o = j["okumaOzeti"];
    EXPECT_EQ(o["mesaj"], 2500);
    EXPECT_EQ(o["kisi"], j["kisiler"].size());
    int64_t adKaynaklari = 0;
    for (const char* kaynak : {"kisiRehberden", "kisiSohbetAdindan", "kisiProfilAdindan", "kisiAdMesajdan",
                               "kisiAdUyeden", "kisiNumaradan", "kisiTaninmayan"})
        adKaynaklari += o[kaynak].get<int64_t>();
    EXPECT_EQ(adKaynaklari, o["kisi"]);
    // Each flag adds 0 or 1: the people marked as being in the address book must be as many as
    // those the address book named.
    int64_t rehberde = 0;
    for (const json& k : j["kisiler"]) rehberde += k["rehberde"].get<bool>();
    EXPECT_EQ(rehberde, o["kisiRehberden"]);
    EXPECT_EQ(o["birebir"].get<int64_t>() + o["grup"].get<int64_t>(), static_cast<int64_t>(j["sohbetler"].size()));
    // Messages of type 6 are tallied here by type and stay out of the 2500. JSON object keys are
    // text, hence "6".
    EXPECT_TRUE(o["sayilmayanTip"].contains("6"));
    int64_t yilToplami = 0;
    for (const auto& [yil, n] : o["yillar"].items()) {
        EXPECT_EQ(yil.size(), 4u);
        yilToplami += n.get<int64_t>();
    }
    EXPECT_EQ(yilToplami, 2500);

    const json& kisiler = j["kisiler"];
    // An id is the person's position in the list, so ids elsewhere in the report can be used as
    // indexes.
    for (size_t i = 0; i < kisiler.size(); ++i) EXPECT_EQ(kisiler[i]["id"], i);
    const json& sohbetler = j["sohbetler"];
    std::vector<std::string> grupIdleri;
    // A chat has a null person exactly when it is a group. The group ids are kept as text because
    // they are compared with object keys below.
    for (const json& s : sohbetler) {
        EXPECT_EQ(s["grup"].get<bool>(), s["kisi"].is_null());
        if (s["grup"]) grupIdleri.push_back(std::to_string(s["id"].get<int64_t>()));
    }
    const json& m = j["mesajlar"];
    EXPECT_EQ(m["toplam"], 2500);
    ASSERT_EQ(m["sohbetBasina"].size(), sohbetler.size());
    int64_t sohbetToplami = 0;
    for (const json& n : m["sohbetBasina"]) sohbetToplami += n.get<int64_t>();
    EXPECT_EQ(sohbetToplami, 2500);

    const json& a = j["analiz"];
    EXPECT_EQ(a["donem"], "yil");
    // The period "yil" is 365 days of 86400 seconds, 31536000 in all, and not a calendar year:
    // from 1797638400 it starts at 1766102400.
    EXPECT_EQ(a["baslangic"], simdi - 31536000);
    EXPECT_EQ(a["simdi"], simdi);
    ASSERT_EQ(a["isiHaritasi"].size(), 7u);
    // The grid has 7 rows of 24 hours, and each message of the period belongs in one cell, so the
    // cells add up to the period's total.
    int64_t isiToplami = 0;
    for (const json& satir : a["isiHaritasi"]) {
        ASSERT_EQ(satir.size(), 24u);
        for (const json& n : satir) isiToplami += n.get<int64_t>();
    }
    EXPECT_EQ(isiToplami, a["toplamMesaj"]);
    EXPECT_LT(a["toplamMesaj"], 2500);  // one year of several
    EXPECT_EQ(a["listeler"].size(), orlivo::Analiz::listeler.size());
    for (const json& satir : a["listeler"]["enCokYazistigin"]) {
        EXPECT_TRUE(satir["hedef"].contains("kisi"));
        for (const char* alan : {"ad", "deger", "etiket"}) EXPECT_TRUE(satir.contains(alan));
    }
    for (const json& satir : a["listeler"]["enAktifGruplar"]) EXPECT_TRUE(satir["hedef"].contains("grup"));
    // An entry of these two lists needs an "ortak" of at least 2. An empty list passes.
    for (const char* liste : {"hicYazismadiklarim", "rehberdeOlmayanlar"})
        for (const json& k : j["arama"][liste]) EXPECT_GE(k["ortak"], 2);

    EXPECT_EQ(j["kisiAyrinti"].size(), kisiler.size());
    std::vector<std::string> ayrintiIdleri;
    for (const auto& [id, g] : j["grupAyrinti"].items()) ayrintiIdleri.push_back(id);
    // nlohmann::json walks an object in the order of its keys as text, so "10" comes before "2".
    // The ids collected in list order must be sorted as strings too, or the comparison fails once
    // ids differ in length.
    std::sort(grupIdleri.begin(), grupIdleri.end());
    EXPECT_EQ(ayrintiIdleri, grupIdleri);

    const json& y = j["yilOzeti"];
    EXPECT_EQ(y["yil"], 2026);
    EXPECT_EQ(y["gonderilen"].get<int64_t>() + y["gelen"].get<int64_t>(), y["toplam"].get<int64_t>());
    EXPECT_TRUE(y["kisilik"].is_string());
    // The recap's months and hours add up to the year's total and to its count in the yearly chart.
    ASSERT_EQ(y["aylar"].size(), 12u);
    ASSERT_EQ(y["saatler"].size(), 24u);
    const json& yilSayisi = j["analiz"]["yillar"]["2026"];
    for (const char* alan : {"aylar", "saatler"}) {
        int64_t toplam = 0;
        for (const json& n : y[alan]) toplam += n.get<int64_t>();
        EXPECT_EQ(toplam, y["toplam"].get<int64_t>()) << alan;
        EXPECT_EQ(toplam, yilSayisi["benden"].get<int64_t>() + yilSayisi["gelen"].get<int64_t>()) << alan;
    }
    for (const auto& [tur, n] : y["medyaGelen"].items())
        EXPECT_NE(std::string("foto video ses belge gif cikartma").find(tur), std::string::npos) << tur;
}

namespace {

// Records of an RFC 4180 text: quoted fields with doubled quotes, CRLF line ends.
std::vector<std::vector<std::string>> csvOku(const std::string& metin) {
    // Fields collect in alan, finished fields in kayit and finished records in kayitlar. While
    // tirnakta is set, commas and line ends are plain text of the field.
    std::vector<std::vector<std::string>> kayitlar;
    std::vector<std::string> kayit;
    std::string alan;
    bool tirnakta = false;
    for (size_t i = 0; i < metin.size(); ++i) {
        const char c = metin[i];
        if (tirnakta) {
            // A quote inside a quoted field is either the first of a doubled pair, which adds one
            // quote and skips the second, or the closing one. For "a""b" the second quote sees
            // another after it, so the field becomes a"b, and the last quote closes it.
            if (c != '"') alan += c;
            else if (i + 1 < metin.size() && metin[i + 1] == '"') alan += metin[++i];
            else tirnakta = false;
        } else if (c == '"') {
            tirnakta = true;
        } else if (c == ',') {
            // The exchange hands over the field and leaves alan empty for the next one, so a,,b
            // gives three fields with an empty one in the middle.
            kayit.push_back(std::exchange(alan, {}));
        } else if (c == '\r' && i + 1 < metin.size() && metin[i + 1] == '\n') {
            // Only CR directly followed by LF ends a record. A lone CR or LF outside quotes stays
            // in the field, so a file with other line ends fails the comparisons instead of being
            // read as if correct.
            kayit.push_back(std::exchange(alan, {}));
            kayitlar.push_back(std::exchange(kayit, {}));
            ++i;
        } else {
            alan += c;
        }
    }
    EXPECT_TRUE(alan.empty() && kayit.empty()) << "the last record must end in CRLF";
    return kayitlar;
}

}  // namespace

TEST_F(Rapor, CsvDosyalariJsonIleAyniSatirlar) {
    // Taken by value: a reference would point into the temporary report, which is destroyed at the
    // end of this statement. JSON and CSV need two runs because the program refuses both options
    // together; the same period and clock make the runs comparable.
    const json j = jsonRapor({"--donem", "yil"})["analiz"];
    const GeciciKlasor gecici("rapor-csv");
    const fs::path klasor = gecici.yol;
    // The folder "alt" is not created here, so the program has to make it.
    const auto c = rapor({"--donem", "yil", "--csv", (klasor / "alt").string()});
    ASSERT_EQ(c.kod, 0) << c.hata;
    auto oku = [&](const std::string& ad) { return csvOku(orlivo::test::dosyaOku(klasor / "alt" / ad)); };

    size_t dolu = 0;
    for (const auto& [liste, satirlar] : j["listeler"].items()) {
        // Each list's file is named after its key in the JSON and has one header row more than the
        // list has entries.
        const auto kayitlar = oku(liste + ".csv");
        ASSERT_EQ(kayitlar.size(), satirlar.size() + 1) << liste;
        EXPECT_EQ(kayitlar[0], (std::vector<std::string>{"Sıra", "Tür", "No", "Ad", "Değer", "Etiket"}));
        for (size_t i = 0; i < satirlar.size(); ++i) {
            const json& s = satirlar[i];
            const auto& k = kayitlar[i + 1];
            ASSERT_EQ(k.size(), 6u);
            EXPECT_EQ(k[0], std::to_string(i + 1));
            // The target's kind is both the text expected in the second column and the key under
            // which its number stands in the JSON.
            const std::string tur = s["hedef"].contains("kisi") ? "kisi" : "grup";
            EXPECT_EQ(k[1], tur);
            EXPECT_EQ(k[2], std::to_string(s["hedef"][tur].get<int64_t>()));
            // Names pass through csv::ad on their way to the file, so the expected value does too;
            // the label is compared unchanged.
            EXPECT_EQ(k[3], orlivo::csv::ad(s["ad"].get<std::string>()));
            // The comparison is exact: the file must carry enough digits for the same double to be
            // read back.
            EXPECT_EQ(std::stod(k[4]), s["deger"].get<double>()) << liste << " " << i;
            EXPECT_EQ(k[5], s["etiket"]);
        }
        dolu += !satirlar.empty();
    }
    EXPECT_GE(dolu, 10u);  // the store fills most lists

    // The sizes include the labels: 8 rows are a header and 7 days, 25 columns are the day's name
    // and 24 hours. Hence the + 1 on both indexes, and day 0 of the JSON grid is Monday.
    for (const char* harita : {"isiHaritasi", "isiHaritasiBenim"}) {
        const auto kayitlar = oku(std::string(harita) + ".csv");
        ASSERT_EQ(kayitlar.size(), 8u);
        EXPECT_EQ(kayitlar[1][0], "Pazartesi");
        for (size_t g = 0; g < 7; ++g) {
            ASSERT_EQ(kayitlar[g + 1].size(), 25u);
            for (size_t h = 0; h < 24; ++h)
                EXPECT_EQ(kayitlar[g + 1][h + 1], std::to_string(j[harita][g][h].get<int64_t>()));
        }
    }
    const auto yillar = oku("yillar.csv");
    ASSERT_EQ(yillar.size(), j["yillar"].size() + 1);
    // Starts after the header. The loop takes the years in key order, which for four-digit years
    // is also time order, so the file must list them oldest first.
    size_t i = 1;
    for (const auto& [yil, y] : j["yillar"].items()) {
        EXPECT_EQ(yillar[i][0], yil);
        EXPECT_EQ(yillar[i][1], std::to_string(y["gelen"].get<int64_t>()));
        EXPECT_EQ(yillar[i][2], std::to_string(y["benden"].get<int64_t>()));
        ++i;
    }
    const auto donem = oku("donem.csv");
    ASSERT_EQ(donem.size(), 2u);
    EXPECT_EQ(donem[1][0], "Son 1 yıl");
    EXPECT_EQ(donem[1][2], "2026-12-19T00:00:00Z");
    EXPECT_EQ(donem[1][3], std::to_string(j["toplamMesaj"].get<int64_t>()));
}

TEST_F(Rapor, CsvKlasoruYazilamazsaUcVerir) {
    const GeciciKlasor gecici("rapor-csv-dosya");
    const fs::path klasor = gecici.yol;
    // An ordinary file stands where the folder should be, so creating the folder fails even for
    // root, unlike a case built on permissions. The arguments themselves are well formed, hence 3
    // and not 2.
    std::ofstream(klasor / "dosya") << "klasör değil";
    const auto c = rapor({"--csv", (klasor / "dosya").string()});
    EXPECT_EQ(c.kod, 3);
    EXPECT_NE(c.hata.find("dosya"), std::string::npos) << c.hata;
}

TEST_F(Rapor, AyrintisizJsondaAyrintiYok) {
    // Without --donem the period is "tum": it has no start, so baslangic is null and all 2500
    // messages count.
    const json j = jsonRapor({});
    EXPECT_FALSE(j.contains("kisiAyrinti"));
    EXPECT_EQ(j["analiz"]["donem"], "tum");
    EXPECT_TRUE(j["analiz"]["baslangic"].is_null());
    EXPECT_EQ(j["analiz"]["toplamMesaj"], 2500);
}

TEST_F(Rapor, HikayeSecilenDildeYazilir) {
    // Both runs differ only in the language, so any difference between the texts comes from it.
    // The year told is that of the fixed clock.
    const auto tr = rapor({"--hikaye", "--dil", "tr"});
    const auto en = rapor({"--hikaye", "--dil", "en"});
    ASSERT_EQ(tr.kod, 0);
    ASSERT_EQ(en.kod, 0);
    EXPECT_NE(tr.standart, en.standart);
    EXPECT_NE(tr.standart.find("2026"), std::string::npos);
}

// A chosen year is told against the one before it; JSON carries the figures used.
TEST_F(Rapor, SecilenYilOncekiYillaKarsilastirilir) {
    const json j = jsonRapor({"--yil", "2025"});
    const json& y = j["yilOzeti"];
    EXPECT_EQ(y["yil"], 2025);
    ASSERT_TRUE(y["oncekiYil"].is_object()) << y.dump();
    EXPECT_EQ(y["oncekiYil"]["yil"], 2024);
    // This rests on how the generator spreads the 2500 messages over the years; fewer messages or
    // another clock can leave 2024 too thin.
    EXPECT_GE(y["oncekiYil"]["toplam"].get<int64_t>(), 100);
    EXPECT_TRUE(y["oncekiYil"].contains("birinci"));
    // No year before the data: nothing to compare with.
    EXPECT_TRUE(jsonRapor({"--yil", "1990"})["yilOzeti"]["oncekiYil"].is_null());

    const auto c = rapor({"--hikaye", "--yil", "2025", "--dil", "en"});
    ASSERT_EQ(c.kod, 0) << c.hata;
    EXPECT_NE(c.standart.find("Your 2025\n  in chats"), std::string::npos);
    EXPECT_NE(c.standart.find("vs 2024"), std::string::npos);
    // An empty year names itself and the years that have messages.
    const auto bos = rapor({"--hikaye", "--yil", "1990", "--dil", "en"});
    EXPECT_NE(bos.standart.find("Too few messages in 1990"), std::string::npos) << bos.standart;
    EXPECT_EQ(bos.standart.find("Years with messages:"), std::string::npos);  // none before 1990
}

TEST(RaporOrnek, ProgramininYanindakiOrnekKlasoruOkunur) {
    // Two steps up from the program and then into share: a program at /x/bin/p looks for
    // /x/share/orlivo/ornek-veri.
    const fs::path ornek = fs::path(ORLIVO_RAPOR).parent_path().parent_path() / "share/orlivo/ornek-veri";
    if (!fs::exists(ornek / "ChatStorage.sqlite")) GTEST_SKIP() << "sample folder not built";
    // Called directly because --ornek may not stand beside the --klasor that rapor() adds. The
    // folder's path in the output shows which store was read.
    const auto c = calistir(ORLIVO_RAPOR, {"--ornek"});
    EXPECT_EQ(c.kod, 0) << c.hata;
    EXPECT_NE(c.standart.find(ornek.string()), std::string::npos);
}

// A backup is read as on the day it was made: the periods end at its date,
// and so does the year summary of its year, whose daily average counts only
// the days up to it. --simdi still decides.
TEST(RaporYedegi, KendiTarihindeDurur) {
    const GeciciKlasor gecici("rapor-yedek-tarihi");
    const std::string yedekTarihi = "1654257600";  // 2022-06-03 12:00 UTC
    const fs::path yedek = uret(fs::path(gecici.yol) / "yedek", yedekTarihi, {"--mesaj", "3000", "--yedek"});
    // Leaves out --simdi, so the first run has only the backup's own date to go by; the second run
    // passes it as an extra.
    const auto oku = [&](std::vector<std::string> ekler) {
        std::vector<std::string> a = {"--klasor", yedek.string(), "--json", "--donem", "ay", "--yil", "2022"};
        a.insert(a.end(), ekler.begin(), ekler.end());
        const auto c = calistir(ORLIVO_RAPOR, a);
        EXPECT_EQ(c.kod, 0) << c.hata;
        return json::parse(c.standart);
    };
    const json j = oku({});
    const double t = std::stod(yedekTarihi);
    EXPECT_EQ(j["kaynak"]["yedekTarihi"], "2022-06-03T12:00:00Z");
    EXPECT_EQ(j["analiz"]["simdi"], t);
    // The period "ay" is 30 days: 1654257600 less 2592000 is 1651665600.
    EXPECT_EQ(j["analiz"]["baslangic"], t - 30 * 86400.0);
    EXPECT_GT(j["analiz"]["toplamMesaj"].get<int64_t>(), 0);  // the last month before the backup
    const json& o = j["yilOzeti"];
    EXPECT_EQ(o["kapsamBitis"], t);
    // A day begun counts as a whole one. With a start of 2022-01-01 00:00 UTC the span is 153.5
    // days, so the divisor is 154, and 1540 messages would average 10; dividing by the full year
    // would give about 4.
    const double gunler = std::ceil((t - o["kapsamBaslangic"].get<double>()) / 86400);
    EXPECT_EQ(o["gunlukOrtalama"], std::llround(o["toplam"].get<double>() / gunler));

    // 400 days on, the 30-day period starts 370 days after the backup was made, so none of its
    // messages fall inside. The cast keeps the argument to whole seconds, as std::to_string would
    // add six decimals to a double.
    const double sonra = t + 400 * 86400.0;
    const json verilen = oku({"--simdi", std::to_string(static_cast<int64_t>(sonra))});
    EXPECT_EQ(verilen["analiz"]["simdi"], sonra);
    EXPECT_EQ(verilen["analiz"]["toplamMesaj"], 0);
}
