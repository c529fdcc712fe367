// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Exported chats: one generated world read from its store and from its
// exports, in every layout and language of the generator, gives the same
// figures; exports of one chat are merged, and who the user is is found or asked.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/ortak/GeciciKlasor.h"
#include "tests/core/Hatasi.h"
#include "core/Okuyucu.h"
#include "tests/ortak/Program.h"
#include "tests/core/UretilenDepo.h"

namespace fs = std::filesystem;
using nlohmann::json;
using orlivo::OkumaHatasi;
using orlivo::test::calistir;
namespace okuyucu = orlivo::whatsAppOkuyucu;

namespace {

const std::string simdi = "1797638400";  // 2026-12-19
const std::vector<std::string> dunya = {"--mesaj", "3000", "--tohum", "3"};

json rapor(const std::vector<std::string>& ekler) {
    std::vector<std::string> a = {"--simdi", simdi, "--json"};
    a.insert(a.end(), ekler.begin(), ekler.end());
    const auto c = calistir(ORLIVO_RAPOR, a);
    EXPECT_EQ(c.kod, 0) << c.hata;
    return c.kod == 0 ? json::parse(c.standart) : json();
}

// Figures that are durations or moments: an iPhone export keeps whole
// seconds of the store's fractions, Android's whole minutes.
const std::set<std::string> sureler = {"benimOrtalamaCevabim", "benimOrtancaCevabim", "enHizliCevapSuresi",
                                       "enHizliCevapVeren", "oluGruplar"};
// People are numbered by each read in its own order and named as each source
// names them; texts say the figures again.
const std::set<std::string> kimlikler = {"kisi", "id", "ad", "etiket", "hedef", "sohbet"};

// `pay` is the difference allowed here, `izin` the one for durations and moments below.
void ayni(const json& a, const json& b, double pay, double izin, const std::string& yol) {
    if (a.is_number_float() || b.is_number_float()) {
        ASSERT_TRUE(a.is_number() && b.is_number()) << yol;
        EXPECT_NEAR(a.get<double>(), b.get<double>(), pay + 1e-9) << yol;
    } else if (a.is_object()) {
        ASSERT_TRUE(b.is_object()) << yol;
        for (const auto& [k, v] : a.items()) {
            if (kimlikler.contains(k)) continue;
            ASSERT_TRUE(b.contains(k)) << yol << "." << k;
            ayni(v, b[k], sureler.contains(k) ? izin : pay, izin, yol + "." + k);
        }
    } else if (a.is_array()) {
        ASSERT_TRUE(b.is_array() && a.size() == b.size()) << yol << ": " << a.dump() << " / " << b.dump();
        for (size_t i = 0; i < a.size(); ++i) ayni(a[i], b[i], pay, izin, yol + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(a, b) << yol;
    }
}

int64_t toplam(const json& sayilar) {
    int64_t t = 0;
    for (const auto& [k, v] : sayilar.items()) t += v.get<int64_t>();
    return t;
}

class DisaAktarim : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {
protected:
    static void SetUpTestSuite() {
        gecici_.emplace("disari");
        orlivo::test::uret(fs::path(gecici_->yol) / "depo", simdi, dunya);
        depo_ = rapor({"--klasor", gecici_->yol + "/depo"});
    }
    static void TearDownTestSuite() { gecici_.reset(); }
    static inline std::optional<orlivo::test::GeciciKlasor> gecici_;
    static inline json depo_;
};

// What an export cannot carry and the comparison leaves out: group members
// who never wrote (so the common groups of a person), people known only from
// the address book or a membership, phone numbers; Android exports also drop
// the seconds and the kind of media.
TEST_P(DisaAktarim, SameFiguresAsTheStore) {
    const auto& [duzen, yerel] = GetParam();
    const fs::path klasor = fs::path(gecici_->yol) / (duzen + "-" + yerel);
    auto ekler = dunya;
    ekler.insert(ekler.end(), {"--disari-aktar", "--duzen", duzen, "--yerel", yerel});
    orlivo::test::uret(klasor, simdi, ekler);
    json d = rapor({"--klasor", klasor.string()});
    ASSERT_FALSE(d.is_null());
    json s = depo_;

    EXPECT_EQ(d["kaynak"]["tur"], "disaAktarim");
    EXPECT_EQ(d["kaynak"]["dosya"], std::distance(fs::directory_iterator(klasor), fs::directory_iterator()));
    for (const char* k : {"mesaj", "birebir", "grup", "yillar", "tarihiGecersiz"})
        EXPECT_EQ(d["okumaOzeti"][k], s["okumaOzeti"][k]) << k;
    EXPECT_EQ(d["okumaOzeti"]["tarihSirasiYerelden"], 0);
    auto sirali = [](json j) {
        std::sort(j.begin(), j.end());
        return j;
    };
    EXPECT_EQ(sirali(d["mesajlar"]["sohbetBasina"]), sirali(s["mesajlar"]["sohbetBasina"]));
    const auto ayrildiklarim = [](const json& j) {
        int n = 0;
        for (const json& c : j["sohbetler"]) n += c["ayrildim"].get<bool>();
        return n;
    };
    EXPECT_EQ(ayrildiklarim(d), ayrildiklarim(s));

    const double izin = duzen == "ios" ? 1 : 60;
    s["analiz"]["listeler"].erase("enCokOrtakGrup");
    if (duzen == "android") {
        for (const char* k : {"medyaGelen", "medyaGonderilen"}) {
            EXPECT_EQ(toplam(d["yilOzeti"][k]), toplam(s["yilOzeti"][k])) << k;
            s["yilOzeti"].erase(k);
        }
    }
    ayni(s["analiz"], d["analiz"], 0, izin, "analiz");
    ayni(s["yilOzeti"], d["yilOzeti"], 0, izin, "yilOzeti");
}

INSTANTIATE_TEST_SUITE_P(DuzenVeYerel, DisaAktarim,
                         ::testing::Combine(::testing::Values("ios", "android"),
                                            ::testing::Values("tr_TR", "en_US", "en_GB", "de_DE", "ru_RU", "ar_SA",
                                                              "ja_JP", "th_TH")),
                         [](const auto& p) { return std::get<0>(p.param) + "_" + std::get<1>(p.param); });

void yaz(const fs::path& yol, const std::string& metin) {
    fs::create_directories(yol.parent_path());
    std::ofstream(yol, std::ios::binary) << metin;
}

// Two exports of one chat, the later covering part of the earlier, and one
// file given twice: each message counts once.
TEST(DisaAktarimDosyalari, LaterExportWinsAndCopiesCountOnce) {
    const orlivo::test::GeciciKlasor g("disari-birlesim");
    const fs::path k(g.yol);
    yaz(k / "WhatsApp Chat with Ayşe.txt",
        "01/03/2022, 10:00 - Ayşe: a\n02/03/2022, 10:00 - Ben: b\n13/03/2022, 10:00 - Ayşe: c\n");
    yaz(k / "WhatsApp Chat with Ayşe (1).txt",
        "13/03/2022, 10:00 - Ayşe: c\n13/03/2022, 10:01 - Ben: <Media omitted>\n14/03/2022, 09:00 - Ayşe: d\n");
    yaz(k / "WhatsApp Chat with Mehmet.txt", "14/03/2022, 10:00 - Mehmet: x\n14/03/2022, 11:00 - Ben: y\n");
    yaz(k / "kopya" / "WhatsApp Chat with Mehmet.txt", "14/03/2022, 10:00 - Mehmet: x\n14/03/2022, 11:00 - Ben: y\n");
    yaz(k / "notlar.txt", "alışveriş listesi\n");
    fs::create_symlink(k / "WhatsApp Chat with Mehmet.txt", k / "bag.txt");

    const auto kaynak = okuyucu::kaynakBul(g.yol);
    EXPECT_EQ(kaynak.disaAktarimlar.size(), 3u);  // the link is the same file, the notes are no export
    const auto [veri, ozet] = okuyucu::oku(kaynak);
    ASSERT_EQ(veri.sohbetler.size(), 2u);
    EXPECT_EQ(veri.mesajlar(0).size(), 5u);
    EXPECT_EQ(veri.mesajlar(1).size(), 2u);
    EXPECT_EQ(ozet.benimKimlik, 1);
    EXPECT_EQ(veri.mesajlar(0)[3].tur, orlivo::MesajTuru::medya);
    EXPECT_TRUE(veri.mesajlar(0)[3].bendenMi());

    // The copy in a subfolder is read when given itself, and merges as one chat.
    const auto tek = okuyucu::oku((k / "kopya" / "WhatsApp Chat with Mehmet.txt").string());
    EXPECT_EQ(tek.first.mesajlar().size(), 2u);
}

// A lone group export cannot tell who the user is: the candidates come with
// their messages, --ben chooses, and the user's leaving marks the group left.
TEST(DisaAktarimDosyalari, WhoIsTheUser) {
    const orlivo::test::GeciciKlasor g("disari-ben");
    const fs::path dosya = fs::path(g.yol) / "WhatsApp Chat with Aile.txt";
    yaz(dosya,
        "18/03/2022, 14:56 - Messages and calls are end-to-end encrypted. No one outside of this chat, not even "
        "WhatsApp, can read or listen to them.\n"
        "18/03/2022, 14:56 - Ali created group \"Aile\"\n18/03/2022, 14:56 - Ali added you\n"
        "18/03/2022, 14:57 - Ali: naber\n18/03/2022, 15:00 - Veli: <Media omitted>\n"
        "18/03/2022, 15:01 - Veli: iyi\nher şey yolunda\n19/03/2022, 15:00 - You left\n");
    const OkumaHatasi h = orlivo::test::hatasi([&] { okuyucu::oku(dosya.string()); });
    EXPECT_EQ(h, OkumaHatasi::kimSensin({{"Veli", 2}, {"Ali", 1}}));

    const auto c = calistir(ORLIVO_RAPOR, {"--klasor", dosya.string()});
    EXPECT_EQ(c.kod, 3);
    EXPECT_NE(c.hata.find("Veli (2), Ali (1)"), std::string::npos) << c.hata;

    const json j = rapor({"--klasor", dosya.string(), "--ben", "Veli"});
    ASSERT_EQ(j["sohbetler"].size(), 1u);
    EXPECT_TRUE(j["sohbetler"][0]["grup"]);
    EXPECT_TRUE(j["sohbetler"][0]["ayrildim"]);
    EXPECT_EQ(j["analiz"]["toplamBenden"], 2);
    EXPECT_EQ(j["kisiler"].size(), 1u);
    EXPECT_EQ(calistir(ORLIVO_RAPOR, {"--klasor", dosya.string(), "--ben", "Nobody"}).kod, 3);
    // A store names the user itself: --ben there is a mistake, not ignored.
    orlivo::test::uret(fs::path(g.yol) / "depo", simdi, {"--mesaj", "50"});
    EXPECT_EQ(calistir(ORLIVO_RAPOR, {"--klasor", g.yol + "/depo", "--ben", "Veli"}).kod, 2);
}

}  // namespace
