// SPDX-FileCopyrightText: Orlivo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh folder below the system's temporary folder for a test, a benchmark
// or a fuzzing run, removed with everything in it when the object goes.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace orlivo::test {

struct GeciciKlasor {
    std::string yol;
    explicit GeciciKlasor(const std::string& ad) {
        std::string sablon = (std::filesystem::temp_directory_path() / ("orlivo-" + ad + "-XXXXXX")).string();
        if (!mkdtemp(sablon.data())) throw std::runtime_error("GeciciKlasor: mkdtemp");
        yol = sablon;
    }
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;
    ~GeciciKlasor() {
        std::error_code hata;  // a folder already gone is fine
        std::filesystem::remove_all(yol, hata);
    }
};

}  // namespace orlivo::test
