#!/usr/bin/env bash
# Runs COMMAND (ctest for the Windows tree) inside a Wine session of the tree's own: a Wine
# prefix in BUILD_DIR/wine, made before the first test, a Wine server started here and not by
# the first test, and an X server for the programs that open windows.
#
#   tests/wine/session.sh BUILD_DIR COMMAND [ARGUMENT...]
#
# Why not let the first test start it all: Wine's server would inherit that test's output pipe
# and outlive it, and CTest waits for the pipe to close, for ever; and a prefix made by the
# first test (15 s) races the tests that run beside it.
set -euo pipefail
build="$(cd "$1" && pwd)"
shift
export TIPPLOMAT_WINEPREFIX="$build/wine"
export WINEPREFIX="$TIPPLOMAT_WINEPREFIX" WINEDEBUG=-all
# Wine asks to install Mono and Gecko when it makes a prefix; the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

display=
for number in $(seq 140 199); do
    if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
        display=":$number"
        break
    fi
done
[ -n "$display" ] || { echo "session.sh: no free X display number" >&2; exit 1; }
# -noreset: the server must not reset when its last client leaves while the next connects.
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset > "$build/wine-xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY="$display"
cleanup() {
    wineserver -k 2> /dev/null || true
    kill "$xvfb" 2> /dev/null || true
    wait "$xvfb" 2> /dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done

mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i > "$build/wineboot.log" 2>&1
# A program that crashes prints Wine's report and ends, rather than wait for a click on
# Wine's crash dialog.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f > /dev/null
"$@"
