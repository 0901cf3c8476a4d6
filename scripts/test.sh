#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the ordinary build,
# then again in a second tree built with AddressSanitizer and UBSan (TIPPLOMAT_SANITIZE), where
# any memory error, leak or undefined behaviour fails the test that trips it. Last, the core and
# its tests cross-built for arm64 and armhf, run under qemu-user (CTest label "cross"): the same
# figures on every machine.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-tests.sh
cmake -S . -B build -G Ninja -DTIPPLOMAT_BUILD_TESTS=ON -DTIPPLOMAT_BUILD_BENCHMARKS=ON
cmake --build build
ctest --test-dir build --output-on-failure

cmake -S . -B build-sanitize -G Ninja -DTIPPLOMAT_SANITIZE=ON -DTIPPLOMAT_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure

for triplet in aarch64-linux-gnu arm-linux-gnueabihf; do
    cmake -S . -B "build-$triplet" -G Ninja --no-warn-unused-cli \
        -DCMAKE_TOOLCHAIN_FILE="cmake/toolchain-$triplet.cmake"
    cmake --build "build-$triplet"
    ctest --test-dir "build-$triplet" -L cross --output-on-failure
done
