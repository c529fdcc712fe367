// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application's start-up on a 2,000,000-message store, in the recap and
// in the browser: from starting the process to the first frame that shows the
// loaded page, against the bare sqlite3 loop; then how long one recomputation
// for "Son 1 yıl" keeps hesaplaniyor true. The real program runs offscreen
// with its ORLIVO_OLCUM aid, which writes "olcum <step> <ms>" lines to stderr;
// the first page is timed here, from the start, so loading the program and its
// libraries counts too.
#include <algorithm>
#include <map>
#include <sstream>

#include "bench/Ortak.h"

namespace {

constexpr int tekrar = 5;
constexpr int beklemeMs = 300000;  // a child silent this long is stuck

struct Calisma {
    double ilkSayfa = -1;                 // seconds from the start to the "ilk-sayfa" line
    std::map<std::string, long> adimlar;  // the child's own figures, ms since its main began
    std::string hata;                     // all it wrote to stderr, shown when a run fails
    int kod = -1;
};

Calisma calistir(const std::vector<std::string>& secenekler) {
    Calisma c;
    const auto bas = std::chrono::steady_clock::now();
    auto satirIsle = [&](const std::string& satir) {
        std::istringstream s(satir);
        std::string olcum, adim;
        long ms = 0;
        if (!(s >> olcum >> adim >> ms) || olcum != "olcum") return;
        c.adimlar[adim] = ms;
        if (adim == "ilk-sayfa")
            c.ilkSayfa = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
    };
    orlivo::test::Secenek secenek;
    secenek.standartAtilsin = true;
    secenek.hataSatiri = satirIsle;
    secenek.sessizlikMs = beklemeMs;
    const auto cikti = orlivo::test::calistir(ORLIVO_PROGRAM, secenekler, secenek);
    c.kod = cikti.kod;
    c.hata = cikti.hata;
    return c;
}

// Runs one start mode `tekrar` times and prints its figures; false when a
// run failed.
bool olc(const char* ad, const std::vector<std::string>& secenekler, double taban, double hedef,
         double hesaplamaHedefi) {
    std::vector<Calisma> calismalar;
    for (int i = 0; i < tekrar; ++i) {
        Calisma c = calistir(secenekler);
        if (c.kod != 0 || c.ilkSayfa < 0 || !c.adimlar.count("hesaplama")) {
            std::fprintf(stderr, "orlivo failed (exit %d):\n%s", c.kod, c.hata.c_str());
            return false;
        }
        calismalar.push_back(std::move(c));
    }
    const auto enIyi = std::min_element(calismalar.begin(), calismalar.end(),
                                        [](const Calisma& a, const Calisma& b) { return a.ilkSayfa < b.ilkSayfa; });
    std::vector<long> hesaplama;
    for (const Calisma& c : calismalar) hesaplama.push_back(c.adimlar.at("hesaplama"));
    std::sort(hesaplama.begin(), hesaplama.end());

    bench::oran((std::string(ad) + ": start to the first page").c_str(), enIyi->ilkSayfa, taban, hedef);
    const auto& a = enIyi->adimlar;
    std::printf("  best of %d, ms: until main %.0f, first frame %ld, loaded %ld, page shown %ld\n", tekrar,
                enIyi->ilkSayfa * 1000 - a.at("ilk-sayfa"), a.at("pencere"), a.at("hazir"), a.at("ilk-sayfa"));
    std::printf("  hesaplaniyor for the last year, ms:");
    for (long ms : hesaplama) std::printf(" %ld", ms);
    std::printf("\n");
    bench::oran((std::string(ad) + ": period recomputation (median)").c_str(),
                static_cast<double>(hesaplama[hesaplama.size() / 2]) / 1000, taban, hesaplamaHedefi);
    return true;
}

}  // namespace

int main() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("ORLIVO_OLCUM", "1", 1);
    const std::string klasor = bench::depo(2000000);
    volatile double isaret = 0;
    const double taban = bench::enIyiSure([&] { isaret = isaret + bench::ciplakDongu(klasor); }, tekrar);
    std::printf("%-40s %8.3f s\n", "bare sqlite3 loop", taban);
    bench::makine();
    if (!olc("recap", {"--klasor", klasor}, taban, 1.0, 0.05)) bench::basarisiz = true;
    // In the browser the period also rebinds its lists' views on the GUI
    // thread before hesaplaniyor turns false again.
    if (!olc("browser", {"--tum", "--klasor", klasor}, taban, 1.2, 0.05)) bench::basarisiz = true;
    return bench::bitir();
}
