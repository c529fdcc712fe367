// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One line of an exported chat: whether it starts a message, with the date
// and time as the phone wrote them, and what follows them. The phone writes
// the date in its own language and region, so the fields stay raw here; which
// of them is the day is decided for the whole file (Tarih.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orlivo::disari {

// The two layouts of an export, one row each of the table in SatirBasi.cpp.
enum class Duzen : uint8_t { iphone, android };

// Kept for every message until the file's date order is known, so small.
struct SatirBasi {
    uint16_t alan[3] = {0, 0, 0};    // the date's three numbers in written order
    uint8_t basamak[3] = {0, 0, 0};  // how many digits each had
    Duzen duzen = Duzen::android;
    bool saatGecersiz = false;  // an hour, minute or second out of range
    int16_t cagBasi = 0;        // a Japanese era's year 0 in the Gregorian calendar; 0 without an era
    int32_t saniye = 0;         // seconds since midnight, the 12-hour marker applied
    uint16_t govde = 0;         // where the sender (or the system text) begins
};

// The start of a message line; none for a line that continues the message before.
std::optional<SatirBasi> satirBasi(std::string_view satir);

// "Name: text" after the line start. A line without a sender is a system line.
struct Govde {
    std::string_view gonderen;  // as written, marks included; empty for a system line
    std::string_view metin;
};
Govde govdeyiAyir(std::string_view govde);

// A sender's name without the direction marks phones put around numbers and
// without surrounding spaces.
std::string temizAd(std::string_view ad);

}  // namespace orlivo::disari
