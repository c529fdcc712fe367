// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/okuma/Dosya.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

#include "core/Paralel.h"

namespace orlivo::dosya {

Tur tur(const std::string& yol) {
    struct stat st;
    if (::stat(yol.c_str(), &st) == 0) return S_ISREG(st.st_mode) ? Tur::duzenli : Tur::baska;
    switch (errno) {
        case ENOENT:
        case ENOTDIR:
        case ELOOP:
        case ENAMETOOLONG: return Tur::yok;
        default: return Tur::erisilemez;
    }
}

bool var(const std::string& yol) {
    const Tur t = tur(yol);
    return t == Tur::duzenli || t == Tur::baska;
}

namespace {

constexpr size_t parcaBoyu = size_t{8} << 20;  // bytes one thread reads at a time

// Big buffers in huge pages where the kernel offers them only on request:
// 512 times fewer page faults and TLB misses for a store read whole.
void buyukSayfalarla(char* bas, size_t boy) {
    constexpr uintptr_t sayfa = uintptr_t{2} << 20;
    const uintptr_t a = (reinterpret_cast<uintptr_t>(bas) + sayfa - 1) & ~(sayfa - 1);
    const uintptr_t b = (reinterpret_cast<uintptr_t>(bas) + boy) & ~(sayfa - 1);
    if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
}

// The first `enFazla` bytes with room for `pay` more. In pieces on several
// threads: copying from the page cache, and the page faults of a fresh
// buffer, are bound by one core. A piece that comes short ends the file.
std::optional<Tampon> oku(const std::string& yol, size_t enFazla, size_t pay) {
    // Non-blocking, so that a FIFO opens at once and fstat can turn it away.
    const int fd = ::open(yol.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st;
    const bool durum = ::fstat(fd, &st) == 0;
    if (!durum || !S_ISREG(st.st_mode)) {
        const int hata = durum ? EINVAL : errno;
        ::close(fd);
        errno = hata;
        return std::nullopt;
    }
    // A file that grows meanwhile is read as far as it reached at the start.
    const size_t boy = std::min(enFazla, static_cast<size_t>(st.st_size));
    Tampon t{std::make_unique_for_overwrite<char[]>(boy + pay), boy, boy + pay};
    buyukSayfalarla(t.veri.get(), t.kapasite);
    const size_t parca = (boy + parcaBoyu - 1) / parcaBoyu;
    std::vector<size_t> okunan(parca);
    std::atomic<int> hata{0};
    paralel::calistir(parca, static_cast<size_t>(paralel::iplikSayisi()), [&](size_t i, size_t) {
        const size_t bas = i * parcaBoyu, n = std::min(parcaBoyu, boy - bas);
        while (okunan[i] < n) {
            const ssize_t r =
                ::pread(fd, t.veri.get() + bas + okunan[i], n - okunan[i], static_cast<off_t>(bas + okunan[i]));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) hata = errno;
            if (r <= 0) return;
            okunan[i] += static_cast<size_t>(r);
        }
    });
    ::close(fd);
    if (hata != 0) {
        errno = hata;
        return std::nullopt;
    }
    for (size_t i = 0; i < parca; ++i)
        if (okunan[i] < std::min(parcaBoyu, boy - i * parcaBoyu)) {
            t.boy = i * parcaBoyu + okunan[i];
            break;
        }
    return t;
}

}  // namespace

std::optional<std::string> bastan(const std::string& yol, size_t enFazla) {
    const auto t = oku(yol, enFazla, 0);
    if (!t) return std::nullopt;
    return std::string(t->veri.get(), t->boy);
}

void yerAc(std::string& s, size_t kapasite) {
    s.reserve(kapasite);
    buyukSayfalarla(s.data(), s.capacity());
}

bool bastan(const std::string& yol, size_t enFazla, std::string& hedef) {
    const auto t = oku(yol, enFazla, 0);
    if (t) hedef.assign(t->veri.get(), t->boy);
    else hedef.clear();
    return t.has_value();
}

std::optional<Tampon> tumu(const std::string& yol, size_t pay) { return oku(yol, SIZE_MAX, pay); }

}  // namespace orlivo::dosya
