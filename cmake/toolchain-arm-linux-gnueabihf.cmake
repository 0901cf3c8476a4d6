# Cross build for armhf (32-bit ARM Linux with hardware floating point: Raspberry Pi OS 32-bit).
#
#   cmake -S . -B build-arm-linux-gnueabihf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm-linux-gnueabihf.cmake
#
# The tree builds the core and its tests, which run under qemu-arm (CTest label "cross").

set(TIPPLOMAT_CROSS_TRIPLET arm-linux-gnueabihf)
set(TIPPLOMAT_CROSS_PROCESSOR arm)
set(TIPPLOMAT_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/TipplomatCrossDebian.cmake)
