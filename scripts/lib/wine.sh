# Sourced by the scripts beside it. Runs Windows programs under Wine on a display of their own,
# and ends everything it started.
#
#   torvin_xvfb_start      starts Xvfb on a free display unless DISPLAY is set; exports DISPLAY
#   torvin_wine_prefix DIR uses (and, the first time, makes) the Wine prefix DIR; exports WINEPREFIX
#   torvin_wine_end        ends every program of the prefix, then the Xvfb started here
#   torvin_win_path PATH   PATH as the programs of the prefix name it
#   torvin_wine_process P  the Linux process of the prefix's Windows program whose command line
#                          matches P, once it runs (waiting up to 30 s); nothing when none does
# A script that starts either calls torvin_wine_end on every way out (trap ... EXIT).

TORVIN_XVFB_PID=
TORVIN_WINE_PREFIX_SET=

torvin_xvfb_start() {
  [ -n "${DISPLAY:-}" ] && return 0
  local number_file number
  number_file=$(mktemp)
  # Xvfb picks a free display number itself and writes it to the file.
  Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$number_file" 2>/dev/null &
  TORVIN_XVFB_PID=$!
  for _ in $(seq 150); do
    [ -s "$number_file" ] && break
    sleep 0.1
  done
  number=$(tr -dc '0-9' <"$number_file")
  rm -f "$number_file"
  if [ -z "$number" ]; then
    echo "error: Xvfb did not start" >&2
    torvin_wine_end
    return 1
  fi
  export DISPLAY=":$number"
}

torvin_wine_prefix() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  TORVIN_WINE_PREFIX_SET=1
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    timeout 300 wine wineboot --init >/dev/null 2>&1 || { echo "error: cannot make the Wine prefix $WINEPREFIX" >&2; return 1; }
    # Every program of the prefix runs in one virtual desktop drawn by Wine: without a window
    # manager, Wine would wait 2 s for one each time a top-level window goes away.
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
    timeout 120 wineserver -w || true
  fi
  torvin_wine_fonts
}

# Wine here does not look for the fonts it ships; a Windows machine has them in its Fonts folder.
# Marlett draws the caption buttons (without it they show as letters) and Tahoma is the dialog font.
torvin_wine_fonts() {
  local fonts=$WINEPREFIX/drive_c/windows/Fonts font
  mkdir -p "$fonts"
  for font in marlett.ttf tahoma.ttf tahomabd.ttf; do
    [ -f "$fonts/$font" ] || [ ! -f "/usr/share/wine/fonts/$font" ] || cp "/usr/share/wine/fonts/$font" "$fonts/"
  done
}

torvin_wine_end() {
  if [ -n "$TORVIN_WINE_PREFIX_SET" ]; then
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    timeout 30 wineserver -w >/dev/null 2>&1 || true
    TORVIN_WINE_PREFIX_SET=
  fi
  if [ -n "$TORVIN_XVFB_PID" ]; then
    kill "$TORVIN_XVFB_PID" 2>/dev/null || true
    wait "$TORVIN_XVFB_PID" 2>/dev/null || true
    # The display is gone with it: whatever runs next starts a display of its own.
    unset DISPLAY
    TORVIN_XVFB_PID=
  fi
}

torvin_win_path() { winepath -w "$1" 2>/dev/null; }

# Wine's starter process has no memory of its own to read: the program's process is another one.
# Only processes of this prefix count, as other runs may run the same programs beside this one.
torvin_wine_process() {
  local p
  for _ in $(seq 300); do
    for p in $(pgrep -f "$1" || true); do
      if grep -q VmHWM "/proc/$p/status" 2>/dev/null &&
        tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
        echo "$p"
        return 0
      fi
    done
    sleep 0.1
  done
}
