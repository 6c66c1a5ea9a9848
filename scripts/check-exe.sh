#!/usr/bin/env bash
# Checks a Windows program as it ships, by reading the file (these machines cannot run a 32-bit
# Windows program, so nothing here starts it):
#
#   scripts/check-exe.sh MACHINE EXE VERSION      (MACHINE: i686 or x86_64)
#
# - the machine (i386 for i686, x86-64) and the GUI subsystem;
# - the system version in the PE header: 5.1 (Windows XP) for i686, 5.2 (XP x64, the first 64-bit
#   Windows) for x86_64, for the OS and the subsystem alike;
# - every imported function is in scripts/xp-sp3-imports.txt, the functions checked to exist in
#   the system DLLs of Windows XP SP3 (so no DLL of the compiler's either);
# - the resources: the manifest (Common Controls 6, DPI awareness, asInvoker), the icon, and version
#   information naming "Torvin' Server" and VERSION;
# - no debug sections, and a size under 2 MB (the exe is about 1.3 MB).
# Prints what it checked; exits 1 on the first thing wrong, 2 for wrong arguments.
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 i686|x86_64 EXE VERSION" >&2; exit 2; }
machine=$1
exe=$2
version=$3
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
known=$root/scripts/xp-sp3-imports.txt
case "$machine" in
  i686) format=pei-i386; system=5.1 ;;
  x86_64) format=pei-x86-64; system=5.2 ;;
  *) echo "error: machine $machine is neither i686 nor x86_64" >&2; exit 2 ;;
esac
[ -f "$exe" ] || { echo "error: no file $exe" >&2; exit 2; }
objdump=$machine-w64-mingw32-objdump
name=$(basename "$exe")

fail() { echo "FAILED: $name: $*" >&2; exit 1; }
ok() { echo "$name: $*"; }

"$objdump" -f "$exe" | grep -q "file format $format\$" || fail "not a $format file"
ok "machine $format"

headers=$("$objdump" -p "$exe")
field() { awk -v key="$1" '$1 == key { print $2; exit }' <<<"$headers"; }
[ "$(field Subsystem)" = 00000002 ] || fail "subsystem $(field Subsystem), not the Windows GUI (2)"
for kind in OSystem Subsystem; do
  found="$(field "Major${kind}Version").$(field "Minor${kind}Version")"
  [ "$found" = "$system" ] || fail "${kind} version $found in the PE header, not $system"
done
ok "GUI subsystem; OS and subsystem version $system"

# The import table: "DLL Name: X" and then one line per function, "hint name" ("vma hint name"
# for the first), up to a blank line.
imports=$(awk '
  /^\tDLL Name: / { dll = tolower($3); next }
  dll != "" && NF == 0 { dll = ""; next }
  dll != "" && $NF ~ /^[A-Za-z_]/ && $(NF-1) ~ /^[0-9]+$/ { print dll, $NF }
' <<<"$headers" | sort -u)
[ -n "$imports" ] || fail "no imports read"
unknown=$(comm -23 <(printf '%s\n' "$imports") <(grep -v '^#' "$known" | awk 'NF == 2 { print tolower($1), $2 }' | sort -u))
[ -z "$unknown" ] || fail "imports functions not known in Windows XP SP3 (scripts/xp-sp3-imports.txt):
$unknown"
ok "$(wc -l <<<"$imports") imported functions from $(cut -d' ' -f1 <<<"$imports" | sort -u | tr '\n' ' ')- all in Windows XP SP3"

# The resources, read from the .rsrc section's bytes: the manifest is UTF-8, the version strings
# UTF-16.
rsrc=$(mktemp)
trap 'rm -f "$rsrc"' EXIT
"$machine-w64-mingw32-objcopy" -O binary -j .rsrc "$exe" "$rsrc" 2>/dev/null || fail "no resources"
[ -s "$rsrc" ] || fail "no resources"
for needle in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' '<dpiAware' 'PerMonitorV2' \
  'level="asInvoker"' '{e2011457-1546-43c5-a5fe-008deee3d3f0}' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}'; do
  grep -qF -- "$needle" "$rsrc" || fail "the manifest lacks $needle"
done
ok "manifest: Common Controls 6, DPI awareness, asInvoker, Vista to 11"
for text in "Torvin' Server" "$version" "torvin-server.exe"; do
  strings -e l "$rsrc" | grep -qxF -- "$text" || fail "the version information lacks \"$text\""
done
ok "version information: Torvin' Server $version"
strings -e l "$rsrc" | grep -qx PROGRAM || fail "no icon named PROGRAM"
ok "icon PROGRAM"

if "$objdump" -h "$exe" | awk '{ print $2 }' | grep -q '^\.debug'; then fail "has debug sections"; fi
size=$(stat -c %s "$exe")
[ "$size" -lt $((2 * 1024 * 1024)) ] || fail "$size bytes, not under 2 MB"
ok "no debug sections; $size bytes"
