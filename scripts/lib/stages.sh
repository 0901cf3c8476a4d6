#!/usr/bin/env bash
# Stage lines for a long script whose output ends up in a CI log: one plain line as each stage
# begins, with the minutes since the run started, and on a failure a line that names the stage,
# followed by the end of that stage's log. No carriage returns, no colours: every line stays
# readable in a log file.
#
#   source scripts/lib/stages.sh
#   stages_begin LOG_DIR         the clock starts; each stage's output is kept in LOG_DIR
#   stage NAME WHAT COMMAND...   "== [m.m min] NAME: WHAT", then COMMAND, its output shown and
#                                kept in LOG_DIR; if it fails, stage_fail and exit with its status
#   stage_line TEXT              "== [m.m min] TEXT"
#   stage_fail TEXT LOG          "FAIL at [m.m min] TEXT" and the last lines of LOG
#   stage_forward NAME           reads lines on its input, printing each as a stage line of NAME
#                                as it arrives (for a job in the background)

# Minutes since stages_begin, to a tenth: 12.3. Whole seconds are enough for that.
stage_minutes() {
    local seconds=$((EPOCHSECONDS - stages_started))
    printf '%d.%d' $((seconds / 60)) $((seconds % 60 / 6))
}

stages_begin() {
    stages_started=$EPOCHSECONDS
    stages_logs="$1"
    mkdir -p "$stages_logs"
}

stage_line() {
    printf '== [%s min] %s\n' "$(stage_minutes)" "$*"
}

stage_fail() {
    local text="$1" log="$2" lines=40
    printf 'FAIL at [%s min] %s\n' "$(stage_minutes)" "$text"
    if [ -s "$log" ]; then
        printf -- '-- the last %d lines of %s:\n' "$lines" "$log"
        tail -n "$lines" "$log"
        printf -- '-- end of %s\n' "$log"
        printf 'FAIL at [%s min] %s\n' "$(stage_minutes)" "$text"
    fi
}

stage() {
    local name="$1" what="$2"
    shift 2
    local log="$stages_logs/$name-${what//[^A-Za-z0-9]/-}.log" status
    stage_line "$name: $what"
    # The command in a subshell of its own with errexit on, whether it is a program or a shell
    # function; its status is read from the pipeline, not by an if, which would turn errexit off.
    local errexit=
    [[ $- != *e* ]] || errexit=1
    set +e
    (set -e && "$@") 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    [ -z "$errexit" ] || set -e
    if [ "$status" -ne 0 ]; then
        stage_fail "$name: $what (exit status $status)" "$log"
        exit "$status"
    fi
}

stage_forward() {
    local line
    while IFS= read -r line; do
        stage_line "$1: $line"
    done
}
