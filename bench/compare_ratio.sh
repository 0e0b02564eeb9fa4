#!/usr/bin/env bash
# Compares two benchmark binaries round by round: in each round both run in
# turn, and the ratio of their times is taken within the round, so that the
# machine's changing speed (which moves both alike within a round) cancels;
# prints the median ratio OTHER/BASE of each benchmark with its range.
#
#   bench/compare_ratio.sh FILTER ROUNDS BASE OTHER
#   bench/compare_ratio.sh 'Shaded' 8 old/bench_house_redraw new/bench_house_redraw
set -euo pipefail
if [ $# -ne 4 ]; then
  echo "usage: $0 FILTER ROUNDS BASE OTHER" >&2
  exit 2
fi
filter=$1
rounds=$2
base=$3
other=$4
for ((round = 1; round <= rounds; ++round)); do
  for side in base other; do
    binary=$base
    [ "$side" = other ] && binary=$other
    "$binary" --benchmark_filter="$filter" --benchmark_min_time=0.3 2>/dev/null |
      awk -v r="$round" -v s="$side" '/^BM_/ { print r, s, $1, $2 }'
  done
done | awk '
  { time[$1 " " $3 " " $2] = $4; names[$3] = 1; rounds[$1] = 1 }
  END {
    for (name in names) {
      n = 0
      for (r in rounds) {
        b = time[r " " name " base"]; o = time[r " " name " other"]
        if (b > 0 && o > 0) ratio[++n] = o / b
      }
      # Insertion sort: a few rounds.
      for (i = 2; i <= n; ++i) {
        v = ratio[i]
        for (j = i - 1; j >= 1 && ratio[j] > v; --j) ratio[j + 1] = ratio[j]
        ratio[j + 1] = v
      }
      printf "%s median ratio %.3f (range %.3f to %.3f, %d rounds)\n", name, ratio[int((n + 1) / 2)], ratio[1], ratio[n], n
      delete ratio
    }
  }' | sort
