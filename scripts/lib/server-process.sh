# Sourced by the scripts that measure torvin-server.exe while an end-to-end run goes on.
#
#   torvin_e2e_measured SCENARIO MAILS OUTDIR
#       starts scripts/win-e2e.sh on SCENARIO and the mails file MAILS in the background, its
#       output in OUTDIR/run and OUTDIR/run.log, and waits until the server runs (the script builds
#       the programs first, which may take minutes); then `e2e` holds the run's process id, `pid`
#       the server's (the Linux process whose processor time is its own; empty when it never ran)
#       and `started` the moment
#   torvin_cpu_ticks PID
#       the processor ticks PID has taken, user and system
#
# The environment win-e2e.sh reads (TORVIN_AOLSIM_OPTIONS, TORVIN_E2E_LATENCY, ...) is passed on.

torvin_e2e_measured() {
  local scenario=$1 mails=$2 outdir=$3
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  local pid_file=$outdir/server.pid
  rm -f "$pid_file"
  TORVIN_E2E_SERVER_PID=$pid_file \
    bash "$root/scripts/win-e2e.sh" "$scenario" "$mails" "$outdir/run" >"$outdir/run.log" 2>&1 &
  e2e=$!
  # The end-to-end script names this run's server process once it runs.
  while [ ! -s "$pid_file" ] && kill -0 "$e2e" 2>/dev/null; do sleep 0.5; done
  started=$(date +%s)
  pid=$(cat "$pid_file" 2>/dev/null || true)
}

torvin_cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
