#!/usr/bin/env bash
# Installs every Debian package the build, the game and the test suite need;
# with the argument "gruendlich" also what the thorough checks need beyond
# that (clang and its runtime libraries for the fuzz targets; libclang-rt-14-dev
# holds libFuzzer and the sanitizers). Only packages that are missing are
# installed, so a second run is quick.
#
# The help: qt6-tools-dev holds Qt6Help's CMake files, qt6-documentation-tools
# holds qhelpgenerator, and the help engine reads its files through Qt's
# SQLite driver (libqt6sql6-sqlite). The package checks: desktop-file-utils and
# appstream validate the menu entry and the metainfo; CPack's Debian generator
# finds the binaries for dpkg-shlibdeps with file. The sound recording test:
# pulseaudio for a private server with a null sink, pulseaudio-utils for pactl
# and parec. ccache keeps compiled files for the next build from scratch.
# Desktops: qt6-translations-l10n holds Qt's German texts (key names, context
# menus, standard buttons), qt6-wayland the platform plugin for Wayland
# desktops, and weston a headless compositor the suite runs the game under.
# qt6-charts-dev draws the charts of the statistics and the score sheet; its
# CMake files need Qt6OpenGL's, which only libqt6opengl6-dev holds.
set -euo pipefail

PAKETE=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools libqt6svg6 qt6-qpa-plugins
  qt6-documentation-tools libqt6sql6-sqlite
  libgtest-dev libgmock-dev libbenchmark-dev
  kdegames-card-data-kf5
  espeak-ng sox pulseaudio pulseaudio-utils
  desktop-file-utils appstream file
  xvfb xauth fonts-dejavu-core
  qt6-translations-l10n qt6-wayland weston
)
if [ "${1:-}" = gruendlich ]; then
  PAKETE+=(clang libclang-rt-14-dev)
fi

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages need root: run this script as root." >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
