#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang in build-fuzz and runs each from the
# seeds in fuzz/corpus. A crash, a sanitizer report or a broken property fails
# the run; the input is kept in build-fuzz/artifacts and replays with:
#   build-fuzz/fuzz/fuzz_NAME FILE
# The test command runs a fixed number of inputs from a fixed seed, about a
# minute each here, and libFuzzer tries the same inputs on every run from the
# clone, wherever it sits: a passing tree passes again, and FUZZ_SECONDS caps
# a slower machine at a prefix of them. Two things would make the inputs drift
# from run to run: pointer values among the compared operands it learns from
# (so addresses are not randomized, where the system lets setarch do that; and
# neither the binary nor the fuzzer's arguments name the clone's folder, whose
# length would move them) and rereading its own output corpus while it runs
# (-reload=0). FUZZ_SEED=0 FUZZ_RUNS=-1 explores afresh for FUZZ_SECONDS.
set -euo pipefail
radice="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cartella="$radice/build-fuzz"
secondi="${FUZZ_SECONDS:-120}"
seme="${FUZZ_SEED:-20261212}"

# The number target also runs under an Italian locale when it can be made.
bash "$radice/tests/aiuti/crea_locale_italiano.sh" >/dev/null 2>&1 || true

# ccache passes the compiler paths relative to the tree, so that no record
# in the binary names the clone's folder.
export CCACHE_BASEDIR="$radice"
source "$radice/scripts/configura.sh"
configura "$cartella" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DSISTEMI_FUZZ=ON -DSISTEMI_SANITIZE=ON -DSISTEMI_BUILD_UI=OFF -DSISTEMI_BUILD_TESTS=OFF
cmake --build "$cartella" -j"$(nproc)" --target fuzz_numero fuzz_calcola_esito fuzz_esatto fuzz_parametro
source "$radice/scripts/sanitizer-env.sh"

mkdir -p "$cartella/artifacts"
# Fixed addresses where the system allows it; a container may refuse.
fisso=(setarch "$(uname -m)" -R)
if ! "${fisso[@]}" true 2>/dev/null; then
  echo "setarch -R is refused here: addresses stay random, and the inputs may differ between runs"
  fisso=()
fi
# Paths relative to the tree and an environment without the folder's name
# (PWD), so that the fuzzer's arguments and stack are alike in any clone.
cd "$radice"
fisso+=(env -i "PATH=$PATH" "ASAN_OPTIONS=$ASAN_OPTIONS" "UBSAN_OPTIONS=$UBSAN_OPTIONS")
riusciti=0
falliti=0
for bersaglio in numero:1500000 calcola_esito:250000 esatto:150000 parametro:400000; do
  nome="${bersaglio%%:*}"
  prove="${FUZZ_RUNS:-${bersaglio##*:}}"
  # New inputs go to a scratch corpus, emptied first so every run starts alike;
  # the committed seeds stay as they are.
  lavoro="build-fuzz/corpus/$nome"
  rm -rf "$lavoro"
  mkdir -p "$lavoro"
  echo "== fuzz_$nome: $prove inputs from seed $seme, at most ${secondi}s"
  if ! "${fisso[@]}" "build-fuzz/fuzz/fuzz_$nome" -runs="$prove" -reload=0 \
    -max_total_time="$secondi" -seed="$seme" -timeout=10 -rss_limit_mb=2048 -max_len=2048 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$nome-" "$lavoro" "fuzz/corpus/$nome" \
    2>"$cartella/fuzz_$nome.log"; then
    tail -n 60 "$cartella/fuzz_$nome.log"
    echo "fuzz_$nome FAILED; replay: $cartella/fuzz/fuzz_$nome $cartella/artifacts/$nome-*"
    falliti=$((falliti + 1))
  else
    grep -E '^(Done|stat::peak_rss_mb)' "$cartella/fuzz_$nome.log" || true
    riusciti=$((riusciti + 1))
  fi
done
echo "fuzz: $riusciti passed, $falliti failed"
((falliti == 0))
