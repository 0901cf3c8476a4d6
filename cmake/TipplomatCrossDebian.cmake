# Shared part of the Debian cross toolchain files (cmake/toolchain-<triplet>.cmake): the cross
# compilers of Debian's g++-<triplet> package, the target's libraries from Debian multiarch
# (dpkg --add-architecture, then libmpfr-dev:<arch> and libgtest-dev:<arch>), and qemu-user to
# run the target's programs, so that CTest runs the cross-built tests on this machine.
#
# The including file sets TIPPLOMAT_CROSS_TRIPLET, TIPPLOMAT_CROSS_PROCESSOR and
# TIPPLOMAT_CROSS_QEMU before including this one. scripts/setup-tests.sh installs all of it.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${TIPPLOMAT_CROSS_PROCESSOR})

set(CMAKE_C_COMPILER ${TIPPLOMAT_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TIPPLOMAT_CROSS_TRIPLET}-g++)

# Multiarch: CMake searches /usr/lib/<triplet> (and its cmake/ package folders) for this
# architecture, next to the cross compiler's own /usr/<triplet>. Programs (qemu, python, and the
# host's Qt tools) come from the host; libraries, headers and packages only from the target.
set(CMAKE_LIBRARY_ARCHITECTURE ${TIPPLOMAT_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${TIPPLOMAT_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# pkg-config reads the target's .pc files, never the host's (which would link x86 libraries).
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${TIPPLOMAT_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Tests (and any target program CMake runs) go through qemu-user, with the target's dynamic
# loader and C library both from multiarch (libc6:<arch>, which every target library above pulls
# in). Not with -L /usr/<triplet>: qemu would then take the loader of the cross compiler's own
# C library (libc6-<arch>-cross, another build of glibc) but find libc.so.6 in the multiarch
# folder, and a loader and a C library of two builds disagree on their shared data: the first
# pthread_create (Qt starts a thread pool at the first paint) loops for ever in the thread-stack
# cache. Multiarch holds the C++ runtime (libstdc++6:<arch>) as well.
set(CMAKE_CROSSCOMPILING_EMULATOR ${TIPPLOMAT_CROSS_QEMU})
