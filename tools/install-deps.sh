#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing Vaulter need (clang,
# its sanitizer and libFuzzer runtimes and llvm's symbolizer serve tools/check-sanitizers.sh).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libglx-mesa0 libbullet-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libcpp-httplib-dev libssl-dev zlib1g-dev libbrotli-dev
  libfmt-dev libcli11-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm
  xvfb xauth
)

"$(dirname "$0")/lib/apt-install.sh" "${packages[@]}"
