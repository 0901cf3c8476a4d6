#!/usr/bin/env bash
# Installs what is missing, builds the program and launches it.
#
# It builds in build/, the test command's first tree, with that tree's settings (tests and
# benchmarks on, as by default): whichever of the two commands ran last, the other finds the tree
# as it left it, and the commands that work in build/ (ctest, one test's target,
# bench/startup.sh) keep working. Only the program is built here; the tests need the packages of
# scripts/setup-tests.sh and build with the test command or `cmake --build build`.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -G Ninja -DTIPPLOMAT_BUILD_TESTS=ON -DTIPPLOMAT_BUILD_BENCHMARKS=ON
cmake --build build --target tipplomat
exec build/ui/tipplomat
