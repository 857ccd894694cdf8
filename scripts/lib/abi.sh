# The kit's ABI against the one recorded in the tree (packaging/abi/), with Debian's abigail-tools.
# A release is recorded per Debian release and architecture, since its types come from that
# release's Qt and C++ library; only the types the installed headers declare count. A record is
# abidw's XML, compressed: it describes every Qt type the kit's types reach, megabytes of text.

# abi_record_file BUILD_DIR: where this release keeps the dump of the build's major version.
abi_record_file() {
    local major
    major=$(sed -n 's/^CMAKE_PROJECT_VERSION_MAJOR:STATIC=//p' "$1/CMakeCache.txt")
    local release
    release="debian$(. /etc/os-release && echo "$VERSION_ID")-$(dpkg --print-architecture)"
    echo "$root/packaging/abi/$release/libpelquin-kit.so.$major.abi.gz"
}

# abi_headers BUILD_DIR FOLDER: the headers the build installs for programs, under FOLDER/include.
abi_headers() {
    cmake --install "$1" --component kit --prefix "$2" >/dev/null
}

# abi_dump BUILD_DIR OUT: the ABI of the build's library (with its debug information) into OUT,
# compressed the same way each time.
abi_dump() {
    local headers
    headers=$(mktemp -d)
    abi_headers "$1" "$headers"
    abidw --headers-dir "$headers/include" --drop-private-types \
        --drop-undefined-syms --no-corpus-path --no-comp-dir-path \
        "$1/src/pelquin/libpelquin-kit.so" | gzip -9 -n >"$2"
    rm -rf "$headers"
}

# abi_check BUILD_DIR: fails on any change to the recorded ABI but an added function or variable:
# a change to a type a program sees (a member, a size, a virtual function) breaks what was built on
# it. A new major version has no record yet, and breaks what it likes; it is recorded with
# `scripts/abi record`.
abi_check() {
    local record
    record=$(abi_record_file "$1")
    if [ ! -f "$record" ]; then
        echo "ABI: nothing recorded as ${record#"$root"/}: a new major version (scripts/abi record)"
        return 0
    fi
    local headers status=0
    headers=$(mktemp -d)
    abi_headers "$1" "$headers"
    gzip -d -c "$record" >"$headers/recorded.abi"
    abidiff --headers-dir2 "$headers/include" --drop-private-types --no-added-syms \
        "$headers/recorded.abi" "$1/src/pelquin/libpelquin-kit.so" || status=$?
    rm -rf "$headers"
    # abidiff's status is a set of bits: 1 an error, 2 a wrong use, 4 a change, 8 one known to be
    # incompatible (a symbol gone).
    if [ $((status & 3)) -ne 0 ]; then
        echo "FAIL: abidiff could not compare the kit with ${record#"$root"/}" >&2
        return 1
    elif [ "$status" -ne 0 ]; then
        echo "FAIL: the kit breaks the ABI recorded in ${record#"$root"/} (above); change the" \
            "major version with it" >&2
        return 1
    fi
    echo "ABI: compatible with ${record#"$root"/}"
}
