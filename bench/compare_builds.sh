#!/usr/bin/env bash
# Compares benchmark binaries by running them in turn, round after round, so
# that each sees the same stretches of the machine's changing speed; prints
# the minimum and median time of each benchmark for each binary. With
# --ratio and two binaries, prints instead the median over the rounds of
# the second's time divided by the first's within each round (and their
# range): within a round the machine's speed moves both alike.
#
#   bench/compare_builds.sh [--ratio] FILTER ROUNDS BINARY...
#   bench/compare_builds.sh 'Redraw|Floor' 6 old/bench_house_redraw new/bench_house_redraw
#   bench/compare_builds.sh --ratio 'Shaded' 8 old/bench_house_redraw new/bench_house_redraw
set -euo pipefail
ratio=0
if [ "${1:-}" = --ratio ]; then
  ratio=1
  shift
fi
if [ $# -lt 3 ] || { [ "$ratio" = 1 ] && [ $# -ne 4 ]; }; then
  echo "usage: $0 [--ratio] FILTER ROUNDS BINARY... (two binaries with --ratio)" >&2
  exit 2
fi
filter=$1
rounds=$2
shift 2
for ((round = 1; round <= rounds; ++round)); do
  for binary in "$@"; do
    "$binary" --benchmark_filter="$filter" --benchmark_min_time=0.3 2>/dev/null |
      awk -v b="$binary" -v r="$round" '/^BM_/ { print r, b, $1, $2 }'
  done
done >"${TMPDIR:-/tmp}/compare_builds.$$"
trap 'rm -f "${TMPDIR:-/tmp}/compare_builds.$$"' EXIT
if [ "$ratio" = 1 ]; then
  awk -v base="$1" '
    { side = ($2 == base) ? "base" : "other"; time[$1 " " $3 " " side] = $4; names[$3] = 1; rounds[$1] = 1 }
    END {
      for (name in names) {
        n = 0
        for (r in rounds) {
          b = time[r " " name " base"]; o = time[r " " name " other"]
          if (b > 0 && o > 0) ratio[++n] = o / b
        }
        for (i = 2; i <= n; ++i) {
          v = ratio[i]
          for (j = i - 1; j >= 1 && ratio[j] > v; --j) ratio[j + 1] = ratio[j]
          ratio[j + 1] = v
        }
        printf "%s median ratio %.3f (range %.3f to %.3f, %d rounds)\n", name, ratio[int((n + 1) / 2)], ratio[1], ratio[n], n
        delete ratio
      }
    }' "${TMPDIR:-/tmp}/compare_builds.$$" | sort
  exit 0
fi
awk '{ print $2, $3, $4 }' "${TMPDIR:-/tmp}/compare_builds.$$" | sort -k1,2 -k3n | awk '
  { key = $1 " " $2; times[key] = times[key] " " $3; count[key]++ }
  END {
    for (key in times) {
      split(times[key], t, " ")
      printf "%s min %s median %s (all:%s)\n", key, t[1], t[int((count[key] + 1) / 2)], times[key]
    }
  }' | sort -k2,2 -k1,1
