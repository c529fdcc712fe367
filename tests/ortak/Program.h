// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one of our programs from a test or a benchmark: its exit code, its
// output, its wall time and its peak memory.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orlivo::test {

struct Cikti {
    int kod = -1;  // -1 when the program did not exit by itself
    std::string standart, hata;
    double saniye = 0;
    long tepeKb = 0;  // peak resident set of the program
};

struct Secenek {
    std::vector<int> cekirdekler;  // only on these CPUs; empty: on all
    bool standartAtilsin = false;  // standard output thrown away, not kept
    // Called with every line of standard error as it arrives.
    std::function<void(const std::string&)> hataSatiri;
    int sessizlikMs = 300000;  // a program silent this long is stuck and killed
};

inline std::string dosyaOku(const std::filesystem::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline Cikti calistir(const std::string& program, const std::vector<std::string>& argumanlar,
                      const Secenek& secenek = {}) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : argumanlar) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Close-on-exec, so a program started meanwhile on another thread does
    // not hold them open.
    int standart[2], hata[2];
    if (pipe2(standart, O_CLOEXEC) != 0 || pipe2(hata, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::fflush(stdout);  // else the child's copy of the buffer is written twice
    const auto bas = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        for (int u : {standart[0], standart[1], hata[0], hata[1]}) close(u);
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // Only calls that are safe between fork and exec in a threaded process.
        const int cikis = secenek.standartAtilsin ? open("/dev/null", O_WRONLY) : standart[1];
        if (cikis < 0 || dup2(cikis, STDOUT_FILENO) < 0 || dup2(hata[1], STDERR_FILENO) < 0) _exit(127);
        if (!secenek.cekirdekler.empty()) {
            cpu_set_t kume;
            CPU_ZERO(&kume);
            for (int c : secenek.cekirdekler) CPU_SET(c, &kume);
            if (sched_setaffinity(0, sizeof kume, &kume) != 0) _exit(126);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(standart[1]);
    close(hata[1]);

    Cikti c;
    std::string satir;
    pollfd uclar[2] = {{standart[0], POLLIN, 0}, {hata[0], POLLIN, 0}};
    for (int acik = 2; acik > 0;) {
        const int hazir = poll(uclar, 2, secenek.sessizlikMs);
        if (hazir < 0 && errno == EINTR) continue;  // a signal, not silence
        if (hazir <= 0) {
            kill(pid, SIGKILL);
            c.hata += "no output for " + std::to_string(secenek.sessizlikMs / 1000) + " s, stopped\n";
            break;
        }
        for (pollfd& u : uclar) {
            if (u.fd < 0 || !u.revents) continue;
            char parca[65536];
            const ssize_t n = read(u.fd, parca, sizeof parca);
            if (n <= 0) {
                close(u.fd);
                u.fd = -1;
                --acik;
                continue;
            }
            (&u == &uclar[0] ? c.standart : c.hata).append(parca, static_cast<size_t>(n));
            if (&u == &uclar[1] && secenek.hataSatiri) {
                satir.append(parca, static_cast<size_t>(n));
                for (size_t son; (son = satir.find('\n')) != std::string::npos; satir.erase(0, son + 1))
                    secenek.hataSatiri(satir.substr(0, son));
            }
        }
    }
    for (const pollfd& u : uclar)
        if (u.fd >= 0) close(u.fd);
    int durum = 0;
    rusage kullanim{};
    wait4(pid, &durum, 0, &kullanim);
    c.saniye = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
    c.kod = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    c.tepeKb = kullanim.ru_maxrss;
    return c;
}

}  // namespace orlivo::test
