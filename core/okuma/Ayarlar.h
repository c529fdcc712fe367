// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's own identities from the client's preferences file, a property
// list. Whatever the file holds, reading it neither crashes nor hangs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orlivo::ayarlar {

// Far above any real preferences file; anything larger is not read.
inline constexpr size_t enFazlaBoyut = 8u << 20;
// Limits of the property list itself, checked before it is parsed: nesting
// deeper than this would run the parser's recursion off the stack, and a binary
// list that shares objects would be expanded into that many nodes.
inline constexpr int enFazlaDerinlik = 64;
inline constexpr uint64_t enFazlaOge = 500000;

struct PlistSil {
    void operator()(void* p) const;
};
using Sozluk = std::unique_ptr<void, PlistSil>;  // a plist_t dictionary

// The dictionary a property list holds, parsed only within the limits above;
// null for anything else. A backup's Manifest.plist and Info.plist are read
// this way too: they come from a folder the user picks.
Sozluk sozluk(std::string_view icerik);
// The same from the file at `yol`; null when it is missing, not a regular
// file or larger than enFazlaBoyut.
Sozluk dosyadanSozluk(const std::string& yol);

// "OwnJabberID" then "LastOwnJabberID", each when it is text holding "@" and
// no NUL, without repeats. Empty for anything that is not such a dictionary.
std::vector<std::string> kimlikler(std::string_view icerik);

// The same from the file at `yol`; empty when it is missing, not a regular
// file, larger than enFazlaBoyut or unreadable.
std::vector<std::string> dosyadanKimlikler(const std::string& yol);

}  // namespace orlivo::ayarlar
