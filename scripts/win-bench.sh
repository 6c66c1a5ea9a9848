#!/usr/bin/env bash
# Measures torvin-server.exe under Wine, serving aolsim.exe on the real clock with a flashmail of
# 32,767 mails and request queues filled by a crowd of chatters:
#
#   scripts/win-bench.sh [OUTDIR]          (default build-win/bench)
#
# and prints four figures (also written to OUTDIR/figures.txt):
#   peak working set   the server process's peak resident memory (VmHWM), in MB (goal: under 20),
#                      beside the same figure for bare-window.exe, a program that only shows a window
#   idle CPU           its CPU use while serving with nothing to do, in % of one core (goal: under 1)
#   click latency      from a click on a button to its first visible effect, in ms (the driver
#                      watches the screen)
#   start to window    from the start of torvin-server.exe (Wine's start of a process included) to
#                      its main window shown, as the driver first sees it
# BENCH_IDLE_SECONDS (default 60) sets how long the idle stretch lasts. The run takes about seven
# minutes; the figures are only worth reading when the checks below them say the run went as planned.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
outdir=${1:-$root/build-win/bench}
idle=${BENCH_IDLE_SECONDS:-60}
mkdir -p "$outdir"
outdir=$(realpath "$outdir")

# 32,767 mails, the most the client's folder holds: the 131 lists of a catalogue made before, at
# the top, and 32,636 mails to serve. The operator reuses the lists, as on any start after the
# first, so the run does not spend a quarter of an hour mailing a catalogue to itself.
lists=131
mails=$outdir/mails-32767.txt
{
  for i in $(seq "$lists" -1 1); do echo "torvin' server · vyre| list # $i"; done
  awk -v n=$((32767 - lists)) 'BEGIN { split("Golden Meadow Midnight Diner River Stone Paper Lantern Photo Pack Tune Song", w, " ");
               for (i = 1; i <= n; i++) printf "%s %s %s %05d\n", w[i % 12 + 1], w[(i * 7) % 12 + 1], w[(i * 5) % 12 + 1], i }'
} >"$mails"

# The operator loads the catalogue (every subject read from the folder) and starts serving. The
# server then serves with nothing to do (the idle stretch), until the operator pauses everything
# and forty chatters fill the queues with ranges, finds and list requests, which stay queued.
start_at=240
idle_from=$((start_at + 25))
idle_to=$((idle_from + idle))
pause_at=$((idle_to + 10))
script=$outdir/bench.txt
{
  echo "0 click Refresher"
  echo "0 box yes"
  echo "$start_at click Start"
  echo "$pause_at click PauseEverything"
  for second in $(seq 0 9); do
    for k in $(seq $((second + 1)) 10 40); do
      t=$((pause_at + 5 + second))
      echo "$t chat chatter$k: /TorvinSrv send $((k * 811 % 32000 + 1))-$((k * 811 % 32000 + 9))"
      echo "$t chat chatter$k: /TorvinSrv find meadow"
      echo "$t chat chatter$k: /TorvinSrv send list"
    done
  done
  echo "$((pause_at + 45)) end"
} >"$script"

latency_file=$outdir/latency.txt
start_file=$outdir/server-start.txt
rm -f "$latency_file" "$start_file"
# shellcheck source=lib/server-process.sh
source "$root/scripts/lib/server-process.sh"
# The script's times count from the client's start, a few seconds before the server's.
TORVIN_E2E_LATENCY=$latency_file TORVIN_E2E_SERVER_START=$start_file torvin_e2e_measured "$script" "$mails" "$outdir"
ticks() { torvin_cpu_ticks "$pid"; }
peak_kb=0
idle_start_ticks=
idle_start_at=
while [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; do
  kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
  [ "${kb:-0}" -gt "$peak_kb" ] && peak_kb=$kb
  elapsed=$(($(date +%s) - started))
  if [ -z "$idle_start_ticks" ] && [ "$elapsed" -ge "$idle_from" ]; then
    idle_start_ticks=$(ticks)
    idle_start_at=$(date +%s.%N)
  fi
  if [ -n "$idle_start_ticks" ] && [ -z "${idle_cpu:-}" ] && [ "$elapsed" -ge "$idle_to" ]; then
    now_ticks=$(ticks)
    idle_cpu=$(awk -v a="$idle_start_ticks" -v b="$now_ticks" -v t0="$idle_start_at" -v t1="$(date +%s.%N)" -v hz="$(getconf CLK_TCK)" \
      'BEGIN { printf "%.2f", 100 * (b - a) / hz / (t1 - t0) }')
  fi
  sleep 1
done
status=0
wait "$e2e" || status=$?

# The same measure of bare-window.exe, a program that only shows a window, under the same Wine:
# what the system's libraries take in any program with a window here, of which the server's peak
# is the rest.
# shellcheck source=lib/build.sh
source "$root/scripts/lib/build.sh"
# shellcheck source=lib/wine.sh
source "$root/scripts/lib/wine.sh"
cmake --build "$root/build-win" -j"$(torvin_jobs)" --target bare-window >/dev/null
bare_kb=$(
  trap torvin_wine_end EXIT
  torvin_xvfb_start >/dev/null && torvin_wine_prefix "$outdir/prefix" >/dev/null || exit 0
  wine "$root/build-win/bare-window.exe" >/dev/null 2>&1 &
  sleep 10
  bare=$(torvin_wine_process 'bare-window.exe')
  [ -n "$bare" ] && awk '/^VmHWM:/ { print $2 }' "/proc/$bare/status"
)

{
  echo "peak working set: $(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }') MB (goal: under 20 MB)"
  if [ -n "$bare_kb" ]; then
    echo "  of which a bare window program takes here: $(awk -v k="$bare_kb" 'BEGIN { printf "%.1f", k / 1024 }') MB;" \
      "the server's own share: $(awk -v k="$peak_kb" -v b="$bare_kb" 'BEGIN { printf "%.1f", (k - b) / 1024 }') MB"
  fi
  echo "idle CPU while serving: ${idle_cpu:-unmeasured} % of a core (goal: under 1 %)"
  if [ -s "$latency_file" ]; then
    tr -d '\r' <"$latency_file" | awk '{ n++; s += $4; if ($4 > m) m = $4 } END { printf "click to first visible effect: %.1f ms mean, %.1f ms most, over %d clicks\n", s / n, m, n }'
  else
    echo "click to first visible effect: unmeasured (the driver noted no click)"
  fi
  # The driver writes its first events (the other windows, hidden) as soon as it sees the main
  # window shown.
  shown=$( (head -1 "$outdir/run/driver.jsonl" 2>/dev/null || true) | sed -n 's/^{"t":\([0-9.]*\),.*/\1/p')
  if [ -n "$shown" ] && [ -s "$start_file" ]; then
    awk -v shown="$shown" -v start="$(cat "$start_file")" 'BEGIN { printf "start to main window shown: %.0f ms\n", shown * 1000 - start }'
  else
    echo "start to main window shown: unmeasured"
  fi
  transcript=$outdir/run/transcript.jsonl
  grep -q 'using old lists' "$transcript" 2>/dev/null && echo "check: the catalogue of $lists lists was reused" ||
    echo "check: FAILED: the old lists were not reused"
  grep -q 'Status: Idle' "$transcript" 2>/dev/null && grep -q '\[paused\]' "$transcript" 2>/dev/null &&
    echo "check: the server served, then paused with the queues filling" || echo "check: FAILED: the server did not serve and pause"
  echo "win-e2e.sh exit code: $status"
} | tee "$outdir/figures.txt"
