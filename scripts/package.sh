#!/usr/bin/env bash
# Builds the release packages of the program into dist/: the Debian packages for amd64 and arm64
#   dist/tipplomat_<version>_amd64.deb  dist/tipplomat_<version>_arm64.deb
# and for Windows the installer and the portable zip:
#   dist/tipplomat-<version>-setup.exe  dist/tipplomat-<version>-portable.zip
#
#   scripts/package.sh [--linux]
#
# --linux builds the two Debian packages alone, in minutes: the Windows ones need Qt for Windows,
# whose first build (scripts/setup-windows.sh) takes most of an hour.
# Release trees of their own (build-release-amd64/, build-release-arm64/), without tests or
# benchmarks; the arm64 one is cross-built, its dependencies computed against the arm64
# libraries. Needs what scripts/setup-tests.sh installs (cross compiler, Qt for arm64).
#
# The programs are built with Debian's hardening flags (cmake/TipplomatHardening.cmake), and the
# Debian packages are reproducible: scripts/check-reproducible.sh builds one commit twice, in two
# clones of different paths made at different times, and finds them byte-identical. Every time
# inside them (file times in the
# archives, rcc's resource times) is the last commit's, build paths are mapped out of the binaries
# (cmake/TipplomatReproducible.cmake), and file modes do not depend on the caller's umask.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=yes
case "${1:-}" in
"") ;;
--linux) windows=no ;;
*)
    echo "usage: scripts/package.sh [--linux]" >&2
    exit 2
    ;;
esac
./scripts/setup-tests.sh

export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}"
export LC_ALL=C.UTF-8 TZ=UTC
umask 022

dist="$PWD/dist"
mkdir -p "$dist"
for architecture in amd64 arm64; do
    tree="build-release-$architecture"
    options=(-DCMAKE_BUILD_TYPE=Release -DTIPPLOMAT_BUILD_TESTS=OFF -DTIPPLOMAT_BUILD_BENCHMARKS=OFF)
    [ "$architecture" = amd64 ] ||
        options+=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-aarch64-linux-gnu.cmake)
    cmake -S . -B "$tree" -G Ninja --no-warn-unused-cli "${options[@]}"
    cmake --build "$tree"
    cpack -G DEB -B "$dist" --config "$tree/CPackConfig.cmake"
done
rm -rf "$dist/_CPack_Packages"

# The Windows installer and portable zip, from a release tree of their own (the Windows
# libraries come from scripts/setup-windows.sh).
if [ "$windows" = yes ]; then
    ./scripts/setup-windows.sh
    tree=build-release-windows
    cmake -S . -B "$tree" -G Ninja --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release \
        -DTIPPLOMAT_BUILD_TESTS=OFF -DTIPPLOMAT_BUILD_BENCHMARKS=OFF \
        -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-x86_64-w64-mingw32.cmake
    cmake --build "$tree"
    cp "$tree"/tipplomat-*-setup.exe "$tree"/tipplomat-*-portable.zip "$dist/"
fi
ls -l "$dist"/*.deb "$dist"/*.exe "$dist"/*.zip 2>/dev/null || true
