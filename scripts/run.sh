#!/usr/bin/env bash
# Installs what is missing, builds the program and launches it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DTIPPLOMAT_BUILD_TESTS=OFF -DTIPPLOMAT_BUILD_BENCHMARKS=OFF
cmake --build build --target tipplomat
exec build/ui/tipplomat
