// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the whole orlivo-rapor run grows with the store: 250,000, 1,000,000 and
// 4,000,000 messages, each against the bare sqlite3 loop over the same store,
// with the time and the peak memory per message.
#include <cstdio>

#include "bench/Ortak.h"

int main() {
    const std::string kucuk = bench::depo(1000);
    const long tabanKb = bench::calistir(ORLIVO_RAPOR, {"--klasor", kucuk, "--simdi", bench::simdiMetni}).tepeKb;
    bench::makine();
    for (const int64_t mesaj : {250000, 1000000, 4000000}) {
        const std::string klasor = bench::depo(mesaj);
        volatile double isaret = 0;
        const double taban = bench::enIyiSure([&] { isaret = isaret + bench::ciplakDongu(klasor); });
        const std::vector<std::string> a = {"--klasor", klasor, "--simdi", bench::simdiMetni};
        const auto enIyi = bench::enIyiCocuk(ORLIVO_RAPOR, a);
        const double rapor = enIyi.saniye;
        const long tepe = enIyi.tepeKb;
        std::printf(
            "%8lld messages: bare loop %.3f s, orlivo-rapor %.3f s, ratio %.3f, %.3f us and %.1f bytes per message\n",
            static_cast<long long>(mesaj), taban, rapor, rapor / taban, rapor / static_cast<double>(mesaj) * 1e6,
            static_cast<double>(tepe - tabanKb) * 1024 / static_cast<double>(mesaj));
    }
    return bench::bitir();
}
