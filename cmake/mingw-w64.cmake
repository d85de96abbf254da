# Cross build for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(NW_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${NW_MINGW_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${NW_MINGW_TRIPLE}-g++)
set(CMAKE_RC_COMPILER ${NW_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${NW_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Stand-alone programs: the C++ and GCC run-times are linked in, so no MinGW DLL has to travel
# with them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
