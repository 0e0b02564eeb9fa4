#!/usr/bin/env bash
# Installs the npm packages pinned in package-lock.json into node_modules/:
# three.js for the 3D viewer page, and the glTF validator and the IFC reader
# the model file tests run in node. Quick when node_modules/ already holds
# what the lock file names.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v npm >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends nodejs npm >/dev/null
fi
stamp=node_modules/.package-lock.json
if [ -f "$stamp" ] && [ "$stamp" -nt package-lock.json ] &&
  [ -f node_modules/three/build/three.module.js ]; then
  exit 0
fi
npm ci --no-audit --no-fund --loglevel=error
