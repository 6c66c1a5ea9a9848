#!/usr/bin/env bash
# torvin-server.exe killed from outside while requests are pending, started again, and the pending
# requests served; under Wine, on the real clock, against aolsim.exe:
#
#   scripts/win-crash-e2e.sh OUTDIR
#
# aolsim.exe plays the client's side of examples/windows-crash.txt (two chatters ask for mails);
# torvin-driver.exe plays the operator's side (catalogue, start, mails paused, so that the requests
# wait). Once both requests are in the server's journal the server's process is killed (SIGKILL:
# no handler of it runs, as when the machine dies). The server is started again on the same
# settings file and the driver plays examples/windows-crash-restart.txt (catalogue, start, end).
# OUTDIR receives client.jsonl, each run's server and driver transcripts and logs, TS.INI, TS.JNL
# and served.csv, which scripts/check-e2e.sh checks against examples/windows-crash.expect. Exit
# code 0 when the requests were pending at the kill, nothing was served before it, and the second
# script ran to its end; 1 otherwise. About four minutes.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$1"
outdir=$(realpath "$1")
first="$root/examples/windows-crash.txt"
second="$root/examples/windows-crash-restart.txt"
mails="$root/examples/mails-small.txt"

# shellcheck source=lib/windows-programs.sh
source "$root/scripts/lib/windows-programs.sh"
torvin_windows_programs "$root"

run=$(mktemp -d "${TMPDIR:-/tmp}/torvin-win-crash.XXXXXX")
server_pid=
driver_pid=
# shellcheck source=lib/wine.sh
source "$root/scripts/lib/wine.sh"
# shellcheck source=lib/aolsim.sh
source "$root/scripts/lib/aolsim.sh"
finish() {
  for pid in $driver_pid $server_pid $TORVIN_AOLSIM_PID; do kill "$pid" 2>/dev/null || true; done
  torvin_wine_end
  rm -rf "$run"
}
trap finish EXIT
fail() {
  echo "win-crash-e2e: $*" >&2
  exit 1
}
cp "$root/build-win/aolsim.exe" "$root/build-win/torvin-server.exe" "$root/build-win/torvin-driver.exe" "$run/"
rm -f "$outdir"/*.jsonl "$outdir"/*.log "$outdir"/TS.INI "$outdir"/TS.JNL "$outdir"/served*.csv

torvin_xvfb_start
torvin_wine_prefix "$run/prefix"
win() { torvin_win_path "$1"; }
now_ms() { date +%s%3N; }

torvin_aolsim_start "$run" "$outdir" --mails "$(win "$mails")" --script "$(win "$first")" --screen-name TorvinSrv \
  --room "Torvin Lounge" || fail "aolsim.exe did not get ready"
origin=$TORVIN_ORIGIN

# One run of the server with the driver playing `script` from `origin`.
start_run() {
  local name=$1 script=$2 origin=$3
  wine "$run/torvin-server.exe" --transcript "$(win "$outdir/server-$name.jsonl")" --settings "$(win "$outdir/TS.INI")" \
    --time-origin "$origin" >"$outdir/server-$name.log" 2>&1 &
  server_pid=$!
  wine "$run/torvin-driver.exe" --script "$(win "$script")" --transcript "$(win "$outdir/driver-$name.jsonl")" \
    --time-origin "$origin" >"$outdir/driver-$name.log" 2>&1 &
  driver_pid=$!
}

start_run first "$first" "$origin"
# Both requests queued: the journal holds their entries (UTF-8 text inside its framed records).
for _ in $(seq 300); do
  if [ -f "$outdir/TS.JNL" ] && grep -qa 'bob - 2' "$outdir/TS.JNL" && grep -qa 'amy - 5' "$outdir/TS.JNL"; then break; fi
  kill -0 "$server_pid" 2>/dev/null || fail "the first server ended before the requests came"
  sleep 1
done
grep -qa 'amy - 5' "$outdir/TS.JNL" 2>/dev/null || fail "the requests never reached the journal"
sleep 2
kill -KILL "$server_pid"
wait "$server_pid" 2>/dev/null || true
server_pid=
kill "$driver_pid" 2>/dev/null || true
wait "$driver_pid" 2>/dev/null || true
driver_pid=
echo "win-crash-e2e: torvin-server.exe killed with requests pending"
grep -F '"event":"mail"' "$outdir/client.jsonl" | grep -qE '"to":\["(bob|amy)"\]' && fail "a request was served before the kill"

start_run second "$second" "$(now_ms)"
status=0
wait "$driver_pid" || status=$?
driver_pid=
timeout 60 tail --pid="$server_pid" -f /dev/null || true
server_pid=
[ "$status" -eq 0 ] || { tr -d '\r' <"$outdir/driver-second.log" >&2; fail "the driver's second script did not run to its end"; }

torvin_aolsim_stop "$run"
