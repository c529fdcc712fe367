// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The report as one JSON object, keys named as the model's fields.
#pragma once

#include <nlohmann/json.hpp>

#include "tools/rapor/Hesap.h"

namespace rapor {

nlohmann::json raporJson(const Hesap& hesap, bool ayrinti);

}  // namespace rapor
