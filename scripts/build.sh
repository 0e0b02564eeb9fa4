#!/usr/bin/env bash
# Configures and builds one build directory: build.sh DIR [cmake options...]
# With KELMIRA_BUILD_TARGETS set (names separated by spaces), only those
# targets and what they need are built.
# Compiles through ccache when it is installed, so that several checkouts of the
# tree on one machine share their object files.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}; shift || true
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(cd .. && pwd)}
  export CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
targets=()
for target in ${KELMIRA_BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
