#!/usr/bin/env bash
# Measures the processor torvin-server.exe takes under Wine while the client's program is gone:
#
#   scripts/win-gone-cpu.sh [OUTDIR]          (default build-win/gone-cpu)
#
# runs examples/windows-client-gone.txt against aolsim.exe (the client killed at 90 s with a
# request waiting, restarts off) and prints the server's CPU, in % of one core, from 100 to 190 s
# after its start (goal: under 1 %), and how often its main thread woke meanwhile. The run takes
# about four minutes; it also leaves its transcript in OUTDIR/run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
outdir=${1:-$root/build-win/gone-cpu}
mkdir -p "$outdir"
outdir=$(realpath "$outdir")

# shellcheck source=lib/server-process.sh
source "$root/scripts/lib/server-process.sh"
torvin_e2e_measured "$root/examples/windows-client-gone.txt" "$root/examples/mails-small.txt" "$outdir"
ticks() { torvin_cpu_ticks "$pid"; }
wakes() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0; }
until_elapsed() { while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && [ $(($(date +%s) - started)) -lt "$1" ]; do sleep 0.5; done; }
cpu=unmeasured
woke=unmeasured
until_elapsed 100
if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
  t0=$(ticks) w0=$(wakes) at0=$(date +%s.%N)
  until_elapsed 190
  if kill -0 "$pid" 2>/dev/null; then
    read -r cpu woke < <(awk -v a="$t0" -v b="$(ticks)" -v w0="$w0" -v w1="$(wakes)" -v s0="$at0" -v s1="$(date +%s.%N)" \
      -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f %.0f\n", 100 * (b - a) / hz / (s1 - s0), (w1 - w0) / (s1 - s0) }')
  fi
fi
status=0
wait "$e2e" || status=$?
{
  echo "CPU while the client is gone (100-190 s): $cpu % of a core (goal: under 1 %)"
  echo "Wake-ups of the server's main thread meanwhile: $woke a second"
  echo "win-e2e.sh exit code: $status"
} | tee "$outdir/figures.txt"
