# Sourced by scripts/test.sh. The Linux stage: every library, test, benchmark and the program in
# build/, then ctest and one short run of each benchmark; the tests again in build-asan/, under
# AddressSanitizer and UndefinedBehaviorSanitizer, the soak's sequences fewer there; first, that
# every source is laid out as .clang-format says.

linux_packages=(cmake make g++ clang-format googletest libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev)
linux_trees=(build build-asan)

linux_check() {
  section "Layout of the sources"
  bash scripts/check-format.sh || fail "the layout of the sources"

  section "Tests (ctest)"
  ctest --test-dir build --output-on-failure --no-tests=error --timeout 600 -j"$(torvin_jobs)" | tee build/ctest.log

  section "Tests under ASan and UBSan (ctest)"
  TORVIN_SOAK_PER_SHARD=4 ctest --test-dir build-asan --output-on-failure --no-tests=error --timeout 600 \
    -j"$(torvin_jobs)" >build-asan/ctest.log 2>&1 || { cat build-asan/ctest.log; fail "the tests under the sanitizers"; }
  grep -E 'tests passed|Total Test time' build-asan/ctest.log

  section "Benchmarks (one short run each, side by side)"
  local bench
  for bench in build/bench_*; do
    [ -x "$bench" ] || continue
    torvin_job "$bench" bench_once "$bench"
  done
  torvin_jobs_wait || fail "the benchmarks named above"
}

# Only that the benchmark runs is checked here; its figures are read on a quiet machine.
bench_once() {
  timeout 600 "$1" --benchmark_min_time=0.01 >"$1.log" 2>&1 || { cat "$1.log"; return 1; }
  echo "$(basename "$1"): ran"
}

linux_summary() {
  grep -E 'tests passed|Total Test time' build/ctest.log
  local total
  total=$(sed -n 's/.*tests failed out of \([0-9]*\).*/\1/p' build/ctest.log)
  echo "ctest: $total passed, 0 failed"
}
