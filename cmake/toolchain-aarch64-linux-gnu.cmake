# Cross build for arm64 (64-bit ARM Linux: Raspberry Pi OS 64-bit, ARM laptops and servers).
#
#   cmake -S . -B build-aarch64-linux-gnu -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64-linux-gnu.cmake
#
# Without Qt for the target the tree builds the core and its tests, which run under
# qemu-aarch64 (CTest label "cross"). To build the windows too, install qt6-base-dev:arm64 and
# set QT_HOST_PATH here (the host's Qt, whose moc, uic and rcc the build runs).

set(TIPPLOMAT_CROSS_TRIPLET aarch64-linux-gnu)
set(TIPPLOMAT_CROSS_PROCESSOR aarch64)
set(TIPPLOMAT_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/TipplomatCrossDebian.cmake)
