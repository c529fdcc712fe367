// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The message scan allocates nothing per row: the number of allocations of a
// read must not grow with the number of messages.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/core/DepoYapici.h"
#include "tests/ortak/GeciciKlasor.h"
#include "core/Okuyucu.h"

namespace {
std::atomic<long> ayirmalar{0};
}  // namespace

// AddressSanitizer keeps its own operator new; counting is left to plain builds.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t n) {
    ayirmalar.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Not inlined: GCC would then pair its own operator new with this free() and
// warn of a mismatch.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { std::free(p); }
#endif

using namespace orlivo;

TEST(OkuyucuBellek, AllocationsDoNotGrowWithMessages) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are counted only without AddressSanitizer";
#endif
    constexpr double simdi = 1.7e9;
    // A read sweeps the temporary folder for what earlier versions left
    // behind, so the count would follow whatever else runs beside it: the
    // read gets a folder of its own.
    const test::GeciciKlasor sessiz("bellek");
    const char* eski = std::getenv("TMPDIR");
    const std::string eskiTmp = eski ? eski : "";
    setenv("TMPDIR", sessiz.yol.c_str(), 1);
    const auto ayirma = [&](int mesaj) {
        test::DepoYapici d;
        const auto s = d.birebir("905551110001@s.whatsapp.net");
        const auto g = d.grup("1@g.us", "G");
        const auto u = d.uye(g, "905551110002@s.whatsapp.net");
        d.sohbetSql("BEGIN");
        for (int i = 0; i < mesaj; ++i) {
            d.mesaj({.sohbet = s, .an = simdi - 3 * i, .tip = i % 4, .benden = i % 3 == 0});
            // Long push names, beyond any small-string buffer.
            d.mesaj({.sohbet = g,
                     .an = simdi - 3 * i - 1,
                     .uye = u,
                     .pushAdi = "Uzun bir görünen ad, her mesajda yeniden " + std::to_string(i % 7)});
        }
        d.sohbetSql("COMMIT");
        d.kapat();
        const long once = ayirmalar.load();
        const auto [v, oz] = whatsAppOkuyucu::oku(d.klasor(), {}, simdi);
        EXPECT_EQ(v.mesajlar().size(), 2u * mesaj);
        return ayirmalar.load() - once;
    };
    const long az = ayirma(500), cok = ayirma(5000);
    if (eski) setenv("TMPDIR", eskiTmp.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_LT(cok - az, 100) << az << " allocations for 1000 messages, " << cok << " for 10000";
}
