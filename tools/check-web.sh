#!/usr/bin/env bash
# Browser test of the web build: serves build-web/ on 127.0.0.1 and plays it in headless Chromium
# (Debian's) through its remote-debugging port. Run tools/build-web.sh and tools/build.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/lib/apt-install.sh chromium python3
[ -f build-web/index.html ] || { echo "check-web: build-web/ is missing; run tools/build-web.sh" >&2; exit 1; }
[ -x build/vaulter ] || { echo "check-web: build/vaulter is missing (its analytics are the reference); run tools/build.sh" >&2; exit 1; }
exec python3 -B tools/web/check_web.py build-web build/vaulter build-web/.check
