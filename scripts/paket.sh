#!/usr/bin/env bash
# Builds the Debian package: a release build in build-paket/, then cpack.
# Install the result with: sudo apt-get install ./build-paket/orlivo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/kur.sh
# Debian's hardening flags, as its own packages are built: stack protector,
# checked libc calls, read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-paket -G Ninja -DCMAKE_BUILD_TYPE=Release -DORLIVO_TESTS=OFF -DORLIVO_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-paket
(cd build-paket && cpack -G DEB)
