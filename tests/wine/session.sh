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

# Waits up to 30 s for the first line that a background process writes to FILE.
wait_for_line() {
    local file="$1" what="$2"
    for _ in $(seq 300); do
        [ -s "$file" ] && return 0
        sleep 0.1
    done
    echo "session.sh: $what within 30 s" >&2
    exit 1
}

# -noreset: the server must not reset when its last client leaves while the next connects.
# -displayfd: Xvfb picks a free display number and writes it once it takes clients.
display_file="$build/wine-display"
rm -f "$display_file"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3> "$display_file" \
    > "$build/wine-xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    wineserver -k 2> /dev/null || true
    kill "$xvfb" 2> /dev/null || true
    wait "$xvfb" 2> /dev/null || true
}
trap cleanup EXIT
wait_for_line "$display_file" "Xvfb took no client (see $build/wine-xvfb.log)"
export DISPLAY=":$(head -n 1 "$display_file")"

mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i > "$build/wineboot.log" 2>&1
# A program that crashes prints Wine's report and ends, rather than wait for a click on
# Wine's crash dialog.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f > /dev/null
# The program's windows take the focus from the window manager as an ordinary X client's do
# (the input hint), not by WM_TAKE_FOCUS, Wine's default: with that, IceWM (the desktop test's
# window manager) neither activates a Wine window on request nor follows Wine when it gives the
# focus back to the owner of a closed message box. Windows itself has no such go-between.
wine reg add 'HKCU\Software\Wine\AppDefaults\tipplomat.exe\X11 Driver' /v UseTakeFocus \
    /t REG_SZ /d N /f > /dev/null
# Wine's desktop stays open from here to the end, as Windows' does (desktop_keeper.cpp).
keeper="$build/tests/desktop_keeper.exe"
if [ -f "$keeper" ]; then
    wine "$keeper" > "$build/wine-desktop" 2>&1 &
    wait_for_line "$build/wine-desktop" "Wine's desktop did not come up"
fi
"$@"
