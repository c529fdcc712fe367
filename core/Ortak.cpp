// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Ortak.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace orlivo {

// Looks up whom a one-to-one chat is with and builds sort keys for names; neither reports an
// error, giving no person or the unchanged name instead.
std::optional<size_t> birebirKisisi(const Veri& veri, size_t sohbet) {
    const Sohbet& s = veri.sohbetler[sohbet];
    // A negative kisi wraps to a huge uint64_t, so this one comparison rejects both ends of the
    // range.
    if (s.grup || !s.kisi || static_cast<uint64_t>(*s.kisi) >= veri.kisiler.size()) return std::nullopt;
    return static_cast<size_t>(*s.kisi);
}

std::string siraAdi(const std::string& ad) {
    // ASCII is already NFC; most names are.
    if (std::all_of(ad.begin(), ad.end(), [](unsigned char c) { return c < 0x80; })) return ad;
    UErrorCode durum = U_ZERO_ERROR;
    const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(durum);
    if (U_FAILURE(durum)) return ad;
    icu::UnicodeString normal = n->normalize(icu::UnicodeString::fromUTF8(ad), durum);
    std::string sonuc;
    normal.toUTF8String(sonuc);
    return U_SUCCESS(durum) ? sonuc : ad;
}

}  // namespace orlivo
