#!/usr/bin/env bash
# Builds the Debian package of a configured and built tree, unpacks it and checks that the
# program, its menu entry and its icons are where the desktop looks for them, and that the
# package's dependencies were computed from the binary, for the architecture the tree builds,
# and that the program is hardened as Debian builds its packages.
#
#   check_package.sh BUILD_DIR built|missing ARCHITECTURE hardened|instrumented [EMULATOR...]
#
# ARCHITECTURE is Debian's name of the tree's target (amd64, arm64); "instrumented" names a
# sanitizer tree, built without the stack protector and fortify; EMULATOR, in a cross build,
# the command that runs the target's programs here (qemu-aarch64), through which the packaged
# program is started.
# Exits 77 (a skip for CTest) when the program is not part of the tree yet. Needs Xvfb, xdotool
# and xprop to read the window class of the packaged program.
set -euo pipefail
build="$1"
state="$2"
architecture="$3"
hardening="$4"
shift 4
emulator=("$@")
if [ "$state" != built ]; then
    echo "the program target does not exist in this tree yet: nothing to package"
    exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack did not build the package"; exit 1; }
debs=("$work"/out/*.deb)
[ -f "${debs[0]}" ] || { cat "$work/cpack.log"; echo "FAIL: no .deb written"; exit 1; }
deb="${debs[0]}"
echo "package: $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$architecture" ] ||
    fail "Architecture: $(dpkg-deb -f "$deb" Architecture), not $architecture"
[ "$(basename "$deb")" = "tipplomat_$(dpkg-deb -f "$deb" Version)_$architecture.deb" ] ||
    fail "$(basename "$deb") is not named tipplomat_<version>_$architecture.deb"
dpkg-deb -x "$deb" "$work/root"

# The program, where PATH finds it, and a real executable for the package's CPU.
case "$architecture" in
amd64) machine=x86-64 ;;
arm64) machine="ARM aarch64" ;;
armhf) machine="ARM, EABI5" ;;
*) machine="unknown machine $architecture" ;;
esac
binary="$work/root/usr/bin/tipplomat"
if [ -x "$binary" ]; then
    file -b "$binary" | grep -q "^ELF .*executable, $machine," ||
        fail "usr/bin/tipplomat is not an executable for $machine: $(file -b "$binary")"
else
    fail "usr/bin/tipplomat missing or not executable"
fi

# Debian's hardening (cmake/TipplomatHardening.cmake), read back from the packaged program by
# hardening-check: a position-independent executable, the stack protector, read-only relocations
# and immediate binding. For another architecture it reads the program with the cross toolchain's
# readelf and objdump. Two of its items say nothing here and are not asked for: control-flow
# integrity needs the x86 IBT/SHSTK note that Debian 12's C start files (crt1.o) lack, so that no
# program linked on Debian 12 has it; and stack-clash protection is not among Debian 12's flags.
# Fortify cannot be seen in this binary: no call it could check has a destination of a size known
# when compiling (memcpy and memmove into strings and containers), so the fortified headers leave
# plain calls, and hardening-check reports "only unprotected functions found". Its flag is checked
# on the program's compile commands instead, which also holds the stack protector's.
hardening_items=("Position Independent Executable" "Read-only relocations" "Immediate binding")
compile_flags=()
if [ "$hardening" = hardened ]; then
    hardening_items+=("Stack protected")
    compile_flags=(-D_FORTIFY_SOURCE= -fstack-protector-strong)
fi
if [ -x "$binary" ]; then
    tools="$work/tools"
    mkdir -p "$tools"
    if [ "$architecture" != "$(dpkg --print-architecture)" ]; then
        triplet="$(dpkg-architecture -a "$architecture" -qDEB_HOST_GNU_TYPE 2>/dev/null)"
        ln -s "$(command -v "$triplet-readelf")" "$tools/readelf"
        ln -s "$(command -v "$triplet-objdump")" "$tools/objdump"
    fi
    report="$(PATH="$tools:$PATH" hardening-check "$binary" 2>&1)" || true
    echo "$report"
    for item in "${hardening_items[@]}"; do
        grep -qx " $item: yes" <<<"$report" || fail "hardening-check: $item is not yes"
    done
fi
if [ "${#compile_flags[@]}" -gt 0 ]; then
    if commands="$(ninja -C "$build" -t commands tipplomat 2>&1)"; then
        compiles="$(grep -- ' -c ' <<<"$commands" | grep -- '\.cpp' || true)"
        [ -n "$compiles" ] || fail "no compile command of the program found in $build"
        for flag in "${compile_flags[@]}"; do
            missing="$(grep -cv -- " $flag" <<<"$compiles" || true)"
            if [ "$missing" -eq 0 ]; then
                echo "$flag in each of the program's $(wc -l <<<"$compiles") compile commands"
            else
                fail "$missing of the program's compile commands lack $flag"
            fi
        done
    else
        fail "cannot read the program's compile commands: $commands"
    fi
fi

# The menu entry, valid, naming the program and the icon that the package ships.
entry="$work/root/usr/share/applications/tipplomat.desktop"
if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses the menu entry"
    grep -qx 'Name=Tipplomat 2000' "$entry" || fail "menu entry's Name is not 'Tipplomat 2000'"
    # The entry that the build translated, not its English source (translations.py checks
    # every language; one stands for them here).
    grep -q '^Comment\[de\]=.' "$entry" || fail "menu entry has no German Comment[de]"
    grep -qx 'Categories=Utility;' "$entry" || fail "menu entry is not in the Utility category"
    exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
    [ -x "$work/root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not a program in usr/bin"
    icon_name="$(sed -n 's/^Icon=//p' "$entry")"
else
    fail "usr/share/applications/tipplomat.desktop missing"
    icon_name=tipplomat
fi

# The menu entry names the class that the program's windows carry (WM_CLASS), by which a dock
# groups the running windows with the entry whatever the executable is called. The packaged
# program, renamed, runs on a private X server and its main window's class is read back.
window_class_of() {
    local program="$1" display_file="$work/display" display pid window class=""
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>"$work/xvfb.log" &
    local xvfb=$!
    for _ in $(seq 100); do
        display="$(cat "$display_file")"
        [ -n "$display" ] && break
        sleep 0.1
    done
    if [ -n "$display" ]; then
        DISPLAY=":$display" QT_QPA_PLATFORM=xcb HOME="$work" XDG_RUNTIME_DIR="$work" \
            ${emulator[@]+"${emulator[@]}"} "$program" >"$work/program.log" 2>&1 &
        pid=$!
        window="$(DISPLAY=":$display" timeout 20 xdotool search --sync --pid "$pid" \
            --name '^Tipplomat 2000$' 2>/dev/null | head -n 1)" || true
        [ -z "$window" ] ||
            class="$(DISPLAY=":$display" xprop -id "$window" WM_CLASS |
                sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')"
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    echo "$class"
}
if [ -f "$entry" ] && [ -x "$binary" ]; then
    wm_class_entry="$(sed -n 's/^StartupWMClass=//p' "$entry")"
    [ -n "$wm_class_entry" ] || fail "menu entry has no StartupWMClass"
    # A program for another CPU runs through the emulator, with the libraries of its own
    # architecture that multiarch installs beside the host's.
    cp "$binary" "$work/renamed-program"
    wm_class_window="$(window_class_of "$work/renamed-program")"
    echo "window class: ${wm_class_window:-(none)}; StartupWMClass: $wm_class_entry"
    [ -n "$wm_class_window" ] || fail "no window class read from the program; its output: \
$(cat "$work/program.log")"
    [ "$wm_class_window" = "$wm_class_entry" ] ||
        fail "StartupWMClass=$wm_class_entry, but the windows' class is $wm_class_window"
fi

# The icon in the hicolor theme, one picture per size, each of its folder's size.
for size in 16 32; do
    icon="$work/root/usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png"
    if [ -f "$icon" ]; then
        file -b "$icon" | grep -q "^PNG image data, $size x $size," ||
            fail "$icon_name.png in ${size}x${size} is $(file -b "$icon")"
    else
        fail "usr/share/icons/hicolor/${size}x${size}/apps/$icon_name.png missing"
    fi
done

# Dependencies computed by dpkg-shlibdeps from the binary, not written by hand: the Qt Widgets
# library the program links appears with a version, and so does the C library.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
grep -q 'libqt6widgets6 (>= ' <<<"$depends" || fail "Depends lacks libqt6widgets6 with a version"
grep -q 'libc6 (>= ' <<<"$depends" || fail "Depends lacks libc6 with a version"
# Qt's Wayland plugin, without which the program cannot start on a Wayland session that has no
# Xwayland; no library of the binary brings it in.
grep -Eq '(^|, )qt6-wayland(,|$| )' <<<"$depends" || fail "Depends lacks qt6-wayland"
# Qt's catalogues, which the program loads for a user of another language than English.
grep -Eq '(^|, )qt6-translations-l10n(,|$| )' <<<"$depends" ||
    fail "Depends lacks qt6-translations-l10n"
# The windows' font, for which they are laid out; without it their labels are cut off.
grep -Eq '(^|, )fonts-liberation2(,|$| )' <<<"$depends" || fail "Depends lacks fonts-liberation2"
[ "$(dpkg-deb -f "$deb" Package)" = tipplomat ] || fail "package is not named tipplomat"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "package section is not utils"

# The documents Debian wants of every package: the licence in the machine-readable copyright
# format, the changelog and the manual page (both compressed), whose newest entry and release
# are this package's version; and the AppStream file that software centres list it by.
version="$(dpkg-deb -f "$deb" Version)"
doc="$work/root/usr/share/doc/tipplomat"
if [ -f "$doc/copyright" ]; then
    head -n1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
        fail "copyright is not in the machine-readable format"
    grep -qx 'Copyright: [0-9]* The Tipplomat developers' "$doc/copyright" ||
        fail "copyright does not name The Tipplomat developers as the holder"
else
    fail "usr/share/doc/tipplomat/copyright missing"
fi
if [ -f "$doc/changelog.gz" ]; then
    zcat "$doc/changelog.gz" | head -n1 | grep -q "^tipplomat ($version) " ||
        fail "changelog's newest entry is not version $version: $(zcat "$doc/changelog.gz" | head -n1)"
else
    fail "usr/share/doc/tipplomat/changelog.gz missing"
fi
manual="$work/root/usr/share/man/man1/tipplomat.1.gz"
if [ -f "$manual" ]; then
    page="$(zcat "$manual" | MANWIDTH=80 man -l - 2>&1)" || fail "man cannot format tipplomat(1)"
    for variable in QT_QPA_PLATFORM QT_SCALE_FACTOR LC_NUMERIC; do
        grep -q "$variable" <<<"$page" || fail "tipplomat(1) does not name $variable"
    done
else
    fail "usr/share/man/man1/tipplomat.1.gz missing"
fi
metainfo=("$work"/root/usr/share/metainfo/*.metainfo.xml)
if [ -f "${metainfo[0]}" ]; then
    appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli refuses $(basename "${metainfo[0]}")"
    grep -q '<launchable type="desktop-id">tipplomat.desktop</launchable>' "${metainfo[0]}" ||
        fail "the metainfo does not launch tipplomat.desktop"
    grep -q "<release version=\"$version\"" "${metainfo[0]}" ||
        fail "the metainfo has no release $version"
    grep -q '<summary xml:lang="de">.' "${metainfo[0]}" || fail "the metainfo has no German summary"
else
    fail "usr/share/metainfo/<id>.metainfo.xml missing"
fi

# Debian's own checker: no error and no warning (informational tags are allowed). Should a tag
# ever have to stay, name it with its reason in a lintian override file that the package ships.
if lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1; then
    echo "lintian: no error, no warning"
else
    cat "$work/lintian.log"
    fail "lintian reports errors or warnings"
fi

# Nothing else slipped into the package (test programs, static libraries, headers).
unexpected="$(cd "$work/root" && find . -type f | grep -v \
    -e '^\./usr/bin/tipplomat$' -e '^\./usr/share/applications/tipplomat\.desktop$' \
    -e '^\./usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/tipplomat\.png$' \
    -e '^\./usr/share/doc/tipplomat/\(copyright\|changelog\.gz\)$' \
    -e '^\./usr/share/man/man1/tipplomat\.1\.gz$' \
    -e '^\./usr/share/metainfo/org\.example\.tipplomat\.metainfo\.xml$' || true)"
[ -z "$unexpected" ] || fail "files that do not belong in the package: $unexpected"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
