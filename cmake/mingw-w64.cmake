# Cross-compiles for 64-bit Windows with mingw-w64 (Debian: g++-mingw-w64-x86-64): the build the
# Windows tests run, under Wine on this side.
set(TORVIN_MINGW_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-toolchain.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
