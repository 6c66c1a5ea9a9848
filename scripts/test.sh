#!/usr/bin/env bash
# Runs the tests of Torvin' Server on a Debian machine, installing what is missing first:
#
#   scripts/test.sh            every stage
#   scripts/test.sh STAGE      one stage: linux, windows or fuzz
#
#   linux    the Linux build (build/): every library, test, benchmark and program; ctest; one short
#            run of each benchmark (scripts/stages/linux.sh);
#   windows  the Windows builds: build-win/ (x86_64) checked as a file and run under Wine and Xvfb,
#            its platform's tests and the scenarios end to end against aolsim.exe, side by side,
#            each checked against its examples/NAME.expect; build-win32/ (i686, the shipped one)
#            compiled, checked as a file and packed (scripts/stages/windows.sh);
#   fuzz     the fuzz build (build-fuzz/, clang with ASan and UBSan): every fuzz target for a
#            bounded time, side by side (scripts/stages/fuzz.sh).
#
# The build trees of the stages build side by side, sharing one compiler a core
# (scripts/lib/build.sh); in a run of every stage, the others run beside the Windows stage's runs,
# which mostly wait on the real clock. Exits non-zero once a stage fails. TORVIN_FUZZ_SECONDS sets each fuzz
# target's time (30); TORVIN_JOBS the number of compilers.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
for lib in packages build trees jobs; do
  # shellcheck source=/dev/null
  source "scripts/lib/$lib.sh"
done

all_stages=(linux windows fuzz)
case "${1:-}" in
  "") stages=("${all_stages[@]}") ;;
  linux | windows | fuzz) stages=("$1") ;;
  *) echo "usage: $0 [linux|windows|fuzz]" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "usage: $0 [linux|windows|fuzz]" >&2; exit 2; }
for stage in "${stages[@]}"; do
  # shellcheck source=/dev/null
  source "scripts/stages/$stage.sh"
done

readonly version=$(sed -n 's/^project(TorvinServer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

section() { printf '\n== %s (%d s so far)\n' "$*" "$SECONDS"; }
fail() { echo "FAILED: $*" >&2; exit 1; }
trap 'echo "FAILED (exit $?) at scripts/test.sh line $LINENO: $BASH_COMMAND" >&2' ERR

# The time each part took, a line each, for the summary.
timings=$(mktemp)
trap 'rm -f "$timings"' EXIT
# timed NAME COMMAND...: runs COMMAND... and notes how long it took.
timed() {
  local started=$SECONDS name=$1
  shift
  "$@"
  echo "$name: $((SECONDS - started)) s" >>"$timings"
}

# build_trees STAGE...: configures the build trees of STAGE..., side by side, then builds them.
build_trees() {
  local stage tree trees=()
  for stage in "$@"; do
    declare -n stage_trees="${stage}_trees"
    trees+=("${stage_trees[@]}")
    unset -n stage_trees
  done
  section "Builds, side by side with $(torvin_jobs) compilers: ${trees[*]}"
  for tree in "${trees[@]}"; do
    torvin_job "configuring ${tree%%:*}" torvin_configure_tree "${tree%%:*}"
  done
  torvin_jobs_wait || fail "configuring the build trees"
  torvin_build "${trees[@]}"
  echo "built"
}

section "Packages"
packages=()
for stage in "${stages[@]}"; do
  declare -n stage_packages="${stage}_packages"
  packages+=("${stage_packages[@]}")
  unset -n stage_packages
done
timed packages torvin_ensure_packages "${packages[@]}"
echo "all present"

others=()
for stage in "${stages[@]}"; do [ "$stage" = windows ] || others+=("$stage"); done
if [ ${#others[@]} -eq ${#stages[@]} ] || [ ${#others[@]} -eq 0 ]; then
  timed builds build_trees "${stages[@]}"
  for stage in "${stages[@]}"; do timed "$stage stage" "${stage}_check"; done
else
  # The Windows stage's runs under Wine mostly wait on the real clock: they start as soon as their
  # programs are built, and the other stages build and run beside them at a low priority (nice 10:
  # about a tenth of the processor's share of the runs' programs), so that the runs have the
  # processor whenever they ask for it. Their output follows the others'.
  timed "builds for the windows stage" build_trees windows
  torvin_job "the windows stage" timed "windows stage" windows_check
  (
    renice -n 10 -p "$BASHPID" >/dev/null
    timed "builds for the ${others[*]} stages, beside the windows stage" build_trees "${others[@]}"
    for stage in "${others[@]}"; do timed "$stage stage, beside the windows stage" "${stage}_check"; done
  ) &
  # The wait is tested, not the subshell: a tested subshell would not stop at its first failure.
  others_status=0
  wait $! || others_status=$?
  section "The windows stage's output (it ran beside the ones above)"
  torvin_jobs_wait || fail "the windows stage (its output is above)"
  [ "$others_status" -eq 0 ] || fail "the ${others[*]} stages (their output is above)"
fi

section "Summary"
for stage in "${stages[@]}"; do
  if declare -F "${stage}_summary" >/dev/null; then "${stage}_summary"; fi
done
echo "Time of each part:"
sed 's/^/  /' "$timings"
echo "  in all: $SECONDS s"
