// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "metin/Diller.h"

using namespace orlivo;

namespace {

// Makes sure that the font package named for each language is also listed where packages get
// installed: in the install script and, if the source tree has one, in the Debian control file.
// The file is read whole, one of two small parsers turns it into a set of package names, and the
// set is searched for each language's package. A file that cannot be opened reads as an empty text
// and gives an empty set, which the test rejects before it looks for fonts. The second test feeds
// the parsers short texts with known answers.
std::string oku(const std::filesystem::path& yol) {
    std::ifstream dosya(yol);
    std::ostringstream icerik;
    icerik << dosya.rdbuf();
    return icerik.str();
}

// The names in scripts/kur.sh's `paketler=( ... )` list.
std::set<std::string> kurulumPaketleri(const std::string& betik) {
    const size_t bas = betik.find("paketler=(");
    const size_t son = betik.find(')', bas);
    // Searching from npos finds nothing, so a missing start also leaves son at npos and both can
    // be tested together, before any arithmetic on them.
    if (bas == std::string::npos || son == std::string::npos) return {};
    // "paketler=(" is 10 characters long, so the cut starts right after the bracket and stops
    // before the closing one.
    std::istringstream liste(betik.substr(bas + 10, son - bas - 10));
    std::set<std::string> adlar;
    for (std::string ad; liste >> ad;) adlar.insert(ad);
    return adlar;
}

// The packages a debian/control's Depends and Recommends fields name, over all
// its stanzas: alternatives, versions, architectures and substitution variables left out.
std::set<std::string> bagimliliklar(const std::string& kontrol) {
    std::string degerler;
    // True while the last field seen was one of the wanted two, because only then does an indented
    // line belong to it.
    bool alanda = false;
    std::istringstream satirlar(kontrol);
    for (std::string satir; std::getline(satirlar, satir);) {
        if (alanda && !satir.empty() && (satir[0] == ' ' || satir[0] == '\t')) {
            // The added comma keeps the last item of one line apart from the first of the next. If
            // the line already ended in a comma, the empty item this makes is dropped below.
            degerler += satir + ",";
            continue;
        }
        // Any line that is not indented ends the field, a blank line between stanzas included.
        alanda = false;
        // The match is at the start of the line, so Build-Depends does not count as Depends.
        for (const std::string alan : {"Depends:", "Recommends:"})
            if (satir.starts_with(alan)) {
                degerler += satir.substr(alan.size()) + ",";
                alanda = true;
            }
    }
    std::set<std::string> adlar;
    std::istringstream ogeler(degerler);
    for (std::string oge; std::getline(ogeler, oge, ',');) {
        std::istringstream secenekler(oge);
        for (std::string secenek; std::getline(secenekler, secenek, '|');) {
            std::istringstream sozcukler(secenek);
            std::string ad;
            // Taking the first word leaves out a version or architecture that follows a space: "
            // qml6-module-qtquick (>= 6.4) " gives qml6-module-qtquick.
            sozcukler >> ad;
            // Cuts a bracket written directly against the name. Without one, find_first_of gives
            // npos and substr keeps the whole word.
            ad = ad.substr(0, ad.find_first_of("(["));
            if (!ad.empty() && !ad.starts_with("${")) adlar.insert(ad);
        }
    }
    return adlar;
}

}  // namespace

// A fresh machine gets every language's font from the install script, and a
// user from the package's dependencies.
TEST(Diller, EveryFontPackageIsInstalled) {
    const std::filesystem::path kaynak = ORLIVO_KAYNAK;
    std::vector<std::pair<std::string, std::set<std::string>>> listeler = {
        {"scripts/kur.sh", kurulumPaketleri(oku(kaynak / "scripts/kur.sh"))}};
    if (std::filesystem::exists(kaynak / "debian/control"))
        listeler.emplace_back("debian/control", bagimliliklar(oku(kaynak / "debian/control")));
    for (const auto& [dosya, paketler] : listeler) {
        // An empty set means that the file or its list was not found; stopping here gives one
        // clear failure instead of one per language.
        ASSERT_FALSE(paketler.empty()) << dosya;
        for (const dil::DilBilgisi& d : dil::diller)
            EXPECT_TRUE(paketler.contains(d.yaziPaketi)) << d.kod << ": " << d.yaziPaketi << " is not in " << dosya;
    }
}

TEST(Diller, ReadsTheDependencyFieldsOfAControlFile) {
    // The sample has a continued line, alternatives, a version, an architecture and variables. It
    // also has two lines that must add nothing: the build dependencies and the description.
    const std::string kontrol =
        "Source: orlivo\nBuild-Depends: debhelper-compat (= 13), libfoo-dev\n\n"
        "Package: orlivo\nDepends: ${shlibs:Depends}, ${misc:Depends}, fonts-noto-core,\n"
        " qml6-module-qtquick (>= 6.4) | qml6-module-x\nRecommends: fonts-noto-cjk [amd64]\n"
        "Description: fonts-in-the-description\n";
    EXPECT_EQ(bagimliliklar(kontrol),
              (std::set<std::string>{"fonts-noto-core", "qml6-module-qtquick", "qml6-module-x", "fonts-noto-cjk"}));
    EXPECT_EQ(kurulumPaketleri("paketler=(\n  cmake g++\n  fonts-noto-core\n)\n"),
              (std::set<std::string>{"cmake", "g++", "fonts-noto-core"}));
}
