#!/usr/bin/env bash
# Installs the Debian packages the client needs to build, run and test.
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ ccache pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5opengl5-dev libqt5sql5-sqlite qtmultimedia5-dev
  qttools5-dev qttools5-dev-tools libqt5x11extras5-dev libtinyxml2-dev libjsoncpp-dev libssl-dev libqrencode-dev libsqlite3-dev zlib1g-dev
  xvfb xauth x11-apps imagemagick libgl1-mesa-dri zbar-tools xdotool libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev
  fonts-wqy-microhei
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -eq 0 ] && [ "${CI:-}" != "true" ]; then
  exit 0
fi
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${PACKAGES[@]}" >/dev/null
