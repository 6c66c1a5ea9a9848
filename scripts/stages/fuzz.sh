# Sourced by scripts/test.sh. The fuzz stage: every fuzz target of build-fuzz/ (clang, ASan and
# UBSan) for a bounded time, TORVIN_FUZZ_SECONDS each (30).

fuzz_packages=(cmake make clang libclang-rt-14-dev nlohmann-json3-dev)
fuzz_trees=(build-fuzz:torvin_fuzzers)

fuzz_check() {
  local seconds=${TORVIN_FUZZ_SECONDS:-30}
  section "Fuzzing (clang, ASan + UBSan, $seconds s per target)"
  bash scripts/fuzz.sh "$seconds"
}
