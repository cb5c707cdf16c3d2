#!/usr/bin/env bash
# Builds the browser version into ./build-web: index.html, the game (vaulter.js, vaulter.wasm,
# vaulter.data) and the page's scripts under content-hashed names, the service worker, the web app
# manifest with its icons, and a .br and .gz beside each file that compresses.
# Installs what it needs from the Debian archive (emscripten, brotli, and the source packages of
# SDL2, Bullet and SQLite, which it builds for wasm once and keeps in build-web/.deps).
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh
./tools/lib/apt-install.sh emscripten dpkg-dev tcl brotli
# Debian's emscripten finds its JavaScript tools (acorn, ...) among the Debian node modules.
export NODE_PATH=/usr/share/nodejs

out=build-web
./tools/web/build-deps.sh "$out/.deps"
emcmake cmake -S . -B "$out/.game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVAULTER_WEB_DEPS="$PWD/$out/.deps/prefix" >/dev/null
cmake --build "$out/.game" -j4
cp "$out/.game/vaulter.js" "$out/.game/vaulter.wasm" "$out/.game/vaulter.data" src/app/web/index.html "$out/"
cp src/app/web/{lifecycle,tab-owner,loader,offline,phone,recordings,sw}.js src/app/web/manifest.webmanifest "$out/"
# The launcher icons and favicon, painted by a native tool of the desktop build (build/).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target app-icons -j4
./build/tools/app-icons --out "$out"
python3 -B tools/web/stamp_site.py "$out"
for file in "$out"/*.{html,js,wasm,data,webmanifest,ico}; do
  brotli -q 11 -f -k "$file"
  gzip -9 -n -f -k "$file"
done
wasm=$(ls "$out"/vaulter.*.wasm)
echo "build-web: $out/ is ready (wasm $(stat -c %s "$wasm.br") bytes as brotli, $(stat -c %s "$wasm.gz") as gzip)"
