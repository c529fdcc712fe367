// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/tarayici/TarihYazisi.h"

#include <unicode/smpdtfmt.h>

#include <memory>

namespace orlivo::tarih {

namespace {

// One formatter for the whole program, built on first use (thread-safe static).
const icu::SimpleDateFormat* bicimci() {
    static const std::unique_ptr<icu::SimpleDateFormat> f = [] {
        UErrorCode hata = U_ZERO_ERROR;
        auto sonuc = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8("d MMMM yyyy"),
                                                             icu::Locale("tr_TR"), hata);
        return U_SUCCESS(hata) ? std::move(sonuc) : nullptr;
    }();
    return f.get();
}

}  // namespace

std::string bicim(double an) {
    std::string sonuc;
    if (const auto* f = bicimci()) {
        icu::UnicodeString metin;
        f->format(an * 1000.0, metin);  // ICU dates are milliseconds
        metin.toUTF8String(sonuc);
    }
    return sonuc;
}

}  // namespace orlivo::tarih
