# Cross-compiles for 32-bit Windows with mingw-w64 (Debian: g++-mingw-w64-i686): the build that is
# shipped, one program for every Windows from XP SP3 on, 32- and 64-bit. This side cannot run it.
set(TORVIN_MINGW_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-toolchain.cmake)
