#!/usr/bin/env bash
# The main job: builds the program if needed (installing what is missing first) and runs its demo,
# a server serving a chat room of simulated chatters in real time. Arguments go to the program.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# shellcheck source=lib/packages.sh
source scripts/lib/packages.sh
# shellcheck source=lib/build.sh
source scripts/lib/build.sh

if [ ! -f src/program/main.cpp ]; then
  echo "The program torvin-server (src/program/main.cpp) is not written yet, so there is no demo to run."
  echo "What exists now is the core library with its tests: run scripts/test.sh."
  exit 1
fi

torvin_ensure_packages cmake make g++ libcli11-dev nlohmann-json3-dev
# A first configuration builds only what the program needs; an existing one keeps its options.
options=()
[ -f build/CMakeCache.txt ] || options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVIN_TESTS=OFF -DTORVIN_BENCHMARKS=OFF)
cmake -S . -B build "${options[@]}" >/dev/null
echo "Building build/torvin-server ..."
cmake --build build --target torvin-server -j"$(torvin_jobs)" >build/demo-build.log 2>&1 \
  || { cat build/demo-build.log; exit 1; }
exec build/torvin-server --demo "$@"
