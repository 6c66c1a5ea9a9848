#!/usr/bin/env bash
# Runs every test of Torvin' Server on a Debian machine, installing what is missing first:
#   1. the Linux build (build/): every library, test, benchmark and program; then ctest;
#   2. the Windows build (build-win/, mingw-w64) under Wine and Xvfb: the console probe, then the
#      Windows platform's tests (the WindowSystem contract against real windows of another program);
#   3. the fuzz build (build-fuzz/, clang with ASan and UBSan): every fuzz target for a bounded time.
# Exits non-zero on the first failure. TORVIN_FUZZ_SECONDS sets each fuzz target's time (30).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# shellcheck source=lib/packages.sh
source scripts/lib/packages.sh

readonly jobs=2
readonly fuzz_seconds=${TORVIN_FUZZ_SECONDS:-30}
readonly version=$(sed -n 's/^project(TorvinServer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

section() { printf '\n== %s (%d s so far)\n' "$*" "$SECONDS"; }
fail() { echo "FAILED: $*" >&2; exit 1; }
trap 'echo "FAILED (exit $?) at scripts/test.sh line $LINENO: $BASH_COMMAND" >&2' ERR

section "Packages"
torvin_ensure_packages cmake g++ googletest libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev \
  clang libclang-rt-14-dev g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix wine wine64 xvfb
echo "all present"

section "Linux build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORVIN_TESTS=ON -DTORVIN_BENCHMARKS=ON -DTORVIN_FUZZ=OFF >/dev/null
cmake --build build -j"$jobs"

section "Tests (ctest)"
ctest --test-dir build --output-on-failure --no-tests=error --timeout 600 -j"$jobs" | tee build/ctest.log

section "Benchmarks (one short run each)"
for bench in build/bench_*; do
  [ -x "$bench" ] || continue
  timeout 600 "$bench" --benchmark_min_time=0.01 >"$bench.log" 2>&1 \
    || { cat "$bench.log"; fail "$bench"; }
  echo "$(basename "$bench"): ran"
done

section "Windows build (mingw-w64)"
cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DTORVIN_TESTS=ON -DTORVIN_BENCHMARKS=OFF -DTORVIN_FUZZ=OFF >/dev/null
cmake --build build-win -j"$jobs"

section "Windows under Wine: the probe and the Windows platform's tests"
# shellcheck source=lib/wine.sh
source scripts/lib/wine.sh
trap torvin_wine_end EXIT
torvin_xvfb_start || fail "starting Xvfb"
torvin_wine_prefix "$root/build-win/wineprefix" || fail "initialising the Wine prefix"
timeout 120 wine build-win/torvin-probe.exe >build-win/probe.log 2>&1 \
  || { cat build-win/probe.log; fail "torvin-probe.exe"; }
tr -d '\r' <build-win/probe.log
grep -qF "Torvin' Server $version" build-win/probe.log || fail "the probe did not print \"Torvin' Server $version\""
# The WindowSystem contract on user32 against real windows of another program, the event loop on
# the message queue, the settings file's place.
timeout 600 wine build-win/tests_win32.exe >build-win/tests_win32.log 2>&1 \
  || { tr -d '\r' <build-win/tests_win32.log; fail "tests_win32.exe"; }
tr -d '\r' <build-win/tests_win32.log | grep -E '^\[  (PASSED|SKIPPED) |tests? from .* ran'
torvin_wine_end

section "Fuzzing (clang, ASan + UBSan, ${fuzz_seconds} s per target)"
bash scripts/fuzz.sh "$fuzz_seconds"

section "Summary"
echo "Windows probe: printed \"Torvin' Server $version\" under Wine"
tr -d '\r' <build-win/tests_win32.log | grep -E '^\[  PASSED' | sed 's/^/tests_win32.exe under Wine: /'
grep -E 'tests passed|Total Test time' build/ctest.log
total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' build/ctest.log)
echo "ctest: $total passed, 0 failed"
