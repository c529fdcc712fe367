#!/usr/bin/env bash

# SPDX-FileCopyrightText: Orlivo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets everything up, checks the layout of the C++ files, builds and runs
# every test: once in the normal build, the core tests again under
# AddressSanitizer + UndefinedBehaviorSanitizer and under ThreadSanitizer,
# then every fuzzing target for a minute, then the Debian packages with
# lintian, and the licence check. Every build treats compiler warnings as
# errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/kur.sh
export QT_QPA_PLATFORM=offscreen
# Every C++ file keeps the layout of .clang-format: any change it would make fails.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
cmake -S . -B build -G Ninja -DORLIVO_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
cmake -S . -B build-asan -G Ninja -DORLIVO_SANITIZE=ON -DORLIVO_APP=OFF -DORLIVO_BENCH=OFF -DORLIVO_WERROR=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
# The core tests once more under ThreadSanitizer: the read and the analysis run on several threads.
cmake -S . -B build-tsan -G Ninja -DORLIVO_TSAN=ON -DORLIVO_APP=OFF -DORLIVO_BENCH=OFF -DORLIVO_WERROR=ON
cmake --build build-tsan
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" ctest --test-dir build-tsan --output-on-failure -j "$(nproc)"

# Fuzzing: every target for 60 seconds under ASan + UBSan (longer runs: README).
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DORLIVO_FUZZ=ON -DORLIVO_APP=OFF -DORLIVO_TESTS=OFF -DORLIVO_BENCH=OFF -DORLIVO_WERROR=ON
cmake --build build-fuzz --target fuzz_ayarlar fuzz_sohbet fuzz_rehber fuzz_manifest fuzz_android fuzz_yedek fuzz_disari
bash fuzz/calistir.sh build-fuzz 60

# The Debian packages, built as Debian builds them (without their tests: the
# same ones ran above), and lintian on them: every tag it finds is fixed or
# argued in debian/*lintian-overrides.
DEB_BUILD_OPTIONS=nocheck bash scripts/paket.sh
lintian --pedantic --fail-on error,warning,info,pedantic build-paket/orlivo_*.changes

# Every file names its copyright and licence (REUSE): last, so that all of the
# above has run when a new file still lacks its header.
reuse lint
