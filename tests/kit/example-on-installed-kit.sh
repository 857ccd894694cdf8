#!/usr/bin/env bash
# Installs the kit from a build into a staging folder (the shared library and what builds on it),
# configures the example from outside the tree against it alone (CMAKE_PREFIX_PATH), builds it and
# runs its test, which drives the example's window offscreen. Then builds a program of one file
# with nothing but what pkg-config says of the kit, and runs it.
# Usage: example-on-installed-kit.sh BUILD_DIR EXAMPLE_DIR WORK_DIR
set -euo pipefail
build=$1
example=$2
work=$3

rm -rf "$work"
for component in library kit; do
    cmake --install "$build" --component "$component" --prefix "$work/prefix" >/dev/null
done
# The package and the headers must stand on their own: no path into the tree or the build that
# made them (the libraries' debug information names their sources, as it should).
if grep -rlF --include='*.cmake' --include='*.h' -e "$build" -e "$(cd "$example/../.." && pwd)" \
    "$work/prefix"; then
    echo "FAIL: the installed kit names the build or the source tree" >&2
    exit 1
fi
# One namespace and one include folder of the kit's own, so that neither collides with a
# program's: every header under include/pelquin/, none opening another namespace.
if find "$work/prefix/include" -mindepth 1 -maxdepth 1 ! -name pelquin | grep .; then
    echo "FAIL: the kit installs headers outside include/pelquin/" >&2
    exit 1
fi
if grep -rnE '^\s*namespace\s+[A-Za-z_]' "$work/prefix/include" | grep -vE 'namespace pelquin\b'; then
    echo "FAIL: an installed header opens a namespace other than pelquin" >&2
    exit 1
fi
cmake -S "$example" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/build" --parallel "$(nproc)" >/dev/null
ctest --test-dir "$work/build" --output-on-failure

# The one-file program, its flags from the installed kit's pkg-config file alone. Qt's own files
# ask for code that may be placed anywhere (-fPIC), as its CMake package does.
libdir=$(dirname "$(find "$work/prefix" -name pelquin-kit.pc)")
export PKG_CONFIG_PATH="$libdir"
read -ra flags <<<"$(pkg-config --cflags --libs pelquin-kit)"
c++ -std=c++20 -fPIC -o "$work/one-file-program" "$(dirname "$0")/one-file-program.cpp" "${flags[@]}"
LD_LIBRARY_PATH="$(dirname "$libdir")" QT_QPA_PLATFORM=offscreen "$work/one-file-program"
