// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare sqlite3 loop over the message statement, once, as a program of its
// own: the reference for timing whole commands from outside, e.g.
//   /usr/bin/time -v build/bin/dongu   against   /usr/bin/time -v build/bin/orlivo-rapor --klasor ...
// Prints the folder of the cached 2,000,000-message store (or of --mesaj N).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/Ortak.h"

int main(int argc, char** argv) {
    int64_t mesaj = 2000000;
    if (argc == 3 && std::strcmp(argv[1], "--mesaj") == 0) mesaj = std::atoll(argv[2]);
    const std::string klasor = bench::depo(mesaj);
    const double toplam = bench::ciplakDongu(klasor);
    std::printf("%s %.0f\n", klasor.c_str(), toplam);
}
