#!/usr/bin/env bash
# The Windows installer under Wine, as a user would run it with /S: it installs the program
# for the user alone (no administrator rights) with a Start menu entry and an entry in "Apps &
# features"; the installed program starts and ends with exit code 0 (Alt+C, its Close button);
# and the uninstaller that Windows lists, run silently, leaves neither a file nor a registry key.
# The installer speaks the user's language: the Start menu entry's comment is the one that
# installer has for LANGUAGE (the include of its languages that the build writes).
#
#   tests/wine/installer_test.sh INSTALLER.exe LANGUAGES.nsh LANGUAGE [LOCALE]
#
# LANGUAGE is NSIS's name of the language (English, German). LOCALE, when given, is the Unix
# locale that the installer and the uninstaller run under, from which Wine takes the language of
# Windows' own dialogs, the one that the installer picks; the locale need not be compiled here.
# The installed program runs under the test's own locale, so that Alt+C stays its Close button.
#
# Runs inside tests/wine/session.sh (the tree's Wine prefix and an X server for the program).
set -Eeuo pipefail
installer="$1"
script="$2"
language="$3"
locale="${4:-}"
export WINEPREFIX="${TIPPLOMAT_WINEPREFIX:?run inside tests/wine/session.sh}" WINEDEBUG=-all
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tipplomat2000'

fail() { echo "FAIL: $*"; exit 1; }
# A command that fails where no check names it still says which one it was.
trap 'echo "FAIL: line $LINENO: \"$BASH_COMMAND\" ended with exit status $?"' ERR
# Runs a command under LOCALE, if one is given.
in_locale() {
    if [ -n "$locale" ]; then
        LC_ALL="$locale" LANG="$locale" "$@"
    else
        "$@"
    fi
}
windows_variable() { wine cmd /c echo "%$1%" | tr -d '\r'; }
registry_value() {
    wine reg query "$key" /v "$1" 2> /dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# Waits up to 60 s for a shell condition, for what Windows finishes in the background.
wait_for() {
    for _ in $(seq 600); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

# A test run before this one may have left an install behind; start from none.
folder_windows="$(windows_variable LOCALAPPDATA)\\Programs\\Tipplomat 2000"
folder="$(winepath -u "$folder_windows" | tr -d '\r')"
start_menu="$(winepath -u "$(windows_variable APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs" | tr -d '\r')"
rm -rf "$folder" "$start_menu/Tipplomat 2000.lnk"
wine reg delete "$key" /f > /dev/null 2>&1 || true

constant="LANG_$(tr '[:lower:]' '[:upper:]' <<< "$language")"
comment="$(sed -n "s/^LangString SHORTCUT_COMMENT \${$constant} \"\(.*\)\"$/\1/p" "$script")"
[ -n "$comment" ] || fail "$script has no SHORTCUT_COMMENT for \${$constant}"

in_locale wine "$installer" /S || fail "the silent install ended with exit code $?"
for file in tipplomat.exe LICENSE.txt uninstall.exe; do
    [ -f "$folder/$file" ] || fail "no $file in $folder"
done
[ -f "$start_menu/Tipplomat 2000.lnk" ] || fail "no Start menu entry in $start_menu"
# The shortcut keeps its comment as UTF-16 text.
python3 -c 'import sys
sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
    "$start_menu/Tipplomat 2000.lnk" "$comment" ||
    fail "the Start menu entry's comment is not the $language one: $comment"
[ "$(registry_value DisplayName)" = "Tipplomat 2000" ] || fail "no DisplayName under $key"
[ "$(registry_value InstallLocation)" = "$folder_windows" ] ||
    fail "InstallLocation is '$(registry_value InstallLocation)', expected '$folder_windows'"
quiet_uninstall="$(registry_value QuietUninstallString)"
[ -n "$quiet_uninstall" ] || fail "no QuietUninstallString under $key"

# The installed program: its main window comes up, and Alt+C ends it with exit code 0.
wine "$folder/tipplomat.exe" &
program=$!
window="$(timeout 60 xdotool search --sync --onlyvisible --name '^Tipplomat 2000$' | head -n 1)" ||
    fail "the installed program showed no main window within 60 s"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+c
code=0
wait "$program" || code=$?
[ "$code" -eq 0 ] || fail "the installed program ended with exit code $code after Alt+C"

# The uninstaller as "Apps & features" runs it silently, from its registered command line (the
# quoted program, then its arguments): it copies itself away and returns at once, so its work is
# awaited.
[[ "$quiet_uninstall" =~ ^\"([^\"]+)\"\ (.*)$ ]] ||
    fail "QuietUninstallString is not a quoted program and arguments: $quiet_uninstall"
in_locale wine "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} ||
    fail "the silent uninstall ended with exit code $?"
wait_for '[ ! -e "$folder" ]' || fail "the uninstall left $(ls -A "$folder" | tr '\n' ' ')in $folder"
[ ! -e "$start_menu/Tipplomat 2000.lnk" ] || fail "the uninstall left the Start menu entry"
wine reg query "$key" > /dev/null 2>&1 && fail "the uninstall left $key"
echo "installer ($language): installed, ran, and uninstalled without a trace"
