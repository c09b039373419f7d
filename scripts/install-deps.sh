#!/usr/bin/env bash
# Installs the Debian packages QuorvelDraw needs to build, run and test,
# and only those that are missing, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox icewm metacity xfwm4 xdotool x11-utils imagemagick
  fonts-liberation
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils libcups2-dev
  dbus dbus-daemon at-spi2-core python3-pyatspi
  qt6-svg-dev librsvg2-bin
  desktop-file-utils appstream lintian dpkg-dev fakeroot man-db gzip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
