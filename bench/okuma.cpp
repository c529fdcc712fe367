// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// whatsAppOkuyucu::oku against a bare sqlite3 loop over the same message
// statement, on a 2,000,000-message store; the loop is timed once more with
// the push name as a sixth column, the reader's own statement.
#include <cstdio>

#include "core/Okuyucu.h"
#include "bench/Ortak.h"

int main() {
    const std::string klasor = bench::depo(2000000);
    volatile double isaret = 0;
    const double taban = bench::enIyiSure([&] { isaret = isaret + bench::ciplakDongu(klasor); });
    const double alti = bench::enIyiSure([&] { isaret = isaret + bench::ciplakDongu(klasor, true); });
    size_t mesaj = 0;
    const double okuma = bench::enIyiSure(
        [&] { mesaj = orlivo::whatsAppOkuyucu::oku(klasor, {}, bench::simdi).first.mesajlar().size(); });
    std::printf("%zu messages\n", mesaj);
    std::printf("%-40s %8.3f s\n", "bare sqlite3 loop", taban);
    bench::oran("bare loop with the push name", alti, taban, 0);
    bench::oran("whatsAppOkuyucu::oku", okuma, taban, 1.3);
    return bench::bitir();
}
