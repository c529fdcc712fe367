#!/usr/bin/env bash

# SPDX-FileCopyrightText: Orlivo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian source package and the binary packages in build-paket/:
# orlivo, orlivo-data and orlivo-dbgsym. The orig tarball is `git archive` of
# the tracked files as they are now, changes not yet committed included.
# Install the result with:
#   sudo apt-get install ./build-paket/orlivo_*.deb ./build-paket/orlivo-data_*.deb
# DEB_BUILD_OPTIONS is passed on: nocheck skips the tests, parallel=N sets the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/kur.sh

surum=$(dpkg-parsechangelog -S Version)
kaynak=$(dpkg-parsechangelog -S Source)
ust=${surum%-*}
agac=$(git stash create)
rm -rf build-paket
mkdir -p build-paket
git archive --format=tar.gz --prefix="$kaynak-$ust/" -o "build-paket/${kaynak}_$ust.orig.tar.gz" "${agac:-HEAD}"
tar -xzf "build-paket/${kaynak}_$ust.orig.tar.gz" -C build-paket

# debhelper gives the build a HOME of its own: ccache is told where its cache is.
if command -v ccache >/dev/null; then
  export PATH=/usr/lib/ccache:$PATH CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)}
fi
case " ${DEB_BUILD_OPTIONS:-} " in
  *" parallel="*) ;;
  *) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(nproc)" ;;
esac
(cd "build-paket/$kaynak-$ust" && dpkg-buildpackage -us -uc)
