// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of the tools: a table of options, each a switch or an
// option with a value, read with one wording for what is wrong.
#pragma once

#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace komutSatiri {

// A switch sets its flag; an option with a value hands the next argument to
// `deger`, which stores it and says whether it is a valid one.
struct Secenek {
    std::string_view ad;
    bool* bayrak = nullptr;
    std::function<bool(const std::string&)> deger;
};

inline Secenek bayrak(std::string_view ad, bool& alan) { return {ad, &alan, {}}; }
inline Secenek degerli(std::string_view ad, std::function<bool(const std::string&)> deger) {
    return {ad, nullptr, std::move(deger)};
}

// Any text but an empty one.
template <class Alan>
Secenek metin(std::string_view ad, Alan& alan) {
    return degerli(ad, [&alan](const std::string& d) {
        alan = d;
        return !d.empty();
    });
}

// The whole of `metin` as a number from `en` to `cok`; NaN lies in no range.
template <class T>
std::optional<T> sayiOku(const std::string& metin, T en, T cok) {
    T deger{};
    const char* son = metin.data() + metin.size();
    const auto [p, hata] = std::from_chars(metin.data(), son, deger);
    if (hata != std::errc() || p != son || !(deger >= en && deger <= cok)) return std::nullopt;
    return deger;
}

template <class T>
Secenek sayi(std::string_view ad, std::optional<T>& alan, T en = std::numeric_limits<T>::lowest(),
             T cok = std::numeric_limits<T>::max()) {
    return degerli(ad, [&alan, en, cok](const std::string& d) {
        alan = sayiOku(d, en, cok);
        return alan.has_value();
    });
}

// Reads the arguments after the program's name into the options' fields; an
// option given twice keeps its last value. On an unknown option, a missing or
// a bad value returns false, with `hata` saying which.
bool oku(std::span<const Secenek> secenekler, const std::vector<std::string>& argumanlar, std::string& hata);

}  // namespace komutSatiri
