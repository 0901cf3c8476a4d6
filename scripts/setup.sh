#!/usr/bin/env bash
# Installs the Debian packages (Debian 12 or 13) that building and running the program needs,
# and no more: the README's run command uses this. Tests, benchmarks and packaging need
# scripts/setup-tests.sh.
set -euo pipefail
source "$(dirname "$0")/lib/install-packages.sh"

install_packages \
    build-essential cmake ninja-build pkg-config \
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n \
    libgl-dev libxcb1-dev qt6-wayland \
    libmpfr-dev gettext \
    fonts-liberation2
# The build translates the AppStream file with msgfmt --xml (gettext), which reads AppStream's
# rules for it (which elements to translate) from the appstream package.
install_packages appstream
