#!/usr/bin/env bash
# Start-up benchmark: time from exec to the main window being mapped, and peak resident memory,
# for the program and for the toolkit's floor (bench/startup/floor.cpp, a bare window of the
# same title and size), on a private Xvfb: first without a window manager, then under IceWM
# (configured as the desktop test runs it), where the window appears once IceWM has framed it.
#
#   bench/startup.sh [BUILD_DIR] [RUNS] [ROWS] [LOCALE]   defaults: build, 10, "bare icewm", C.UTF-8
#
# LOCALE is the LANG and LC_ALL that both programs start under: de_DE.UTF-8 has the program load
# its German catalogue and Qt's (the locale must be compiled: scripts/setup-tests.sh does it).
# ROWS names the rows to run, "bare" (no window manager) and "icewm". Builds both targets in
# BUILD_DIR first. Prints every run, and for each row the medians and the ratios program/floor. Where the program is not built in this tree yet, the floor is measured against
# itself, which shows the method's own noise. See bench/startup/measure.py for how the map is
# observed (MapNotify read from the X connection: sub-millisecond resolution, no polling).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build}")"
runs="${2:-10}"
rows="${3:-bare icewm}"
locale="${4:-C.UTF-8}"

cmake --build "$build" --target startup_floor
floor="$build/bench/startup/startup_floor"
program="$build/ui/tipplomat"
# grep reads the whole list: one that stopped at the first match could end cmake by SIGPIPE,
# and pipefail would take that for a missing target.
if cmake --build "$build" --target help | grep '^tipplomat:' >/dev/null; then
    cmake --build "$build" --target tipplomat
    subject=program
else
    echo "note: no tipplomat target in $build yet; measuring the floor against itself"
    program="$floor"
    subject=floor2
fi

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to fd 3 once it accepts clients. It must
# not reset when its last client leaves (-noreset): the xprop that polls for IceWM below can be
# that client while IceWM connects, and a reset drops IceWM's connection.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    grep -q . "$work/display" 2>/dev/null && break
    sleep 0.05
done
display=":$(head -n1 "$work/display")"
[ "$display" != ":" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

measure() {
    echo "row $1: display $display, LANG=$locale, $runs runs each, $(nproc) cores," \
        "load $(cut -d' ' -f1-3 /proc/loadavg)"
    env -i PATH="$PATH" HOME="$work" DISPLAY="$display" LANG="$locale" LC_ALL="$locale" \
        XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb \
        python3 "$root/bench/startup/measure.py" --runs "$runs" --title "Tipplomat 2000" \
        "$subject=$program" "floor=$floor"
    echo "row $1 done, load $(cut -d' ' -f1-3 /proc/loadavg)"
}

for row in $rows; do
    case "$row" in
    bare)
        measure bare
        ;;
    icewm)
        # IceWM with the desktop test's preferences and none of the user's.
        DISPLAY="$display" ICEWM_PRIVCFG="$work/icewm" \
            icewm --config="$root/tests/desktop/icewm-preferences" >"$work/icewm.log" 2>&1 &
        wm_pid=$!
        for _ in $(seq 200); do
            DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
                grep -q 'window id' && break
            sleep 0.05
        done
        DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
            { cat "$work/icewm.log" >&2; echo "IceWM did not start" >&2; exit 1; }
        measure icewm
        kill "$wm_pid" && wait "$wm_pid" 2>/dev/null || true
        wm_pid=""
        ;;
    *)
        echo "unknown row $row (bare, icewm)" >&2
        exit 2
        ;;
    esac
done
