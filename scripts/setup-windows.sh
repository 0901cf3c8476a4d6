#!/usr/bin/env bash
# Builds the libraries of the Windows tree (build-windows) for x86_64-w64-mingw32 from Debian's
# own source packages, at the versions this machine's Linux packages have: GMP and MPFR (the
# extended arithmetic), GoogleTest, and a static Qt (qtbase: Core, Gui, Widgets, Test, with the
# windows and offscreen platform plugins). Debian ships none of them for MinGW.
#
# Each library is installed into a folder of its own in the cache, named by a key made of its
# source version, the compiler's version and the recipe below (and, for Qt, its patches), so a
# second run on the same machine finds everything built and takes a second. The cache is outside
# the clone, so that a fresh clone reuses it too:
#   ${TIPPLOMAT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tipplomat-windows}
# It ends by writing prefixes.cmake there, which cmake/toolchain-x86_64-w64-mingw32.cmake reads.
#
# The cross compiler, Wine and NSIS come from scripts/setup-tests.sh, which calls this script.
# From scratch on 2 cores this takes most of an hour, nearly all of it Qt.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
cache="${TIPPLOMAT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tipplomat-windows}"
triplet=x86_64-w64-mingw32
jobs="$(nproc)"
mkdir -p "$cache/src"

# Progress goes to the output, and each line also to the file descriptor that
# TIPPLOMAT_PROGRESS_FD names, if any: a caller that keeps this script's output in a log (the test
# command runs it in the background) reads there as each library starts, finishes or is found
# built, and shows it.
progress_fd="${TIPPLOMAT_PROGRESS_FD:-}"
say() {
    printf 'setup-windows: %s\n' "$*"
    if [ -n "$progress_fd" ]; then
        { printf '%s\n' "$*" >&"$progress_fd"; } 2>/dev/null || true
    fi
}

# The source version of the package that installed $1 for this machine's own architecture.
source_version() { dpkg-query -W -f='${source:Version}' "$1:$(dpkg --print-architecture)"; }
upstream_version() { local v="${1#*:}"; printf '%s' "${v%-*}"; }

# apt-get source without a deb-src line in /etc/apt: a private list of Debian's source indexes
# for this machine's release (bookworm, trixie), with its own state, so that the machine's apt
# set-up is left as it is. apt checks each file against the signed index. It downloads as the
# caller, who owns the cache (not as _apt).
release="$(. /etc/os-release && printf '%s' "$VERSION_CODENAME")"
apt_source() {
    local apt="$cache/apt"
    mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/parts"
    cat > "$apt/deb-src.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    local options=(-o "Dir::Etc::SourceList=$apt/deb-src.sources" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt" -o "Debug::NoLocking=1"
        -o "APT::Sandbox::User=$(id -un)")
    if [ -z "${apt_updated:-}" ]; then
        apt-get "${options[@]}" -qq update
        apt_updated=1
    fi
    (cd "$cache/src" && apt-get "${options[@]}" -qq source --download-only "$1=$2")
}

# The upstream tarball of source package $1 at version $2 in the cache, if it is there.
tarball() {
    ls "$cache/src/${1}_$(upstream_version "$2").orig.tar."* 2>/dev/null | head -n 1 || true
}

# Downloads the sources of package $1 at version $2, unless the cache has them.
fetch() {
    [ -z "$(tarball "$1" "$2")" ] || return 0
    say "downloading the $1 $2 sources"
    apt_source "$1" "$2"
}

# Unpacks the sources of package $1 at version $2 (fetched) into a fresh folder $3.
unpack() {
    rm -rf "$3"
    mkdir -p "$3"
    tar -xf "$(tarball "$1" "$2")" -C "$3" --strip-components=1
}

compiler="$($triplet-g++-posix --version | head -n 1)"
key() { printf '%s\n' "$compiler" "$@" | sha256sum | cut -c1-16; }

# The folder that build_<name> installs into: $cache/<name>-<key>, where the key covers the source
# version, the compiler, the recipe (the body of build_<name>) and whatever else is passed.
prefix_of() {
    local name="$1" package="$2" version="$3"
    shift 3
    printf '%s' "$cache/$name-$(key "$package" "$version" "$(declare -f "build_$name")" "$@")"
}

built() { [ -f "$1/.complete" ]; }

# Runs build_<name> from the sources of PACKAGE at VERSION (fetched) into PREFIX, unless that
# folder is complete already.
stage() {
    local name="$1" package="$2" version="$3" prefix="$4"
    if built "$prefix"; then
        say "$name $version: found built in the cache ($prefix)"
        return
    fi
    say "$name $version: building into $prefix"
    local start=$SECONDS work="$cache/work/$name"
    rm -rf "$prefix" "$work"
    unpack "$package" "$version" "$work/src"
    # Not inside an if: bash would ignore set -e in the recipe. The recipe's compilers do not
    # hold the progress descriptor open: the caller's reader ends when this script does.
    set +e
    (
        [ -z "$progress_fd" ] || exec {progress_fd}>&-
        set -e && cd "$work" && "build_$name" "$work/src" "$prefix"
    ) > "$cache/$name.log" 2>&1
    local status=$?
    set -e
    if [ $status -ne 0 ]; then
        local took=$((SECONDS - start))
        say "$name $version: failed after $((took / 60)) min $((took % 60)) s"
        echo "setup-windows: the end of $cache/$name.log:" >&2
        tail -n 40 "$cache/$name.log" >&2
        exit 1
    fi
    touch "$prefix/.complete"
    rm -rf "$work"
    say "$name $version: done in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
}

# Each recipe runs in the stage's work folder with the unpacked sources in $1, and installs into
# $2. Static libraries only: the program is one .exe with nothing beside it.
build_gmp() {
    # Debian's repacked tarball has no doc/ folder (the manual is not free).
    sed -i 's| doc/Makefile||' "$1/configure"
    sed -i 's|^SUBDIRS = \(.*\) doc|SUBDIRS = \1|' "$1/Makefile.in"
    mkdir build && cd build
    # The generic x86-64 code, not the build machine's CPU: the library must run on any PC.
    "$1/configure" --host=$triplet --prefix="$2" --enable-static --disable-shared \
        CC=$triplet-gcc-posix
    make -j"$jobs"
    make install
}

build_mpfr() {
    mkdir build && cd build
    "$1/configure" --host=$triplet --prefix="$2" --enable-static --disable-shared \
        --with-gmp="$prefix_gmp" CC=$triplet-gcc-posix
    make -j"$jobs"
    make install
}

build_googletest() {
    cmake -S "$1" -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-compilers.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" -DBUILD_SHARED_LIBS=OFF
    cmake --build build
    cmake --install build
}

# qtbase as one static library set, with the host's own Qt tools (moc, uic, rcc) from
# qt6-base-dev-tools, since the versions match. Only what the program and its tests use: no
# OpenGL, network, SQL, XML, D-Bus, printing or concurrency. The C++ runtime goes into the .exe
# (static_runtime). Tablets off: Debian's repacked qtbase has no WinTab header (its licence is
# not free), which the windows plugin's tablet code needs. Direct2D 1.1 off: that is only the
# direct2d platform plugin, which the program does not use; the DirectWrite fonts stay.
# The widgets, dialogs and document formats that neither the program nor Qt's message box and
# line edit use are left out too: a tenth fewer files to compile (the Qt build is the longest
# step of a fresh machine's test run). What Qt's own code needs stays: the main window, menu
# bar and tool bar (its code for removed functions), the XPM images (drag and drop, which the
# line edits offer), and the views, dock widget, input dialog and command link button that the
# Windows Vista style looks for, and the tab widget that it draws. Of Qt Core and Gui go the parts
# that only those removed widgets or no Windows program of ours use: the Fusion style, the ICO
# image plugin (the program's icon is in its Windows resources, not loaded by Qt), the MIME
# database, time zones, date parsing, the command line parser, file watching, futures, three proxy
# models, the Hijri and Jalali calendars and shared memory (XML streams stay: the translation
# test reads the catalogues with them). A patch leaves out the minimal platform plugin and the
# framebuffer helpers, which Qt builds for every platform. With all that, Qt is 843 build steps
# rather than 910 (777 compiles rather than 824).
build_qt() {
    local unused=(
        calendarwidget colordialog columnview datawidgetmapper datetimeedit dial errormessage
        filedialog filesystemmodel fontcombobox fontdialog fscompleter imageformat_ppm
        imageformat_xbm keysequenceedit lcdnumber listwidget mdiarea movie pdf progressdialog
        scroller splashscreen splitter statusbar syntaxhighlighter systemtrayicon tablewidget
        textbrowser textmarkdownreader textmarkdownwriter textodfwriter toolbox treewidget
        undocommand undogroup undostack undoview wizard style_fusion ico mimetype timezone
        datetimeparser commandlineparser filesystemwatcher future identityproxymodel
        transposeproxymodel concatenatetablesproxymodel hijricalendar jalalicalendar
        islamiccivilcalendar sharedmemory systemsemaphore)
    # From Qt 6.7 the Windows Vista style shares its plugin with the Windows 11 style, the default
    # on Windows 11, which draws its shadows with a graphics effect, and Qt has graphics effects
    # only with the graphics view.
    if dpkg --compare-versions "$qt_version" lt 6.7; then
        unused+=(graphicseffect graphicsview)
    fi
    local feature features=()
    for feature in "${unused[@]}"; do
        features+=("-DFEATURE_$feature=OFF")
    done
    for patch in "$repo"/packaging/windows/qt-patches/*.patch; do
        [ -e "$patch" ] && patch -d "$1" -p1 < "$patch"
    done
    cmake -S "$1" -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-compilers.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$2" -DBUILD_SHARED_LIBS=OFF \
        -DFEATURE_static_runtime=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DINPUT_opengl=no \
        -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        "${features[@]}"
    cmake --build build --parallel "$jobs"
    cmake --install build
}

qt_version="$(source_version qt6-base-dev)"
gmp_version="$(source_version libgmp-dev)"
mpfr_version="$(source_version libmpfr-dev)"
googletest_version="$(source_version libgtest-dev)"
qt_patches="$(cat "$repo"/packaging/windows/qt-patches/*.patch 2>/dev/null || true)"
prefix_qt="$(prefix_of qt qt6-base "$qt_version" "$qt_patches")"
prefix_gmp="$(prefix_of gmp gmp "$gmp_version")"
prefix_mpfr="$(prefix_of mpfr mpfr4 "$mpfr_version" "$prefix_gmp")"
prefix_googletest="$(prefix_of googletest googletest "$googletest_version")"

# The sources of what is to be built first, one download at a time: the private apt state above
# takes no lock.
if ! built "$prefix_qt"; then fetch qt6-base "$qt_version"; fi
if ! built "$prefix_gmp"; then fetch gmp "$gmp_version"; fi
if ! built "$prefix_mpfr"; then fetch mpfr4 "$mpfr_version"; fi
if ! built "$prefix_googletest"; then fetch googletest "$googletest_version"; fi

# Qt takes nine tenths of the time. The three small libraries build beside it rather than after
# it: their serial configure scripts then fill the time that the caller's package installs and
# window tests leave idle, not the end of the run. Whatever ends this script waits for them, so
# that no compile outlives it.
(
    stage gmp gmp "$gmp_version" "$prefix_gmp"
    stage mpfr mpfr4 "$mpfr_version" "$prefix_mpfr"
    stage googletest googletest "$googletest_version" "$prefix_googletest"
) &
small_libraries=$!
trap 'wait' EXIT
stage qt qt6-base "$qt_version" "$prefix_qt"
wait "$small_libraries" || exit 1

# What the Windows toolchain file adds to CMake's search: every library's prefix.
cat > "$cache/prefixes.cmake.new" <<EOF
# Written by scripts/setup-windows.sh: the folders of the Windows libraries it built.
set(TIPPLOMAT_WINDOWS_PREFIXES
    "$prefix_gmp"
    "$prefix_mpfr"
    "$prefix_googletest"
    "$prefix_qt")
EOF
mv "$cache/prefixes.cmake.new" "$cache/prefixes.cmake"
say "all of them ready in $cache"
