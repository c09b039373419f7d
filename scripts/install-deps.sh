#!/usr/bin/env bash
# Installs the Debian packages QuorvelDraw needs to build, run and test,
# and only those that are missing, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libxkbcommon-dev libfontconfig-dev libdeflate-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth openbox icewm metacity xfwm4 xdotool x11-utils imagemagick libsm-dev libice-dev
  mutter kwin-x11 kwin-style-breeze weston qt6-wayland
  fonts-liberation
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-noto-core fonts-noto-cjk
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils ghostscript libcups2-dev
  dbus dbus-daemon at-spi2-core python3-pyatspi
  qt6-svg-dev librsvg2-bin
  qt6-multimedia-dev
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin qt6-speech-flite-plugin libspeechd-dev
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng pulseaudio pulseaudio-utils sox
  libwebp-dev webp
  desktop-file-utils appstream lintian dpkg-dev fakeroot man-db gzip
  gdb
)

# A package counts as present once its files are in place: fully set up, or
# only waiting for another package's triggers to run (which the next install
# by anyone does), as after an install that was interrupted late.
present=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null |
    awk '$2 == "installed" || $2 == "triggers-pending" || $2 == "triggers-awaited" { sub(/:.*/, "", $1); print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
    grep -qx -- "$p" <<<"$present" || missing+=("$p")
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
# Another install holding the package lock is waited for (up to ten
# minutes); say so, and who holds it, rather than hang silently.
holder=$(lslocks -n -o COMMAND,PID,PATH 2>/dev/null | awk '$3 ~ /^\/var\/lib\/(dpkg|apt)\/.*lock/ { print $1 " (pid " $2 ")"; exit }' || true)
if [ -n "$holder" ]; then
    echo "Waiting for the package lock, held by $holder; up to ten minutes."
fi
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
