// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The client's clock: Core Data and plist dates count seconds from
// 2001-01-01 UTC, this many seconds after the Unix epoch.
#pragma once

namespace orlivo {

inline constexpr double unixIle2001Farki = 978307200;

// Message times outside [enErkenTarih, now + gelecekPayi] are broken and dropped.
inline constexpr double enErkenTarih = 1230768000;  // 2009-01-01 00:00:00 UTC
inline constexpr double gelecekPayi = 86400;        // clocks of other devices run ahead

}  // namespace orlivo
