#!/bin/sh
# How long the balance lab takes for 12,000 level runs (100 players x 120 levels, shipped tables,
# no videos) on 4 cores; the target is at most 5 minutes.
# `bench/scripts/balance-lab-speed.sh build/tools/balance-lab [JOBS]`
set -eu
lab=$1
jobs=${2:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s.%N)
"$lab" --seeds 1-100 --levels 120 --ads none -j "$jobs" --no-progress -o "$work" >/dev/null
end=$(date +%s.%N)
runs=$(awk -F, '$1 != "level" { sum += $2 } END { print sum }' "$work/levels.csv")
awk -v runs="$runs" -v jobs="$jobs" -v s="$start" -v e="$end" 'BEGIN { printf "%d level runs on %d cores in %.0f s (target: 300 s)\n", runs, jobs, e - s }'
