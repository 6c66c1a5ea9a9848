# Sourced by scripts/test.sh. The Windows stage:
#   - the x86_64 build (build-win/) checked as a file, and the shipped i686 build (build-win32/),
#     which these machines cannot run: compiled, checked as a file and packed (scripts/package.sh);
#   - under Wine and Xvfb, side by side, each run on a display, in a Wine prefix and with an output
#     folder of its own: the console probe, the Windows platform's tests (the WindowSystem contract
#     against real windows of another program), the scenarios served end to end by
#     torvin-server.exe against aolsim.exe, each checked against its examples/NAME.expect, and the
#     server killed with requests pending and started again (scripts/win-crash-e2e.sh).

windows_packages=(cmake make g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686 g++-mingw-w64-i686-win32
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 googletest libcli11-dev nlohmann-json3-dev
  wine wine64 fonts-wine xvfb imagemagick zip unzip)
windows_trees=(build-win build-win32:torvin-server)

windows_check() {
  section "Windows build (x86_64): checked as a file"
  # The same checks as the shipped program's: its imports exist in Windows XP SP3, its versions,
  # resources, no debug sections.
  bash scripts/check-exe.sh x86_64 build-win/torvin-server.exe "$version"

  section "Shipped Windows build (i686): compiled, checked as a file, packed"
  # A 32-bit Windows program cannot run on these machines; the tests below run the x86_64 build of
  # the same sources.
  bash scripts/package.sh
  # Listed once and then searched: grep -q ending a pipe early would fail the listing under pipefail.
  local zip_listing
  zip_listing=$(unzip -l "dist/torvin-server-$version-windows.zip")
  grep -q ' torvin-server.exe$' <<<"$zip_listing" || fail "the zip holds no torvin-server.exe"
  grep -q ' torvin-server.txt$' <<<"$zip_listing" || fail "the zip holds no torvin-server.txt"

  section "Windows under Wine, side by side: the probe, the platform's tests, the scenarios end to end"
  # Every run starts a display of its own, whatever display this shell has.
  unset DISPLAY
  # shellcheck source=../lib/wine.sh
  source scripts/lib/wine.sh
  torvin_job "the probe and tests_win32.exe under Wine" windows_tests
  # The driver's tests run in a process of their own: the native windows the other tests make in
  # theirs would stand beside the stand-in program the driver acts on.
  torvin_job "tests_win32.exe --gtest_filter=DriverTest.* under Wine" windows_driver_tests
  # A silent client from 145 s for 12 s, between the ban and the last request.
  torvin_job "windows-e2e under Wine" windows_e2e windows-e2e build-win/e2e "--silence 145 12"
  # Silent from 27.3 s for 90 s, the catalogue's first list on its way (about four minutes).
  torvin_job "windows-freeze under Wine" windows_e2e windows-freeze build-win/e2e-freeze "--silence 27.3 90"
  # Started with a day of mails already served, which its picture of the Statistics window shows.
  torvin_job "windows-every under Wine" windows_e2e windows-every build-win/e2e-every "" served-day
  torvin_job "left-open under Wine" windows_e2e left-open build-win/e2e-left-open
  # The folder window closed, the client's program killed and started again by hand, a sign-off
  # and a sign-on: every request is still served.
  torvin_job "windows-client-back under Wine" windows_e2e windows-client-back build-win/e2e-client-back
  torvin_job "windows-crash under Wine" windows_crash build-win/e2e-crash
  torvin_jobs_wait || fail "the runs under Wine named above"
}

# The probe prints the product's name and version; then every test of tests_win32.exe but the
# driver's: the WindowSystem contract on user32 against real windows of another program, the event
# loop on the message queue, the settings file's place.
windows_tests() {
  trap torvin_wine_end EXIT
  torvin_xvfb_start || fail "starting Xvfb"
  torvin_wine_prefix "$root/build-win/wineprefix" || fail "initialising the Wine prefix"
  timeout 120 wine build-win/torvin-probe.exe >build-win/probe.log 2>&1 ||
    { cat build-win/probe.log; fail "torvin-probe.exe"; }
  tr -d '\r' <build-win/probe.log
  grep -qF "Torvin' Server $version" build-win/probe.log || fail "the probe did not print \"Torvin' Server $version\""
  timeout 600 wine build-win/tests_win32.exe '--gtest_filter=-DriverTest.*' >build-win/tests_win32.log 2>&1 ||
    { tr -d '\r' <build-win/tests_win32.log; fail "tests_win32.exe"; }
  tr -d '\r' <build-win/tests_win32.log | grep -E '^\[  (PASSED|SKIPPED) |tests? from .* ran'
}

windows_driver_tests() {
  trap torvin_wine_end EXIT
  torvin_xvfb_start || fail "starting Xvfb"
  torvin_wine_prefix "$root/build-win/wineprefix-driver" || fail "initialising the Wine prefix"
  timeout 300 wine build-win/tests_win32.exe '--gtest_filter=DriverTest.*' >build-win/tests_driver.log 2>&1 ||
    { tr -d '\r' <build-win/tests_driver.log; fail "tests_win32.exe --gtest_filter=DriverTest.*"; }
  tr -d '\r' <build-win/tests_driver.log | grep -E '^\[  (PASSED|SKIPPED) |tests? from .* ran'
}

# windows_e2e NAME OUTDIR [CLIENT-OPTIONS [served-day]]: plays examples/NAME.txt end to end under
# Wine with the flashmail of examples/mails-small.txt and aolsim.exe's CLIENT-OPTIONS (and, with
# served-day, a day of mails already in served.csv), and checks what it left in OUTDIR against
# examples/NAME.expect, its pictures whole among them.
windows_e2e() {
  local name=$1 outdir=$2 served_day=
  [ "${4:-}" = served-day ] && served_day=1
  TORVIN_AOLSIM_OPTIONS=${3:-} TORVIN_E2E_SERVED_DAY=$served_day timeout 900 bash scripts/win-e2e.sh "examples/$name.txt" examples/mails-small.txt "$outdir" ||
    windows_run_failed "$outdir" "scripts/win-e2e.sh examples/$name.txt did not run to its end"
  bash scripts/check-e2e.sh "examples/$name.expect" "$outdir" "$name under Wine" ||
    windows_run_failed "$outdir" "$name under Wine: an expectation of examples/$name.expect not met"
}

windows_crash() {
  local outdir=$1
  timeout 600 bash scripts/win-crash-e2e.sh "$outdir" || windows_run_failed "$outdir" "scripts/win-crash-e2e.sh"
  bash scripts/check-e2e.sh examples/windows-crash.expect "$outdir" "windows-crash under Wine" ||
    windows_run_failed "$outdir" "windows-crash under Wine: an expectation of examples/windows-crash.expect not met"
}

# The end of a run that failed: the client's output (the server's and the driver's are above), and
# where the rest lies.
windows_run_failed() {
  echo "aolsim.exe's output:"
  tr -d '\r' <"$1/aolsim.log" 2>/dev/null | tail -n 40
  fail "$2 (its transcripts, logs and pictures: $1/)"
}

windows_summary() {
  echo "Shipped: dist/torvin-server-$version-windows.zip ($(stat -c %s build-win32/torvin-server.exe) bytes of i686 torvin-server.exe, checked as a file)"
  echo "Windows probe: printed \"Torvin' Server $version\" under Wine"
  tr -d '\r' <build-win/tests_win32.log | grep -E '^\[  PASSED' | sed 's/^/tests_win32.exe under Wine: /'
}
