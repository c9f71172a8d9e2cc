#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing.
set -euo pipefail
packages=(cmake ninja-build lld g++ make pkg-config qt6-base-dev qt6-base-private-dev qt6-serialport-dev
          qt6-translations-l10n
          # lrelease, which builds the English translation, and its CMake support
          qt6-l10n-tools qt6-tools-dev
          libgl-dev libgtest-dev fonts-dejavu-core
          qt6-qpa-plugins xvfb
          # keys through the X server in the lost-display tests (loaded at run time)
          libx11-6 libxtst6
          # the icons rendered from their SVG, the Debian package and its checks
          librsvg2-bin dpkg-dev desktop-file-utils appstream shared-mime-info
          # the text and pages of the PDF reports, read back by the tests
          poppler-utils)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
