#!/usr/bin/env bash
# Runs a scenario end to end on the Windows build, under Wine, on the real clock:
#
#   scripts/win-e2e.sh SCRIPT MAILS OUTDIR [--screen-name NAME] [--room NAME] [--seed N]
#
# aolsim.exe (the simulated AOL 5.0 client as real windows) starts signed on in the room with the
# flashmail of MAILS and plays the client's side of SCRIPT; torvin-server.exe then drives it
# through user32 and kernel32, and torvin-driver.exe plays the operator's side on the server's own
# windows, from outside, as mouse and keyboard would. Each runs in a Wine prefix of this run's own,
# on Xvfb when no display is set. OUTDIR receives transcript.jsonl (the events of all three, merged
# in time order, the server's final state last, as the headless runner writes them), each
# program's own transcript and log, the settings file TS.INI, and pictures of the windows taken
# from the display: main-window.png, settings-menu.png and one of each secondary window shown.
#
# Exit code: 0 when the script ran to its end, 1 when it did not, 2 for wrong arguments.
# TORVIN_AOLSIM_OPTIONS adds options of aolsim.exe, such as its faults ("--silence 115 12").
# TORVIN_E2E_SERVED_DAY=1 starts the server with a day of mails already in its served.csv (up to
# the hour the run starts), so that the Statistics window's chart shows a day of data.
# For scripts/win-bench.sh, scripts/win-wait-cpu.sh and scripts/win-gone-cpu.sh: TORVIN_E2E_SERVER_PID names a file that
# receives the process id of the server's program (the Linux process whose memory and processor
# time are its own) once it runs; TORVIN_E2E_LATENCY a file that receives the driver's click latencies;
# TORVIN_E2E_SERVER_START a file that receives the moment the server is started, in milliseconds
# after the time origin of the transcripts.
set -euo pipefail

usage() {
  echo "usage: $0 SCRIPT MAILS OUTDIR [--screen-name NAME] [--room NAME] [--seed N]" >&2
  exit 2
}
[ $# -ge 3 ] || usage
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
script=$(realpath "$1")
mails=$(realpath "$2")
outdir=$3
shift 3
screen_name=TorvinSrv
room="Torvin Lounge"
seed=1
while [ $# -gt 0 ]; do
  case "$1" in
    --screen-name) [ $# -ge 2 ] || usage; screen_name=$2; shift 2 ;;
    --room) [ $# -ge 2 ] || usage; room=$2; shift 2 ;;
    --seed) [ $# -ge 2 ] || usage; seed=$2; shift 2 ;;
    *) usage ;;
  esac
done
[ -f "$script" ] || { echo "error: no script $script" >&2; exit 2; }
[ -f "$mails" ] || { echo "error: no mails file $mails" >&2; exit 2; }
mkdir -p "$outdir"
outdir=$(realpath "$outdir")

# shellcheck source=lib/windows-programs.sh
source "$root/scripts/lib/windows-programs.sh"
torvin_windows_programs "$root"

# The run's own place: its Wine prefix, and the programs (aolsim.exe puts its WAOL.exe beside itself).
run=$(mktemp -d "${TMPDIR:-/tmp}/torvin-win-e2e.XXXXXX")
# shellcheck source=lib/wine.sh
source "$root/scripts/lib/wine.sh"
# shellcheck source=lib/aolsim.sh
source "$root/scripts/lib/aolsim.sh"
finish() {
  [ -n "$TORVIN_AOLSIM_PID" ] && kill "$TORVIN_AOLSIM_PID" 2>/dev/null
  torvin_wine_end
  rm -rf "$run"
}
trap finish EXIT
cp "$root/build-win/aolsim.exe" "$root/build-win/torvin-server.exe" "$root/build-win/torvin-driver.exe" "$run/"
rm -f "$outdir"/{transcript,client,server,driver}.jsonl "$outdir"/{aolsim,server,driver}.log "$outdir"/torvin*.log "$outdir/TS.INI" "$outdir"/*.png \
  "$outdir"/served{,-1}.csv
if [ -n "${TORVIN_E2E_SERVED_DAY:-}" ]; then
  # shellcheck source=lib/served-day.sh
  source "$root/scripts/lib/served-day.sh"
  torvin_served_day "$outdir/served.csv"
fi
mkdir -p "$run/pictures"

torvin_xvfb_start
torvin_wine_prefix "$run/prefix"
win() { torvin_win_path "$1"; }

read -r -a aolsim_options <<<"${TORVIN_AOLSIM_OPTIONS:-}"
torvin_aolsim_start "$run" "$outdir" --mails "$(win "$mails")" --script "$(win "$script")" --screen-name "$screen_name" \
  --room "$room" "${aolsim_options[@]}" || exit 1
origin=$TORVIN_ORIGIN

status=0
wine "$run/torvin-driver.exe" --script "$(win "$script")" --write-settings "$(win "$outdir/TS.INI")" >/dev/null 2>&1 || true
[ -n "${TORVIN_E2E_SERVER_START:-}" ] && echo $(($(date +%s%3N) - origin)) >"$TORVIN_E2E_SERVER_START"
wine "$run/torvin-server.exe" --transcript "$(win "$outdir/server.jsonl")" --settings "$(win "$outdir/TS.INI")" \
  --seed "$seed" --time-origin "$origin" >"$outdir/server.log" 2>&1 &
server_pid=$!
if [ -n "${TORVIN_E2E_SERVER_PID:-}" ]; then
  torvin_wine_process "$run/torvin-server.exe --transcript" >"$TORVIN_E2E_SERVER_PID.part" &&
    mv "$TORVIN_E2E_SERVER_PID.part" "$TORVIN_E2E_SERVER_PID" &
fi
latency=()
[ -n "${TORVIN_E2E_LATENCY:-}" ] && latency=(--latency "$(win "$TORVIN_E2E_LATENCY")")
wine "$run/torvin-driver.exe" --script "$(win "$script")" --transcript "$(win "$outdir/driver.jsonl")" \
  --time-origin "$origin" --pictures "$(win "$run/pictures")" "${latency[@]}" >"$outdir/driver.log" 2>&1 || status=$?
timeout 60 tail --pid="$server_pid" -f /dev/null || true
for picture in "$run"/pictures/*.bmp; do
  [ -f "$picture" ] && convert "$picture" "$outdir/$(basename "${picture%.bmp}").png"
done

torvin_aolsim_stop "$run"

# Both programs' events in time order (the client's first at the same moment), the state last.
{
  cat "$outdir/client.jsonl" "$outdir/server.jsonl" "$outdir/driver.jsonl" 2>/dev/null | grep -v '"event":"state"' | LC_ALL=C sort -s -t: -k2,2n || true
  grep -h '"event":"state"' "$outdir/server.jsonl" 2>/dev/null || true
} >"$outdir/transcript.jsonl"
tr -d '\r' <"$outdir/server.log" | grep -v '^torvin-server: log: ' >&2 || true
[ -f "$outdir/driver.log" ] && tr -d '\r' <"$outdir/driver.log" >&2
exit "$status"
