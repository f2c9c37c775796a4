#!/usr/bin/env bash
# Installs what is needed, builds the client and starts it. Without a display it runs under a
# virtual X server and saves a screenshot of the screen to build/screenshot.png after a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_BUILD_TESTS=OFF -DKESTO_BUILD_BENCH=OFF >/dev/null
cmake --build build --parallel "$(nproc)"
if [ -n "${DISPLAY:-}" ]; then
  exec build/bin/KestoClient "$@"
fi
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1600x900x24" bash -c '
  build/bin/KestoClient "$@" & pid=$!
  sleep "${SCREENSHOT_AFTER:-5}"
  xwd -root -silent | convert xwd:- build/screenshot.png && echo "screenshot: build/screenshot.png"
  wait $pid' run "$@"
