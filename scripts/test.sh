#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the ordinary build,
# then again in a second tree built with AddressSanitizer and UBSan (TIPPLOMAT_SANITIZE), where
# any memory error, leak or undefined behaviour fails the test that trips it. Then the core and
# its tests built with Clang (build-clang). Then the whole program cross-built for arm64
# (build-arm64), every test of it under qemu-aarch64: the core,
# the windows, the program on Xvfb and its arm64 Debian package. Last, the core and its tests
# cross-built for armhf, under qemu-arm (CTest label "cross"): the same figures on every machine.
# Finally the release packages of the last commit, built twice in two fresh clones, must be
# byte-identical (scripts/check-reproducible.sh).
#
# The trees after the first compile through ccache, so that a second run on the same machine
# recompiles only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-tests.sh
cmake -S . -B build -G Ninja -DTIPPLOMAT_BUILD_TESTS=ON -DTIPPLOMAT_BUILD_BENCHMARKS=ON
cmake --build build
ctest --test-dir build --output-on-failure

cache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-sanitize -G Ninja "${cache[@]}" -DTIPPLOMAT_SANITIZE=ON \
    -DTIPPLOMAT_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure

# The core and its tests again with Clang: the figures must not depend on the compiler either.
CXX=clang++ cmake -S . -B build-clang -G Ninja "${cache[@]}" -DTIPPLOMAT_BUILD_BENCHMARKS=OFF
cmake --build build-clang --target core_tests core_x87_tests
ctest --test-dir build-clang -L core --output-on-failure

cmake -S . -B build-arm64 -G Ninja --no-warn-unused-cli "${cache[@]}" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64-linux-gnu.cmake
cmake --build build-arm64
ctest --test-dir build-arm64 --output-on-failure

cmake -S . -B build-arm-linux-gnueabihf -G Ninja --no-warn-unused-cli "${cache[@]}" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm-linux-gnueabihf.cmake
cmake --build build-arm-linux-gnueabihf
ctest --test-dir build-arm-linux-gnueabihf -L cross --output-on-failure

./scripts/check-reproducible.sh
