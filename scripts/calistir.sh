#!/usr/bin/env bash

# SPDX-FileCopyrightText: Orlivo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets everything up, builds and opens the year recap on the sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/kur.sh
cmake -S . -B build -G Ninja -DORLIVO_TESTS=OFF -DORLIVO_BENCH=OFF
cmake --build build
exec build/bin/orlivo --ornek "$@"
