#!/usr/bin/env bash
# Builds the core benchmark optimised (-O2) in its own build directory, runs it and prints how
# long ParseDecimal4 and FormatDecimal4 take relative to strtold and snprintf on the same texts.
# The goals are ParseDecimal4 <= 0.5 x strtold and FormatDecimal4 <= 0.25 x snprintf. Also prints
# ParseDecimal4 against std::from_chars (double), AddBottle's time per bottle (goal: at most 3 us),
# and what isolating MPFR's per-thread exponent range costs an extended operation.
#
#   bench/run_core_bench.sh [build-dir] [extra benchmark options...]
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build-bench}"
shift || true

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DTIPPLOMAT_BUILD_TESTS=OFF > /dev/null
cmake --build "$build_dir" -j2 --target core_bench

csv="$build_dir/core_bench.csv"
"$build_dir/bench/core_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$csv" --benchmark_out_format=csv "$@"

# The CSV rows start with the quoted name, e.g. "BM_strtold_median", then iterations, real_time,
# cpu_time. The medians of the CPU times make the ratios.
awk -F, '
    { gsub(/"/, "", $1) }
    $1 ~ /_median$/ { name = $1; sub(/_median$/, "", name); cpu[name] = $4 }
    END {
        if (!("BM_ParseDecimal4" in cpu) || !("BM_FormatDecimal4" in cpu)) {
            print "benchmark output incomplete" > "/dev/stderr"; exit 1
        }
        parse = cpu["BM_ParseDecimal4"] / cpu["BM_strtold"]
        format = cpu["BM_FormatDecimal4"] / cpu["BM_snprintf"]
        printf "ParseDecimal4 / strtold   = %.3f (goal <= 0.5)  %s\n", parse, parse <= 0.5 ? "met" : "MISSED"
        printf "FormatDecimal4 / snprintf = %.3f (goal <= 0.25) %s\n", format, format <= 0.25 ? "met" : "MISSED"
        printf "ParseDecimal4 / from_chars(double) = %.3f\n", cpu["BM_ParseDecimal4"] / cpu["BM_from_chars_double"]
        # 6 bottles per iteration, times in ns.
        for (form in cpu) if (form ~ /^BM_AddBottle\//) {
            per = cpu[form] / 6 / 1000
            printf "%s per bottle = %.3f us (goal <= 3) %s\n", form, per, per <= 3 ? "met" : "MISSED"
        }
        # 5 operations per iteration.
        printf "extended operation: %.1f ns, of which restoring the thread'"'"'s MPFR range and flags %.1f ns\n", cpu["BM_ExtendedSteps"] / 5, (cpu["BM_ExtendedSteps"] - cpu["BM_MpfrStepsInRange"]) / 5
    }' "$csv"
