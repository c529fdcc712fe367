#!/usr/bin/env bash

# SPDX-FileCopyrightText: Orlivo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every fuzzing target for SECONDS each (default 60) from the fuzzing
# build BUILD (default build-fuzz): bash fuzz/calistir.sh [BUILD [SECONDS]].
# Each target keeps its corpus in BUILD/fuzz/derlem/<target>, so longer and
# repeated runs go deeper; the inputs in tests/core/fuzz-bulgulari/<target>
# are run first. A crash, a hang over 10 s or a report stops the script, with
# the input in BUILD/fuzz/bulgular/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
sure=${2:-60}
tohum=$build/fuzz/tohum
for hedef in ayarlar sohbet rehber manifest android yedek disari; do
  derlem=$build/fuzz/derlem/$hedef
  bulgu=$build/fuzz/bulgular/$hedef
  mkdir -p "$derlem" "$bulgu" "tests/core/fuzz-bulgulari/$hedef"
  case $hedef in
    ayarlar) cp "$tohum/Library/Preferences/group.net.whatsapp.WhatsApp.shared.plist" "$derlem/tohum.plist"
             cp fuzz/tohum/ayarlar.xml "$derlem/tohum.xml" ;;
    sohbet) cp "$tohum/ChatStorage.sqlite" "$derlem/tohum.sqlite" ;;
    rehber) cp "$tohum/ContactsV2.sqlite" "$derlem/tohum.sqlite" ;;
    manifest) cp "$build/fuzz/tohum-yedek/Manifest.db" "$derlem/tohum.sqlite" ;;
    android) cp "$tohum/android/msgstore.db" "$derlem/tohum.db" ;;
    # an odd first byte: the store itself, encrypted by the target
    yedek) { printf '\001'; cat "$tohum/android/msgstore.db"; } >"$derlem/tohum.db" ;;
    disari) for y in "$tohum"-disari/*/; do
              for f in "$y"*.txt; do cp "$f" "$derlem/$(basename "$y")-$(basename "$f" | tr -c 'A-Za-z0-9.\n' _)"; done
            done ;;
  esac
  gunluk=$build/fuzz/$hedef.log
  if ! "$build/bin/fuzz_$hedef" -max_total_time="$sure" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$bulgu/" "$derlem" "tests/core/fuzz-bulgulari/$hedef" >"$gunluk" 2>&1; then
    tail -n 60 "$gunluk"
    echo "fuzz_$hedef failed; the input is in $bulgu/" >&2
    exit 1
  fi
  echo "fuzz_$hedef: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$gunluk" | grep -o '[0-9]*$') inputs in ${sure} s, clean"
done
