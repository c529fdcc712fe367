// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The messages of the made-up world: conversations in bursts, replies within
// minutes or hours, quiet nights, busy days.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/uret/Dunya.h"
#include "tools/uret/Zaman.h"
#include "tools/uret/Zar.h"

namespace uret {

// Who sent a message: a member position in a group, or one of these.
namespace gonderen {
inline constexpr int32_t karsi = 0;  // the partner of a one-to-one chat
inline constexpr int32_t ben = -1;
inline constexpr int32_t bilinmeyen = -2;    // group message without a member record
inline constexpr int32_t digerCihazim = -3;  // mine, sent from another device: not marked as mine
}  // namespace gonderen

struct Olay {
    double tarih = 0;  // seconds since 1970
    int32_t sohbet = 0;
    int32_t gonderen = 0;
    uint8_t tip = 0;        // the client's ZMESSAGETYPE
    bool tarihsiz = false;  // stored without a date
};

// Exactly `mesaj` messages that a reader counts and keeps, spread over the
// chats by weight, plus the client's other rows (system messages, removed and
// broadcast chats, a few broken dates). Sorted by time.
std::vector<Olay> akisUret(const Dunya& dunya, const Zaman& zaman, Zar& zar, int64_t mesaj);

}  // namespace uret
