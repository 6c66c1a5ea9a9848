# Sourced by the scripts beside it. Installs Debian packages that are missing, quietly.

TORVIN_APT_UPDATED=${TORVIN_APT_UPDATED:-}

torvin_package_installed() {
  [ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# torvin_ensure_packages PACKAGE...: installs those of PACKAGE... that are not installed yet.
# The package lists are refreshed once per run, and only when something is missing.
torvin_ensure_packages() {
  local missing=() package
  for package in "$@"; do
    torvin_package_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: installing ${missing[*]} needs root" >&2; return 1; }
    sudo=(sudo)
  fi
  local log
  log=$(mktemp)
  echo "Installing ${missing[*]} ..."
  if [ -z "$TORVIN_APT_UPDATED" ]; then
    if ! "${sudo[@]}" apt-get update -qq >"$log" 2>&1; then
      cat "$log" >&2; rm -f "$log"; return 1
    fi
    TORVIN_APT_UPDATED=1
  fi
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y -qq -o Dpkg::Use-Pty=0 "${missing[@]}" >"$log" 2>&1; then
    cat "$log" >&2; rm -f "$log"; return 1
  fi
  rm -f "$log"
}
