#!/usr/bin/env bash
# Measures torvin-server.exe under Wine, serving aolsim.exe on the real clock with a flashmail of
# 32,767 mails and request queues filled by a crowd of chatters:
#
#   scripts/win-bench.sh [OUTDIR]          (default build-win/bench)
#
# and prints three figures (also written to OUTDIR/figures.txt):
#   peak working set   the server process's peak resident memory (VmHWM), in MB (goal: under 20)
#   idle CPU           its CPU use while serving with nothing to do, in % of one core (goal: under 1)
#   click latency      from a click on a button to its first visible effect, in ms (the driver
#                      watches the screen; only when the server has windows of its own)
# BENCH_IDLE_SECONDS (default 60) sets how long the idle stretch at the end of the run lasts.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
outdir=${1:-$root/build-win/bench}
idle=${BENCH_IDLE_SECONDS:-60}
mkdir -p "$outdir"
outdir=$(realpath "$outdir")

# 32,767 mails, the most the client's folder holds; subjects of a few words each.
mails=$outdir/mails-32767.txt
awk 'BEGIN { split("Golden Meadow Midnight Diner River Stone Paper Lantern Photo Pack Tune Song", w, " ");
             for (i = 1; i <= 32767; i++) printf "%s %s %s %05d\n", w[i % 12 + 1], w[(i * 7) % 12 + 1], w[(i * 5) % 12 + 1], i }' >"$mails"

# The operator starts serving; forty chatters each ask for mails, finds and lists, filling the
# queues; then the room falls quiet and the server serves with nothing to do.
script=$outdir/bench.txt
{
  echo "0 click Refresher"
  echo "60 click Start"
  for k in $(seq 1 40); do
    t=$((62 + k % 10))
    echo "$t chat chatter$k: /TorvinSrv send $((k * 811 % 32767 + 1))-$((k * 811 % 32767 + 9))"
    echo "$t chat chatter$k: /TorvinSrv find meadow"
    echo "$t chat chatter$k: /TorvinSrv send list"
  done
  echo "120 click PauseEverything"
  echo "125 click PauseEverything"
  echo "$((130 + idle)) end"
} >"$script"

pid_file=$outdir/server.pid
latency_file=$outdir/latency.txt
rm -f "$pid_file" "$latency_file"
TORVIN_E2E_SERVER_PID=$pid_file TORVIN_E2E_LATENCY=$latency_file \
  bash "$root/scripts/win-e2e.sh" "$script" "$mails" "$outdir/run" >"$outdir/run.log" 2>&1 &
e2e=$!

for _ in $(seq 600); do [ -s "$pid_file" ] && break; sleep 0.5; done
pid=$(cat "$pid_file" 2>/dev/null || true)
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo 0; }
peak_kb=0
idle_start_ticks=
idle_start_at=
started=$(date +%s)
while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; do
  kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
  [ "${kb:-0}" -gt "$peak_kb" ] && peak_kb=$kb
  elapsed=$(($(date +%s) - started))
  # The idle stretch: from 30 s after the last request to its end.
  if [ -z "$idle_start_ticks" ] && [ "$elapsed" -ge 160 ]; then
    idle_start_ticks=$(ticks)
    idle_start_at=$(date +%s.%N)
  fi
  if [ -n "$idle_start_ticks" ] && [ -z "${idle_cpu:-}" ] && [ "$elapsed" -ge $((130 + idle - 5)) ]; then
    now_ticks=$(ticks)
    idle_cpu=$(awk -v a="$idle_start_ticks" -v b="$now_ticks" -v t0="$idle_start_at" -v t1="$(date +%s.%N)" -v hz="$(getconf CLK_TCK)" \
      'BEGIN { printf "%.2f", 100 * (b - a) / hz / (t1 - t0) }')
  fi
  sleep 1
done
status=0
wait "$e2e" || status=$?

{
  echo "peak working set: $(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }') MB (goal: under 20 MB)"
  echo "idle CPU while serving: ${idle_cpu:-unmeasured} % of a core (goal: under 1 %)"
  if [ -s "$latency_file" ]; then
    tr -d '\r' <"$latency_file" | awk '{ n++; s += $4; if ($4 > m) m = $4 } END { printf "click to first visible effect: %.1f ms mean, %.1f ms most, over %d clicks\n", s / n, m, n }'
  else
    echo "click to first visible effect: unmeasured (the server has no windows of its own)"
  fi
  echo "win-e2e.sh exit code: $status"
} | tee "$outdir/figures.txt"
