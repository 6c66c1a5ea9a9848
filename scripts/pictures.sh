#!/usr/bin/env bash
# Takes the README's pictures as the end-to-end run under Wine draws them, and stores them in
# docs/images/ (or OUTDIR):
#
#   scripts/pictures.sh [OUTDIR]
#
# Two runs of scripts/win-e2e.sh side by side, each in a folder of its own under build-win/:
# examples/windows-e2e.txt, whose main window is pictured at its end (main-window.png), and
# examples/windows-every.txt started with a day of mails already served (TORVIN_E2E_SERVED_DAY),
# which pictures the settings menu (settings-menu.png) and the Statistics window with that day in
# its chart (stats.png). Each picture is checked whole (scripts/check-picture.sh) before it is
# stored; nothing is stored when one is not. About five minutes; builds the Windows programs if
# needed, as scripts/win-e2e.sh does.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=${1:-$root/docs/images}
cd "$root"
# shellcheck source=lib/jobs.sh
source scripts/lib/jobs.sh
# shellcheck source=lib/windows-programs.sh
source scripts/lib/windows-programs.sh
# Built once, before the two runs that would otherwise wait for each other's build.
torvin_windows_programs "$root"

runs=$root/build-win/pictures
torvin_job "windows-e2e under Wine" bash scripts/win-e2e.sh examples/windows-e2e.txt examples/mails-small.txt "$runs/e2e"
torvin_job "windows-every under Wine, a day served" env TORVIN_E2E_SERVED_DAY=1 \
  bash scripts/win-e2e.sh examples/windows-every.txt examples/mails-small.txt "$runs/every"
torvin_jobs_wait >"$runs.log" 2>&1 || { tail -n 40 "$runs.log"; echo "error: a run under Wine failed ($runs.log)" >&2; exit 1; }

# Each picture, the run that takes it and the least size that holds all of its window.
pictures=("e2e/main-window.png 300x200" "every/settings-menu.png 100x150" "every/stats.png 600x150")
for entry in "${pictures[@]}"; do
  read -r picture least <<<"$entry"
  bash scripts/check-picture.sh "$runs/$picture" "$least"
done
mkdir -p "$target"
for entry in "${pictures[@]}"; do
  read -r picture _ <<<"$entry"
  cp "$runs/$picture" "$target/$(basename "$picture")"
  echo "$target/$(basename "$picture")"
done
