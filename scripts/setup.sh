#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need; skips what is already there.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-translations-l10n libqt6sql6-sqlite qt6-5compat-dev
  libqscintilla2-qt6-dev libquazip1-qt6-dev liblzo2-dev libsdl2-dev
  fonts-wqy-microhei xfonts-wqy fonts-dejavu-core breeze-icon-theme
  clang libclang-rt-14-dev lld
  gcc-arm-none-eabi binutils-arm-none-eabi libnewlib-arm-none-eabi make
  zlib1g-dev lzop unzip sqlite3 xvfb xauth x11-utils x11-apps xdotool imagemagick python3 socat
  unicode-data
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
