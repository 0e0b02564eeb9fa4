#!/usr/bin/env bash
# Builds the project-file fuzzer (clang, libFuzzer, address and undefined-
# behaviour sanitizers, build directory build-fuzz) and runs it for SECONDS
# (default 120): scripts/fuzz.sh [SECONDS [more libFuzzer options]]
# The working corpus (build-fuzz/corpus) starts from the committed seeds in
# fuzz/corpus and every project file of the tests, and keeps what the runs
# add. An input that fails is saved as build-fuzz/artifacts/crash-* (or
# timeout-*, oom-*); `build-fuzz/fuzz/project_file_fuzzer FILE` runs it again.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}; shift || true
KELMIRA_BUILD_TARGETS=project_file_fuzzer scripts/build.sh build-fuzz \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMIRA_FUZZ=ON \
  -DKELMIRA_TESTS=OFF -DKELMIRA_BENCH=OFF
mkdir -p build-fuzz/corpus build-fuzz/artifacts
cp -n fuzz/corpus/project_file/* build-fuzz/corpus/
find tests -iname '*.dom' -exec cp -n {} build-fuzz/corpus/ \;
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One input that takes a second is a hang; the reader and the generation of
# the logs of any project take milliseconds.
exec build-fuzz/fuzz/project_file_fuzzer -max_total_time="$seconds" -timeout=5 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/ \
  "$@" build-fuzz/corpus
