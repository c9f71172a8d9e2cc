#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite twice: a normal
# build (then its Debian package is made and checked), then an
# AddressSanitizer + UndefinedBehaviorSanitizer build; then the threaded tests
# (transactions, monitoring, operations) in a ThreadSanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
# The Debian package of that build, and what it must hold.
(cd build && cpack -G DEB >/dev/null)
./scripts/check-package.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DRZN_SANITIZE=ON -DRZN_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRZN_TSAN=ON -DRZN_BENCH=OFF
cmake --build build-tsan -j"$jobs"
ctest --test-dir build-tsan --output-on-failure -j"$jobs"
