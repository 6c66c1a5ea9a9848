#!/usr/bin/env bash
# Builds the fuzz targets with clang (ASan + UBSan) in build-fuzz/ and runs each for a bounded time,
# side by side (each takes one core):
#   scripts/fuzz.sh [SECONDS [NAME...]]   (default: 30 seconds, every target)
# Target fuzz_NAME starts from the seeds in fuzz/corpus/NAME/ (if present) and keeps what it finds
# in build-fuzz/corpus/NAME/. An input that breaks a target is saved in build-fuzz/artifacts/.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# shellcheck source=lib/packages.sh
source scripts/lib/packages.sh
# shellcheck source=lib/build.sh
source scripts/lib/build.sh
# shellcheck source=lib/trees.sh
source scripts/lib/trees.sh
# shellcheck source=lib/jobs.sh
source scripts/lib/jobs.sh

trap 'echo "FAILED (exit $?) at scripts/fuzz.sh line $LINENO: $BASH_COMMAND" >&2' ERR

seconds=${1:-${TORVIN_FUZZ_SECONDS:-30}}
[ $# -gt 0 ] && shift
names=("$@")

torvin_ensure_packages cmake make clang libclang-rt-14-dev nlohmann-json3-dev
torvin_configure_tree build-fuzz
torvin_build build-fuzz:torvin_fuzzers

if [ ${#names[@]} -eq 0 ]; then
  for fuzzer in build-fuzz/fuzz_*; do
    [ -f "$fuzzer" ] && [ -x "$fuzzer" ] && names+=("${fuzzer#build-fuzz/fuzz_}")
  done
fi
if [ ${#names[@]} -eq 0 ]; then
  echo "no fuzz targets in fuzz/"
  exit 0
fi

# fuzz_one NAME: runs fuzz_NAME for the time given, from its seeds and what it found before.
fuzz_one() {
  local name=$1 fuzzer=build-fuzz/fuzz_$1 corpus=build-fuzz/corpus/$1 seeds=() runs
  [ -x "$fuzzer" ] || { echo "FAILED: no fuzz target fuzz_$name" >&2; return 1; }
  mkdir -p "$corpus"
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  if ! timeout $((seconds + 300)) "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/artifacts/$name-" "$corpus" "${seeds[@]}" >"$fuzzer.log" 2>&1; then
    tail -n 80 "$fuzzer.log"
    echo "FAILED: fuzz_$name (the input that broke it is in build-fuzz/artifacts/)" >&2
    return 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$fuzzer.log")
  echo "fuzz_$name: ${runs:-?} inputs in ${seconds} s, no fault"
}

mkdir -p build-fuzz/artifacts
for name in "${names[@]}"; do torvin_job "fuzz_$name" fuzz_one "$name"; done
torvin_jobs_wait || exit 1
