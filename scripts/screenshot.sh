#!/usr/bin/env bash
# Shows one page of the client against the simulated site under a virtual X server and saves
# build/screenshots/<page>.png. Pages: liveview (a 4-split playing simulator video), ptz (the PTZ
# control panel), playback (a time line of simulated recordings), log (the log page's client and
# device tabs and the log storage dialog, as log-client.png, log-device.png and log-storage.png).
#   BUILD_DIR   build folder (default: build-shots); configured when new, brought up to date
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
PAGE=${1:-}
case "$PAGE" in
  liveview) PROGRAM=liveshot ;;
  ptz) PROGRAM=ptzshot ;;
  playback) PROGRAM=playbackshot ;;
  log) PROGRAM=logshot ;;
  *) echo "usage: $0 liveview|ptz|playback|log" >&2; exit 2 ;;
esac
BUILD_DIR=${BUILD_DIR:-build-shots}
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$ROOT/$BUILD_DIR";; esac
OUT="$ROOT/build/screenshots"

bash scripts/install-deps.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_BUILD_TESTS=OFF \
      -DKESTO_BUILD_BENCH=OFF -DKESTO_BUILD_SHOTS=ON >/dev/null
cmake --build "$BUILD_DIR" --target "$PROGRAM" kesto_runtime --parallel "$(nproc)"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# A copy of the runtime folder, so that the run leaves the build's settings and data untouched.
cp -a "$BUILD_DIR/bin" "$WORK/app"
mkdir -p "$OUT"
export LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
xvfb-run -a -s "-screen 0 1600x900x24" \
  "$BUILD_DIR/tools/$PROGRAM" "$WORK/app" "$WORK/data" "$OUT/$PAGE.png"
