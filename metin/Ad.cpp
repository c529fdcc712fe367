// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "metin/Ad.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

#include "metin/Dil.h"
#include "metin/Yerel.h"
#include "core/YerTutucu.h"

namespace orlivo::ad {

namespace {

// Makes the names the recap shows out of the stored ones. kisi cleans and trims a name, takes off
// a leading own-name mark, rejects what is no real name, and then returns it whole or passes it to
// basHarfler for initials; grup only chooses between the stored name and a general one. Names that
// cannot be shown become a text in the chosen language from dil::t. Positions in the ICU strings
// count UTF-16 units, so loops step with moveIndex32 to keep surrogate pairs whole.
icu::UnicodeString kirp(const icu::UnicodeString& s) {
    int32_t bas = 0, son = s.length();
    while (bas < son && u_isUWhiteSpace(s.char32At(bas))) bas = s.moveIndex32(bas, 1);
    while (son > bas && u_isUWhiteSpace(s.char32At(s.moveIndex32(son, -1)))) son = s.moveIndex32(son, -1);
    return icu::UnicodeString(s, bas, son - bas);
}

// Format characters go first: a direction mark before a leading space is not white space and would
// keep that space from being trimmed.
icu::UnicodeString temizVeKirpik(const icu::UnicodeString& s) {
    return kirp(icu::UnicodeString::fromUTF8(temizle(yerel::utf8(s))));
}

bool harfVar(const icu::UnicodeString& s) {
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        if (u_isalpha(s.char32At(i))) return true;
    }
    return false;
}

// The first user-perceived character, e.g. a letter with its accents.
icu::UnicodeString ilkHarf(const icu::UnicodeString& s) {
    UErrorCode hata = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), hata));
    // Without a break iterator the first code point stands in, so a separate accent is lost but a
    // surrogate pair is not split.
    if (U_FAILURE(hata)) return icu::UnicodeString(s, 0, s.moveIndex32(0, 1));
    it->setText(s);
    it->first();
    return icu::UnicodeString(s, 0, it->next());
}

}  // namespace

std::string temizle(const std::string& metin) {
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(metin);
    icu::UnicodeString sonuc;
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        const UChar32 c = s.char32At(i);
        if (u_charType(c) != U_FORMAT_CHAR) sonuc.append(c);
    }
    return yerel::utf8(sonuc);
}

std::string basHarfler(const std::string& ad) {
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(ad);
    std::string sonuc;
    int parca = 0;
    for (int32_t i = 0; i < s.length() && parca < 2;) {
        const int32_t bosluk = s.indexOf(u' ', i);
        const int32_t son = bosluk < 0 ? s.length() : bosluk;
        // Only words that start with a letter: "Elif 💕" is "E.", not "E.💕.".
        if (son > i && u_isalpha(s.char32At(i))) {
            // The root locale keeps initials the same in every language: "i" gives "I", even in
            // Turkish.
            sonuc += yerel::utf8(ilkHarf(icu::UnicodeString(s, i, son - i)).toUpper(icu::Locale::getRoot())) + ".";
            ++parca;
        }
        // Steps over the space; after the last word this is past the end and stops the loop. Two
        // spaces in a row give an empty word, which is skipped.
        i = son + 1;
    }
    return parca == 0 ? dil::t(MetinAnahtari::biri) : sonuc;
}

std::string kisi(const Veri& veri, int64_t kisi, bool gizle) {
    if (kisi < 0 || kisi >= static_cast<int64_t>(veri.kisiler.size())) return dil::t(MetinAnahtari::biri);
    icu::UnicodeString ad = temizVeKirpik(icu::UnicodeString::fromUTF8(veri.kisiler[kisi].ad));
    const icu::UnicodeString isaret = icu::UnicodeString::fromUTF8(yerTutucu::kendiAdiIsareti);
    // Cleaned again because removing the mark can leave a space in front.
    if (ad.startsWith(isaret)) ad = temizVeKirpik(icu::UnicodeString(ad, isaret.length()));
    const std::string metin = yerel::utf8(ad);
    if (yerTutucu::taninmayanMi(metin) || !harfVar(ad)) return dil::t(MetinAnahtari::biri);
    return gizle ? basHarfler(metin) : metin;
}

std::string grup(const Veri& veri, int64_t sohbet, bool gizle) {
    // Hiding needs no lookup, as a group has no initials form.
    if (gizle || sohbet < 0 || sohbet >= static_cast<int64_t>(veri.sohbetler.size()))
        return dil::t(MetinAnahtari::birGrup);
    const std::string& ad = veri.sohbetler[sohbet].ad;
    return yerTutucu::adsizGrupMu(ad) ? dil::t(MetinAnahtari::birGrup) : ad;
}

}  // namespace orlivo::ad
