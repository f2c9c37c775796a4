#!/usr/bin/env bash
# Opens the device configuration page on the simulated recorder (192.168.1.10, 8 channels) under a
# virtual X server, shows its disk management page and saves build/screenshots/config-disk.png.
# The picture is taken by the storage page tests in their screenshot mode (KESTO_SCREENSHOT_DIR),
# which bring up the simulated site, log in as the simulator's administrator and bind the recorder.
#   BUILD_DIR   build folder to use (default: build); it is configured when new and brought up to date
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=${BUILD_DIR:-build}
OUT="$ROOT/build/screenshots"

bash scripts/install-deps.sh
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" --target tst_ui --parallel "$(nproc)"
command -v xvfb-run >/dev/null || { echo "missing xvfb-run: run scripts/install-deps.sh" >&2; exit 1; }

mkdir -p "$OUT"
rm -f "$OUT/config-disk.png"
export KESTO_SCREENSHOT_DIR="$OUT" LIBGL_ALWAYS_SOFTWARE=1 QT_XCB_GL_INTEGRATION=none
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
xvfb-run -a -s "-screen 0 1920x1080x24" \
  "$BUILD_DIR/tests/tst_ui" -class TestStoragePages diskPageScreenshot
[ -f "$OUT/config-disk.png" ] || { echo "no screenshot was written" >&2; exit 1; }
echo "screenshot: $OUT/config-disk.png"
