// Runs one of our command-line programs from a test and collects its output.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orlivo::test {

struct Cikti {
    // Stays -1 when the program did not end by a normal exit.
    int kod = -1;
    std::string standart, hata;
};

inline std::string dosyaOku(const std::filesystem::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A fresh, empty folder below the system's temporary folder.
inline std::filesystem::path geciciKlasor(const std::string& ad) {
    // The process id keeps test programs running side by side apart. Within one process the same
    // `ad` gives the same path, and its earlier content is deleted.
    const auto yol = std::filesystem::temp_directory_path() / ("orlivo-" + ad + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(yol);
    std::filesystem::create_directories(yol);
    return yol;
}

inline Cikti calistir(const std::string& program, const std::vector<std::string>& argumanlar) {
    const auto klasor = geciciKlasor("cikti");
    std::string komut = "'" + program + "'";
    for (const std::string& a : argumanlar) komut += " '" + a + "'";
    komut += " >'" + (klasor / "1").string() + "' 2>'" + (klasor / "2").string() + "'";
    // The shell sends the two streams to separate files. The result is a wait status, not the exit
    // code, hence the macros below.
    const int durum = std::system(komut.c_str());
    // Braced initialisers run from left to right, and both files are read into strings before the
    // folder is removed.
    Cikti c{WIFEXITED(durum) ? WEXITSTATUS(durum) : -1, dosyaOku(klasor / "1"), dosyaOku(klasor / "2")};
    std::filesystem::remove_all(klasor);
    return c;
}

}  // namespace orlivo::test
