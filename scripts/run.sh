#!/usr/bin/env bash
# Installs what is missing, builds the program and launches it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
if [ -x build/ui/tipplomat ]; then
    exec build/ui/tipplomat
fi
echo "The calculation core is built; the windows are not there yet."
