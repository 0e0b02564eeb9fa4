#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on its default project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DKELMIRA_TESTS=OFF -DKELMIRA_BENCH=OFF
exec build/kelmira "$@"
