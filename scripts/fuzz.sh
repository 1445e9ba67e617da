#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a
# bounded time (FUZZ_SECONDS, default 60) from the seeds in fuzz/corpus.
# A crash, a sanitizer report or a broken property fails the run; the input
# is kept in build-fuzz/artifacts and replays with: build-fuzz/fuzz/fuzz_NAME FILE
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-60}"
# A fixed seed keeps the test command repeatable; set FUZZ_SEED=0 to explore afresh.
seed="${FUZZ_SEED:-20261212}"

# The number target also runs under an Italian locale when it can be made.
bash "$root/tests/core/crea_locale_italiano.sh" >/dev/null 2>&1 || true

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSISTEMI_FUZZ=ON -DSISTEMI_SANITIZE=ON -DSISTEMI_BUILD_UI=OFF -DSISTEMI_BUILD_TESTS=OFF
cmake --build "$build" -j"$(nproc)" --target fuzz_numero fuzz_calcola_esito
source "$root/scripts/sanitizer-env.sh"

mkdir -p "$build/artifacts"
passed=0
failed=0
for name in numero calcola_esito; do
  # New inputs go to a scratch corpus; the committed seeds stay as they are.
  work="$build/corpus/$name"
  mkdir -p "$work"
  echo "== fuzz_$name for ${seconds}s"
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -seed="$seed" -timeout=10 -rss_limit_mb=2048 \
    -max_len=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
    "$work" "$root/fuzz/corpus/$name" 2>"$build/fuzz_$name.log"; then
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
