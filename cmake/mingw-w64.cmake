# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads flavour, for std::thread).
# The libraries the game needs are found in ZUDOZ_WINDOWS_DEPS, the prefix scripts/windows.sh builds them into,
# and in the compiler's own root; programs built here run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

if(NOT ZUDOZ_WINDOWS_DEPS)
  set(ZUDOZ_WINDOWS_DEPS "$ENV{ZUDOZ_WINDOWS_DEPS}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZUDOZ_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH ${ZUDOZ_WINDOWS_DEPS} /usr/${mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
