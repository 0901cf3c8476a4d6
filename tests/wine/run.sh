#!/usr/bin/env bash
# Runs a Windows program of the tree under Wine: CTest's cross-compiling emulator for the
# Windows tree (cmake/toolchain-x86_64-w64-mingw32.cmake).
#
#   tests/wine/run.sh PROGRAM.exe [ARGUMENT...]
#
# The Wine prefix is TIPPLOMAT_WINEPREFIX (the tree's own, which tests/wine/session.sh sets up),
# so that no test touches the user's ~/.wine.
set -euo pipefail
export WINEPREFIX="${TIPPLOMAT_WINEPREFIX:-${WINEPREFIX:-$HOME/.wine}}"
export WINEDEBUG="${WINEDEBUG:--all}"
# Wine keeps variables named QT_* from a Windows program, but hands WINEQT_X on to it as QT_X:
# the tests' QT_QPA_PLATFORM=offscreen and the like reach Qt that way.
while IFS='=' read -r name _; do
    case "$name" in
    QT_*) export "WINE$name=${!name}" ;;
    esac
done < <(env)
# Without a console Qt writes its messages, and QtTest its report, nowhere.
export WINEQT_FORCE_STDERR_LOGGING=1
# Qt's offscreen platform (the window tests) finds no font under Wine unless it is shown a
# folder of them: Liberation Sans, the face the windows fall back to where "MS Sans Serif" is
# missing, as on Linux, so that the window tests measure the same text on both. Debian 12 has
# Liberation 2 in a folder of its own (fonts-liberation2), Debian 13 in fonts-liberation's.
if [ -z "${WINEQT_QPA_FONTDIR:-}" ]; then
    for fonts in /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation; do
        [ -f "$fonts/LiberationSans-Regular.ttf" ] && break
    done
    export WINEQT_QPA_FONTDIR="Z:$fonts"
fi
exec wine "$@"
