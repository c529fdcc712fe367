// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metin/Kirma.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace orlivo::kirma {

std::string kelimeleriTut(const std::string& metin, const std::string& dil) {
    // The codes are compared whole: a bare "zh" counts as another language.
    if (dil != "ja" && dil != "zh-Hans" && dil != "zh-Hant") return metin;
    UErrorCode durum = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> kelimeler(
        icu::BreakIterator::createWordInstance(icu::Locale(dil == "ja" ? "ja" : "zh"), durum));
    // Without a word iterator the text is still usable, only its words may be split.
    if (U_FAILURE(durum)) return metin;
    const icu::UnicodeString kaynak = icu::UnicodeString::fromUTF8(metin);
    // The iterator reads `kaynak` in place, so the string must stay alive and unchanged during the
    // loop.
    kelimeler->setText(kaynak);
    icu::UnicodeString sonuc;
    int32_t bas = kelimeler->first();
    for (int32_t son = kelimeler->next(); son != icu::BreakIterator::DONE; bas = son, son = kelimeler->next()) {
        // The status describes the stretch that ends at the boundary just returned, here bas to
        // son, so it must be read before the next call of next().
        const int32_t tur = kelimeler->getRuleStatus();
        // Kana and ideographic words only: Latin words and numbers keep
        // their own breaks, punctuation its own.
        const bool cjk = tur >= UBRK_WORD_KANA && tur < UBRK_WORD_IDEO_LIMIT;
        // Steps by code point, so a surrogate pair is never torn apart. The joiner goes before
        // each character but the first: a word of five characters gets four, and the break between
        // two words stays possible.
        for (int32_t i = bas; i < son; i = kaynak.moveIndex32(i, 1)) {
            if (cjk && i > bas) sonuc.append(static_cast<UChar>(0x2060));
            sonuc.append(kaynak.char32At(i));
        }
    }
    std::string cikti;
    sonuc.toUTF8String(cikti);
    return cikti;
}

}  // namespace orlivo::kirma
