# Sourced by the scripts beside it. Configures the build trees and builds them side by side.
#
#   torvin_jobs                    how many compilers may run at once: one a core, as memory allows
#   torvin_configure DIR ARG...    configures the tree DIR from the sources (cmake ARG...), compiling
#                                  through ccache when it is installed
#   torvin_build TREE...           builds each TREE (DIR, or DIR:TARGET,TARGET...) side by side; all
#                                  of them share torvin_jobs compilers. A tree's output goes to
#                                  DIR/build.log, shown when its build fails.
# TORVIN_JOBS, when set, is the number of compilers.

torvin_jobs() {
  if [ -n "${TORVIN_JOBS:-}" ]; then
    echo "$TORVIN_JOBS"
    return
  fi
  # A compiler of these sources takes up to about 700 MB; more than 32 at once gains nothing here.
  local cores memory_mb
  cores=$(nproc)
  memory_mb=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
  awk -v c="$cores" -v m="${memory_mb:-0}" 'BEGIN { j = c; if (m > 0 && m / 700 < j) j = int(m / 700);
    if (j > 32) j = 32; if (j < 1) j = 1; print j }'
}

torvin_configure() {
  local dir=$1
  shift
  local launcher=()
  # Only a tree's first configuration picks the launcher; an existing tree keeps its own.
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$(dirname "${BASH_SOURCE[0]}")/../.." -B "$dir" "${launcher[@]}" "$@" >/dev/null
}

# The trees are built by one make that shares its job slots with each tree's own make (the "+" of
# its rules hands them on), so that N compilers run in all, however many trees build.
torvin_build() {
  local makefile tree dir targets i=0 status=0
  makefile=$(mktemp)
  {
    printf 'all:'
    for ((i = 1; i <= $#; i++)); do printf ' tree%d' "$i"; done
    printf '\n.PHONY: all'
    for ((i = 1; i <= $#; i++)); do printf ' tree%d' "$i"; done
    printf '\n'
    i=0
    for tree in "$@"; do
      i=$((i + 1))
      dir=${tree%%:*}
      targets=()
      [ "$dir" != "$tree" ] && IFS=, read -r -a targets <<<"${tree#*:}"
      mkdir -p "$dir"
      # Recipe lines are shell commands; make itself only reads "$" in them.
      printf 'tree%d:\n\t+@%s\n' "$i" "$(printf '%q ' bash -c \
        'log=$1/build.log; shift; if ! cmake --build "$@" >"$log" 2>&1; then tail -n 100 "$log"; echo "FAILED: building $1 (its whole output: $log)" >&2; exit 1; fi' \
        _ "$dir" "$dir" ${targets[@]+--target "${targets[@]}"} | sed 's/\$/$$/g')"
    done
  } >"$makefile"
  make -s -j"$(torvin_jobs)" -f "$makefile" all || status=$?
  rm -f "$makefile"
  return "$status"
}
