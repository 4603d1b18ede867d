# Cross build for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix:
# the posix thread model, for std::thread and std::mutex). Every program and
# the DLL carry the C and C++ run time and winpthread inside (-static), so
# that the folder runs on a Windows without any run-time package.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64-x86_64.cmake …
# TAVRIN_WINDOWS_PREFIXES: further prefixes to search (the cross-built
# wxMSW and libzip of scripts/windows/third-party).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TAVRIN_MINGW_HOST x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${TAVRIN_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVRIN_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVRIN_MINGW_HOST}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TAVRIN_MINGW_HOST} ${TAVRIN_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# zlib's static archive, not its import library (Debian ships both).
set(ZLIB_USE_STATIC_LIBS ON)

# printf and its kin as C99 and glibc write numbers (mingw's own, not
# msvcrt's), so that a report or a JSON output is the same on both systems.
# gmtime_r and localtime_r as POSIX has them (mingw maps them to the _s forms).
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1 _POSIX_THREAD_SAFE_FUNCTIONS=200112L)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
