// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Telephone numbers, through libphonenumber: an address book's numbers as the
// client's identities, and a number as people write it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlivo::numara {

// The region (ISO 3166 code, "TR") of a number's country code, the number
// given as its digits with the country code, "905321234567"; empty when the
// digits start with no country code.
std::string bolgesi(std::string_view rakamlar);

// The client's identity of a number as an address book holds it, "0532 123 45 67"
// or "+90 (532) 123-45-67": written without its country code it is read in
// `bolge`. None when it is no number.
std::optional<std::string> kimligi(std::string_view numara, const std::string& bolge);

// The digits with the country code in international format, "+90 532 123 45 67";
// "+" and the digits when libphonenumber does not know the number.
std::string uluslararasi(std::string_view rakamlar);

}  // namespace orlivo::numara
