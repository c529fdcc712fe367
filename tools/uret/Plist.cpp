// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/uret/Plist.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace uret {

std::string plistBaytlari(plist_t kok, bool xml) {
    char* veri = nullptr;
    uint32_t boy = 0;
    if (xml) plist_to_xml(kok, &veri, &boy);
    else plist_to_bin(kok, &veri, &boy);
    plist_free(kok);
    // Copied by length, as a binary plist may hold zero bytes. The text has its own buffer, so
    // freeing `kok` first does no harm.
    std::string s(veri, boy);
    free(veri);
    return s;
}

void plistYaz(plist_t kok, const std::filesystem::path& yol, bool xml) {
    const std::string baytlar = plistBaytlari(kok, xml);
    std::ofstream f(yol, std::ios::binary | std::ios::trunc);
    f.write(baytlar.data(), static_cast<std::streamsize>(baytlar.size()));
    // One check covers both steps: a stream that failed to open stays failed through the write.
    if (!f) throw std::runtime_error(yol.string() + ": yazılamadı");
}

}  // namespace uret
