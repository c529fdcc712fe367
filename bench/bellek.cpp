// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Peak memory of orlivo-rapor per message: a 2,000,000-message store
// against a tiny one, whose peak is the program's own baseline, with the
// default threads.
#include <cstdio>

#include "bench/Ortak.h"

int main() {
    const std::string buyuk = bench::depo(2000000), kucuk = bench::depo(1000);
    for (const std::vector<std::string>& ek : {std::vector<std::string>{}, {"--json"}}) {
        auto argumanlar = [&](const std::string& klasor) {
            std::vector<std::string> a = {"--klasor", klasor, "--simdi", bench::simdiMetni};
            a.insert(a.end(), ek.begin(), ek.end());
            return a;
        };
        const auto taban = bench::calistir(ORLIVO_RAPOR, argumanlar(kucuk));
        const auto olcum = bench::calistir(ORLIVO_RAPOR, argumanlar(buyuk));
        if (taban.kod != 0 || olcum.kod != 0) return bench::bitir();
        const double baytMesaj = static_cast<double>(olcum.tepeKb - taban.tepeKb) * 1024 / 1999000;
        std::printf("orlivo-rapor%-8s peak %ld KB, baseline %ld KB: %.1f bytes per message (target <= 55) %s\n",
                    ek.empty() ? "" : " --json", olcum.tepeKb, taban.tepeKb, baytMesaj, bench::hedefe(baytMesaj, 55));
    }
    bench::makine();
    return bench::bitir();
}
