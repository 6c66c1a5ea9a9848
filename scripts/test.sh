#!/usr/bin/env bash
# Runs every test of Torvin' Server on a Debian machine, installing what is missing first:
#   1. the Linux build (build/): every library, test, benchmark and program; then ctest;
#   2. the Windows build (build-win/, mingw-w64, x86_64) under Wine and Xvfb: its torvin-server.exe
#      checked as a file, the console probe, the Windows platform's tests (the WindowSystem contract
#      against real windows of another program), then scenarios served end to end by
#      torvin-server.exe against aolsim.exe, and the server killed with requests pending and
#      started again (scripts/win-crash-e2e.sh); and the shipped build (build-win32/, i686), which
#      these machines cannot run: compiled, checked as a file and packed (scripts/package.sh);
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
torvin_ensure_packages cmake g++ googletest libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev \
  clang libclang-rt-14-dev g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686 g++-mingw-w64-i686-win32 \
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 wine wine64 fonts-wine xvfb imagemagick zip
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
# The same checks as the shipped program's: its imports exist in Windows XP SP3, its versions,
# resources, no debug sections.
bash scripts/check-exe.sh x86_64 build-win/torvin-server.exe "$version"

section "Shipped Windows build (i686): compiled, checked as a file, packed"
# A 32-bit Windows program cannot run on these machines; the tests above ran the x86_64 build of
# the same sources.
bash scripts/package.sh
# Listed once and then searched: grep -q ending a pipe early would fail the listing under pipefail.
zip_listing=$(unzip -l "dist/torvin-server-$version-windows.zip")
grep -q ' torvin-server.exe$' <<<"$zip_listing" || fail "the zip holds no torvin-server.exe"
grep -q ' torvin-server.txt$' <<<"$zip_listing" || fail "the zip holds no torvin-server.txt"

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
# The driver's tests run in a process of their own: the native windows the other tests make in
# theirs would stand beside the stand-in program the driver acts on.
timeout 600 wine build-win/tests_win32.exe '--gtest_filter=-DriverTest.*' >build-win/tests_win32.log 2>&1 \
  || { tr -d '\r' <build-win/tests_win32.log; fail "tests_win32.exe"; }
tr -d '\r' <build-win/tests_win32.log | grep -E '^\[  (PASSED|SKIPPED) |tests? from .* ran'
timeout 300 wine build-win/tests_win32.exe '--gtest_filter=DriverTest.*' >build-win/tests_driver.log 2>&1 \
  || { tr -d '\r' <build-win/tests_driver.log; fail "tests_win32.exe --gtest_filter=DriverTest.*"; }
tr -d '\r' <build-win/tests_driver.log | grep -E '^\[  (PASSED|SKIPPED) |tests? from .* ran'
torvin_wine_end

section "Windows end to end under Wine: torvin-server.exe serving aolsim.exe"
# A silent client from 145 s for 12 s, between the ban and the last request.
TORVIN_AOLSIM_OPTIONS="--silence 145 12" timeout 900 bash scripts/win-e2e.sh examples/windows-e2e.txt \
  examples/mails-small.txt build-win/e2e || fail "scripts/win-e2e.sh examples/windows-e2e.txt"
e2e_expect() {
  grep -qF -- "$2" build-win/e2e/transcript.jsonl || fail "end to end under Wine: no $1"
  echo "end to end under Wine: $1"
}
e2e_expect "catalogue mailed to the server's own name" '"mail","from":"TorvinSrv","to":["TorvinSrv"],"cc":[],"subject":"torvin'"'"' server · vyre| list # 1"'
e2e_expect "one forward to the merged requesters" '"to":["bob","amy","zed fox"],"cc":[],"subject":"Midnight Diner MIDI Tune"'
e2e_expect "dead recipient's notice" 'goneguy [5] is dead!'
e2e_expect "find results" 'amy [1] results for [diner] were sent'
e2e_expect "status reply" 'amy, you have 0 requests pending!'
e2e_expect "16-character name read across processes" '{"name":"ItemName0","caption":"SixteenCharsName"'
e2e_expect "report of the silent client" '"Status: Timed Out Waiting For AOL To Answer"'
e2e_expect "request served after the silence" '"to":["bob"],"cc":[],"subject":"Golden Meadow Photo Pack"'
[ -z "$(grep -F '"event":"mail"' build-win/e2e/transcript.jsonl | sed 's/^{"t":[0-9.]*,//' | sort | uniq -d)" ] \
  || fail "end to end under Wine: a mail delivered twice"
[ -s build-win/e2e/main-window.png ] || fail "end to end under Wine: no picture of the main window"

section "Windows end to end under Wine: every operator window, driven from outside"
timeout 900 bash scripts/win-e2e.sh examples/windows-every.txt examples/mails-small.txt build-win/e2e-every \
  || fail "scripts/win-e2e.sh examples/windows-every.txt"
every_expect() {
  grep -qF -- "$2" build-win/e2e-every/transcript.jsonl || fail "every window under Wine: no $1"
  echo "every window under Wine: $1"
}
every_expect "prompt answered" '"event":"prompt","title":"AMOUNT OF MAILS","text":"How Many Mails Per List?","answer":"62.5"'
every_expect "refusal of a number out of range" '"title":"INVALID NUMBER","text":"Please Pick A Number Between (5 - 100). "'
every_expect "Chat Messages window shown" '"event":"window","name":"Messages","state":"shown"'
every_expect "Ban window stored and unloaded" '"event":"window","name":"Ban","state":"unloaded"'
every_expect "line said from the Chat Room window" 'hello lounge, serving soon"}'
every_expect "refusal while serving" "You Can't Change The Delete Mail Number When The Server Is On. "
every_expect "unban by double-click" 'pest, you are now unbanned!'
every_expect "Ignore menu" '"event":"popup","menu":"Ignore"'
every_expect "Statistics window shown" '"event":"window","name":"Stats","state":"shown'
every_expect "brag refused while serving" "You Can't Brag When The Server Is On. "
every_expect "Chat Room window closed" '"event":"window","name":"ChatRoom","state":"unloaded"'
every_expect "final state after Exit" '"event":"state"'
for picture in settings-menu stats messages ban chatroom; do
  [ -s "build-win/e2e-every/$picture.png" ] || fail "every window under Wine: no picture $picture.png"
done
echo "every window under Wine: pictures of the settings menu and the four auxiliary windows"

section "Windows end to end under Wine: a prompt and pop-up menus left open"
timeout 900 bash scripts/win-e2e.sh examples/left-open.txt examples/mails-small.txt build-win/e2e-left-open \
  || fail "scripts/win-e2e.sh examples/left-open.txt (did the program end with a pop-up menu open?)"
# The first event holding TEXT must come after FROM and before UNTIL (seconds of the run).
left_open_expect() {
  local what=$1 text=$2 from=$3 until=$4 at
  at=$(grep -F -- "$text" build-win/e2e-left-open/transcript.jsonl | head -n 1 | sed -n 's/^{"t":\([0-9.]*\),.*/\1/p')
  [ -n "$at" ] || fail "left open under Wine: no $what"
  awk -v at="$at" -v from="$from" -v until="$until" 'BEGIN { exit !(at > from && at < until) }' \
    || fail "left open under Wine: $what at $at s, not between $from s and $until s"
  echo "left open under Wine: $what at $at s"
}
left_open_expect "catalogue work while the prompt was open" '"text":"Status: Setting AOL Preferences"' 3 63
left_open_expect "Chat Room line said while the prompt was open" 'back in a minute"}' 11 63
left_open_expect "prompt answered after a minute" '"event":"prompt","title":"Torvin'"'"' Server"' 63 110
left_open_expect "request served while the settings menu was open" '"to":["bob"],"cc":[],"subject":"Midnight Diner MIDI Tune"' 125 180
left_open_expect "status reply while the settings menu was open" 'amy, you have 0 requests pending!' 126 180
grep -qF '"event":"popup","menu":"Ignore"' build-win/e2e-left-open/transcript.jsonl \
  || fail "left open under Wine: the screen-name menu did not open"
grep -qF '"event":"state"' build-win/e2e-left-open/transcript.jsonl \
  || fail "left open under Wine: no final state (the program did not close with the menu open)"
echo "left open under Wine: the program closed, and stored its settings, with the screen-name menu open"

section "Windows under Wine: torvin-server.exe killed with requests pending, then started again"
timeout 600 bash scripts/win-crash-e2e.sh build-win/e2e-crash || fail "scripts/win-crash-e2e.sh"

section "Fuzzing (clang, ASan + UBSan, ${fuzz_seconds} s per target)"
bash scripts/fuzz.sh "$fuzz_seconds"

section "Summary"
echo "Shipped: dist/torvin-server-$version-windows.zip ($(stat -c %s build-win32/torvin-server.exe) bytes of i686 torvin-server.exe, checked as a file)"
echo "Windows probe: printed \"Torvin' Server $version\" under Wine"
tr -d '\r' <build-win/tests_win32.log | grep -E '^\[  PASSED' | sed 's/^/tests_win32.exe under Wine: /'
grep -E 'tests passed|Total Test time' build/ctest.log
total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' build/ctest.log)
echo "ctest: $total passed, 0 failed"
