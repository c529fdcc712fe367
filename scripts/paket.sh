#!/usr/bin/env bash
# Builds the Debian package: a release build in build-paket/, then cpack.
# Install the result with: sudo apt-get install ./build-paket/orlivo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/kur.sh
cmake -S . -B build-paket -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLIVO_TESTS=OFF -DORLIVO_BENCH=OFF
cmake --build build-paket
(cd build-paket && cpack -G DEB)
