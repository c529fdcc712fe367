#!/usr/bin/env bash

# SPDX-FileCopyrightText: Orlivo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages Orlivo needs to build, test and run.
set -euo pipefail
paketler=(
  cmake ninja-build g++ pkg-config git
  libsqlite3-dev libicu-dev libplist-dev libzip-dev nettle-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev
  libssl-dev zlib1g-dev libglib2.0-dev libisal-dev libphonenumber-dev libprotobuf-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
  qt6-base-dev qt6-declarative-dev qt6-charts-dev
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-dialogs
  qml6-module-qt-labs-folderlistmodel qml6-module-qtquick-shapes qml6-module-qtcharts
  qml6-module-qttest qt6-translations-l10n
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-material-design-icons-iconfont
  xvfb xauth
  fontconfig desktop-file-utils appstream dpkg-dev build-essential debhelper lintian reuse
  clang libclang-rt-14-dev clang-format
)
eksik=()
for p in "${paketler[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || eksik+=("$p")
done
[ ${#eksik[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${eksik[@]}"
