#!/usr/bin/env bash
# Installs everything the README's test command needs on top of scripts/setup.sh: test and
# benchmark libraries, the sanitizer runtime, the X server and tools of the desktop tests,
# the screen reader and accessibility bus of the accessibility test, the packaging tools, and
# the compiled locales of the decimal-separator tests.
set -euo pipefail
here="$(dirname "$0")"
source "$here/lib/install-packages.sh"
"$here/setup.sh"

install_packages \
    googletest libgtest-dev libgmock-dev libbenchmark-dev \
    clang libclang-rt-14-dev \
    xvfb xdotool x11-utils imagemagick jwm icewm python3 \
    orca at-spi2-core dbus-x11 python3-pyatspi \
    desktop-file-utils dpkg-dev file lintian appstream man-db \
    locales
