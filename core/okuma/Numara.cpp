// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/Numara.h"

#include <phonenumbers/logger.h>
#include <phonenumbers/phonenumberutil.h>

#include "core/okuma/Kimlik.h"

namespace orlivo::numara {

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

const PhoneNumberUtil& kutuphane() {
    static const PhoneNumberUtil* const u = [] {
        PhoneNumberUtil* u = PhoneNumberUtil::GetInstance();
        u->SetLogger(new i18n::phonenumbers::NullLogger);  // its own writes every failed parse to standard error
        return u;
    }();
    return *u;
}

std::optional<PhoneNumber> coz(std::string_view numara, const std::string& bolge) {
    PhoneNumber n;
    if (kutuphane().Parse(std::string(numara), bolge, &n) != PhoneNumberUtil::NO_PARSING_ERROR) return std::nullopt;
    return n;
}

}  // namespace

std::string bolgesi(std::string_view rakamlar) {
    const auto n = coz("+" + std::string(rakamlar), "ZZ");
    if (!n) return {};
    // The country code's main region: a number written at home is read alike
    // in any region that shares the code.
    std::string bolge;
    kutuphane().GetRegionCodeForCountryCode(n->country_code(), &bolge);
    return bolge.size() == 2 && bolge != "ZZ" ? bolge : std::string();
}

std::optional<std::string> kimligi(std::string_view numara, const std::string& bolge) {
    const auto n = coz(numara, bolge.empty() ? "ZZ" : bolge);
    if (!n || !kutuphane().IsPossibleNumber(*n)) return std::nullopt;
    std::string e164;
    kutuphane().Format(*n, PhoneNumberUtil::E164, &e164);
    return e164.substr(1) + std::string(kimlik::telefonEki);
}

std::string uluslararasi(std::string_view rakamlar) {
    const std::string arti = "+" + std::string(rakamlar);
    const auto n = coz(arti, "ZZ");
    if (!n || !kutuphane().IsPossibleNumber(*n)) return arti;
    std::string bicimli;
    kutuphane().Format(*n, PhoneNumberUtil::INTERNATIONAL, &bicimli);
    return bicimli;
}

}  // namespace orlivo::numara
