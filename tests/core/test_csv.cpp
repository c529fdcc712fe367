// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CSV text: quoting, numbers and moments, and the shape of each table.
#include <gtest/gtest.h>

#include "core/Csv.h"
#include "core/Takvim.h"

using namespace orlivo;

// Only a comma, a quote, CR or LF brings on quoting; a semicolon or a tab does not. Quotes inside
// the field are doubled.
TEST(Csv, AlanYalnizGerekinceTirnaklanir) {
    const std::pair<std::string, std::string> durumlar[] = {
        {"Ayşe", "Ayşe"},
        {"", ""},
        {"1.234 mesaj", "1.234 mesaj"},
        {"Kaya, Ali", "\"Kaya, Ali\""},
        {"\"Tatlım\"", "\"\"\"Tatlım\"\"\""},
        {"iki\nsatır", "\"iki\nsatır\""},
        {"sonu\r", "\"sonu\r\""},
        {"; ve \t", "; ve \t"},
    };
    for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(csv::alan(metin), beklenen) << metin;
    // The last field is empty, so the record ends in a bare comma before its CRLF.
    EXPECT_EQ(csv::kayit({"a", "b,c", ""}), "a,\"b,c\",\r\n");
}

TEST(Csv, FormulGibiAdlarKacirilir) {
    // A spreadsheet may run a cell that starts with =, +, - or @, so such names get a leading
    // apostrophe; the full-width forms count too. Leading spaces and BOMs are looked past but
    // kept, and a sign later in the name changes nothing. The name with a NUL needs its explicit
    // length, or the string would end at "A".
    const std::pair<std::string, std::string> durumlar[] = {
        {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
        {"+90 555", "'+90 555"},
        {"-Ali", "'-Ali"},
        {"@ayse", "'@ayse"},
        {"Ayşe = A", "Ayşe = A"},
        {"", ""},
        // Control characters go; what stands first after them, spaces and BOMs decides.
        {"\tTab", "Tab"},
        {"\t=1", "'=1"},
        {"\n=cmd", "'=cmd"},
        {"\r\n+1", "'+1"},
        {std::string("A\0li", 4), "Ali"},
        {"Ay\x01\x7f\u0085şe", "Ayşe"},
        {"\uFEFF=1", "'\uFEFF=1"},
        {"  \u00A0-5", "'  \u00A0-5"},
        {"\u3000@x", "'\u3000@x"},
        {"\uFF1D1+1", "'\uFF1D1+1"},
        {"\uFF0B90", "'\uFF0B90"},
        {"\uFF0D1", "'\uFF0D1"},
        {"\uFF20a", "'\uFF20a"},
        {"Ali =1", "Ali =1"},
        {"\uFEFFAli", "\uFEFFAli"},
    };
    for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(csv::ad(metin), beklenen) << metin;
    // The table has to escape names itself: the raw "=1+1" goes in and comes out with the
    // apostrophe. Ranks start at 1, while No is the position and can be 0.
    EXPECT_EQ(csv::siraListesi({{Hedef::kisi(0), "=1+1", 2, "2 mesaj"}}),
              "Sıra,Tür,No,Ad,Değer,Etiket\r\n1,kisi,0,'=1+1,2,2 mesaj\r\n");
}

TEST(Csv, SayilarVeAnlar) {
    // Numbers are for machines here: no thousands dots, unlike the figures meant for reading.
    EXPECT_EQ(csv::sayi(40), "40");
    EXPECT_EQ(csv::sayi(1234567), "1234567");
    EXPECT_EQ(csv::sayi(0.0001), "0.0001");
    EXPECT_EQ(std::stod(csv::sayi(23.0 / 30)), 23.0 / 30);  // reads back exactly
    EXPECT_EQ(csv::an(0), "1970-01-01T00:00:00Z");
    // The fraction of a second is dropped, not rounded.
    EXPECT_EQ(csv::an(1797638400.75), "2026-12-19T00:00:00Z");
}

TEST(Csv, Tablolar) {
    // The value column keeps the raw 0.5, though the label beside it says %50.
    const std::vector<SiraSatiri> satirlar{{Hedef::kisi(3), "Kaya, Ali", 40, "40 mesaj"},
                                           {Hedef::grup(7), "Aile", 0.5, "%50 o başlatıyor"}};
    EXPECT_EQ(csv::siraListesi(satirlar),
              "Sıra,Tür,No,Ad,Değer,Etiket\r\n"
              "1,kisi,3,\"Kaya, Ali\",40,40 mesaj\r\n"
              "2,grup,7,Aile,0.5,%50 o başlatıyor\r\n");
    // An empty list still yields its header.
    EXPECT_EQ(csv::siraListesi({}), "Sıra,Tür,No,Ad,Değer,Etiket\r\n");

    // The braces zero every cell, so the rows below can be compared whole. The first index is the
    // day from Monday, the second the hour.
    Analiz::IsiHaritasi harita{};
    harita[0][9] = 1234;
    harita[6][23] = 5;
    const std::string isi = csv::isiHaritasi(harita);
    EXPECT_EQ(isi.substr(0, isi.find("\r\n")),
              "Gün,00,01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,"
              "16,17,18,19,20,21,22,23");
    // The leading CRLF ties the match to the start of a row; nine zeros stand before hour 09.
    EXPECT_NE(isi.find("\r\nPazartesi,0,0,0,0,0,0,0,0,0,1234,0,"), std::string::npos);
    EXPECT_NE(isi.find("\r\nPazar,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5\r\n"), std::string::npos);

    // The input pair holds the user's own count first, but the table puts received first: {60, 40}
    // becomes 40,60 and the total 100.
    EXPECT_EQ(csv::yillar({{2019, {60, 40}}, {2024, {1, 0}}}),
              "Yıl,Gelen,Senin yazdığın,Toplam\r\n2019,40,60,100\r\n2024,0,1,1\r\n");
}

TEST(Csv, DonemBaslangicsizdaBos) {
    const Veri veri({}, {}, {});
    // With no start the period is open, and its start column stays empty instead of showing 1970.
    const Analiz tum(veri, std::nullopt, 1797638400, Takvim::bolge("UTC"));
    EXPECT_EQ(csv::donem(tum, Donem::tum),
              "Dönem,Başlangıç,Bitiş,Toplam mesaj,Senin yazdığın,Medya\r\n"
              "Tüm zamanlar,,2026-12-19T00:00:00Z,0,0,0\r\n");
    // Thirty days of 86400 s back from 2026-12-19 is 2026-11-19.
    const Analiz ay(veri, 1797638400 - 30 * 86400.0, 1797638400, Takvim::bolge("UTC"));
    EXPECT_NE(csv::donem(ay, Donem::ay).find("Son 30 gün,2026-11-19T00:00:00Z,"), std::string::npos);
}
