#!/usr/bin/env bash
# `cmake --install` puts the program, its desktop entry and its four hicolor icons in place, and
# the desktop entry passes desktop-file-validate. Usage: install-test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/PelquinMagic" ] || fail "no program in bin"
entry="$prefix/share/applications/example.pelquin.pelquinmagic.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=PelquinMagic' "$entry" || fail "the desktop entry does not start the program"
for size in 16 24 32 48; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/PelquinMagic.png"
    [ -f "$icon" ] || fail "no ${size}px icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}px icon is not ${size}px"
done
echo "PASS: program, desktop entry and icons installed"
