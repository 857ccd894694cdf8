#!/usr/bin/env bash
# Usage: executable-resources.sh PROGRAM.exe VERSION
# Reads back, with icoutils, the resources the Windows program carries: the icon MAINICON with its
# eight images (48, 32, 24 and 16 pixels, each in 256 colours and in 32-bit colour), the
# manifest, number 1, that asks for version 6 of the common controls (the visual styles), and the
# version information, number 1, that Explorer's Properties and Task Manager show.
set -euo pipefail
exe=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "The resources: $(wrestool --list "$exe")" >&2
    exit 1
}

wrestool --extract --type=14 --name=MAINICON "$exe" >"$work/icon.ico" ||
    fail "no icon MAINICON"
[ -s "$work/icon.ico" ] || fail "no icon MAINICON"
images=$(icotool --list "$work/icon.ico" |
    sed -E 's/.*--width=([0-9]+) --height=([0-9]+) --bit-depth=([0-9]+).*/\1x\2 \3-bit/' | sort -V)
expected=$(printf '%s\n' 16x16 24x24 32x32 48x48 | while read -r size; do
    printf '%s 8-bit\n%s 32-bit\n' "$size" "$size"
done | sort -V)
[ "$images" = "$expected" ] || fail "MAINICON has the images: $images"

wrestool --extract --raw --type=24 --name=1 "$exe" >"$work/manifest.xml" || fail "no manifest"
grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$work/manifest.xml" ||
    fail "the manifest asks for no version 6 of the common controls: $(cat "$work/manifest.xml")"

wrestool --extract --raw --type=16 --name=1 "$exe" >"$work/version.bin" || fail "no version"
[ -s "$work/version.bin" ] || fail "no version resource"
# The texts of its string table, one "key=value" a line.
texts=$(/usr/bin/python3 - "$work/version.bin" <<'READ'
import re, sys
data = open(sys.argv[1], "rb").read().decode("utf-16-le", errors="replace")
for key in ("FileDescription", "ProductName", "FileVersion", "ProductVersion", "OriginalFilename"):
    found = re.search(key + "\0+([^\0]+)", data)
    print(f"{key}={found.group(1) if found else ''}")
READ
)
expected_texts="FileDescription=Pelquin Magic
ProductName=Pelquin Magic
FileVersion=$version
ProductVersion=$version
OriginalFilename=PelquinMagic.exe"
[ "$texts" = "$expected_texts" ] || fail "the version resource states: $texts"
echo "MAINICON: $(tr '\n' ',' <<<"$images" | sed 's/,$//'); the manifest asks for Common Controls 6;" \
    "version $version of Pelquin Magic"
