#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and UBSan in their own build
# directory, then fuzzes each target for the given number of seconds, one process at a time (no
# -jobs or -workers: the machines have two cores shared by several builds).
# New inputs go to a working corpus in the build directory (the seeds in fuzz/corpus stay as they
# are); crashes are written there under artifacts/. Prints each target's execution count.
#
#   fuzz/run.sh <seconds-per-target> [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: fuzz/run.sh <seconds-per-target> [build-dir]}"
build_dir="${2:-build-fuzz}"
targets=(fuzz_parse:parse fuzz_alcohol:alcohol fuzz_extended:extended)

CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTIPPLOMAT_FUZZ=ON -DTIPPLOMAT_SANITIZE=ON \
    -DTIPPLOMAT_BUILD_TESTS=OFF -DTIPPLOMAT_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build_dir" -j2 --target "${targets[@]%%:*}"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=0
summary=()
for entry in "${targets[@]}"; do
    target="${entry%%:*}"
    corpus="${entry#*:}"
    work="$build_dir/fuzz-corpus/$corpus"
    artifacts="$build_dir/artifacts/$corpus"
    log="$build_dir/$target.log"
    mkdir -p "$work" "$artifacts"
    echo "== $target for ${seconds}s (log: $log)"
    status=0
    "$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$work" "fuzz/corpus/$corpus" > "$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    summary+=("$target: ${runs:-?} executions, exit status $status")
    if [ "$status" -ne 0 ]; then
        failed=1
        grep -E '^(fuzz check failed|input:)|ERROR|Test unit written' "$log" || tail -n 20 "$log"
    fi
done

printf '%s\n' "${summary[@]}"
exit "$failed"
