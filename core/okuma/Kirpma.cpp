// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/Kirpma.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace orlivo::whatsAppOkuyucu {

namespace {

// Trims text at both ends by whole UTF-8 code points, so multi-byte spaces such as U+00A0 go too.
bool bosluk(UChar32 c) { return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR; }

}  // namespace

std::string kirp(const std::string& s) {
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    int32_t bas = 0, son = static_cast<int32_t>(s.size());
    while (bas < son) {
        int32_t i = bas;
        UChar32 c;
        U8_NEXT(p, i, son, c);
        // Ill-formed bytes give a negative c, which counts as no space, so trimming stops and
        // keeps them.
        if (!bosluk(c)) break;
        bas = i;
    }
    while (son > bas) {
        int32_t i = son;
        UChar32 c;
        U8_PREV(p, bas, i, c);
        if (!bosluk(c)) break;
        son = i;
    }
    // U+00A0, "Ali" and a space give bas 2 and son 5, so 3 bytes; all-space input ends with bas ==
    // son, an empty string.
    return s.substr(bas, son - bas);
}

std::string kirpilmis(const SaltOkunurDB::Satir& s, int sutun) {
    const auto m = s.metin(sutun);
    return m ? kirp(*m) : std::string();
}

}  // namespace orlivo::whatsAppOkuyucu
