// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The client's preferences: a binary property list with the user's identity.
#include "tools/uret/Plist.h"
#include "tools/uret/Yazicilar.h"

namespace uret {

void tercihYaz(const std::string& yol, const Dunya& dunya) {
    plist_t kok = plist_new_dict();
    plist_dict_set_item(kok, "OwnJabberID", plist_new_string(dunya.benimJid().c_str()));
    plist_dict_set_item(kok, "LastOwnJabberID", plist_new_string(dunya.benimJid().c_str()));
    plist_dict_set_item(kok, "WAStatusPrivacy", plist_new_uint(2));
    plist_dict_set_item(kok, "ChatListSortOrderKey", plist_new_string("recent"));
    plist_t diller = plist_new_array();
    plist_array_append_item(diller, plist_new_string("tr-TR"));
    plist_array_append_item(diller, plist_new_string("en-TR"));
    plist_dict_set_item(kok, "AppleLanguages", diller);

    plistYaz(kok, yol);
}

}  // namespace uret
