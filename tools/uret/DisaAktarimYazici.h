// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The made-up world as a phone exports it, one chat per file, without media:
// iPhone .zip files holding _chat.txt, or Android .txt files, in the
// language and region of one of the phones in the table.
#pragma once

#include <string>
#include <vector>

#include "tools/uret/Akis.h"
#include "tools/uret/Dunya.h"
#include "tools/uret/Zar.h"

namespace uret {

enum class DisaAktarimDuzeni { ios, android };

// True when `yerel` (e.g. "tr_TR") is in the table.
bool yerelVar(const std::string& yerel);

// Times are written in the local time zone (TZ), as the phone's clock showed them.
void disaAktarimYaz(const std::string& klasor, const Dunya& dunya, const std::vector<Olay>& olaylar,
                    DisaAktarimDuzeni duzen, const std::string& yerel, Zar& zar);

}  // namespace uret
