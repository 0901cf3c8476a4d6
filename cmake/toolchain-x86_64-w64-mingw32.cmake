# Cross build for 64-bit Windows, with the MinGW-w64 compilers of Debian and the libraries that
# scripts/setup-windows.sh builds from Debian's sources: GMP, MPFR, GoogleTest and a static Qt.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake
#
# Builds tipplomat.exe, one file with every library linked in, and the tests, which CTest runs
# under Wine (label "cross") with a Wine prefix of the tree's own (tests/wine/run.sh).

include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilers.cmake)

# Where scripts/setup-windows.sh keeps them; remembered in the tree's cache, so that a later
# re-configure finds the same folder whatever the environment then says.
if(NOT TIPPLOMAT_WINDOWS_CACHE)
    if(DEFINED ENV{TIPPLOMAT_WINDOWS_CACHE})
        set(windows_cache $ENV{TIPPLOMAT_WINDOWS_CACHE})
    elseif(DEFINED ENV{XDG_CACHE_HOME})
        set(windows_cache $ENV{XDG_CACHE_HOME}/tipplomat-windows)
    else()
        set(windows_cache $ENV{HOME}/.cache/tipplomat-windows)
    endif()
    set(TIPPLOMAT_WINDOWS_CACHE ${windows_cache} CACHE PATH "The Windows libraries' folder")
endif()
if(NOT EXISTS ${TIPPLOMAT_WINDOWS_CACHE}/prefixes.cmake)
    message(FATAL_ERROR "No Windows libraries in ${TIPPLOMAT_WINDOWS_CACHE}: "
        "run scripts/setup-windows.sh first")
endif()
include(${TIPPLOMAT_WINDOWS_CACHE}/prefixes.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${TIPPLOMAT_WINDOWS_PREFIXES})

# The static Qt's build tools are the host's (qt6-base-dev-tools), of the same version.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Every program stands alone: the C and C++ runtimes and winpthread are linked in, not DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/wine/run.sh)
