# Shared by the README's commands: where things are, and installing only what is missing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

packages=(
    cmake g++ make pkg-config
    qt6-base-dev libxkbcommon-dev libgl-dev libxcb1-dev
    libgtest-dev googletest clang-format
    fonts-dejavu-core
    xvfb xdotool imagemagick x11-utils dbus python3 python3-xlib strace valgrind
    openbox at-spi2-core python3-pyatspi python3-pytest faketime adwaita-qt6
    sway wtype grim qt6-wayland libwayland-dev libwayland-bin
    desktop-file-utils dpkg-dev lintian appstream man-db binutils git
    binutils-mingw-w64-x86-64
)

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

# configure_and_build BUILD_DIR [CMAKE_ARGS...]
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELQUIN_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# run_on_virtual_display PROGRAM SCREENSHOT: starts the program on a fresh Xvfb display, saves a
# screenshot of its window, closes the window the way a window manager's close box does and
# returns the program's exit code. A subshell of its own, so that whatever it started ends with it,
# however it ends.
run_on_virtual_display() (
    local program=$1 screenshot=$2 folder xvfb="" pid="" number="" window status=0
    folder=$(mktemp -d)
    end_what_was_started() {
        [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
        [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
        wait 2>/dev/null || true
        rm -rf "$folder"
    }
    trap end_what_was_started EXIT
    trap 'exit 130' INT TERM HUP

    # The server picks a free display itself and writes its number once it takes connections.
    mkfifo "$folder/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
    xvfb=$!
    read -r -t 30 number <"$folder/display" || true
    [ -n "$number" ] || { echo "The virtual display did not start" >&2; return 1; }
    local display=":$number"

    # A private session bus keeps the accessibility bridge from waiting for one.
    DISPLAY=$display dbus-run-session -- "$program" &
    pid=$!
    window=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --name '^Pelquin Magic!$' | head -n 1)
    sleep 1 # let the first paint land
    DISPLAY=$display import -window "$window" "$screenshot"
    echo "Screenshot of the window: $screenshot"
    DISPLAY=$display /usr/bin/python3 "$root/scripts/lib/close-window.py" "$window"
    wait "$pid" || status=$?
    pid=""
    echo "PelquinMagic exited with code $status"
    return "$status"
)
