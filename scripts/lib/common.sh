# Shared by the README's commands: where things are, and installing only what is missing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Where the commands keep what outlives a build folder: the compiler cache, and the clean roots
# of other releases (scripts/on-debian).
cache_home=${XDG_CACHE_HOME:-$HOME/.cache}/pelquin

# What the program needs to build and to run (Qt's Wayland plugin for a Wayland desktop).
program_packages=(
    cmake g++ make pkg-config ccache
    qt6-base-dev libxkbcommon-dev libgl-dev libxcb1-dev qt6-translations-l10n qt6-wayland
    fonts-dejavu-core
)
# What the run command adds where there is no display: a virtual one, and what shows and
# photographs the window on it.
virtual_display_packages=(xvfb xdotool imagemagick x11-utils python3 python3-xlib)
# What the tests, their stages and screen reader, the Designer plugin, the API reference, the
# fuzz replays, the benchmarks and the package checks add.
tool_packages=(
    qt6-tools-dev designer-qt6 doxygen qt6-documentation-tools
    libgtest-dev googletest clang-format
    dbus strace valgrind
    openbox at-spi2-core python3-pyatspi python3-pytest faketime adwaita-qt6
    orca speech-dispatcher
    sway wtype grim libwayland-dev libwayland-bin
    kwin-wayland kwin-style-breeze plasma-wayland-protocols
    desktop-file-utils dpkg-dev lintian appstream man-db binutils git abigail-tools
    binutils-mingw-w64-x86-64
)

# What the Windows build adds (scripts/windows): MinGW-w64, Qt's source and what builds it, Wine
# with Windows' user-interface fonts to try the program, NSIS for its installer, and icoutils to
# read its resources back.
windows_packages=(
    g++-mingw-w64-x86-64-posix ninja-build dpkg-dev
    wine wine64 fonts-wine nsis icoutils
)

# every_package RELEASE: each package the commands use on that Debian release, a line each.
every_package() {
    printf '%s\n' "${program_packages[@]}" "${virtual_display_packages[@]}" "${tool_packages[@]}" \
        "${windows_packages[@]}"
    # QUiLoader's CMake package needs Qt's OpenGL widgets, which Debian 12 keeps in a package of
    # their own and Debian 13 in qt6-base-dev.
    [ "$1" != 12 ] || echo libqt6opengl6-dev
}
# shellcheck source=/dev/null
mapfile -t packages < <(every_package "$(. /etc/os-release && echo "$VERSION_ID")")

# install_missing_packages [PACKAGE...]: the given packages, or by default every one the commands use.
install_missing_packages() {
    local wanted=("$@") missing=()
    [ $# -gt 0 ] || wanted=("${packages[@]}")
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure BUILD_DIR [CMAKE_ARGS...]
#
# Every compiler call goes through ccache, whose cache in the user's cache folder every build
# folder and clone shares, the clean roots of other releases as well. Paths under the tree are
# hashed relative to it, and the debug information names them from the tree's top, so a clone
# anywhere compiles to the same objects and takes them from the cache.
configure() {
    local dir=$1
    shift
    local launcher="/usr/bin/env;CCACHE_DIR=$cache_home/ccache;CCACHE_BASEDIR=$root;ccache"
    local relative="-fdebug-prefix-map=$root=."
    cmake -S "$root" -B "$dir" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPELQUIN_WERROR=ON "-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher" \
        "-DCMAKE_C_COMPILER_LAUNCHER=$launcher" "-DCMAKE_CXX_FLAGS=$relative" \
        "-DCMAKE_C_FLAGS=$relative" "$@" >/dev/null
}

# configure_and_build BUILD_DIR [CMAKE_ARGS...]: every part, whatever the folder was configured
# with before (the run command configures the shared build folder for the program alone).
configure_and_build() {
    local dir=$1
    shift
    configure "$dir" -DBUILD_TESTING=ON -DPELQUIN_E2E=ON -DPELQUIN_DESIGNER_PLUGIN=ON \
        -DPELQUIN_FUZZ_TARGETS=ON -DPELQUIN_BENCHMARKS=ON -DPELQUIN_API_DOCS=ON "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

# The sanitizer build's options (scripts/test --sanitize, scripts/storm). The API reference and
# the benchmarks would come out as the plain build's: they are not made twice.
sanitize_options=(-DPELQUIN_SANITIZE=ON -DPELQUIN_API_DOCS=OFF -DPELQUIN_BENCHMARKS=OFF)

# run_on_virtual_display PROGRAM SCREENSHOT: starts the program on a virtual display of its own,
# saves a screenshot of its window once painted, closes the window the way a window manager's close
# box does and returns the program's exit code.
run_on_virtual_display() {
    local program=$1 screenshot=$2 status=0
    /usr/bin/python3 "$root/scripts/lib/virtual_display.py" -- \
        "$root/scripts/lib/capture-window" "$screenshot" "$program" || status=$?
    rm -f "$screenshot.size"
    echo "Screenshot of the window: $screenshot"
    echo "PelquinMagic exited with code $status"
    return "$status"
}
