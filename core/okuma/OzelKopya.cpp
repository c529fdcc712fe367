#include "OzelKopya.h"

#include <errno.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <filesystem>
#include <mutex>

namespace orlivo::ozelKopya {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view onEk = "orlivo-";

// The folders that exist right now, where the signal handler can find them.
// It may use plain system calls only: no allocation, no locks, no iostreams.
enum : int { bos, yaziliyor, dolu };
struct Yuva {
    std::atomic<int> durum{bos};
    char yol[PATH_MAX];
};
Yuva yuvalar[8];

constexpr int sinyaller[] = {SIGINT, SIGTERM};
struct sigaction oncekiler[std::size(sinyaller)];

// Async-signal-safe: unlink and rmdir on a fixed buffer.
void klasoruKaldir(const char* klasor) {
    char yol[PATH_MAX + 32];
    size_t n = 0;
    for (const char* p = klasor; *p && n < PATH_MAX; ++p) yol[n++] = *p;
    yol[n++] = '/';
    for (const char* p = depoAdi; *p; ++p) yol[n++] = *p;
    for (const char* ek : {"", "-wal", "-shm", "-journal"}) {
        size_t m = n;
        for (const char* p = ek; *p; ++p) yol[m++] = *p;
        yol[m] = '\0';
        ::unlink(yol);
    }
    ::rmdir(klasor);
}

extern "C" void sinyalde(int sinyal) {
    const int eskiErrno = errno;
    for (Yuva& y : yuvalar)
        if (y.durum.load() == dolu) klasoruKaldir(y.yol);
    // The signal then takes its earlier course, by default ending the program.
    for (size_t i = 0; i < std::size(sinyaller); ++i)
        if (sinyaller[i] == sinyal) ::sigaction(sinyal, &oncekiler[i], nullptr);
    errno = eskiErrno;
    ::raise(sinyal);
}

void isleyicileriKur() {
    for (size_t i = 0; i < std::size(sinyaller); ++i) {
        if (::sigaction(sinyaller[i], nullptr, &oncekiler[i]) != 0) continue;
        if (oncekiler[i].sa_handler == SIG_IGN) continue;  // e.g. under nohup: not ours to change
        struct sigaction yeni {};
        yeni.sa_handler = sinyalde;
        sigfillset(&yeni.sa_mask);
        ::sigaction(sinyaller[i], &yeni, nullptr);
    }
}

void kaydet(const std::string& klasor) {
    static std::once_flag kuruldu;
    std::call_once(kuruldu, isleyicileriKur);
    if (klasor.size() >= PATH_MAX) return;
    for (Yuva& y : yuvalar) {
        int beklenen = bos;
        if (!y.durum.compare_exchange_strong(beklenen, yaziliyor)) continue;
        klasor.copy(y.yol, klasor.size());
        y.yol[klasor.size()] = '\0';
        y.durum.store(dolu);
        return;
    }
}

void unut(const std::string& klasor) {
    for (Yuva& y : yuvalar)
        if (y.durum.load() == dolu && klasor == y.yol) y.durum.store(bos);
}

// The process id in a name "orlivo-<pid>-XXXXXX", or 0 for other names.
pid_t sahibi(std::string_view ad) {
    if (!ad.starts_with(onEk) || ad.size() < onEk.size() + 8) return 0;
    const std::string_view sayi = ad.substr(onEk.size(), ad.size() - onEk.size() - 7);
    if (ad[ad.size() - 7] != '-') return 0;
    pid_t pid = 0;
    const auto [son, hata] = std::from_chars(sayi.data(), sayi.data() + sayi.size(), pid);
    return hata == std::errc() && son == sayi.data() + sayi.size() && pid > 0 ? pid : 0;
}

}  // namespace

std::string olustur() {
    std::error_code ec;
    const fs::path gecici = fs::temp_directory_path(ec);
    if (ec) return {};
    std::string sablon = (gecici / (std::string(onEk) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(sablon.data())) return {};  // mode 0700
    kaydet(sablon);
    return sablon;
}

void sil(const std::string& klasor) {
    std::error_code ec;
    fs::remove_all(klasor, ec);
    unut(klasor);
}

void eskileriTemizle() {
    std::error_code ec;
    const fs::path gecici = fs::temp_directory_path(ec);
    if (ec) return;
    for (auto it = fs::directory_iterator(gecici, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const pid_t pid = sahibi(it->path().filename().string());
        if (pid == 0 || pid == ::getpid()) continue;
        // Only a real folder of ours, made as olustur makes it, whose process is gone.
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
