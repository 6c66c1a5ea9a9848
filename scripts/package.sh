#!/usr/bin/env bash
# Builds the shipped Windows program and packs it for operators:
#
#   scripts/package.sh
#
# torvin-server.exe is built for 32-bit Windows (i686, mingw-w64) in build-win32/: one program for
# every Windows from XP SP3 to 11, 32- and 64-bit. scripts/check-exe.sh checks it as it ships
# (machine, system versions, imports, resources, no debug sections). The result is
# dist/torvin-server-<version>-windows.zip: torvin-server.exe and torvin-server.txt, the
# operator's guide (plain text with Windows line ends). The symbols stay in
# build-win32/torvin-server.debug.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# shellcheck source=lib/packages.sh
source scripts/lib/packages.sh
# shellcheck source=lib/build.sh
source scripts/lib/build.sh
# shellcheck source=lib/trees.sh
source scripts/lib/trees.sh
torvin_ensure_packages cmake make g++-mingw-w64-i686-win32 binutils-mingw-w64-i686 libcli11-dev nlohmann-json3-dev zip unzip

readonly version=$(sed -n 's/^project(TorvinServer VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
readonly build=build-win32
readonly name=torvin-server-$version-windows

torvin_configure_tree "$build"
torvin_build "$build:torvin-server"
bash scripts/check-exe.sh i686 "$build/torvin-server.exe" "$version"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp "$build/torvin-server.exe" "$stage/"
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' docs/operator-guide.txt >"$stage/torvin-server.txt"
mkdir -p dist
rm -f "dist/$name.zip"
(cd "$stage" && zip -q -X "$root/dist/$name.zip" torvin-server.exe torvin-server.txt)
echo "dist/$name.zip:"
unzip -l "dist/$name.zip" | sed -n '4,$p'
