#!/usr/bin/env bash
# Installs everything the README's test command needs on top of scripts/setup.sh: test and
# benchmark libraries, the sanitizer runtime, the X server and tools of the desktop tests (with
# the keyboard layouts and setxkbmap of the Russian user's walk),
# the headless sway (with Xwayland, xhost and grim) of their Wayland runs and what their virtual
# keyboard is built with,
# the screen reader and accessibility bus of the accessibility test, Qt's GTK platform theme,
# qt6ct and adwaita-qt6 (the window tests run under each desktop's theme and dark palettes), the
# packaging tools (and hardening-check and diffoscope, which check the package's hardening and
# reproducibility, and debootstrap and curl, with which the package is installed on a minimal
# Debian 13 made from Debian's mirror), the compiled locales of the decimal-separator tests,
# ccache for the trees after the first, stress-ng for scripts/repeat-under-load.sh, git for the
# two clones of scripts/check-reproducible.sh, and for
# the cross builds: the cross compilers, qemu-user, and from Debian multiarch the targets' C and
# C++ runtimes (which qemu runs the target's programs with), MPFR and GoogleTest for arm64 and
# armhf, and Qt for arm64, where the whole program and its package are built; and for the
# Windows tree, the MinGW-w64 cross compiler, m4 (GMP's build needs it), Wine and NSIS. The
# Windows tree's own libraries are built from Debian's sources by scripts/setup-windows.sh.
#
#   scripts/setup-tests.sh [--windows-libraries]
#
# --windows-libraries installs only what scripts/setup-windows.sh builds with, so that the test
# command can start that long build before the rest is installed; a second call without it
# installs the rest. Never run two at once: each may call apt-get.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/install-packages.sh"
source "$here/lib/release-packages.sh"

# The foreign architectures the cross-built core tests need packages of, added before any
# install so that the first apt-get update reads their package lists too. After adding one,
# install_packages finds its packages missing and runs apt-get update first.
for arch in arm64 armhf; do
    if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        if [ "$(id -u)" -eq 0 ]; then dpkg --add-architecture "$arch"; else sudo dpkg --add-architecture "$arch"; fi
    fi
done

"$here/setup.sh"

# What scripts/setup-windows.sh builds with, beside the host's Qt tools, CMake and Ninja of
# scripts/setup.sh: the MinGW-w64 cross compiler, m4 for GMP's build, dpkg-dev for the source
# packages, and GoogleTest, whose installed version names the source package it builds (GMP's
# and MPFR's come with libmpfr-dev, Qt's with qt6-base-dev).
install_packages g++-mingw-w64-x86-64-posix m4 dpkg-dev libgtest-dev
[ "${1:-}" != --windows-libraries ] || exit 0

install_packages \
    googletest libgmock-dev libbenchmark-dev \
    clang "${release_packages[clang_runtime]}" \
    xvfb xdotool x11-utils x11-xkb-utils xkb-data imagemagick jwm icewm python3 \
    sway xwayland x11-xserver-utils grim libwayland-dev libxkbcommon-dev \
    orca at-spi2-core dbus-x11 python3-pyatspi \
    qt6-gtk-platformtheme qt6ct adwaita-qt6 \
    desktop-file-utils file lintian appstream man-db devscripts diffoscope-minimal \
    debootstrap curl \
    locales \
    ccache stress-ng git \
    g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user \
    libc6:arm64 libstdc++6:arm64 libc6:armhf libstdc++6:armhf \
    libmpfr-dev:arm64 libgtest-dev:arm64 libmpfr-dev:armhf libgtest-dev:armhf \
    qt6-base-dev:arm64 libgl-dev:arm64 libxcb1-dev:arm64 \
    wine wine64 nsis

# The locales of the language tests (a German, a Polish and a Russian user: decimal comma, their
# catalogues; Greek for the benchmark and the tests of Greek letters), compiled into the
# system's locale archive where they are missing.
for locale in de_DE pl_PL ru_RU el_GR; do
    if ! locale -a | grep -qix "$locale.utf8"; then
        if [ "$(id -u)" -eq 0 ]; then localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
        else sudo localedef -i "$locale" -f UTF-8 "$locale.UTF-8"; fi
    fi
done
