#!/usr/bin/env bash
# Installs the tree's Debian package on a minimal Debian 13 (trixie) and walks the installed
# program there with real key presses: the package is built on Debian 12, the oldest release it
# is for, and its dependencies (computed from the binary by dpkg-shlibdeps) must be met by the
# newer release too, with the Qt that release has.
#
#   check_on_debian13.sh BUILD_DIR built|missing ARCHITECTURE SHOTS_DIR
#
# The root is made once with debootstrap (minbase) and kept in ~/.cache/tipplomat-debian13/,
# with the walk's tools (Xvfb, JWM, xdotool, the accessibility bus, qemu-user for arm64)
# installed in it; each run copies it and installs the package there with
#   apt-get install ./tipplomat_<version>_<architecture>.deb
# which fetches its dependencies from Debian's mirror (kept in the cache's archives/ for the next
# run). The cached root is made again when it is missing, broken, older than 30 days or made for
# another tool list; its package lists are refreshed when they are older than 12 hours.
# An arm64 package is installed as a foreign architecture of the root (its dependencies
# resolved first as on a native arm64 system; apt refuses a foreign package one of them, which
# is met all the same, see below) and run through the root's own qemu-aarch64, without binfmt:
# nothing on the host is registered.
#
# The root is entered only inside a private mount and PID namespace of this run's own, with its
# own /proc and a tmpfs /dev holding copies of the host's device nodes (never the host's /dev),
# as in a container: when the namespace ends, every mount and every process in it goes.
# Then, inside the root and without network, package_walk.py (tests/desktop/) walks the
# installed /usr/bin/tipplomat on Xvfb and reads the Result window's verdict from the
# accessibility bus.
#
# Needs root (chroot, mount), debootstrap, unshare and the mirror (TIPPLOMAT_DEBIAN_MIRROR, by
# default http://deb.debian.org/debian); exits 77, a skip for CTest, saying why, where one of
# them is missing or the program is not part of the tree yet.
set -euo pipefail

# First in a new mount namespace: no mount made there may reach the namespace it came from. On a
# machine, / is made private; in a chroot (the whole test command may run in one, as on a fresh
# Debian 12 for CI) / is no mount point and cannot be, but there every mount must be private
# already, as the chroot's own namespace made them.
if [ "${1:-}" = --private ]; then
    shift
    if ! mount --make-rprivate / 2>/dev/null && grep -q ' shared:' /proc/self/mountinfo; then
        echo "FAIL: / cannot be made private here, and some mounts are shared:"
        grep ' shared:' /proc/self/mountinfo
        exit 1
    fi
    exec "$@"
fi

# In the namespace: the root's own /proc, /dev, /dev/pts and /dev/shm, the cache's archives
# where apt keeps what it fetched, then COMMAND in the root.
if [ "${1:-}" = --inside ]; then
    root="$2" archives="$3"
    shift 3
    mount -t proc proc "$root/proc"
    mount -t tmpfs -o mode=755,nosuid devtmp "$root/dev"
    for node in /dev/*; do
        case "$node" in
        /dev/shm | /dev/pts | /dev/ptmx | /dev/fd | /dev/stdin | /dev/stdout | /dev/stderr)
            continue
            ;;
        esac
        cp -a "$node" "$root/dev/" 2>/dev/null || true
    done
    [ -c "$root/dev/null" ] || { echo "no /dev/null in the root"; exit 1; }
    mkdir -p "$root/dev/shm" "$root/dev/pts"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
    ln -s pts/ptmx "$root/dev/ptmx"
    ln -s /proc/self/fd "$root/dev/fd"
    ln -s /proc/self/fd/0 "$root/dev/stdin"
    ln -s /proc/self/fd/1 "$root/dev/stdout"
    ln -s /proc/self/fd/2 "$root/dev/stderr"
    if [ -n "$archives" ]; then
        mount --bind "$archives" "$root/var/cache/apt/archives"
    fi
    exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
fi

build="$1"
state="$2"
architecture="$3"
shots="$4"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
suite=trixie
mirror="${TIPPLOMAT_DEBIAN_MIRROR:-http://deb.debian.org/debian}"

skip() {
    echo "skipped: $*"
    exit 77
}
[ "$state" = built ] ||
    skip "the program target does not exist in this tree yet: nothing to package"
case "$architecture" in
amd64) emulator=() ;;
arm64) emulator=(--emulator qemu-aarch64) ;;
*) skip "no Debian 13 walk for $architecture" ;;
esac
[ "$(id -u)" = 0 ] || skip "needs root (debootstrap, chroot and mounts in a namespace of its own)"
for tool in debootstrap unshare chroot flock curl; do
    command -v "$tool" >/dev/null || skip "missing $tool (scripts/setup-tests.sh installs it)"
done
curl -fsS --max-time 30 -o /dev/null "$mirror/dists/$suite/InRelease" ||
    skip "Debian's mirror $mirror does not answer: no network here"

# What the walk needs in the root, besides the package and what it brings. The cached root is
# keyed by this list, the release and the way the root is set up.
tools=(python3 xvfb jwm xdotool x11-utils imagemagick dbus-x11 at-spi2-core python3-pyatspi
    qemu-user)
recipe="$suite $mirror arm64 ${tools[*]} sources-3 qemu-arm64-only unsafe-io"
key="$(sha256sum <<<"$recipe" | cut -c1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tipplomat-debian13"
base="$cache/$suite-$key"
archives="$cache/archives"
mkdir -p "$cache" "$archives/partial"

# Each run's folder is in the cache, named by the run's process id, on the same file system as
# the cached root it copies. One left by a run that was killed outright is removed by the next.
mkdir -p "$cache/runs"
for old in "$cache"/runs/*; do
    [ ! -d "$old" ] || kill -0 "${old##*/}" 2>/dev/null || rm -rf --one-file-system "$old"
done
work="$cache/runs/$$"
rm -rf --one-file-system "$work"
mkdir -p "$work"
root="$work/root"
namespace=""
cleanup() {
    # A namespace still running (the run was told to end) ends with its first process, which
    # --kill-child ends with unshare; anything else that still has the root as its root is ended
    # here by its process id.
    local process
    if [ -n "$namespace" ]; then
        kill "$namespace" 2>/dev/null || true
        wait "$namespace" 2>/dev/null || true
    fi
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/root" 2>/dev/null)" != "$root" ] ||
            kill -9 "${process#/proc/}" 2>/dev/null || true
    done
    if grep -q " $work/" /proc/self/mountinfo; then
        echo "not deleting $work: something is still mounted under it"
        return
    fi
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
# A test that times out is ended by a signal: the cleanup runs then too.
trap 'exit 1' TERM INT

# in_namespace COMMAND...: COMMAND in a mount and PID namespace of its own, whose mounts stay
# there and whose processes end with it.
# With $offline set, also a network namespace of its own: an X server started there shares its
# abstract sockets with no other X server or client of the machine.
offline=""
in_namespace() {
    unshare --mount --propagation unchanged --pid --fork --kill-child ${offline:+--net} \
        "$0" --private "$@"
}
# in_root ROOT ARCHIVES COMMAND...: COMMAND in ROOT, in a namespace of its own. Waited for in
# the background, so that a signal to end the run is handled at once, not after COMMAND.
in_root() {
    local status=0
    in_namespace "$0" --inside "$@" &
    namespace=$!
    wait "$namespace" || status=$?
    namespace=""
    return "$status"
}

stamp() { echo "[$SECONDS s] $*"; }

# make_base: debootstraps the root with the walk's tools into $base, replacing what was there.
make_base() {
    local fresh="$cache/$suite-$key.new"
    rm -rf --one-file-system "$fresh"
    mkdir -p "$fresh"
    stamp "making a minimal Debian 13 in $base"
    # debootstrap mounts /proc and more in the root while it works: in a namespace of its own.
    if ! in_namespace debootstrap --variant=minbase "$suite" "$fresh" \
        "$mirror" >"$cache/debootstrap.log" 2>&1; then
        tail -n 20 "$cache/debootstrap.log"
        echo "FAIL: debootstrap of $suite failed (log: $cache/debootstrap.log)"
        exit 1
    fi
    # The release as a user has it: its updates and security updates too.
    rm -f "$fresh/etc/apt/sources.list"
    cat >"$fresh/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: ${mirror%/debian}/debian-security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    # Of qemu-user's emulators only the one for arm64: the others would take 440 MB of the
    # root, copied on every run.
    printf 'path-exclude=/usr/bin/qemu-*\npath-include=/usr/bin/qemu-aarch64\n' \
        >"$fresh/etc/dpkg/dpkg.cfg.d/tipplomat-qemu-arm64-only"
    # The root is thrown away after each run: dpkg need not wait for each file to reach the disk.
    echo force-unsafe-io >"$fresh/etc/dpkg/dpkg.cfg.d/tipplomat-unsafe-io"
    # No service starts in the root; nothing there runs an init system.
    printf '#!/bin/sh\nexit 101\n' >"$fresh/usr/sbin/policy-rc.d"
    chmod 755 "$fresh/usr/sbin/policy-rc.d"
    cp /etc/resolv.conf "$fresh/etc/resolv.conf"
    if ! in_root "$fresh" "$archives" /bin/sh -c "dpkg --add-architecture arm64 &&
        apt-get -q update && apt-get -q -y --no-install-recommends install ${tools[*]}" \
        >"$cache/tools.log" 2>&1; then
        tail -n 30 "$cache/tools.log"
        echo "FAIL: the walk's tools did not install in the Debian 13 root (log: $cache/tools.log)"
        exit 1
    fi
    touch "$fresh/.tipplomat-lists-fetched" "$fresh/.tipplomat-base-made"
    rm -rf --one-file-system "$base"
    mv "$fresh" "$base"
}

# The cached root, checked and made or refreshed under a lock: another tree's run may share it.
exec 9>"$cache/lock"
flock 9
for old in "$cache/$suite"-*; do
    [ "$old" = "$base" ] || [ ! -d "$old" ] || rm -rf --one-file-system "$old"
done
made="$base/.tipplomat-base-made"
if [ ! -f "$made" ] || [ -n "$(find "$made" -mtime +30)" ] ||
    [ -n "$(dpkg --root="$base" --audit 2>&1)" ] || ! chroot "$base" /bin/true; then
    make_base
else
    stamp "the cached Debian 13 root: $base"
fi
# The lists' own file times are the mirror's, not when they were fetched: a stamp of its own.
fetched="$base/.tipplomat-lists-fetched"
if [ ! -f "$fetched" ] || [ -n "$(find "$fetched" -mmin +720)" ]; then
    stamp "refreshing the cached root's package lists"
    cp /etc/resolv.conf "$base/etc/resolv.conf"
    if ! in_root "$base" "$archives" /bin/sh -c 'apt-get -q update && apt-get -q autoclean' \
        >"$cache/update.log" 2>&1; then
        cat "$cache/update.log"
        echo "FAIL: apt-get update in the cached root"
        exit 1
    fi
    touch "$fetched"
fi

# The package of this tree, as scripts/package.sh builds it.
cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack did not build the package"; exit 1; }
debs=("$work"/out/tipplomat_*_"$architecture".deb)
[ -f "${debs[0]}" ] ||
    { cat "$work/cpack.log"; echo "FAIL: no tipplomat_*_$architecture.deb"; exit 1; }
deb="$(basename "${debs[0]}")"
echo "package: $deb; Depends: $(dpkg-deb -f "${debs[0]}" Depends)"

stamp "copying the root"
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "${debs[0]}" "$root/root/"
mkdir -p "$root/root/walk"
cp "$source_dir"/tests/desktop/*.py "$source_dir/tests/desktop/jwmrc" "$root/root/walk/"

# The package as a user installs it, its dependencies from the mirror. The root is amd64: an
# arm64 package is of a foreign architecture there, and apt refuses it a dependency on a
# package for all architectures that does not say Multi-Arch: foreign (qt6-translations-l10n),
# which a native arm64 system meets with the same package. So for arm64: first apt, told that
# arm64 is the native architecture of an empty system, resolves every dependency as on a
# Raspberry Pi; then the dependencies are installed, each of its architecture, dpkg installs the
# package, and only where what it still misses is such a package, installed here for all
# architectures, is the package configured despite it.
cat >"$root/root/install.sh" <<'EOF'
set -eu
deb="$1" architecture="$2"
fail() {
    cat "$1"
    echo "FAIL: $2"
    exit 1
}
if [ "$architecture" = "$(dpkg --print-architecture)" ]; then
    exec apt-get -q -y install "./$deb"
fi
: >/tmp/empty-status
apt-get -s -o Dir::State::status=/tmp/empty-status -o APT::Architecture="$architecture" \
    -o APT::Architectures::="$architecture" install "./$deb" >/tmp/native.log 2>&1 ||
    fail /tmp/native.log "apt cannot resolve the package on a native $architecture"
grep -q "^Inst tipplomat .*\[$architecture\]" /tmp/native.log ||
    fail /tmp/native.log "apt would not install the package on a native $architecture"
echo "a native $architecture Debian 13 resolves every dependency: \
$(grep -c '^Inst' /tmp/native.log) packages from an empty system"
# Each dependency of the package (the first of alternatives), of its architecture.
wanted=""
for name in $(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/|.*//; s/(.*)//; s/[[:space:]]//g')
do
    kind="$(apt-cache show --no-all-versions "$name" 2>/dev/null |
        sed -n 's/^Architecture: //p' | head -n 1)"
    [ "$kind" = all ] || name="$name:$architecture"
    wanted="$wanted $name"
done
echo "dependencies:$wanted"
apt-get -q -y install $wanted
dpkg -i "$deb" || true
apt-get check >/tmp/check.log 2>&1 || true
unmet="$(sed -n 's/^ *tipplomat:[a-z0-9]* : Depends: \([^: ]*\):[a-z0-9]* but it is not installable$/\1/p' \
    /tmp/check.log)"
[ "$(grep -c ' Depends: ' /tmp/check.log)" -eq "$(echo "$unmet" | grep -c .)" ] ||
    fail /tmp/check.log "unmet dependencies"
for name in $unmet; do
    [ "$(dpkg-query -W -f='${Architecture} ${Status}' "$name" 2>/dev/null)" = \
        "all install ok installed" ] || fail /tmp/check.log "$name is not met"
    echo "met by $name, installed for all architectures, where apt looks for $name:$architecture"
done
[ -z "$unmet" ] || dpkg --configure --force-depends "tipplomat:$architecture"
EOF
stamp "installing $deb"
failures=0
if in_root "$root" "$archives" /bin/sh -c "cd /root && sh install.sh $deb $architecture" \
    >"$work/install.log" 2>&1; then
    grep -E '^(a native|dependencies:|met by)' "$work/install.log" || true
    grep -cE '^Setting up' "$work/install.log" | sed 's/^/packages set up: /'
else
    cat "$work/install.log"
    echo "FAIL: the package did not install on Debian 13"
    exit 1
fi
flock -u 9

qualifier=""
[ "$architecture" = amd64 ] || qualifier=":$architecture"
# What was installed, and that every library of the program resolves in the root: through
# the program's own dynamic loader (run by qemu for arm64).
in_root "$root" "" /bin/sh -c "
    dpkg-query -W -f='\${binary:Package} \${Version} \${Status}\n' \
        tipplomat libqt6widgets6$qualifier libc6$qualifier
    echo \"window font: \$(fc-match -f '%{family[0]}: %{file}' 'Liberation Sans')\"
    case $architecture in
    amd64) ldd /usr/bin/tipplomat ;;
    *) qemu-aarch64 /lib/ld-linux-aarch64.so.1 --list /usr/bin/tipplomat ;;
    esac" >"$work/libraries.log" 2>&1 || true
grep ' install ok installed$' "$work/libraries.log" || true
grep -q '^tipplomat\(:[a-z0-9]*\)\? .* install ok installed$' "$work/libraries.log" ||
    { failures=$((failures + 1)); echo "FAIL: tipplomat is not installed"; }
if grep -q 'not found' "$work/libraries.log" ||
    ! grep -q 'libQt6Widgets.so.6 => /' "$work/libraries.log"; then
    failures=$((failures + 1))
    cat "$work/libraries.log"
    echo "FAIL: the program's libraries do not all resolve in the Debian 13 root"
fi
echo "libraries: $(grep -c '=> /' "$work/libraries.log") resolved, none missing"
# The windows are laid out for their font, Liberation Sans where MS Sans Serif is missing: in
# any other (fontconfig's choice would be the much wider DejaVu Sans) their labels are cut off.
grep '^window font: ' "$work/libraries.log" || true
grep -q '^window font: Liberation Sans: /' "$work/libraries.log" || {
    failures=$((failures + 1))
    echo "FAIL: Liberation Sans, the windows' font, did not come with the package"
}

stamp "the walk on Xvfb"
status=0
# The walk needs no network, and has none.
offline=1 in_root "$root" "" timeout 600 python3 /root/walk/package_walk.py --build /nonexistent \
    --program-state built --program /usr/bin/tipplomat --shots /root/shots \
    ${emulator[@]+"${emulator[@]}"} || status=$?
rm -rf "$shots"
cp -a "$root/root/shots" "$shots" 2>/dev/null || true
stamp "done"
[ "$status" -eq 0 ] ||
    { echo "FAIL: the walk of the installed program (exit status $status)"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "Debian 13: the $architecture package installs and its program passes the walk"
