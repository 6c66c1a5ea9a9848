#!/usr/bin/env bash
# Checks that every test and file the records cite exists: each `Suite.Name` in docs/ and the
# READMEs names a TEST, TEST_F or TEST_P of tests/ (`Suite.*` a suite, `Suite.Prefix*` a test
# starting so), and each path of the sources names a file. A renamed test or file then shows as a
# stale citation here, not as a record that points nowhere.
# Usage: scripts/check-records.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

declared=$(grep -rhoE '^(TEST|TEST_F|TEST_P)\([A-Za-z0-9_]+, *[A-Za-z0-9_]+\)' tests |
  sed -E 's/^[A-Z_]+\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\)$/\1.\2/' | sort -u)
cited=$(grep -rhoE '`[A-Z][A-Za-z0-9]*\.([A-Z][A-Za-z0-9_]*\*?|\*)`' docs README.md benchmarks/README.md tests/support/README.md 2>/dev/null |
  tr -d '`' | sort -u)

missing=()
while read -r citation; do
  [ -z "$citation" ] && continue
  suite=${citation%%.*}
  name=${citation#*.}
  if [[ "$name" == *'*' ]]; then
    prefix=${name%'*'}
    grep -q "^$suite\.$prefix" <<<"$declared" || missing+=("$citation")
  else
    # A citation may also name a type's member (`MainState.Serving`); a test's name is a sentence
    # of at least four words.
    [ "$(tr -cd 'A-Z' <<<"$name" | wc -c)" -ge 4 ] || continue
    grep -qx "$suite\.$name" <<<"$declared" || missing+=("$citation")
  fi
done <<<"$cited"

# And every file of the sources the records name.
while read -r path; do
  [ -z "$path" ] && continue
  [ -e "$path" ] || missing+=("$path")
done < <(grep -rhoE '(src|tests|scripts|benchmarks|examples)/[A-Za-z0-9_./-]+\.(cpp|h|sh|txt|expect)' docs README.md \
  benchmarks/README.md tests/support/README.md 2>/dev/null | sort -u)

if [ ${#missing[@]} -gt 0 ]; then
  echo "The records cite tests or files that do not exist:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  exit 1
fi
echo "Every test and file the records cite exists."
