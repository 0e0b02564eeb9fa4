#!/usr/bin/env bash
# Compares benchmark binaries by running them in turn, round after round, so
# that each sees the same stretches of the machine's changing speed; prints
# the minimum and median time of each benchmark for each binary.
#
#   bench/compare_builds.sh FILTER ROUNDS BINARY...
#   bench/compare_builds.sh 'Redraw|Floor' 6 old/bench_house_redraw new/bench_house_redraw
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: $0 FILTER ROUNDS BINARY..." >&2
  exit 2
fi
filter=$1
rounds=$2
shift 2
for ((round = 1; round <= rounds; ++round)); do
  for binary in "$@"; do
    "$binary" --benchmark_filter="$filter" --benchmark_min_time=0.3 2>/dev/null |
      awk -v b="$binary" '/^BM_/ { print b, $1, $2 }'
  done
done | sort -k1,2 -k3n | awk '
  { key = $1 " " $2; times[key] = times[key] " " $3; count[key]++ }
  END {
    for (key in times) {
      split(times[key], t, " ")
      printf "%s min %s median %s (all:%s)\n", key, t[1], t[int((count[key] + 1) / 2)], times[key]
    }
  }' | sort -k2,2 -k1,1
