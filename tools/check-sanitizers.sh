#!/usr/bin/env bash
# The sanitizer check: builds the game with ASan and UBSan (clang) into build-sanitize/, then
# runs every test, a headless autoplay and each fuzz target (tests/fuzz) under them. Any report
# fails the check. Leaks are reported too, except those inside the GL driver
# (tools/sanitizers/lsan-gl-driver.supp).
#
#   tools/check-sanitizers.sh                      # CI: 50 levels, 30 s per fuzz target
#   AUTOPLAY_LEVELS=10 FUZZ_SECONDS=10 tools/check-sanitizers.sh
#   FUZZ_RUNS=1000000 tools/check-sanitizers.sh    # the long run: a million inputs per target
#   VAULTER_WERROR=ON tools/check-sanitizers.sh    # as CI: any compiler warning fails the build
#
# The tree leaves out the benchmarks and developer tools and keeps only line tables for debug
# information (enough for symbolized reports), which roughly halves its build time.
set -euo pipefail
cd "$(dirname "$0")/.."

levels=${AUTOPLAY_LEVELS:-50}
fuzz_seconds=${FUZZ_SECONDS:-30}
fuzz_runs=${FUZZ_RUNS:-}
jobs=$(nproc)
((jobs > 4)) && jobs=4
tree=build-sanitize

step() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }

step "configure and build $tree"
CC=clang CXX=clang++ cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
  -DVAULTER_SANITIZE=ON -DVAULTER_FUZZ=ON -DVAULTER_EXTRAS=OFF \
  -DVAULTER_WERROR="${VAULTER_WERROR:-OFF}" >/dev/null
cmake --build "$tree" -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan-gl-driver.supp:print_suppressions=0"
# The GL driver is loaded for the whole run so that its frames keep their names when the window
# layer closes it; otherwise its leaks show as <unknown module> and no suppression can name them.
gl_driver=()
for lib in /usr/lib/x86_64-linux-gnu/libEGL_mesa.so.0 /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so; do
  [ -e "$lib" ] && gl_driver+=("$lib")
done
# No desktop session here: without a bus address libdbus (which SDL's video start-up asks for the
# session bus) tries to launch one and keeps its state for the process.
export DBUS_SESSION_BUS_ADDRESS=disabled:

step "every test"
LD_PRELOAD="${gl_driver[*]}" ctest --test-dir "$tree" --output-on-failure -j"$jobs"

step "headless autoplay, $levels levels"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
LD_PRELOAD="${gl_driver[*]}" "./$tree/vaulter" --headless --autoplay --levels "$levels" --seed 1 --data-dir "$scratch/autoplay" \
  >"$scratch/autoplay.log" 2>&1 || { cat "$scratch/autoplay.log"; echo "check-sanitizers: autoplay failed" >&2; exit 1; }
grep '^run=' "$scratch/autoplay.log" | tail -3
echo "$(grep -c '^run=' "$scratch/autoplay.log") levels played"

for target in fuzz-json fuzz-game-tables fuzz-map-file fuzz-remote-payload; do
  if [ -n "$fuzz_runs" ]; then
    step "$target, $fuzz_runs inputs"
    limit=(-runs="$fuzz_runs")
  else
    step "$target, ${fuzz_seconds} s"
    limit=(-max_total_time="$fuzz_seconds")
  fi
  # New inputs go to a scratch corpus; the seeds (from assets/) stay as they are.
  mkdir -p "$scratch/$target"
  start=$(date +%s)
  "./$tree/tests/fuzz/$target" "${limit[@]}" -print_final_stats=1 -artifact_prefix="$scratch/$target-" \
    "$scratch/$target" "$tree/fuzz-seeds/$target" >"$scratch/$target.log" 2>&1 ||
    { tail -60 "$scratch/$target.log"; cp "$scratch/$target-"* . 2>/dev/null || true
      echo "check-sanitizers: $target found a fault; the input is saved in $PWD" >&2; exit 1; }
  grep -E '^stat::number_of_executed_units|^Done' "$scratch/$target.log" | tr '\n' ' '
  echo "($(( $(date +%s) - start )) s)"
done

step "sanitizer check clean"
