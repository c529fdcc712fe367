// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every input the fuzzing targets ever found stays a test: each file below
// tests/core/fuzz-bulgulari/<target>/ is read the way its target reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/core/DepoYapici.h"
#include "fuzz/Girdi.h"
#include "tests/core/UretilenDepo.h"

namespace fs = std::filesystem;

// Replays stored inputs, one folder per target, through the same functions the fuzzing targets
// call. Nothing is compared: the test passes when every call returns, and a crash or an escaping
// exception fails it. The store and the backup are built once beforehand because two of the
// targets read their bytes together with such data.
TEST(FuzzBulgulari, EveryFoundInputIsReadWithoutHarm) {
    orlivo::test::DepoYapici d;
    // The rehber target is given a chat store along with its bytes, so one with a single chat is
    // enough.
    d.birebir("905551110001@s.whatsapp.net");
    d.kapat();
    int sayi = 0;
    const orlivo::test::GeciciKlasor yedek("yedek");
    orlivo::test::uret(yedek.yol, "1790000000", {"--mesaj", "60", "--yedek"});
    for (const char* hedef : {"ayarlar", "sohbet", "rehber", "manifest", "android", "yedek", "disari"}) {
        const fs::path klasor = fs::path(ORLIVO_FUZZ_BULGULARI) / hedef;
        // A target without stored inputs may have no folder, and that is not a failure.
        if (!fs::is_directory(klasor)) continue;
        for (const auto& e : fs::directory_iterator(klasor)) {
            std::ifstream f(e.path(), std::ios::binary);
            const std::string bayt((std::istreambuf_iterator<char>(f)), {});
            SCOPED_TRACE(e.path().string());
            // The comparison goes through std::string so that the text is compared and not the
            // addresses of two literals.
            if (hedef == std::string("ayarlar")) orlivo::fuzz::ayarGirdisi(bayt);
            else if (hedef == std::string("sohbet")) orlivo::fuzz::sohbetGirdisi(bayt);
            else if (hedef == std::string("android")) orlivo::fuzz::androidGirdisi(bayt);
            else if (hedef == std::string("yedek")) orlivo::fuzz::yedekGirdisi(bayt);
            else if (hedef == std::string("disari")) orlivo::fuzz::disariGirdisi(bayt);
            else if (hedef == std::string("rehber")) orlivo::fuzz::rehberGirdisi(bayt, d.sohbetYolu());
            else orlivo::fuzz::manifestGirdisi(bayt, yedek.yol);
            ++sayi;
        }
    }
    // The count goes into the test report, since a run that found no files would pass as well.
    RecordProperty("girdi", sayi);
}
