#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the ordinary build,
# then again in a second tree built with AddressSanitizer and UBSan (TIPPLOMAT_SANITIZE), where
# any memory error, leak or undefined behaviour fails the test that trips it. Then the core and
# its tests built with Clang (build-clang). Then the whole program cross-built for arm64
# (build-arm64), every test of it under qemu-aarch64: the core,
# the windows, the program on Xvfb and its arm64 Debian package. The packages of both trees are
# also installed with apt on a minimal Debian 13 and walked there by real key presses (the test
# package_debian13; its Debian 13 root is made once and cached). Then the core and its tests
# cross-built for armhf, under qemu-arm (CTest label "cross"): the same figures on every machine.
# Then the release packages of the last commit, built twice in two fresh clones, must be
# byte-identical (scripts/check-reproducible.sh). Finally the program cross-built for 64-bit
# Windows (build-windows), its tests under Wine.
#
# The trees after the first compile through ccache, so that a second run on the same machine
# recompiles only what changed.
#
# It prints a line as each stage begins, with the minutes since the start:
#   == [12.3 min] build-sanitize: tests
# and the Windows libraries' progress as it comes. A stage that fails is named with the time
# ("FAIL at [23.4 min] build-arm64: tests") above the end of its log; build-logs/ keeps every
# stage's output.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/stages.sh
stages_begin "$PWD/build-logs"

# build_tree TREE [CMAKE OPTION...]: configures TREE and builds all of it.
build_tree() {
    local tree="$1"
    shift
    cmake -S . -B "$tree" -G Ninja "$@"
    cmake --build "$tree"
}
cache=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# The Windows tree's libraries (scripts/setup-windows.sh) take most of an hour on two cores to
# build the first time, nearly all of it Qt, and under a second on every later run. What they
# are built with is installed first; they then build at the lowest priority while the rest is
# installed and the Linux trees build and test, whose tests leave the processors idle much of
# the time. The Windows tree waits for them at the end. Their full output goes to
# build-windows/setup-windows.log; a line for each library as it starts, finishes or is found
# built comes through file descriptor 3 and is shown at once.
stage set-up "packages for the Windows libraries" ./scripts/setup-tests.sh --windows-libraries
mkdir -p build-windows
windows_setup_log="$PWD/build-windows/setup-windows.log"
exec 3> >(stage_forward "Windows libraries")
windows_progress=$!
stage_line "Windows libraries: building in the background (log: build-windows/setup-windows.log)"
TIPPLOMAT_PROGRESS_FD=3 setsid nice -n 19 ./scripts/setup-windows.sh > "$windows_setup_log" 2>&1 &
windows_setup=$!
exec 3>&-
trap 'kill -- -"$windows_setup" 2>/dev/null || true' EXIT
# The only apt-get and dpkg of the machine meanwhile: setup-windows.sh's apt-get, which fetches
# the source packages, keeps a state of its own and takes none of the system's locks.
stage set-up "the other packages of the tests" ./scripts/setup-tests.sh

stage build "configure and build" build_tree build \
    -DTIPPLOMAT_BUILD_TESTS=ON -DTIPPLOMAT_BUILD_BENCHMARKS=ON
stage build tests ctest --test-dir build --output-on-failure

# The program once more with CMake's default generator, Unix Makefiles, as Debian's debhelper
# builds: Make, unlike Ninja, makes no folder for a rule's output, and parallel jobs find missing
# dependencies between rules. The program alone, about fifteen seconds on two cores.
build_make() {
    cmake -S . -B build-make -G "Unix Makefiles" "${cache[@]}" -DTIPPLOMAT_BUILD_TESTS=OFF \
        -DTIPPLOMAT_BUILD_BENCHMARKS=OFF
    cmake --build build-make --parallel "$(nproc)"
}
stage build-make "configure and build with Make" build_make

stage build-sanitize "configure and build" build_tree build-sanitize "${cache[@]}" \
    -DTIPPLOMAT_SANITIZE=ON -DTIPPLOMAT_BUILD_BENCHMARKS=OFF
stage build-sanitize tests ctest --test-dir build-sanitize --output-on-failure

# The core and its tests again with Clang: the figures must not depend on the compiler either.
build_clang() {
    CXX=clang++ cmake -S . -B build-clang -G Ninja "${cache[@]}" -DTIPPLOMAT_BUILD_BENCHMARKS=OFF
    cmake --build build-clang --target core_tests core_x87_tests
}
stage build-clang "configure and build" build_clang
stage build-clang tests ctest --test-dir build-clang -L core --output-on-failure

stage build-arm64 "configure and build" build_tree build-arm64 --no-warn-unused-cli "${cache[@]}" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64-linux-gnu.cmake
stage build-arm64 tests ctest --test-dir build-arm64 --output-on-failure

stage build-arm-linux-gnueabihf "configure and build" build_tree build-arm-linux-gnueabihf \
    --no-warn-unused-cli "${cache[@]}" \
    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-arm-linux-gnueabihf.cmake
stage build-arm-linux-gnueabihf tests ctest --test-dir build-arm-linux-gnueabihf -L cross \
    --output-on-failure

# The Debian packages built twice, before the Windows tree: on a fresh machine Qt for Windows is
# still building in the background, and this is work the cores can share with it.
stage reproducibility "the packages built twice in fresh clones" ./scripts/check-reproducible.sh

# The whole program cross-built for 64-bit Windows, every test of it under Wine (CTest label
# "windows"): the core's figures, the windows offscreen, the regional settings and the error box
# on Qt's windows platform, and the installer with the program it installs.
stage_line "build-windows: waiting for the Windows libraries"
windows_setup_status=0
wait "$windows_setup" || windows_setup_status=$?
# Every progress line is out before the next stage's first.
wait "$windows_progress" || true
if [ "$windows_setup_status" -ne 0 ]; then
    stage_fail "build-windows: Windows libraries (exit status $windows_setup_status)" \
        "$windows_setup_log"
    exit 1
fi
stage build-windows "configure and build" build_tree build-windows --no-warn-unused-cli \
    "${cache[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake
stage build-windows tests \
    tests/wine/session.sh build-windows ctest --test-dir build-windows --output-on-failure

stage_line "every stage passed"
