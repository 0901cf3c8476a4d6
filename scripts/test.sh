#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the ordinary build,
# then again in a second tree built with AddressSanitizer and UBSan (TIPPLOMAT_SANITIZE), where
# any memory error, leak or undefined behaviour fails the test that trips it. Then the core and
# its tests built with Clang (build-clang). Then the whole program cross-built for arm64
# (build-arm64), every test of it under qemu-aarch64: the core,
# the windows, the program on Xvfb and its arm64 Debian package. Then the core and its tests
# cross-built for armhf, under qemu-arm (CTest label "cross"): the same figures on every machine.
# Then the program cross-built for 64-bit Windows (build-windows), its tests under Wine.
# Finally the release packages of the last commit, built twice in two fresh clones, must be
# byte-identical (scripts/check-reproducible.sh).
#
# The trees after the first compile through ccache, so that a second run on the same machine
# recompiles only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-tests.sh
# The Windows tree's libraries (scripts/setup-windows.sh) take most of an hour on two cores to
# build the first time, nearly all of it Qt, and under a second on every later run. They build
# at the lowest priority beside the Linux trees, whose compiles come first and whose tests leave the processors idle
# much of the time; the Windows tree waits for them at the end.
mkdir -p build-windows
windows_setup_log="$PWD/build-windows/setup-windows.log"
setsid nice -n 19 ./scripts/setup-windows.sh > "$windows_setup_log" 2>&1 &
windows_setup=$!
trap 'kill -- -"$windows_setup" 2>/dev/null || true' EXIT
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

# The whole program cross-built for 64-bit Windows, every test of it under Wine (CTest label
# "windows"): the core's figures, the windows offscreen, the regional settings and the error box
# on Qt's windows platform, and the installer with the program it installs.
if ! wait "$windows_setup"; then
    cat "$windows_setup_log"
    echo "FAIL: scripts/setup-windows.sh"
    exit 1
fi
cat "$windows_setup_log"
cmake -S . -B build-windows -G Ninja --no-warn-unused-cli "${cache[@]}" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake
cmake --build build-windows
tests/wine/session.sh build-windows ctest --test-dir build-windows --output-on-failure

./scripts/check-reproducible.sh
