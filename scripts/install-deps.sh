#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Quiet and quick when everything is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  clang-format  # the test suite checks that the tree stays formatted
  libsdl2-dev libpng-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  ccache libtsan2  # the thread sanitizer build of the drawing tests
  python3-ezdxf hp2xx  # the writer tests read their files back with these
  libcups2-dev libcairo2-dev cups cups-client poppler-utils  # printing, and the print server and PDF tools of its tests
  xvfb xdotool x11-utils x11-xkb-utils xfonts-base imagemagick
  xdg-utils  # xdg-open shows the user manual
  chromium  # the manual's test renders it in a real browser
  util-linux mount  # unshare and mount: the failing-file tests write into tmpfs mounts of their own
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# three.js for the viewer page, and the model file checkers of the tests.
"$(dirname "$0")/install-npm.sh"
