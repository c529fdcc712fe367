// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file below a folder with its bytes and modification time, to show
// that a read changed nothing.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace orlivo::test {

struct Dosya {
    std::string icerik;
    std::filesystem::file_time_type zaman;
    bool operator==(const Dosya&) const = default;
};

// The -shm too: a read leaves even the client's lock and index memory alone.
inline std::map<std::string, Dosya> goruntu(const std::string& klasor) {
    namespace fs = std::filesystem;
    std::map<std::string, Dosya> g;
    for (const auto& e : fs::recursive_directory_iterator(klasor)) {
        if (!e.is_regular_file()) continue;
        Dosya d{{}, e.last_write_time()};
        std::ifstream f(e.path(), std::ios::binary);
        d.icerik.assign(std::istreambuf_iterator<char>(f), {});
        g[fs::relative(e.path(), klasor).string()] = d;
    }
    return g;
}

}  // namespace orlivo::test
