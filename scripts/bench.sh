#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in release mode (build-bench) and prints every figure
# with its floor and ratio: the solver core, the windows' handlers, start-up
# and memory, and instruction counts as a steadier cross-check of the core.
# Not part of the test suite. Figures are noisy while other builds run.
#   scripts/bench.sh [RUNS]   RUNS: start-up/memory runs per program (default 11)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-bench"
runs="${1:-11}"

# Beyond the build: Google Benchmark, and valgrind for the instruction counts.
bash "$root/scripts/install-deps.sh" libbenchmark-dev valgrind

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSISTEMI_BENCH=ON \
  -DSISTEMI_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_core conta_core bench_ui misura_avvio
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# The full tables go to logs; the summaries to the terminal.
summary() { sed -n '/^figure/,$p'; }

echo
echo "== Solver core (log: $build/bench_core.log)"
"$build/bench/bench_core" --benchmark_color=false 2>&1 | tee "$build/bench_core.log" | summary

echo
echo "== Handlers, $QT_QPA_PLATFORM (log: $build/bench_ui.log)"
"$build/bench/bench_ui" --benchmark_color=false 2>&1 | tee "$build/bench_ui.log" | summary

echo
echo "== Start-up and memory"
"$build/bench/misura_avvio" "$runs"

echo
echo "== Instructions per call (callgrind), against the same floors"
ir() { # instructions of NAME run COUNT times
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/bench/conta_core" "$1" "$2" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
per_call() { # the setup cancels out between 0 and 200 calls
  local a b
  a=$(ir "$1" 0)
  b=$(ir "$1" 200)
  echo $(((b - a) / 200))
}
printf '%-36s %11s %11s %9s\n' "figure" "value" "floor" "ratio"
for s in denso_9x9 singolare_9x9 incompatibile_9x9; do
  v=$(per_call "CalcolaEsito/$s")
  f=$(per_call "EliminazioneNuda/$s")
  awk -v n="CalcolaEsito $s" -v v="$v" -v f="$f" 'BEGIN { printf "%-36s %11d %11d %8.2fx\n", n, v, f, v / f }'
done
v=$(per_call LetturaTesti/denso_9x9)
f=$(per_call EliminazioneNuda/denso_9x9)
awk -v v="$v" -v f="$f" 'BEGIN { printf "%-36s %11d %11d %8.2fx\n", "  of which reading the 90 cells", v, f, v / f }'
for s in 1x9 5x9; do
  printf '%-36s %11s %11s %9s\n' "LineeSoluzione $s" "$(per_call "LineeSoluzione/$s")" - -
done
