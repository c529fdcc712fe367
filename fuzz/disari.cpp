// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: an exported chat whose text is the input, read whole.
#include <cstddef>
#include <cstdint>

#include "fuzz/Girdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    orlivo::fuzz::disariGirdisi({reinterpret_cast<const char*>(veri), boy});
    return 0;
}
