#!/usr/bin/env bash
# A played run replays exactly: under Xvfb, xdotool plays a windowed run as a finger would (a drag
# on the main screen, PLAY, a steering drag, the loss that follows, RETRY rather than the continue
# video, PLAY again), recorded with a screenshot at its last moment; the recording is then replayed
# headless (its analytics and saved store must match) and in a window, whose screenshot at the same
# moment must be the same file. About four minutes with a software rasteriser.
# Needs ./build/vaulter, Xvfb and xdotool. Exit 0 when all of it holds.
set -euo pipefail
cd "$(dirname "$0")/.."

vaulter=$PWD/build/vaulter
work=$(mktemp -d)
shot_at=150  # seconds of game time: past the second level run's start
log=$work/live.log
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb :91 -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:91
sleep 1

step() { printf 'check-replay-window: %s\n' "$*"; }
wait_for() {  # TEXT COUNT: until the run's log holds TEXT COUNT times
  for _ in $(seq 1 240); do
    (($(grep -c "$1" "$log" || true) >= $2)) && return 0
    sleep 0.5
  done
  step "FAIL: no \"$1\" in the run's log"
  exit 1
}
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

"$vaulter" --data-dir "$work/data" --seed 5 --clock 2027-01-04T12:00:00 --record "$work/run.vrec" \
  --screenshot "$work/live.png" --screenshot-at "$shot_at" >"$log" 2>&1 &
game=$!
wait_for "LoadMapLevel() 0" 1
sleep 3
window=$(xdotool search --name Vaulter | head -1)
step "main screen: press, drag, release"
xdotool mousemove --window "$window" 270 560 mousedown 1
for y in 570 585 600 615 630; do xdotool mousemove --window "$window" 290 "$y"; sleep 0.1; done
xdotool mouseup 1
sleep 1
step "PLAY"
tap 270 795
wait_for "Ui GameStart" 1
sleep 2
step "steer: a drag held for four seconds"
xdotool mousemove --window "$window" 270 760 mousedown 1
for x in 272 280 290 300 310 320; do xdotool mousemove --window "$window" "$x" 700; sleep 0.2; done
sleep 3
xdotool mouseup 1
wait_for "GameOver" 1
step "a loss: RETRY, the continue video declined"
sleep 3
# The first tap may only bring up the interstitial: tap until the main screen is back.
while (($(grep -c "LoadMapLevel() 0" "$log") < 2)); do
  tap 270 815
  sleep 6
done
sleep 3
step "PLAY the next level run"
tap 270 795
wait_for "Ui GameStart" 2
wait "$game"

step "replay headless"
"$vaulter" --replay "$work/run.vrec" 2>&1 | tail -1
step "replay in a window, screenshot at $shot_at s"
"$vaulter" --replay "$work/run.vrec" --replay-speed 100 --screenshot "$work/replay.png" \
  --screenshot-at "$shot_at" >/dev/null 2>&1
if cmp -s "$work/live.png" "$work/replay.png"; then
  step "PASS the replay's screenshot is the played run's ($(sha256sum <"$work/live.png" | cut -c1-16))"
else
  step "FAIL the replay's screenshot differs from the played run's"
  exit 1
fi
