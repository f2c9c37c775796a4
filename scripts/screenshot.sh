#!/usr/bin/env bash
# Shows pages of the client against the simulated site under a virtual X server and saves
# build/screenshots/<page>.png for each (the widget galleries go to build/screenshots/gallery/).
#   bash scripts/screenshot.sh              every page
#   bash scripts/screenshot.sh home ptz     the pages named
#   bash scripts/screenshot.sh --list       the page names
#   BUILD_DIR   build folder (default: build-shots); configured when new, brought up to date
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=${BUILD_DIR:-build-shots}
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$ROOT/$BUILD_DIR";; esac
OUT="$ROOT/build/screenshots"

bash scripts/install-deps.sh
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_BUILD_TESTS=OFF \
        -DKESTO_BUILD_BENCH=OFF -DKESTO_BUILD_SHOTS=ON >/dev/null
fi
cmake --build "$BUILD_DIR" --target kestoshot kesto_runtime --parallel "${JOBS:-$(nproc)}"
if [ "${1:-}" = "--list" ]; then
  exec "$BUILD_DIR/tools/kestoshot" --list
fi
command -v xvfb-run >/dev/null || { echo "missing xvfb-run: run scripts/install-deps.sh" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# A copy of the runtime folder, so that the run leaves the build's settings and data untouched.
cp -a "$BUILD_DIR/bin" "$WORK/app"
mkdir -p "$OUT"
export LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
xvfb-run -a -s "-screen 0 1600x900x24" \
  "$BUILD_DIR/tools/kestoshot" --runtime "$WORK/app" --data "$WORK/data" --out "$OUT" "$@"
