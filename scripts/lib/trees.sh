# Sourced by the scripts beside it, after build.sh. The build trees the tests use, each configured
# the same way wherever it is made.
#
#   torvin_configure_tree DIR   configures DIR, one of:
#     build        Linux, RelWithDebInfo: every library, test, benchmark and the program
#     build-win    Windows x86_64 (mingw-w64), Release: the programs and the tests that run under Wine
#     build-win32  Windows i686 (mingw-w64), Release: the shipped torvin-server.exe
#     build-fuzz   clang with ASan and UBSan: the fuzz targets
#     build-asan   Linux under ASan and UBSan: the tests

torvin_configure_tree() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  case "$1" in
    build)
      torvin_configure "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVIN_TESTS=ON -DTORVIN_BENCHMARKS=ON -DTORVIN_FUZZ=OFF ;;
    build-win)
      torvin_configure "$root/build-win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DTORVIN_TESTS=ON -DTORVIN_BENCHMARKS=OFF -DTORVIN_FUZZ=OFF ;;
    build-win32)
      torvin_configure "$root/build-win32" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-i686.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DTORVIN_TESTS=OFF -DTORVIN_BENCHMARKS=OFF -DTORVIN_FUZZ=OFF ;;
    build-asan)
      torvin_configure "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVIN_SANITIZE=ON -DTORVIN_TESTS=ON \
        -DTORVIN_BENCHMARKS=OFF -DTORVIN_FUZZ=OFF ;;
    build-fuzz)
      torvin_configure "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTORVIN_FUZZ=ON -DTORVIN_TESTS=OFF -DTORVIN_BENCHMARKS=OFF ;;
    *)
      echo "error: no build tree $1" >&2
      return 1 ;;
  esac
}
