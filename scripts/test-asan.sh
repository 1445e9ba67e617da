#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything with AddressSanitizer and UBSan in build-asan and runs the
# whole test suite there. Any sanitizer report ends its process, so it fails.
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$radice/scripts/configura.sh"
# What no test runs (the screenshot tool, the benchmarks) is left out here.
configura "$radice/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSISTEMI_SANITIZE=ON \
  -DSISTEMI_BUILD_TOOLS=OFF -DSISTEMI_BENCH=OFF
cmake --build "$radice/build-asan" -j"$(nproc)"
source "$radice/scripts/sanitizer-env.sh"
ctest --test-dir "$radice/build-asan" --output-on-failure -j"$(nproc)"
