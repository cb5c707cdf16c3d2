#!/bin/sh
# The figures that only a whole process shows, as medians of R runs (default 7):
#   bench/scripts/process-figures.sh BUILD_DIR [R]   (EMPTY_WINDOW=path: another build's tools/empty-window)
# - headless autoplay: 36,000 frames (ten minutes of play, about twenty level runs) against the
#   wall clock, as times real time
# - headless start: a process that stops after its first frame, in ms
# - windowed start: the same with a window (under Xvfb), minus an empty SDL GLES window's
#   (tools/empty-window), both in the same X server, in ms
# - peak RSS of headless autoplay over 10 and over 50 level runs, in MB (flat per level: equal)
set -eu
build=$1
runs=${2:-7}
game=$build/vaulter
empty_window=${EMPTY_WINDOW:-$build/tools/empty-window}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/functions.sh" <<'FUNCTIONS'
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
seconds() { # the wall seconds of one run of the command
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
repeat() { i=0; while [ "$i" -lt "$runs" ]; do seconds "$@"; i=$((i + 1)); done | median; }
FUNCTIONS
. "$work/functions.sh"

frames=36000
play=$(repeat "$game" --headless --autoplay --frames $frames --seed 1 --data-dir "$work/play")
echo "headless autoplay: $(echo "$frames / 60 / $play" | bc -l | cut -c1-6) x real time ($play s)"

start=$(repeat "$game" --headless --frames 1 --data-dir "$work/start")
echo "headless start, whole process to exit after one frame: $(echo "$start * 1000" | bc -l | cut -c1-6) ms"

if command -v xvfb-run >/dev/null; then
    export game runs work empty_window
    xvfb-run -a sh -c '
        . "$0"
        window=$(repeat "$game" --frames 1 --data-dir "$work/window")
        empty=$(repeat "$empty_window")
        echo "windowed start minus an empty window: $(echo "($window - $empty) * 1000" | bc -l | cut -c1-6) ms (game $window s, empty $empty s)"
    ' "$work/functions.sh" 2>/dev/null || true
fi

for levels in 10 50; do
    /usr/bin/time -o "$work/rss" -f "%M" "$game" --headless --autoplay --levels $levels --seed 1 --data-dir "$work/rss$levels" >/dev/null 2>&1
    kb=$(tail -n 1 "$work/rss")
    echo "peak RSS, $levels level runs: $(echo "$kb / 1024" | bc -l | cut -c1-5) MB"
done
