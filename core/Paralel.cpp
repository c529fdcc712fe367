// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Paralel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>

namespace orlivo::paralel {

namespace {

std::atomic<int> ayarli{0};

}  // namespace

int iplikSayisi() {
    if (const int n = ayarli.load(std::memory_order_relaxed); n > 0) return n;
    const unsigned cekirdek = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cekirdek, 1u, 8u));
}

void ayarla(int iplik) { ayarli.store(std::max(iplik, 0), std::memory_order_relaxed); }

void calistir(size_t isSayisi, size_t iplik, const std::function<void(size_t, size_t)>& is) {
    iplik = std::clamp<size_t>(iplik, 1, std::max<size_t>(isSayisi, 1));
    std::atomic<size_t> siradaki{0};
    std::atomic<bool> durdu{false};
    std::exception_ptr hata;
    std::mutex hataKilidi;
    const auto calis = [&](size_t iplikNo) {
        for (size_t i; !durdu.load(std::memory_order_relaxed) && (i = siradaki.fetch_add(1)) < isSayisi;) {
            try {
                is(i, iplikNo);
            } catch (...) {
                const std::lock_guard kilit(hataKilidi);
                if (!hata) hata = std::current_exception();
                durdu = true;
            }
        }
    };
    {
        std::vector<std::jthread> iplikler;
        // Under a limit of threads or address space a thread may not start: the
        // jobs then run on those that did, at worst on the calling one alone.
        try {
            for (size_t t = 1; t < iplik; ++t) iplikler.emplace_back(calis, t);
        } catch (const std::system_error&) {
        }
        calis(0);
    }  // joined here
    if (hata) std::rethrow_exception(hata);
}

std::vector<size_t> bloklar(const std::vector<size_t>& agirliklar, size_t parca) {
    const size_t toplam = std::accumulate(agirliklar.begin(), agirliklar.end(), size_t{0});
    parca = std::max<size_t>(parca, 1);
    std::vector<size_t> baslar{0};
    size_t birikmis = 0;
    for (size_t i = 0; i < agirliklar.size(); ++i) {
        birikmis += agirliklar[i];
        // A block ends once its share of the weight is reached.
        if (baslar.size() < parca && birikmis * parca >= toplam * baslar.size() && i + 1 < agirliklar.size())
            baslar.push_back(i + 1);
    }
    baslar.push_back(agirliklar.size());
    return baslar;
}

}  // namespace orlivo::paralel
