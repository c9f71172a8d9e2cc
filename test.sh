#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests.
#
#   ./test.sh          the normal build (incremental, Ninja), every test in
#                      parallel, then the Debian package and its check
#   ./test.sh --full   the same, then the AddressSanitizer + UndefinedBehavior-
#                      Sanitizer stage and the ThreadSanitizer stage (CI)
#   ./test.sh --asan   only the AddressSanitizer + UBSan stage
#   ./test.sh --tsan   only the ThreadSanitizer stage (the threaded tests)
#
# Any further arguments go to every ctest run, e.g. `./test.sh -R pages.` or
# `./test.sh -L e2e`.
set -euo pipefail
cd "$(dirname "$0")"

stages=(normal)
ctest_args=()
for arg in "$@"; do
    case "$arg" in
    --full) stages=(normal asan tsan) ;;
    --asan) stages=(asan) ;;
    --tsan) stages=(tsan) ;;
    *) ctest_args+=("$arg") ;;
    esac
done

./scripts/install-deps.sh
cores=$(nproc)
# Most of a test's time is spent waiting for a reply, a time-out or another
# process, so more tests than cores run at once.
test_jobs=$((cores * 3))
export QT_QPA_PLATFORM=offscreen

# configure DIR OPTIONS...: a Ninja tree in DIR, configured once.
configure() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja "$@"
    fi
    # ctest runs the costliest tests first; until this tree has measured its
    # own, it starts from the figures measured here.
    mkdir -p "$dir/Testing/Temporary"
    [ -f "$dir/Testing/Temporary/CTestCostData.txt" ] ||
        cp tests/ctest-costs.txt "$dir/Testing/Temporary/CTestCostData.txt"
}

run_tests() {
    local dir=$1
    shift
    ctest --test-dir "$dir" --output-on-failure -j"$test_jobs" "$@" ${ctest_args[@]+"${ctest_args[@]}"}
}

stage() { printf '\n=== %s (%s)\n' "$1" "$(date +%H:%M:%S)"; }

for s in "${stages[@]}"; do
    case "$s" in
    normal)
        stage "normal build"
        configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
        cmake --build build -j"$cores"
        run_tests build
        # The Debian package of that build, and what it must hold.
        stage "package"
        (cd build && cpack -G DEB >/dev/null)
        ./scripts/check-package.sh build
        ;;
    asan)
        stage "AddressSanitizer + UndefinedBehaviorSanitizer build"
        # -O1 keeps the sanitized programs quick enough for the time-outs the
        # end-to-end tests allow; -g1 is enough for a stack trace.
        configure build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
            -DRZN_SANITIZE=ON -DRZN_BENCH=OFF
        cmake --build build-asan -j"$cores"
        ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            run_tests build-asan
        ;;
    tsan)
        stage "ThreadSanitizer build (threaded tests)"
        configure build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRZN_TSAN=ON -DRZN_BENCH=OFF
        # Only what the threaded tests need: their executables and the simulator.
        cmake --build build-tsan -j"$cores" --target unit_tests e2e_tests rzn460-sim
        # The simulator has one thread, so ThreadSanitizer has nothing to check
        # in it; an uninstrumented one answers within the line's time limits
        # while the instrumented programs under test run slower.
        configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
        cmake --build build -j"$cores" --target rzn460-sim
        RZN_SIM_EXE="$PWD/build/sim/rzn460-sim" run_tests build-tsan
        ;;
    esac
done
stage "done"
