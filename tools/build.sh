#!/usr/bin/env bash
# Configures and builds everything (game, tests, benchmarks) into ./build.
# VAULTER_WERROR=ON (as CI sets it) makes every compiler warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAULTER_WERROR="${VAULTER_WERROR:-OFF}"
cmake --build build
