#!/bin/sh
# The bot's win rate over the first N levels (default 50), level L played once with seed L+1+OFFSET
# in a fresh data directory: `bench/scripts/bot-win-rate.sh build/vaulter [N [OFFSET]]`. An offset
# plays the same levels again on other seeds, for a second sample of a change that moves rounding.
set -eu
game=$1
levels=${2:-50}
offset=${3:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wins=0
level=0
while [ "$level" -lt "$levels" ]; do
    dir=$work/$level
    "$game" --headless --frames 300 --data-dir "$dir" >/dev/null 2>&1
    sqlite3 "$dir/prefs.sqlite" "update prefs set value = $level where key = 'Level'"
    line=$("$game" --headless --autoplay --levels 1 --seed $((level + 1 + offset)) --data-dir "$dir" 2>/dev/null | grep '^run=')
    echo "$line"
    case $line in *result=win*) wins=$((wins + 1)) ;; esac
    level=$((level + 1))
done
echo "wins $wins of $levels"
