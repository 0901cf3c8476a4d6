# Cross build for arm64 (64-bit ARM Linux: Raspberry Pi OS 64-bit, ARM laptops and servers).
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64-linux-gnu.cmake
#
# Builds everything that has its libraries for arm64: the core, the program, the window tests
# with Qt from Debian multiarch (qt6-base-dev:arm64), and the Debian package of the program.
# Every test runs under qemu-aarch64 (CTest label "cross"). Without qt6-base-dev:arm64 the tree
# builds the core and its tests alone, and says so.

set(TIPPLOMAT_CROSS_TRIPLET aarch64-linux-gnu)
set(TIPPLOMAT_CROSS_PROCESSOR aarch64)
set(TIPPLOMAT_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/TipplomatCrossDebian.cmake)

# Qt for the target comes from /usr/lib/aarch64-linux-gnu; its build tools (moc, uic, rcc) are
# the host's, which qt6-base-dev-tools (Multi-Arch: foreign) installs once for every architecture.
set(QT_HOST_PATH /usr)
