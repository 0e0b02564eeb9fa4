#!/usr/bin/env bash
# Installs what is missing, builds the program twice (plain, and with address and
# undefined-behaviour sanitizers) and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export DBUS_SESSION_BUS_ADDRESS=disabled:
scripts/build.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMIRA_WERROR=ON
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DKELMIRA_SANITIZE=ON -DKELMIRA_BENCH=OFF -DKELMIRA_WERROR=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
(cd build-test && ctest --output-on-failure -j "$(nproc)") || status=1
(cd build-asan && ctest --output-on-failure -j "$(nproc)") || status=1
exit $status
