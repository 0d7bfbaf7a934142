#!/usr/bin/env bash
# Installs the Debian packages Brightwick needs to build, run and test; with --packaging also
# those that make and check its Debian package (scripts/package.sh, scripts/check-package.sh),
# with --screen-reader those that let Orca listen to the program headless
# (tools/screen-reader/run.sh).
set -euo pipefail

build_pkgs=(build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  libgif-dev libsdl2-mixer-dev espeak-ng sox python3 cmark
  fonts-comic-neue fonts-liberation2 fonts-dejavu-core)
test_pkgs=(googletest libgtest-dev)
run_pkgs=(xdg-utils)
# For trying the program out headless: a virtual display, input and screenshots.
try_pkgs=(xvfb xauth xdotool imagemagick)
# For making the Debian package and checking it.
packaging_pkgs=(dpkg-dev desktop-file-utils appstream lintian)
# For hearing the program as a screen-reader user does.
screen_reader_pkgs=(orca speech-dispatcher python3-speechd openbox at-spi2-core python3-pyatspi dbus)
want=("${build_pkgs[@]}" "${test_pkgs[@]}" "${run_pkgs[@]}" "${try_pkgs[@]}")
case "${1:-}" in
  --packaging) want+=("${packaging_pkgs[@]}") ;;
  --screen-reader) want+=("${screen_reader_pkgs[@]}") ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Brightwick needs these Debian packages: ${missing[*]}" >&2
  echo "Install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi

echo "Installing Debian packages: ${missing[*]}"
if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" || {
    echo "Could not install: ${missing[*]}. Install them with apt-get and try again." >&2
    exit 1
  }
fi
