# Sourced by the scripts beside it. Builds the Windows programs that a run under Wine needs.

# torvin_windows_programs ROOT: installs what the build needs, configures ROOT/build-win the first
# time, and builds aolsim.exe, torvin-server.exe and torvin-driver.exe there. Runs that start side
# by side build one after the other (the first builds, the others find the programs built): two
# builds at once in one tree would write the same files.
torvin_windows_programs() {
  local root=$1
  # shellcheck source=packages.sh
  source "$root/scripts/lib/packages.sh"
  # shellcheck source=build.sh
  source "$root/scripts/lib/build.sh"
  torvin_ensure_packages cmake make g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-win32 googletest libcli11-dev \
    nlohmann-json3-dev wine wine64 fonts-wine xvfb imagemagick
  mkdir -p "$root/build-win"
  (
    flock 9
    if [ ! -f "$root/build-win/CMakeCache.txt" ]; then
      torvin_configure "$root/build-win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DTORVIN_TESTS=OFF -DTORVIN_BENCHMARKS=OFF
    fi
    cmake --build "$root/build-win" -j"$(torvin_jobs)" --target aolsim torvin-server torvin-driver >/dev/null
  ) 9>"$root/build-win/.build-lock"
}
