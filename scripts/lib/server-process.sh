# Sourced by the scripts that measure torvin-server.exe while an end-to-end run goes on.
#
#   torvin_e2e_measured SCENARIO OUTDIR   starts scripts/win-e2e.sh on SCENARIO (with
#                                         examples/mails-small.txt) in the background, its output in
#                                         OUTDIR/run and OUTDIR/run.log, and waits until the server
#                                         runs; then `e2e` holds the run's process id, `pid` the
#                                         server's (the Linux process whose processor time is its
#                                         own; empty when it never ran) and `started` the moment
#   torvin_cpu_ticks PID                  the processor ticks PID has taken, user and system
#
# Extra options for aolsim.exe are passed through TORVIN_AOLSIM_OPTIONS, as win-e2e.sh takes them.

torvin_e2e_measured() {
  local scenario=$1 outdir=$2
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  local pid_file=$outdir/server.pid
  rm -f "$pid_file"
  TORVIN_E2E_SERVER_PID=$pid_file \
    bash "$root/scripts/win-e2e.sh" "$scenario" "$root/examples/mails-small.txt" "$outdir/run" >"$outdir/run.log" 2>&1 &
  e2e=$!
  # The end-to-end script names this run's server process once it runs.
  while [ ! -s "$pid_file" ] && kill -0 "$e2e" 2>/dev/null; do sleep 0.5; done
  started=$(date +%s)
  pid=$(cat "$pid_file" 2>/dev/null || true)
}

torvin_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
