// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/Arama.h"

using namespace orlivo;

namespace {

Kisi kisi(int64_t id, std::string ad, bool rehberde = false) {
    return {id, "90555" + std::to_string(id) + "@s.whatsapp.net", std::move(ad), rehberde};
}
Sohbet grup(int64_t id, std::string ad, std::vector<int64_t> uyeler, bool ayrildim = false) {
    return {id, true, std::move(ad), std::nullopt, ayrildim, std::move(uyeler)};
}
Sohbet birebir(int64_t id, int64_t k) { return {id, false, "", k, false, {}}; }

// n messages of mine in one chat, one a minute.
void ekle(std::vector<Mesaj>& m, int32_t sohbet, int n) {
    for (int i = 0; i < n; ++i) m.push_back({sohbet, Mesaj::ben, 1.7e9 + 60.0 * i, MesajTuru::yazi});
}

// Ayşe, Can and Deniz share groups; Ece sits in one group only; Fikret is
// nowhere. Kuzenler and Ağabeyler are equally active, I left Zeta.
Veri arkadaslar() {
    std::vector<Mesaj> m;
    ekle(m, 0, 3);
    ekle(m, 1, 3);
    ekle(m, 2, 5);
    ekle(m, 3, 1);
    ekle(m, 4, 2);
    ekle(m, 5, 1);
    return Veri({kisi(0, "Ayşe"), kisi(1, "Can"), kisi(2, "Deniz"), kisi(3, "Ece", true), kisi(4, "Fikret")},
                {grup(0, "Kuzenler", {0, 1, 2}), grup(1, "Ağabeyler", {0, 1}), grup(2, "Zeta", {0, 2}, true),
                 grup(3, "Beta", {1, 2, 3}), birebir(4, 0), birebir(5, 3)},
                std::move(m));
}

}  // namespace

TEST(Arama, Memberships) {
    const Veri v = arkadaslar();
    const Arama a(v);
    EXPECT_EQ(a.gruplari[0], (std::unordered_set<int64_t>{0, 1, 2}));
    EXPECT_TRUE(a.gruplari[4].empty());
    EXPECT_EQ(a.birebirMesaj, (std::vector<int64_t>{2, 0, 0, 1, 0}));
    EXPECT_EQ(a.gruplar(0, false), (std::unordered_set<int64_t>{0, 1}));
    EXPECT_EQ(a.gruplar(0, true), (std::unordered_set<int64_t>{0, 1, 2}));
}

TEST(Arama, OrtakGruplar) {
    const Veri v = arkadaslar();
    const Arama a(v);
    struct Durum {
        std::vector<int64_t> dahil, haric;
        bool ayrildiklarim;
        std::vector<int64_t> beklenen;
    };
    const Durum durumlar[] = {
        {{}, {1}, true, {}},                                    // nobody to include
        {{0}, {}, false, {1, 0}},                               // equal activity: Ağabeyler before Kuzenler
        {{0}, {}, true, {2, 1, 0}},                             // the left group is the most active
        {{0, 1}, {}, false, {1, 0}}, {{0, 2}, {}, false, {0}},  // Zeta is shared but left
        {{0, 2}, {}, true, {2, 0}},  {{0}, {2}, false, {1}},    // every group of Ayşe without Deniz
        {{0, 2}, {1}, true, {2}},    {{1}, {0, 2}, false, {}},  // exclusions empty the set
        {{4}, {}, true, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::PrintToString(d.dahil) + " - " + testing::PrintToString(d.haric));
        EXPECT_EQ(a.ortakGruplar(d.dahil, d.haric, d.ayrildiklarim), d.beklenen);
    }
}

TEST(Arama, UyelerinDigerOrtakGruplari) {
    const Veri v = arkadaslar();
    const Arama a(v);
    using KG = Arama::KisiGruplar;
    // Never the group itself; members sharing nothing else are left out.
    EXPECT_EQ(a.uyelerinDigerOrtakGruplari(0, false), (std::vector<KG>{{1, {1, 3}}, {0, {1}}, {2, {3}}}));
    // All three share two groups: by name. Each member's groups by name too.
    EXPECT_EQ(a.uyelerinDigerOrtakGruplari(0, true), (std::vector<KG>{{0, {1, 2}}, {1, {1, 3}}, {2, {3, 2}}}));
    EXPECT_EQ(a.uyelerinDigerOrtakGruplari(3, false), (std::vector<KG>{{1, {1, 0}}, {2, {0}}}));
}

TEST(Arama, KesfetListeleri) {
    Veri v = arkadaslar();
    v.kisiler[0].rehberde = false;
    const Arama a(v);
    using KO = Arama::KisiOrtak;
    // Deniz's left group does not count; Ayşe is out, we chatted one-to-one.
    EXPECT_EQ(a.hicYazismadiklarim(2), (std::vector<KO>{{1, 3}, {2, 2}}));
    EXPECT_EQ(a.hicYazismadiklarim(3), (std::vector<KO>{{1, 3}}));
    EXPECT_EQ(a.hicYazismadiklarim(0), (std::vector<KO>{{1, 3}, {2, 2}, {4, 0}}));
    // One-to-one messages do not matter here; Ayşe and Deniz tie, by name.
    EXPECT_EQ(a.rehberdeOlmayanlar(2), (std::vector<KO>{{1, 3}, {0, 2}, {2, 2}}));
}

TEST(Arama, AdSirasiNfc) {
    // "Çelik" and "Çay" precomposed and decomposed are one name each: ties keep position
    // order, and both sort after "Cem" and "Herkes" by code point.
    const Veri v({kisi(0, "Çelik"), kisi(1, "C\u0327elik"), kisi(2, "Cem")},
                 {grup(0, "Herkes", {0, 1, 2}), grup(1, "Çay", {0, 1, 2}), grup(2, "C\u0327ay", {0, 1, 2})}, {});
    const Arama a(v);
    EXPECT_EQ(a.ortakGruplar({0}, {}, false), (std::vector<int64_t>{0, 1, 2}));
    EXPECT_EQ(a.hicYazismadiklarim(0), (std::vector<Arama::KisiOrtak>{{2, 3}, {0, 3}, {1, 3}}));
    EXPECT_EQ(a.kisiBul("celik", 8), (std::vector<int64_t>{0, 1}));
}

TEST(Arama, Normalle) {
    const std::pair<const char*, const char*> durumlar[] = {
        {"IŞIK", "isik"},
        {"Işık", "isik"},
        {"ışık", "isik"},
        {"İstanbul", "istanbul"},
        {"  Ayşe\t ", "ayse"},
        {"ÇĞÖÜ âî", "cgou ai"},
        {"Zoë", "zoe"},
        {"   ", ""},
        {"\t", ""},
        {"", ""},
        {"a  b", "a  b"},
        {"e\xCC\x81", "e"},  // decomposed é
    };
    for (const auto& [girdi, beklenen] : durumlar) EXPECT_EQ(Arama::normalle(girdi), beklenen) << girdi;
}

TEST(Arama, KisiBul) {
    std::vector<Mesaj> m;
    ekle(m, 1, 1);
    const Veri v({kisi(0, "IŞIK"), kisi(1, "ışık"), kisi(2, "Işık"), kisi(3, "Ayşe Yılmaz"), kisi(4, "İlker"),
                  kisi(5, "Nâzım"), kisi(6, "Ahmet Işık")},
                 {grup(0, "Herkes", {0, 1, 2, 3, 4, 5}), birebir(1, 0)}, std::move(m));
    const Arama a(v);
    const std::pair<const char*, std::vector<int64_t>> durumlar[] = {
        {"isik", {0, 2, 1}},  // IŞIK has the best score; then Işık before ışık by code point
        {"IŞIK", {0, 2, 1}}, {"  ayse  ", {3}}, {"AYŞE YIL", {3}}, {"ilker", {4}},
        {"ILKER", {4}},      {"nazim", {5}},    {"ahmet", {}},  // no groups and no one-to-one messages: never found
        {"   ", {}},         {"", {}},          {"xyz", {}},
    };
    for (const auto& [metin, beklenen] : durumlar) EXPECT_EQ(a.kisiBul(metin, 8), beklenen) << metin;
    EXPECT_TRUE(a.kisiBul("isik", 0).empty());
    EXPECT_EQ(a.kisiBul("isik", 1), (std::vector<int64_t>{0}));
}

TEST(Arama, KisiBulSinir) {
    // Twelve matches; person i has i one-to-one messages, persons 6 and 7 tie.
    std::vector<Kisi> kisiler;
    std::vector<Sohbet> sohbetler;
    std::vector<Mesaj> m;
    for (int i = 0; i < 12; ++i) {
        kisiler.push_back(kisi(i, "Kişi " + std::string(1, char('L' - i))));
        sohbetler.push_back(birebir(i, i));
        ekle(m, i, i == 7 ? 7 : i + 1);
    }
    const Veri v(kisiler, sohbetler, m);
    const Arama a(v);
    EXPECT_EQ(a.kisiBul("kisi", 8), (std::vector<int64_t>{11, 10, 9, 8, 7, 6, 5, 4}));
    EXPECT_EQ(a.kisiBul("kisi", 100).size(), 12u);
}

TEST(Arama, GrupBul) {
    std::vector<Mesaj> m;
    ekle(m, 1, 2);
    ekle(m, 2, 5);
    ekle(m, 3, 2);
    ekle(m, 4, 9);
    const Veri v({kisi(0, "Ayşe")},
                 {grup(0, "Sessiz", {0}), grup(1, "Zümrüt Kuzenler", {0}), grup(2, "Eski İş", {0}, true),
                  grup(3, "Ağaç Kuzenler", {0}), birebir(4, 0)},
                 std::move(m));
    const Arama a(v);
    // Equal activity keeps chat order, not name order; one-to-one chats never match.
    EXPECT_EQ(a.grupBul(""), (std::vector<int64_t>{2, 1, 3, 0}));
    EXPECT_EQ(a.grupBul("  KUZEN "), (std::vector<int64_t>{1, 3}));
    EXPECT_EQ(a.grupBul("es"), (std::vector<int64_t>{2, 0}));
    EXPECT_TRUE(a.grupBul("yok").empty());
}
