# Qt and GoogleTest built for 64-bit Windows with MinGW-w64, from this Debian release's own source
# packages, kept in the user's cache folder (sourced by scripts/windows after common.sh).
#
# Debian ships no Qt for Windows. The build takes the release's qt6-base source, the same version
# as the Qt it has installed, which serves as the host tools (moc, rcc, uic). The result is kept
# under a name derived from everything that shapes it: the versions of the sources and of the
# compiler, the toolchain file and the options. A second run reuses it; a build that did not finish
# is never used, since a kept folder gets its recipe only as the last thing written.

windows_toolchain="$root/cmake/windows-x64-mingw.cmake"

# What Qt is built with: the modules the kit, the program and its tests use, the Windows and
# offscreen platforms, and nothing Debian's source leaves out (its wintab and sqlite).
windows_qt_options=(
    -release -shared -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-feature-vulkan -no-feature-tabletevent -no-feature-sql
    -no-feature-network -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -qt-freetype -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz
)

windows_toolkit_recipe() {
    printf '%s\n' \
        "qt6-base $(dpkg-query -W -f='${Version}' qt6-base-dev)" \
        "googletest $(dpkg-query -W -f='${Version}' googletest)" \
        "g++-mingw-w64-x86-64-posix $(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)" \
        "${windows_qt_options[@]}"
    cat "$windows_toolchain"
}

# fetch_qt_source FOLDER: unpacks the installed Qt's qt6-base source package into FOLDER, with a
# source list and apt state of its own, so nothing of the system's apt set-up changes.
fetch_qt_source() {
    local into=$1 apt suite version
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    apt="$into/apt"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
    printf '%s\n' "deb-src http://deb.debian.org/debian $suite main" \
        "deb-src http://deb.debian.org/debian $suite-updates main" \
        "deb-src http://deb.debian.org/debian-security $suite-security main" >"$apt/sources.list"
    local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
    apt-get -qq "${options[@]}" update
    (cd "$into" && apt-get -qq "${options[@]}" source "qt6-base=$version" >/dev/null)
    find "$into" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*'
}

# build_windows_toolkit PREFIX: builds Qt and GoogleTest for Windows and installs them in PREFIX.
build_windows_toolkit() {
    local prefix=$1 work source
    work="$prefix.work"
    rm -rf "$work"
    mkdir -p "$work"
    source=$(fetch_qt_source "$work")
    mkdir "$work/qt"
    (cd "$work/qt" && "$source/configure" -prefix "$prefix" "${windows_qt_options[@]}" \
        -qt-host-path /usr -- -G Ninja "-DCMAKE_TOOLCHAIN_FILE=$windows_toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >"$work/configure.log")
    cmake --build "$work/qt" --parallel "$(nproc)"
    cmake --install "$work/qt" >/dev/null
    cmake -S /usr/src/googletest -B "$work/googletest" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        "-DCMAKE_TOOLCHAIN_FILE=$windows_toolchain" "-DCMAKE_INSTALL_PREFIX=$prefix" \
        -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$work/googletest" --parallel "$(nproc)"
    cmake --install "$work/googletest" >/dev/null
    rm -rf "$work"
}

# windows_toolkit: prints the folder of the kept Qt and GoogleTest for Windows, building them first
# when no whole one is kept. Only one build of a Qt version runs at a time; another release's
# version (the clean roots share the folder) builds or is used beside it.
windows_toolkit() {
    local recipe key kits version kept
    recipe=$(windows_toolkit_recipe)
    key=$(sha256sum <<<"$recipe" | cut -c1-16)
    kits="$cache_home/windows"
    version=$(dpkg-query -W -f='${source:Upstream-Version}' qt6-base-dev | cut -d+ -f1)
    kept="$kits/qt$version-$key"
    mkdir -p "$kits"
    exec {lock}>"$kits/.qt$version.lock"
    flock "$lock"
    if [ "$(cat "$kept/.pelquin-recipe" 2>/dev/null)" != "$recipe" ]; then
        echo "Building Qt $(dpkg-query -W -f='${Version}' qt6-base-dev) and GoogleTest for" \
            "Windows into $kept (once per version and options; on two cores, half an hour)" >&2
        # Builds of this version with other options are of no further use; another release's
        # version (the clean roots share the cache) is.
        find "$kits" -mindepth 1 -maxdepth 1 -name "qt$version-*" -exec rm -rf {} +
        build_windows_toolkit "$kept" >&2
        printf '%s\n' "$recipe" >"$kept/.pelquin-recipe"
    fi
    exec {lock}>&-
    echo "$kept"
}
