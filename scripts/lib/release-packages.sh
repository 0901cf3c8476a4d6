#!/usr/bin/env bash
# The Debian packages whose names differ from one release to the next, for the release this
# machine runs (VERSION_CODENAME of /etc/os-release): the one place that knows them.
#
#   source scripts/lib/release-packages.sh
#   "${release_packages[clang_runtime]}"    the sanitizer and libFuzzer runtime of the default clang
#
# On a release it does not know it stops, naming the release, rather than installing the
# packages of another one.
declare -A release_packages
release_codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
case "$release_codename" in
bookworm) # Debian 12
    release_packages[clang_runtime]=libclang-rt-14-dev ;;
trixie) # Debian 13
    release_packages[clang_runtime]=libclang-rt-19-dev ;;
*)
    echo "release-packages.sh: this is '${release_codename:-an unnamed release}'; the set-up" \
        "knows the package names of Debian 12 (bookworm) and 13 (trixie) only" >&2
    exit 1 ;;
esac
