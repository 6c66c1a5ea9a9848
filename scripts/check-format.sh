#!/usr/bin/env bash
# Checks that every C++ source is laid out as .clang-format says; names the files that are not.
# Usage: scripts/check-format.sh        (scripts/check-format.sh --fix lays them out)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi
if ! report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1); then
  echo "Not laid out as .clang-format says (scripts/check-format.sh --fix lays them out):" >&2
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/  \1/p' <<<"$report" | sort -u >&2
  exit 1
fi
echo "Every C++ source is laid out as .clang-format says."
