// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: a whole read of a folder whose contacts store is the
// input, beside the generated chat store.
#include <cstddef>
#include <cstdint>

#include "fuzz/Girdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    orlivo::fuzz::rehberGirdisi({reinterpret_cast<const char*>(veri), boy}, ORLIVO_TOHUM "/ChatStorage.sqlite");
    return 0;
}
