# Cross-builds the Windows program on Debian with its mingw-w64 toolchain for 64-bit Windows.
# The posix threads variant of the compiler is the one whose C++ library has std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PAPIREL_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PAPIREL_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PAPIREL_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PAPIREL_MINGW_TRIPLET}-windres)

# Headers and libraries come from the toolchain's own tree, programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${PAPIREL_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
