# Sourced by the scripts beside it. Runs named jobs side by side and reports them in the order they
# were started, as if they had run one after the other.
#
#   torvin_job NAME COMMAND...   runs COMMAND... in the background, its output going to a file
#   torvin_jobs_wait             waits for every job started; shows each one's output in turn and,
#                                for one that failed, its name and exit code. Returns 1 when any
#                                failed, after all of them have ended.
# A subshell starts with no jobs: those of the shell it came from are not its children.

TORVIN_JOB_NAMES=()
TORVIN_JOB_PIDS=()
TORVIN_JOB_LOGS=()
TORVIN_JOB_SHELL=$BASHPID

torvin_jobs_own() {
  [ "$TORVIN_JOB_SHELL" = "$BASHPID" ] && return
  TORVIN_JOB_NAMES=()
  TORVIN_JOB_PIDS=()
  TORVIN_JOB_LOGS=()
  TORVIN_JOB_SHELL=$BASHPID
}

torvin_job() {
  local name=$1 log
  shift
  torvin_jobs_own
  log=$(mktemp "${TMPDIR:-/tmp}/torvin-job.XXXXXX")
  "$@" >"$log" 2>&1 &
  TORVIN_JOB_NAMES+=("$name")
  TORVIN_JOB_PIDS+=("$!")
  TORVIN_JOB_LOGS+=("$log")
}

torvin_jobs_wait() {
  local i status failed=0
  torvin_jobs_own
  for i in "${!TORVIN_JOB_PIDS[@]}"; do
    status=0
    wait "${TORVIN_JOB_PIDS[$i]}" || status=$?
    cat "${TORVIN_JOB_LOGS[$i]}"
    rm -f "${TORVIN_JOB_LOGS[$i]}"
    if [ "$status" -ne 0 ]; then
      echo "FAILED: ${TORVIN_JOB_NAMES[$i]} (exit $status)" >&2
      failed=1
    fi
  done
  TORVIN_JOB_NAMES=()
  TORVIN_JOB_PIDS=()
  TORVIN_JOB_LOGS=()
  return "$failed"
}
