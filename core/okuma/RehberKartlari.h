// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An address book exported as a .vcf file, as the phone's Contacts app
// writes it: vCard 2.1, 3.0 or 4.0, folded lines, quoted-printable values and
// several numbers per card.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orlivo::whatsAppOkuyucu {

struct RehberKarti {
    std::string ad;                      // FN, else N's parts in reading order
    std::vector<std::string> numaralar;  // the TEL values as written
};

// The cards that have a name and a number; anything else in the file is passed over.
std::vector<RehberKarti> kartlariOku(std::string_view vcf);

}  // namespace orlivo::whatsAppOkuyucu
