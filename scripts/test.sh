#!/usr/bin/env bash
# Installs what is missing, builds the program twice (plain, and with address and
# undefined-behaviour sanitizers) and runs every test in both builds: each test
# alone in a process of its own (ctest), then each test program once as a
# whole, so that state one test leaves behind for the next shows. The window
# tests (ctest label "window") run among them; `ctest -LE window` leaves them
# out. Then builds the test programs that draw pictures with the thread
# sanitizer and runs their drawing tests, where the two drawing threads meet.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The model file tests check their files with the npm packages of the lock file.
scripts/install-npm.sh
export DBUS_SESSION_BUS_ADDRESS=disabled:
scripts/build.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMIRA_WERROR=ON
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DKELMIRA_SANITIZE=ON -DKELMIRA_BENCH=OFF -DKELMIRA_WERROR=ON
KELMIRA_BUILD_TARGETS="ui_tests graphics_tests drawings_tests" \
  scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMIRA_TSAN=ON -DKELMIRA_BENCH=OFF -DKELMIRA_WERROR=ON
tsan_tests='^(PendingDrawingTest|RowShareTest|RasterDeviceTest|StrokeFontScreenTest|Primitives|Grid|HouseImageTest|HouseDrawingTest|LogShadedTest|SketchImageTest)\.'
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
export SDL_AUDIODRIVER=dummy
for build in build-test build-asan; do
  (cd "$build" && ctest --output-on-failure -j "$(nproc)") || status=1
  for program in "$build"/tests/*_tests; do
    echo "== ${program}: all its tests in one process"
    (cd "$build/tests" && "./${program##*/}" --gtest_brief=1) || status=1
  done
done
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$(nproc)" -R "$tsan_tests") || status=1
exit $status
