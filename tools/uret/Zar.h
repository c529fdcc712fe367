// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small seeded random source. Its sequence depends only on the seed, not on
// the standard library, so a seed gives the same store everywhere.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace uret {

class Zar {
public:
    explicit Zar(uint64_t tohum) {
        for (auto& s : s_) s = karistir(tohum);
    }

    // xoshiro256**
    uint64_t sonraki() {
        const uint64_t sonuc = dondur(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = dondur(s_[3], 45);
        return sonuc;
    }

    double kesir() { return static_cast<double>(sonraki() >> 11) * 0x1.0p-53; }  // [0, 1)
    double aralik(double a, double b) { return a + (b - a) * kesir(); }
    int64_t tamsayi(int64_t a, int64_t b) {  // [a, b]
        return a + static_cast<int64_t>(kesir() * static_cast<double>(b - a + 1));
    }
    bool olasilik(double p) { return kesir() < p; }

    // Number of failures before the first success; its mean is `ortalama`.
    int geometrik(double ortalama) {
        const double p = 1.0 / (1.0 + ortalama);
        int n = 0;
        while (!olasilik(p) && n < 1000) ++n;
        return n;
    }

    // Log-normal value around a median: reply delays and message gaps.
    double lognormal(double ortanca, double yayilim) {
        const double u1 = 1.0 - kesir(), u2 = kesir();
        const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
        return ortanca * std::exp(yayilim * z);
    }

    // An index drawn by weight.
    size_t agirlikli(const std::vector<double>& agirliklar) {
        double toplam = 0;
        for (double a : agirliklar) toplam += a;
        double r = kesir() * toplam;
        for (size_t i = 0; i < agirliklar.size(); ++i) {
            r -= agirliklar[i];
            if (r < 0) return i;
        }
        return agirliklar.size() - 1;
    }

    template <class T>
    const T& sec(const std::vector<T>& v) {
        return v[static_cast<size_t>(tamsayi(0, static_cast<int64_t>(v.size()) - 1))];
    }

private:
    static uint64_t dondur(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    // splitmix64, which spreads one seed over the four state words.
    uint64_t karistir(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t s_[4];
};

}  // namespace uret
