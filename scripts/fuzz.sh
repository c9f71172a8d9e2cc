#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 60) on its seed corpus in fuzz/corpus/<name>, which grows with what it finds.
# A crash or a broken promise stops the script with the target's output and
# the input that caused it (crash-* in the working directory).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(config_file settings_file text_import sim_device link_reply status_readout
                                     language_file)
./scripts/install-deps.sh
command -v clang++ >/dev/null || { echo "fuzz.sh needs clang (apt-get install clang)"; exit 2; }
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
      -DRZN_FUZZ=ON -DRZN_TESTS=OFF -DRZN_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzz}"
for t in "${targets[@]}"; do
    corpus=fuzz/corpus/$t
    mkdir -p "$corpus"
    echo "== $t for ${seconds}s"
    ASAN_OPTIONS=detect_leaks=0 "build-fuzz/fuzz/${t}_fuzz" -max_total_time="$seconds" \
        -print_final_stats=1 "$corpus"
done
