#!/usr/bin/env bash
# Measures the processor torvin-server.exe takes under Wine while it waits for the client:
#
#   scripts/win-wait-cpu.sh [OUTDIR]          (default build-win/wait-cpu)
#
# runs examples/windows-freeze.txt against aolsim.exe with the client silent from 27.3 s for 90 s
# (the catalogue's first list on its way) and prints the server's CPU, in % of one core, over two
# stretches of the run: 35 to 55 s, the wait for the list's Write Mail window to appear, and 62 to
# 110 s, the wait for the client to answer again (goal: under 1 % each). The run takes about five
# minutes; it also leaves its transcript in OUTDIR/run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
outdir=${1:-$root/build-win/wait-cpu}
mkdir -p "$outdir"
outdir=$(realpath "$outdir")

# shellcheck source=lib/server-process.sh
source "$root/scripts/lib/server-process.sh"
# The script's times count from the client's start, a few seconds before the server's.
TORVIN_AOLSIM_OPTIONS="--silence 27.3 90" torvin_e2e_measured "$root/examples/windows-freeze.txt" "$root/examples/mails-small.txt" "$outdir"
ticks() { torvin_cpu_ticks "$pid"; }
# "FROM TO" stretches, in seconds since the server started; the CPU of each once it is over.
stretches=("35 55" "62 110")
declare -A begin_ticks begin_at cpu
while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; do
  elapsed=$(($(date +%s) - started))
  for s in "${stretches[@]}"; do
    read -r from to <<<"$s"
    if [ -z "${begin_ticks[$s]:-}" ] && [ "$elapsed" -ge "$from" ]; then
      begin_ticks[$s]=$(ticks)
      begin_at[$s]=$(date +%s.%N)
    fi
    if [ -n "${begin_ticks[$s]:-}" ] && [ -z "${cpu[$s]:-}" ] && [ "$elapsed" -ge "$to" ]; then
      cpu[$s]=$(awk -v a="${begin_ticks[$s]}" -v b="$(ticks)" -v t0="${begin_at[$s]}" -v t1="$(date +%s.%N)" \
        -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * (b - a) / hz / (t1 - t0) }')
    fi
  done
  sleep 0.5
done
status=0
wait "$e2e" || status=$?
{
  echo "CPU while waiting for the Write Mail window (35-55 s): ${cpu["35 55"]:-unmeasured} % of a core (goal: under 1 %)"
  echo "CPU while waiting for the client to answer (62-110 s): ${cpu["62 110"]:-unmeasured} % of a core (goal: under 1 %)"
  echo "win-e2e.sh exit code: $status"
} | tee "$outdir/figures.txt"
