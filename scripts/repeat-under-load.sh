#!/usr/bin/env bash
# Runs tests of a build tree again and again while stress-ng keeps the CPUs busy, and counts how
# often each passed: a test that fails now and then, or only on a busy machine, shows up here
# rather than in somebody's test run.
#
#   scripts/repeat-under-load.sh [-n RUNS] [-j JOBS] [-c CPUS] [-o DIR] BUILD_DIR TEST...
#
#   -n RUNS  rounds (default 30); each round runs every TEST once through ctest
#   -j JOBS  tests of a round run this many at a time (default 1)
#   -c CPUS  stress-ng --cpu CPUS beside the tests (default 2); 0 for no load of its own, as for
#            a second loop beside one that loads the machine already
#   -o DIR   where the output of each failed run is kept (default BUILD_DIR/repeat-under-load)
#
# TEST is a CTest name, matched exactly. A round's failures do not stop the loop: the counts of
# every round are the evidence. One line per run goes to DIR/runs.log as it ends (round, test,
# result), so a loop that is stopped early still tells how far it got. Exits 1 if any run failed.
#
#   nice -n 10 scripts/repeat-under-load.sh build desktop desktop_scale2
#   nice -n 10 scripts/repeat-under-load.sh -j 2 build-sanitize $(ctest --test-dir \
#       build-sanitize -L ui -N | sed -n 's/^ *Test *#[0-9]*: //p')
set -euo pipefail

runs=30 jobs=1 cpus=2 out=
while getopts "n:j:c:o:" option; do
    case "$option" in
    n) runs="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    c) cpus="$OPTARG" ;;
    o) out="$OPTARG" ;;
    *) sed -n '6,7p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -lt 2 ]; then
    sed -n '6,7p' "$0" >&2
    exit 2
fi
build="$1"
shift
tests=("$@")
out="${out:-$build/repeat-under-load}"
mkdir -p "$out"
: >"$out/runs.log"

stress= round_tests=
# Stopping the loop stops the round under way with every test it started (its own process group).
stop() {
    if [ -n "$round_tests" ]; then
        kill -- "-$round_tests" 2>/dev/null && sleep 2
        kill -KILL -- "-$round_tests" 2>/dev/null || true
    fi
    [ -z "$stress" ] || { kill "$stress" 2>/dev/null; wait "$stress" 2>/dev/null; } || true
}
trap stop EXIT
trap 'exit 143' INT TERM
if [ "$cpus" -gt 0 ]; then
    if ! command -v stress-ng >/dev/null; then
        echo "stress-ng is missing (scripts/setup-tests.sh installs it)" >&2
        exit 2
    fi
    stress-ng --cpu "$cpus" --quiet &
    stress=$!
fi

# ctest -R and grep take regular expressions: the names are escaped.
escape() { printf '%s\n' "$@" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
pattern="^($(escape "${tests[@]}" | paste -sd '|'))\$"
declare -A passed failed skipped
for test in "${tests[@]}"; do
    passed[$test]=0 failed[$test]=0 skipped[$test]=0
done

for round in $(seq 1 "$runs"); do
    log="$out/round-$round.log"
    setsid ctest --test-dir "$build" -R "$pattern" -j "$jobs" --output-on-failure >"$log" 2>&1 &
    round_tests=$!
    wait "$round_tests" || true
    round_tests=
    # A finished test's line: "  1/2 Test  #7: desktop ..........***Failed   61.2 sec"; a test
    # with no such line (ctest itself failed) counts as failed.
    round_failed=0
    for test in "${tests[@]}"; do
        line=$(grep -E "Test +#[0-9]+: $(escape "$test") " "$log" | tail -n 1 || true)
        case "$line" in
        *" Passed"*) result=passed; passed[$test]=$((passed[$test] + 1)) ;;
        *"Skipped"*) result=skipped; skipped[$test]=$((skipped[$test] + 1)) ;;
        *) result=failed; failed[$test]=$((failed[$test] + 1)); round_failed=1 ;;
        esac
        echo "$round $test $result" >>"$out/runs.log"
    done
    if [ "$round_failed" -eq 1 ]; then
        echo "round $round: a test failed, output kept in $log"
    else
        rm -f "$log"
    fi
done

status=0
printf '%-28s %6s %6s %7s  (of %d runs, %s)\n' test passed failed skipped "$runs" \
    "$([ "$cpus" -gt 0 ] && echo "beside stress-ng --cpu $cpus" || echo "no load of its own")"
for test in "${tests[@]}"; do
    printf '%-28s %6d %6d %7d\n' "$test" "${passed[$test]}" "${failed[$test]}" "${skipped[$test]}"
    [ "${failed[$test]}" -eq 0 ] || status=1
done
exit $status
