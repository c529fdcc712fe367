// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Looking at the client's files without ever blocking: a FIFO or a device in
// place of a file would hold a plain open or read forever.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace orlivo::dosya {

enum class Tur {
    yok,         // nothing there, also a link loop or a path too long to look up
    duzenli,     // a regular file (links followed)
    baska,       // a folder, FIFO, device or socket
    erisilemez,  // the file system refuses to look
};

Tur tur(const std::string& yol);
// Anything there, a folder too; a path the file system will not look up counts as missing.
bool var(const std::string& yol);

// The first `enFazla` bytes of a regular file, all of it when shorter; absent
// for anything that is not a readable regular file (errno then says why).
std::optional<std::string> bastan(const std::string& yol, size_t enFazla);
// Bytes read into a buffer that was never zeroed: a whole store is copied
// once, on several threads, and not cleared first.
struct Tampon {
    std::unique_ptr<char[]> veri;
    size_t boy = 0;       // bytes read
    size_t kapasite = 0;  // bytes the buffer holds
};
// The whole of a regular file, as far as it reached when it was opened, with
// room for `pay` more bytes; absent as bastan is.
std::optional<Tampon> tumu(const std::string& yol, size_t pay = 0);
// The first `enFazla` bytes into `hedef`, whose buffer is reused; false, and
// `hedef` empty, where bastan gives none.
bool bastan(const std::string& yol, size_t enFazla, std::string& hedef);

// Room in `s` for `kapasite` bytes, a big buffer in huge pages where the
// kernel offers them only on request: 512 times fewer page faults as it fills.
void yerAc(std::string& s, size_t kapasite);

}  // namespace orlivo::dosya
