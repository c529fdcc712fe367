// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the preferences property list, parsed from memory.
#include <cstddef>
#include <cstdint>

#include "fuzz/Girdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    orlivo::fuzz::ayarGirdisi({reinterpret_cast<const char*>(veri), boy});
    return 0;
}
