// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's figures as CSV text (RFC 4180): UTF-8, fields quoted only when
// they must be, CRLF line ends, a header row with Turkish column names, numbers
// in plain digits with a dot for decimals, moments in ISO 8601 (UTC). The
// window's export and the report write the same rows from here.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Analiz.h"
#include "core/Donem.h"

namespace orlivo::csv {

// One field: quoted, with inner quotes doubled, when it holds a comma, a quote,
// CR or LF.
std::string alan(std::string_view metin);
// A name as a field: control characters (NUL, line breaks, tabs) are dropped,
// and one a spreadsheet would take for a formula (=, +, -, @ or their
// full-width forms first, past any spaces and BOMs) gets a leading apostrophe.
// Names come from other people's profiles, so opening the export must not run
// what they typed.
std::string ad(std::string_view metin);
// One record: the fields joined by commas, ending in CRLF.
std::string kayit(const std::vector<std::string>& alanlar);
// The shortest text without exponent that reads back as the same double:
// 40, 0.0001, 0.7666666666666667.
std::string sayi(double deger);
// A moment as ISO 8601 in UTC, "2026-12-19T00:00:00Z"; the report's JSON and
// summary write moments this way too.
std::string an(double saniye);

// Sıra, Tür (kisi or grup), No, Ad, Değer, Etiket: the rows in the given order.
std::string siraListesi(const std::vector<SiraSatiri>& satirlar);
// Gün, then one column per hour 00 to 23: one record per weekday, Monday first.
std::string isiHaritasi(const Analiz::IsiHaritasi& harita);
// Yıl, Gelen, Senin yazdığın, Toplam: years ascending.
std::string yillar(const std::map<int64_t, Analiz::Yil>& yillar);
// Dönem, Başlangıç, Bitiş, Toplam mesaj, Senin yazdığın, Medya: one record.
std::string donem(const Analiz& analiz, Donem donem);

}  // namespace orlivo::csv
