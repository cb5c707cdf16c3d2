#!/usr/bin/env bash
# The drawing cost of an old build and of this tree, side by side in one run, on one pinned
# software core (llvmpipe) at the phone size 540x960:
#   bench/scripts/draw-side-by-side.sh [OLD_REF]   (default b1cf3bc: main before the drawing work)
# OLD_REF is built in a scratch git worktree (removed at the end), this tree in ./build (made with
# -DVAULTER_EXTRAS=ON). Then, in turns so both see the same load:
# - windowed seeded autoplay, a fixed number of frames: CPU per frame = (process CPU time of a long
#   run - that of a short run) / the frames between, the median of RUNS pairs. Neither build has a
#   fixed frame step in a window, so the game moves on by the time each frame took; the new build
#   runs with its frame budget (what a player gets) and at full quality (as for a screenshot).
# - the Draw benches (fixed-step seeded moments: main screen, busiest level): CPU per frame, draw
#   calls, fragments shaded per pass, for each build that has them.
# FRAMES (default 600), SHORT_FRAMES (60), RUNS (3), SCRATCH (/tmp/vaulter-draw-side-by-side: a
# fixed path, so ccache reuses the old build's objects).
set -euo pipefail

old_ref=${1:-b1cf3bc}
frames=${FRAMES:-600}
short_frames=${SHORT_FRAMES:-60}
runs=${RUNS:-3}
root=$(git rev-parse --show-toplevel)
scratch=${SCRATCH:-/tmp/vaulter-draw-side-by-side}
old_tree=$scratch/tree
work=$scratch/work

cleanup() {
    git -C "$root" worktree remove --force "$old_tree" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
cleanup
mkdir -p "$work"

build() { # source dir, build dir
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAULTER_EXTRAS=ON \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
    ninja -C "$2" -j4 vaulter vaulter_bench >/dev/null
}
echo "building $old_ref in a scratch worktree and this tree ($(git -C "$root" rev-parse --short HEAD))"
git -C "$root" worktree add --detach "$old_tree" "$old_ref" >/dev/null 2>&1
build "$old_tree" "$old_tree/build"
build "$root" "$root/build"
old=$old_tree/build
new=$root/build

soft() { LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=0 taskset -c 0 xvfb-run -a -s "-screen 0 540x960x24" "$@"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cpu_seconds() { # game, frame count, more options: the process's user + system CPU seconds
    local game=$1 count=$2
    shift 2
    rm -rf "$work/data"
    soft /usr/bin/time -f "%U %S" -o "$work/time" "$game" --autoplay --seed 1 --size 540x960 \
        --frames "$count" --data-dir "$work/data" "$@" >/dev/null 2>&1
    tail -n 1 "$work/time" | awk '{ print $1 + $2 }'  # after a line on a failed exit, if any
}

ms_per_frame() { # game, more options
    local i long short
    for ((i = 0; i < runs; ++i)); do
        long=$(cpu_seconds "$1" "$frames" "${@:2}")
        short=$(cpu_seconds "$1" "$short_frames" "${@:2}")
        echo "($long - $short) * 1000 / ($frames - $short_frames)" | bc -l
    done | median
}

# A screenshot's run draws at full quality; one a day into the run is never taken.
full_quality=(--screenshot "$work/never.png" --screenshot-at 86400)
printf '\nwindowed seeded autoplay, CPU per frame (%d - %d frames, median of %d)\n' "$frames" "$short_frames" "$runs"
printf '  %-42s %8.1f ms\n' "old ($old_ref)" "$(ms_per_frame "$old/vaulter")"
printf '  %-42s %8.1f ms\n' "new, full quality" "$(ms_per_frame "$new/vaulter" "${full_quality[@]}")"
printf '  %-42s %8.1f ms\n' "new, with its frame budget" "$(ms_per_frame "$new/vaulter")"

draw_benches() { # build dir, name: the Draw benches' figures as JSON, or nothing without them
    if ! "$1/bench/vaulter_bench" --benchmark_list_tests | grep -q '^BM_DrawPasses'; then
        echo "  $2: no Draw benches at this build" >&2
        return 0
    fi
    # Once more when a benchmark could not open its window (a busy machine's X server now and then).
    local attempt
    for attempt in 1 2; do
        soft "$1/bench/vaulter_bench" --benchmark_filter='BM_DrawFrame/|BM_DrawPasses' \
            --benchmark_out="$work/$2.json" --benchmark_out_format=json >/dev/null 2>&1 || true
        grep -q '"error_occurred": true' "$work/$2.json" || break
    done
}
printf '\nDraw benches (fixed-step seeded moments; /0 main screen, /1 busiest level)\n'
draw_benches "$old" old
draw_benches "$new" new
python3 - "$work" <<'PYTHON'
import json, os, sys

work = sys.argv[1]
builds = {}
for name in ("old", "new"):
    path = os.path.join(work, name + ".json")
    if os.path.exists(path):
        builds[name] = {}
        for b in json.load(open(path))["benchmarks"]:
            if b.get("error_occurred"):
                print(f"  {name}: {b['name']} skipped: {b.get('error_message', '')}")
            else:
                builds[name][b["name"].split("/iterations")[0]] = b

passes = ["shadow map", "opaque", "backdrop", "transparent", "particles", "UI"]
for moment, label in (("0", "main screen"), ("1", "level")):
    print(f"  {label}")
    for name, benches in builds.items():
        frame = benches.get("BM_DrawFrame/" + moment)
        split = benches.get("BM_DrawPasses/" + moment)
        if frame:
            print(f"    {name}: CPU per frame {frame['cpu_time']:.1f} ms, {frame['draw_calls']:.0f} draw calls")
        if split:
            total = sum(split.get(p + " frags", 0) for p in passes)
            print(f"    {name}: fragments {total / 1000:.0f}k ({split['frags per pixel']:.2f} per pixel)")
            for p in passes:
                print(f"      {p:<12} {split[p + ' calls']:5.0f} calls {split[p + ' tris'] / 1000:7.1f}k tris "
                      f"{split[p + ' frags'] / 1000:7.0f}k frags {split[p + ' ms']:6.1f} ms")
PYTHON
