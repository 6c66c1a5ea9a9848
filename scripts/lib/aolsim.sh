# Sourced by the scripts beside it, after wine.sh, on a display and in a Wine prefix of the run's
# own. Starts aolsim.exe, the stand-in AOL 5.0 client of real windows, and ends it.
#
#   torvin_aolsim_start RUN OUTDIR OPTION...
#       starts RUN/aolsim.exe with OPTION... (its --mails, --script, --screen-name, ...), its events
#       going to OUTDIR/client.jsonl and its output to OUTDIR/aolsim.log, and waits (up to a
#       minute) until it is signed on in the room. Sets TORVIN_AOLSIM_PID and TORVIN_ORIGIN, the
#       moment the run began (ms since 1970), from which every program of the run counts its time.
#       Fails, with the client's output on stderr, when it does not get ready.
#   torvin_aolsim_stop RUN
#       asks it to end, and waits for it: the client writes its folder to its transcript as it ends.

TORVIN_AOLSIM_PID=
TORVIN_ORIGIN=

torvin_aolsim_start() {
  local run=$1 outdir=$2
  shift 2
  rm -f "$run/ready"
  wine "$run/aolsim.exe" "$@" --transcript "$(torvin_win_path "$outdir/client.jsonl")" \
    --ready "$(torvin_win_path "$run/ready")" >"$outdir/aolsim.log" 2>&1 &
  TORVIN_AOLSIM_PID=$!
  for _ in $(seq 600); do
    [ -s "$run/ready" ] && break
    kill -0 "$TORVIN_AOLSIM_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -s "$run/ready" ]; then
    tr -d '\r' <"$outdir/aolsim.log" >&2
    echo "error: aolsim.exe did not get ready" >&2
    return 1
  fi
  TORVIN_ORIGIN=$(tr -dc '0-9' <"$run/ready")
}

torvin_aolsim_stop() {
  local run=$1
  [ -n "$TORVIN_AOLSIM_PID" ] || return 0
  timeout 60 wine "$run/aolsim.exe" --stop >/dev/null 2>&1 || true
  timeout 30 tail --pid="$TORVIN_AOLSIM_PID" -f /dev/null || true
  TORVIN_AOLSIM_PID=
}
