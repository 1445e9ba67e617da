#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program and starts it.
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$radice/scripts/install-deps.sh"
source "$radice/scripts/configura.sh"
configura "$radice/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$radice/build" -j"$(nproc)" --target sistemi-lineari
exec "$radice/build/ui/sistemi-lineari"
