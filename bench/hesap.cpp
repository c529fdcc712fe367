// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computations after the read against the bare sqlite3 loop over the
// message statement, on a 2,000,000-message store.
#include <cstdio>

#include "core/Analiz.h"
#include "core/Arama.h"
#include "core/Okuyucu.h"
#include "bench/Ortak.h"
#include "core/Takvim.h"
#include "core/YilOzeti.h"

// Times the stages after the read inside this process, then whole report runs as child processes,
// all divided by one bare-loop time taken at the start. The store is read once, outside the
// timers, and the same data feeds the analysis, search and year summary. A missed target does not
// stop the run; it is remembered and turns the exit code to 1 at the end.
int main() {
    using namespace orlivo;
    const std::string klasor = bench::depo(2000000);
    // Being volatile, it must be read and written in each lambda, so the compiler cannot discard
    // the results being timed.
    volatile double isaret = 0;
    const double taban = bench::enIyiSure([&] { isaret = isaret + bench::ciplakDongu(klasor); });
    std::printf("%-40s %8.3f s\n", "bare sqlite3 loop", taban);
    bench::makine();

    const Veri veri = whatsAppOkuyucu::oku(klasor, {}, bench::simdi).first;
    const Takvim takvim = Takvim::kullanici();
    const double tum =
        bench::enIyiSure([&] { isaret = isaret + Analiz(veri, std::nullopt, bench::simdi, takvim).toplamMesaj; });
    bench::oran("Analiz, all time", tum, taban, 0.25);
    // 2592000 is 30 days of 86400 seconds, so the period starts at 1795046400.
    const double ay = bench::enIyiSure(
        [&] { isaret = isaret + Analiz(veri, bench::simdi - 2592000, bench::simdi, takvim).toplamMesaj; });
    bench::oran("Analiz, last 30 days", ay, taban, 0.1);

    // Built outside the timer, so the next figure covers the lists alone and not the analysis
    // behind them.
    const Analiz analiz(veri, std::nullopt, bench::simdi, takvim);
    const double listeler = bench::enIyiSure([&] {
        size_t n = 0;
        // Each entry holds a pointer to a member, called here on the one analysis; an entry added
        // to the table is timed without a change here.
        for (const Analiz::Liste& liste : Analiz::listeler) n += (analiz.*liste.satirlar)().size();
        isaret = isaret + static_cast<double>(n);
    });
    bench::oran("the ranked lists", listeler, taban, 0.1);

    const double arama = bench::enIyiSure([&] { isaret = isaret + static_cast<double>(Arama(veri).gruplari.size()); });
    bench::oran("Arama built", arama, taban, 0.05);
    const Arama dizin(veri);
    const double bul = bench::enIyiSure(
        [&] { isaret = isaret + static_cast<double>(dizin.kisiBul("e", veri.kisiler.size()).size()); });
    // Printed directly because three decimals in bench::oran would show a time such as 0.0004 s as
    // zero. It has no target and cannot fail the run.
    std::printf("%-40s %8.6f s for %zu people  ratio %.5f\n", "kisiBul over all people", bul, veri.kisiler.size(),
                bul / taban);

    // The summary is given the Gregorian calendar, not the user's one used for the analyses above,
    // and the same calendar picks its year.
    const Takvim& recap = Takvim::gregoryen();
    const double ozet = bench::enIyiSure([&] {
        isaret = isaret + static_cast<double>(
                              YilOzeti(veri, YilOzeti::ozetYili(bench::simdi, recap), bench::simdi, recap).toplam);
    });
    bench::oran("YilOzeti", ozet, taban, 0.3);

    // Whole runs: read, analysis, lists, search, year summary and output.
    const std::vector<std::string> rapor = {"--klasor", klasor, "--simdi", bench::simdiMetni};
    // Puts the common options before the extra ones in its own copy, leaving rapor unchanged for
    // the later runs.
    auto ekle = [&](std::vector<std::string> ek) {
        ek.insert(ek.begin(), rapor.begin(), rapor.end());
        return ek;
    };
    bench::oran("whole orlivo-rapor run, no --json", bench::enIyiCocuk(ORLIVO_RAPOR, rapor).saniye, taban, 0.5);
    // The same messages, the newest tenth in the -wal: read from an image in memory.
    const std::vector<std::string> walli = {"--klasor", bench::depo(2000000, true), "--simdi", bench::simdiMetni};
    bench::oran("whole orlivo-rapor run, tenth in the -wal", bench::enIyiCocuk(ORLIVO_RAPOR, walli).saniye, taban, 0.5);
    bench::oran("orlivo-rapor --json", bench::enIyiCocuk(ORLIVO_RAPOR, ekle({"--json"})).saniye, taban, 0.6);
    bench::oran("orlivo-rapor on 2 cores (CPUs 0, 1)", bench::enIyiCocuk(ORLIVO_RAPOR, rapor, {0, 1}).saniye, taban,
                1.3);
    // A target of 0 makes bench::oran print the ratio without judging it.
    bench::oran("orlivo-rapor --paralel 1", bench::enIyiCocuk(ORLIVO_RAPOR, ekle({"--paralel", "1"})).saniye, taban, 0);
    return bench::bitir();
}
