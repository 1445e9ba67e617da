#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the format of every C++ source, builds everything and runs the whole
# test suite; then the same suite under AddressSanitizer and UBSan
# (build-asan), and the fuzz targets (build-fuzz).
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$radice/scripts/install-deps.sh"

# A format slip fails here, before minutes of building.
mapfile -d '' sorgenti < <(find "$radice" \( -path "$radice/build*" -o -path "$radice/.git" \) -prune \
  -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
clang-format --dry-run -Werror "${sorgenti[@]}"

source "$radice/scripts/configura.sh"
configura "$radice/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$radice/build" -j"$(nproc)"
ctest --test-dir "$radice/build" --output-on-failure -j"$(nproc)"
bash "$radice/scripts/test-asan.sh"
bash "$radice/scripts/fuzz.sh"
