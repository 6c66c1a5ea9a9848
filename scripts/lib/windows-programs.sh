# Sourced by the scripts beside it. Builds the Windows programs that a run under Wine needs.

# torvin_windows_programs ROOT: installs what the build needs, configures ROOT/build-win the first
# time, and builds aolsim.exe, torvin-server.exe and torvin-driver.exe there.
torvin_windows_programs() {
  local root=$1
  # shellcheck source=packages.sh
  source "$root/scripts/lib/packages.sh"
  torvin_ensure_packages cmake g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-win32 googletest libcli11-dev nlohmann-json3-dev \
    wine wine64 fonts-wine xvfb imagemagick
  if [ ! -f "$root/build-win/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build-win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
      -DTORVIN_TESTS=OFF -DTORVIN_BENCHMARKS=OFF >/dev/null
  fi
  cmake --build "$root/build-win" -j2 --target aolsim torvin-server torvin-driver >/dev/null
}
