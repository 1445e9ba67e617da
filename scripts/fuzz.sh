#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang in build-fuzz and runs each from the
# seeds in fuzz/corpus. A crash, a sanitizer report or a broken property fails
# the run; the input is kept in build-fuzz/artifacts and replays with:
#   build-fuzz/fuzz/fuzz_NAME FILE
# The test command runs a fixed number of inputs from a fixed seed, about a
# minute each here, and libFuzzer tries the same inputs on every run from the
# same folder: a passing tree passes again, and FUZZ_SECONDS caps a slower
# machine at a prefix of them. Two things would make the inputs drift from run
# to run: pointer values among the compared operands it learns from (so
# addresses are not randomized; the folder's path, built into the binary, moves
# them too) and rereading its own output corpus while it runs (-reload=0).
# FUZZ_SEED=0 FUZZ_RUNS=-1 explores afresh for FUZZ_SECONDS.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-120}"
seed="${FUZZ_SEED:-20261212}"

# The number target also runs under an Italian locale when it can be made.
bash "$root/tests/aiuti/crea_locale_italiano.sh" >/dev/null 2>&1 || true

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSISTEMI_FUZZ=ON -DSISTEMI_SANITIZE=ON -DSISTEMI_BUILD_UI=OFF -DSISTEMI_BUILD_TESTS=OFF
cmake --build "$build" -j"$(nproc)" --target fuzz_numero fuzz_calcola_esito
source "$root/scripts/sanitizer-env.sh"

mkdir -p "$build/artifacts"
passed=0
failed=0
for target in numero:1500000 calcola_esito:250000; do
  name="${target%%:*}"
  runs="${FUZZ_RUNS:-${target##*:}}"
  # New inputs go to a scratch corpus, emptied first so every run starts alike;
  # the committed seeds stay as they are.
  work="$build/corpus/$name"
  rm -rf "$work"
  mkdir -p "$work"
  echo "== fuzz_$name: $runs inputs from seed $seed, at most ${seconds}s"
  if ! setarch "$(uname -m)" -R "$build/fuzz/fuzz_$name" -runs="$runs" -reload=0 \
    -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=2048 -max_len=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" "$work" "$root/fuzz/corpus/$name" \
    2>"$build/fuzz_$name.log"; then
    tail -n 60 "$build/fuzz_$name.log"
    echo "fuzz_$name FAILED; replay: $build/fuzz/fuzz_$name $build/artifacts/$name-*"
    failed=$((failed + 1))
  else
    grep -E '^(Done|stat::peak_rss_mb)' "$build/fuzz_$name.log" || true
    passed=$((passed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
