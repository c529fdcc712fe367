// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: a whole read of an Android phone folder whose msgstore.db is the input.
#include <cstddef>
#include <cstdint>

#include "fuzz/Girdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    orlivo::fuzz::androidGirdisi({reinterpret_cast<const char*>(veri), boy});
    return 0;
}
