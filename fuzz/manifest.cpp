// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: a whole read of an iPhone backup whose Manifest.db is the
// input, beside the generated backup's other files.
#include <cstddef>
#include <cstdint>

#include "fuzz/Girdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    orlivo::fuzz::manifestGirdisi({reinterpret_cast<const char*>(veri), boy}, ORLIVO_TOHUM_YEDEK);
    return 0;
}
