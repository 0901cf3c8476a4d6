# The 64-bit Windows cross compilers of Debian's g++-mingw-w64-x86-64-posix: the "posix" thread
# model, whose libstdc++ has std::thread and std::mutex (Qt needs them). Shared by the program's
# Windows toolchain file and by scripts/setup-windows.sh, which builds GMP, MPFR, GoogleTest and
# a static Qt with it.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(TIPPLOMAT_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TIPPLOMAT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TIPPLOMAT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TIPPLOMAT_MINGW_TRIPLET}-windres)

# Programs (the host's Qt tools, python, wine) come from the host; libraries, headers and
# packages only from the cross compiler's own tree and the prefixes the including file adds.
set(CMAKE_FIND_ROOT_PATH /usr/${TIPPLOMAT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
