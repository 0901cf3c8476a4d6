#!/usr/bin/env bash
# Checks that the release packages are reproducible: builds one commit's packages (amd64, arm64)
# twice with scripts/package.sh, in two fresh clones of different paths made at different times
# (so with different file times), and compares them byte for byte. On a difference, diffoscope
# tells where the packages differ, and the check fails.
#
#   scripts/check-reproducible.sh [COMMIT]      (default: HEAD; uncommitted changes are not built)
#
# Should scripts/package.sh compile through ccache (CMAKE_CXX_COMPILER_LAUNCHER in the
# environment), the second build still compiles everything itself (CCACHE_DISABLE): an object
# cached from the first clone's paths would otherwise hide a path that reaches the binary.
set -euo pipefail
cd "$(dirname "$0")/.."
commit="$(git rev-parse --verify "${1:-HEAD}^{commit}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# build DIRECTORY: clones the commit into DIRECTORY and builds its packages there.
build() {
    local clone="$1" started=$SECONDS
    git clone --quiet --no-checkout "$PWD" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    # The Debian packages only: they are what this check holds to byte-identical builds.
    if ! "$clone/scripts/package.sh" --linux >"$clone.log" 2>&1; then
        tail -n 40 "$clone.log"
        echo "FAIL: scripts/package.sh failed in $clone"
        exit 1
    fi
    echo "built in $clone: $((SECONDS - started)) s"
}
build "$work/first"
CCACHE_DISABLE=1 build "$work/second/a-longer-path"

status=0
for deb in "$work"/first/dist/*.deb; do
    name="$(basename "$deb")"
    other="$work/second/a-longer-path/dist/$name"
    (cd "$(dirname "$deb")" && sha256sum "$name" | sed 's/$/  (first)/')
    if [ ! -f "$other" ]; then
        echo "FAIL: the second build made no $name"
        status=1
        continue
    fi
    (cd "$(dirname "$other")" && sha256sum "$name" | sed 's/$/  (second)/')
    if ! cmp -s "$deb" "$other"; then
        echo "FAIL: $name differs between the two builds"
        if command -v diffoscope >/dev/null; then
            diffoscope --text - "$deb" "$other" | head -n 200 || true
        fi
        status=1
    fi
done
[ "$(ls "$work"/first/dist/*.deb | wc -l)" -eq 2 ] || { echo "FAIL: not two packages"; status=1; }
[ "$status" -ne 0 ] || echo "reproducible: both builds gave byte-identical packages"
exit "$status"
