#!/usr/bin/env bash
# Proves that the folders of the core depend on one another without a cycle. Each
# `#include "core/folder/File.h"` in src/core/<from>/ is an edge from <from> to <folder>; the core may
# also name nothing outside itself but the generated Version.h. Prints the folders in an order in
# which each depends only on those before it, or the cycle found, and then fails.
# Usage: scripts/check-includes.sh [core folder]   (default: src/core beside this script)
set -euo pipefail

core=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src/core}
cd "$core"

folders=$(find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
edges=$(grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' --include='*.h' --include='*.cpp' . |
  sed -E 's#^\./([^/]+)/[^:]*:.*"([^"]+)"$#\1 \2#')

status=0
graph=""
while read -r from target; do
  [[ -z "$from" ]] && continue
  [[ "$target" == "Version.h" ]] && continue
  inside=${target#core/}
  to=${inside%%/*}
  if [[ "$inside" == "$target" || "$to" == "$inside" ]] || ! grep -qx "$to" <<<"$folders"; then
    echo "src/core/$from includes \"$target\", outside the core" >&2
    status=1
    continue
  fi
  [[ "$from" != "$to" ]] && graph+="$to $from"$'\n'
done <<<"$edges"

# Every folder is a node, also one that includes nothing and that nothing includes.
for folder in $folders; do graph+="$folder $folder"$'\n'; done

# tsort names the folders of each cycle it meets, one a line, after the line announcing it.
loops=$(mktemp)
trap 'rm -f "$loops"' EXIT
if ! order=$(sort -u <<<"$graph" | tsort 2>"$loops"); then
  echo "The folders of src/core include one another in a cycle:" >&2
  grep -v 'input contains a loop' "$loops" | sed 's/^tsort: /  /' >&2
  exit 1
fi
[[ $status -ne 0 ]] && exit $status
echo "The folders of src/core, each depending only on those before it:"
echo "  $(tr '\n' ' ' <<<"$order")"
