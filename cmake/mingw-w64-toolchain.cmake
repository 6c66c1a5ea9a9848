# What the two mingw-w64 toolchain files share; each sets TORVIN_MINGW_PROCESSOR first.
# The "-win32" thread model of the compilers: its runtime calls nothing newer than Windows XP,
# where the "-posix" one links winpthreads, which imports functions of Vista and later.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${TORVIN_MINGW_PROCESSOR})

set(TORVIN_MINGW_TRIPLE ${TORVIN_MINGW_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${TORVIN_MINGW_TRIPLE}-gcc-win32)
set(CMAKE_CXX_COMPILER ${TORVIN_MINGW_TRIPLE}-g++-win32)
set(CMAKE_RC_COMPILER ${TORVIN_MINGW_TRIPLE}-windres)
set(CMAKE_OBJCOPY ${TORVIN_MINGW_TRIPLE}-objcopy)

set(CMAKE_FIND_ROOT_PATH /usr/${TORVIN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
