#!/usr/bin/env bash
# Builds the Debian package of a configured and built tree, unpacks it and checks that the
# program, its menu entry and its icons are where the desktop looks for them, and that the
# package's dependencies were computed from the binary.
#
#   check_package.sh BUILD_DIR built|missing
#
# Exits 77 (a skip for CTest) when the program is not part of the tree yet.
set -euo pipefail
build="$1"
if [ "$2" != built ]; then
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
dpkg-deb -x "$deb" "$work/root"

# The program, where PATH finds it, and a real executable.
binary="$work/root/usr/bin/tipplomat"
if [ -x "$binary" ]; then
    file -b "$binary" | grep -q '^ELF .*executable' ||
        fail "usr/bin/tipplomat is not an executable: $(file -b "$binary")"
else
    fail "usr/bin/tipplomat missing or not executable"
fi

# The menu entry, valid, naming the program and the icon that the package ships.
entry="$work/root/usr/share/applications/tipplomat.desktop"
if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses the menu entry"
    grep -qx 'Name=Tipplomat 2000' "$entry" || fail "menu entry's Name is not 'Tipplomat 2000'"
    grep -qx 'Categories=Utility;' "$entry" || fail "menu entry is not in the Utility category"
    exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")"
    [ -x "$work/root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not a program in usr/bin"
    icon_name="$(sed -n 's/^Icon=//p' "$entry")"
else
    fail "usr/share/applications/tipplomat.desktop missing"
    icon_name=tipplomat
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
[ "$(dpkg-deb -f "$deb" Package)" = tipplomat ] || fail "package is not named tipplomat"
[ "$(dpkg-deb -f "$deb" Section)" = utils ] || fail "package section is not utils"

# Nothing else slipped into the package (test programs, static libraries, headers).
unexpected="$(cd "$work/root" && find . -type f | grep -v \
    -e '^\./usr/bin/tipplomat$' -e '^\./usr/share/applications/tipplomat\.desktop$' \
    -e '^\./usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/tipplomat\.png$' || true)"
[ -z "$unexpected" ] || fail "files that do not belong in the package: $unexpected"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "package checks passed"
