#!/usr/bin/env bash
# The long fault-injection soak: a few hundred seeded days of serving on a misbehaving simulated
# client (sign-offs, late and missing windows, menus that never show, dead recipients, crashes),
# each checked for lost requests, waits past their bounds and anything said or mailed twice.
#
#   scripts/soak.sh [days] [hours per day] [first seed]     (defaults: 300 3 1)
#
# A failure names the seed of its day; `scripts/soak.sh 1 3 SEED` replays that day alone.
# Then the random sequences of serving (tests/soak/RandomSequencesTest.cpp), TORVIN_SOAK_PER_SHARD
# in each of their 16 shards (default 2000, ten times what ctest runs), side by side; one of them
# is replayed with TORVIN_SOAK_SEQUENCE=SEED build/tests_soak --gtest_filter='Shards/*'.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# shellcheck source=lib/packages.sh
source scripts/lib/packages.sh

torvin_ensure_packages cmake g++ ninja-build googletest libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "Building build/tests_soak ..."
cmake --build build --target tests_soak -j2 >build/soak-build.log 2>&1 || { cat build/soak-build.log; exit 1; }

TORVIN_SOAK_DAYS=${1:-300} TORVIN_SOAK_HOURS=${2:-3} TORVIN_SOAK_SEED=${3:-1} \
  build/tests_soak --gtest_filter='Soak.*'
TORVIN_SOAK_PER_SHARD=${TORVIN_SOAK_PER_SHARD:-2000} \
  ctest --test-dir build -R 'RandomSequences' -j"$(nproc)" --output-on-failure
