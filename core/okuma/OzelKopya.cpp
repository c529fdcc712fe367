// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/OzelKopya.h"

#include <errno.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace orlivo::ozelKopya {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view onEk = "orlivo-";

// The process id in a name "orlivo-<pid>-XXXXXX", or 0 for other names.
pid_t sahibi(std::string_view ad) {
    if (!ad.starts_with(onEk) || ad.size() < onEk.size() + 8) return 0;
    const std::string_view sayi = ad.substr(onEk.size(), ad.size() - onEk.size() - 7);
    if (ad[ad.size() - 7] != '-') return 0;
    pid_t pid = 0;
    const auto [son, hata] = std::from_chars(sayi.data(), sayi.data() + sayi.size(), pid);
    return hata == std::errc() && son == sayi.data() + sayi.size() && pid > 0 ? pid : 0;
}

fs::path geciciKlasor() {
    const char* tmp = std::getenv("TMPDIR");
    std::error_code ec;
    if (tmp && *tmp && fs::is_directory(tmp, ec)) return tmp;
    return "/tmp";
}

}  // namespace

void eskileriTemizle() {
    const fs::path gecici = geciciKlasor();
    std::error_code ec;
    for (auto it = fs::directory_iterator(gecici, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const pid_t pid = sahibi(it->path().filename().string());
        if (pid == 0 || pid == ::getpid()) continue;
        // Only a real folder of ours, made as those versions made it, whose process is gone.
        struct stat st;
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
            (st.st_mode & 07777) != 0700)
            continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code silme;
        fs::remove_all(it->path(), silme);
    }
}

}  // namespace orlivo::ozelKopya
