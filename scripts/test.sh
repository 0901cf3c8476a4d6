#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in the ordinary build,
# then again in a second tree built with AddressSanitizer and UBSan (TIPPLOMAT_SANITIZE), where
# any memory error, leak or undefined behaviour fails the test that trips it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-tests.sh
cmake -S . -B build -G Ninja -DTIPPLOMAT_BUILD_TESTS=ON -DTIPPLOMAT_BUILD_BENCHMARKS=ON
cmake --build build
ctest --test-dir build --output-on-failure

cmake -S . -B build-sanitize -G Ninja -DTIPPLOMAT_SANITIZE=ON -DTIPPLOMAT_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure
