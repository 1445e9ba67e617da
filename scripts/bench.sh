#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in release mode (build-bench) and prints every figure
# with its floor and ratio: the solver core, the exact check, the discussion
# with a parameter, the windows'
# handlers, input to pixels, start-up and memory, and instruction counts as a
# steadier cross-check of the core.
# Not part of the test suite. Figures are noisy while other builds run.
#   scripts/bench.sh [RUNS]   RUNS: start-up/memory runs per program (default 11)
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cartella="$radice/build-bench"
ripetizioni="${1:-11}"

# Beyond the build: Google Benchmark, and valgrind for the instruction counts.
bash "$radice/scripts/install-deps.sh" libbenchmark-dev valgrind

source "$radice/scripts/configura.sh"
configura "$cartella" -DCMAKE_BUILD_TYPE=Release -DSISTEMI_BENCH=ON \
  -DSISTEMI_BUILD_TESTS=OFF >/dev/null
cmake --build "$cartella" -j"$(nproc)" --target bench_core conta_core bench_esatto bench_discussione bench_ui \
  bench_passaggi bench_grafico bench_spazio dall_input_ai_pixel misura_avvio
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# The full tables go to logs; the summaries to the terminal.
riepilogo() { sed -n '/^figure/,$p'; }
banco() { # TITLE NAME: runs build-bench/bench/NAME
  echo
  echo "== $1 (log: $cartella/$2.log)"
  "$cartella/bench/$2" --benchmark_color=false 2>&1 | tee "$cartella/$2.log" | riepilogo
}

banco "Solver core" bench_core
banco "Exact check" bench_esatto
banco "Discussion with a parameter" bench_discussione
banco "Handlers, $QT_QPA_PLATFORM" bench_ui
banco "Steps window, $QT_QPA_PLATFORM" bench_passaggi
banco "System's picture, $QT_QPA_PLATFORM" bench_grafico
banco "Planes in space, $QT_QPA_PLATFORM" bench_spazio

# From each action's input to the paint of its answer, beside a bare Qt
# program doing the nearest thing in the same runs.
echo
echo "== Input to pixels, $QT_QPA_PLATFORM"
"$cartella/bench/dall_input_ai_pixel"

echo
echo "== Start-up and memory"
"$cartella/bench/misura_avvio" "$ripetizioni"
# Offscreen leaves out the window server; a real one, when there is one to
# start, maps the window and shows what a user waits for. A desktop also has
# an accessibility bus, which every window's first text connects to: it is
# started too when it is installed, as on a user's desktop.
if command -v xvfb-run >/dev/null; then
  echo
  echo "== Start-up and memory under a real X server (Xvfb)"
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
    "$cartella/bench/misura_avvio" "$ripetizioni"
  echo
  echo "== Input to pixels under a real X server (Xvfb)"
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
    "$cartella/bench/dall_input_ai_pixel"
  bus=/usr/libexec/at-spi-bus-launcher
  if [[ -x $bus ]] && command -v dbus-run-session >/dev/null; then
    echo
    echo "== The same with the accessibility bus of a desktop"
    dbus-run-session -- bash -c "$bus --launch-immediately & sleep 1
      xvfb-run -a -s '-screen 0 1280x1024x24' env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        '$cartella/bench/misura_avvio' '$ripetizioni'; kill %1"
  fi
fi

echo
echo "== Instructions per call (callgrind), against the same floors"
istruzioni() { # instructions of NAME run COUNT times
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$cartella/bench/conta_core" "$1" "$2" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
per_chiamata() { # the setup cancels out between 0 and 200 calls
  local senza con
  senza=$(istruzioni "$1" 0)
  con=$(istruzioni "$1" 200)
  echo $(((con - senza) / 200))
}
printf '%-36s %11s %11s %9s\n' "figure" "value" "floor" "ratio"
for sistema in denso_9x9 singolare_9x9 incompatibile_9x9; do
  valore=$(per_chiamata "CalcolaEsito/$sistema")
  fondo=$(per_chiamata "EliminazioneNuda/$sistema")
  awk -v n="CalcolaEsito $sistema" -v v="$valore" -v f="$fondo" 'BEGIN { printf "%-36s %11d %11d %8.2fx\n", n, v, f, v / f }'
done
valore=$(per_chiamata LetturaTesti/denso_9x9)
fondo=$(per_chiamata EliminazioneNuda/denso_9x9)
awk -v v="$valore" -v f="$fondo" 'BEGIN { printf "%-36s %11d %11d %8.2fx\n", "  of which reading the 90 cells", v, f, v / f }'
for sistema in 1x9 5x9; do
  printf '%-36s %11s %11s %9s\n' "LineeSoluzione $sistema" "$(per_chiamata "LineeSoluzione/$sistema")" - -
done
