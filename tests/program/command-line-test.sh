#!/usr/bin/env bash
# Starts the program once plainly and once with toolkit options on its command line (a style
# sheet painting everything red, right-to-left layout, a 10x10 window): the window must come out
# pixel for pixel the same, with its 508 x 349 client area, and the style sheet must never be
# opened. Runs on the X display it is given (scripts/lib/virtual_display.py).
# Usage: command-line-test.sh PROGRAM CAPTURE_WINDOW
set -euo pipefail
program=$1
capture_window=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

printf '* { background: red; color: red; }\n' >"$work/red.qss"
xdotool mousemove 0 0 # off every hinted control, so no balloon comes up

# run NAME ARGS...: the program's window as NAME.png and its size as NAME.png.size, the files
# it opened in NAME.trace; it must end with exit code 0 once closed.
run() {
    local name=$1
    shift
    "$capture_window" "$work/$name.png" \
        strace -f -qq -e trace=%file -o "$work/$name.trace" "$program" "$@" ||
        fail "$name: exit code $?; the program's last file calls:
$(tail -n 20 "$work/$name.trace")"
}

run plain
run with-options -stylesheet "$work/red.qss" -reverse -qwindowgeometry 10x10

[ "$(cat "$work/plain.png.size")" = 508x349 ] || fail "plain window is $(cat "$work/plain.png.size")"
[ "$(cat "$work/with-options.png.size")" = 508x349 ] ||
    fail "window with options is $(cat "$work/with-options.png.size")"
cmp -s <(convert "$work/plain.png" rgb:-) <(convert "$work/with-options.png" rgb:-) ||
    fail "the window with options looks different"
# The program's own start names the file in its arguments; any other file call on it is a look.
looks=$(grep 'red\.qss' "$work/with-options.trace" | grep -v ' execve(' || true)
[ -z "$looks" ] || fail "the style sheet was looked at: $looks"
echo "PASS: the window ignores -stylesheet, -reverse and -qwindowgeometry"
