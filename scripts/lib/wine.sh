# Wine for the Windows build's checks (sourced by scripts/windows): a prefix of the caller's own,
# quiet, without the prompts to install Wine's .NET and browser engine, and without copying the
# Start menu entries that installers make into this machine's own menus.

# start_wine PREFIX: makes the prefix if it is new and keeps one Wine server running for it, so
# that the many short processes of a test run share it instead of each starting one.
start_wine() {
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # The prefix's first start sets up the registry and the system folders.
    wineboot --init >/dev/null 2>&1
    wineserver --wait
    # Windows' own faces (Tahoma, MS Sans Serif, Marlett for the caption buttons), which Debian's
    # Wine leaves in a folder it never looks in: without them every text falls back to whichever
    # face comes first, a serif.
    cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    wineserver --persistent
}

stop_wine() {
    wineserver --kill 2>/dev/null || true
}

# windows_path FOLDER: how a program under Wine names a folder of this machine (drive Z: is /).
windows_path() {
    local path=${1//\//\\}
    echo "Z:$path"
}
