#!/usr/bin/env bash
# Starts the program on a virtual display once plainly and once with toolkit options on its
# command line (a style sheet painting everything red, right-to-left layout, a 10x10 window):
# the window must come out pixel for pixel the same, with its 508 x 349 client area, and the
# style sheet must never be opened.
# Usage: command-line-test.sh PROGRAM CLOSE_WINDOW_SCRIPT
set -euo pipefail
program=$1
close_window=$2

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

printf '* { background: red; color: red; }\n' >"$work/red.qss"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the virtual display did not start"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM QT_STYLE_OVERRIDE # the window must come up on that display, in its own look
xdotool mousemove 0 0 # off every hinted control, so no balloon comes up

# run NAME ARGS...: starts the program, waits until its window has painted (two equal captures
# in a row), saves NAME.png and NAME.size, closes the window and checks the exit code.
run() {
    local name=$1
    shift
    strace -f -qq -e trace=%file -o "$work/$name.trace" "$program" "$@" &
    local pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pelquin Magic!$' | head -n 1)
    [ -n "$window" ] || fail "$name: no window"
    local previous="$work/$name.previous.png"
    import -window "$window" "$previous"
    for _ in $(seq 50); do
        sleep 0.2
        import -window "$window" "$work/$name.png"
        cmp -s "$previous" "$work/$name.png" && break
        cp "$work/$name.png" "$previous"
    done
    xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}' \
        >"$work/$name.size"
    /usr/bin/python3 "$close_window" "$window"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$name: exit code $status"
}

run plain
run with-options -stylesheet "$work/red.qss" -reverse -qwindowgeometry 10x10

[ "$(cat "$work/plain.size")" = 508x349 ] || fail "plain window is $(cat "$work/plain.size")"
[ "$(cat "$work/with-options.size")" = 508x349 ] ||
    fail "window with options is $(cat "$work/with-options.size")"
cmp -s <(convert "$work/plain.png" rgb:-) <(convert "$work/with-options.png" rgb:-) ||
    fail "the window with options looks different"
# The program's own start names the file in its arguments; any other file call on it is a look.
looks=$(grep 'red\.qss' "$work/with-options.trace" | grep -v ' execve(' || true)
[ -z "$looks" ] || fail "the style sheet was looked at: $looks"
echo "PASS: the window ignores -stylesheet, -reverse and -qwindowgeometry"
