#!/usr/bin/env bash
# Takes a picture of one of the program's windows with its frame, as the documents' pictures in
# docs/pictures/ are taken: on a private Xvfb under IceWM, configured as the desktop test runs it.
#
#   tools/window_shot.sh BUILD_DIR OUTPUT.png TITLE [XDOTOOL COMMAND...]
#
# It starts BUILD_DIR/ui/tipplomat, sends the main window the xdotool commands, if any, one to an
# argument ("type 80" "key Tab" "key alt+a"), then shoots the window titled TITLE ("Tipplomat 2000",
# "Result", "Info", "Error"). The environment passes through, so QT_SCALE_FACTOR, LANGUAGE or a
# platform theme's variables change the picture; LANG and LC_ALL are C.UTF-8 unless set.
# Needs what scripts/setup-tests.sh installs (Xvfb, IceWM, xdotool, ImageMagick).
set -euo pipefail
if [ $# -lt 3 ]; then
    echo "usage: tools/window_shot.sh BUILD_DIR OUTPUT.png TITLE [XDOTOOL COMMAND...]" >&2
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
program="$(realpath "$1")/ui/tipplomat"
output="$(realpath -m "$2")"
title="$3"
shift 3

work="$(mktemp -d)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for TEST...: runs TEST until it succeeds, for at most ten seconds.
wait_for() {
    for _ in $(seq 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    "$@"
}

# Xvfb picks a free display itself and writes its number to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
pids+=($!)
wait_for grep -q . "$work/display"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
export XDG_RUNTIME_DIR="$work" LANG="${LANG:-C.UTF-8}" LC_ALL="${LC_ALL:-C.UTF-8}"

ICEWM_PRIVCFG="$work/icewm" icewm --config="$root/tests/desktop/icewm-preferences" \
    >"$work/icewm.log" 2>&1 &
pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

"$program" >"$work/program.log" 2>&1 &
pids=("$!" "${pids[@]}")
main="$(xdotool search --sync --onlyvisible --name '^Tipplomat 2000$' | head -n1)"
xdotool windowactivate --sync "$main"
for command in "$@"; do
    # One xdotool command with its arguments: split on purpose.
    # shellcheck disable=SC2086
    xdotool $command
    sleep 0.1
done
wait_for xdotool search --onlyvisible --name "^$title\$"
window="$(xdotool search --onlyvisible --name "^$title\$" | head -n1)"
# Let the last key's repaint reach the X server before the picture is taken.
sleep 0.5
import -frame -window "$window" "$output"
echo "$output: $(identify -format '%wx%h' "$output")"
