#!/usr/bin/env bash
# Builds the browser version into ./build-web: index.html, vaulter.js, vaulter.wasm, vaulter.data.
# Installs what it needs from the Debian archive (emscripten, and the source packages of SDL2,
# Bullet and SQLite, which it builds for wasm once and keeps in build-web/.deps).
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh
./tools/lib/apt-install.sh emscripten dpkg-dev tcl
# Debian's emscripten finds its JavaScript tools (acorn, ...) among the Debian node modules.
export NODE_PATH=/usr/share/nodejs

out=build-web
./tools/web/build-deps.sh "$out/.deps"
emcmake cmake -S . -B "$out/.game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVAULTER_WEB_DEPS="$PWD/$out/.deps/prefix" >/dev/null
cmake --build "$out/.game" -j4
cp "$out/.game/vaulter.js" "$out/.game/vaulter.wasm" "$out/.game/vaulter.data" src/app/web/index.html "$out/"
cp src/app/web/lifecycle.js src/app/web/tab-owner.js "$out/"
echo "build-web: $out/ is ready (wasm $(gzip -9c "$out/vaulter.wasm" | wc -c) bytes gzipped)"
