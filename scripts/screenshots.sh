#!/usr/bin/env bash
# Builds the client (or uses an existing build), starts it under a virtual X server on a copy of its
# runtime folder, logs in through the login dialog as the simulator's administrator by typing into
# it, and saves build/screenshots/login.png (the login dialog) and build/screenshots/main.png (the
# main window with its home page).
#   BUILD_DIR   build folder to use (default: build); it is configured when new and brought up to date
#   ADMIN_USER, ADMIN_PASSWORD   the account to log in with (default: admin / admin, the simulator's
#               administrator of config.ini's Simulator/AdminPassword)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=${BUILD_DIR:-build}
OUT="$ROOT/build/screenshots"

bash scripts/install-deps.sh
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_BUILD_TESTS=OFF \
        -DKESTO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" --target KestoClient --parallel "$(nproc)"
for tool in xvfb-run xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done

# A copy of the runtime folder, so that the run leaves the build's settings and data untouched. The
# first-run wizard is switched off there so that the home page is what the second picture shows.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -a "$BUILD_DIR/bin" "$WORK/app"
sed -i 's/^showwizard=.*/showwizard=false/; s/^autologin=.*/autologin=false/' "$WORK/app/config.ini"
mkdir -p "$OUT"

export ADMIN_USER=${ADMIN_USER:-admin} ADMIN_PASSWORD=${ADMIN_PASSWORD:-admin} OUT WORK
export LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  set -euo pipefail
  shot() { xwd -root -silent | convert xwd:- "$1"; }
  "$WORK/app/KestoClient" >"$WORK/client.log" 2>&1 & pid=$!
  stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  trap stop EXIT

  # The login dialog: the only window of the client until a login succeeds.
  login=$(xdotool search --sync --onlyvisible --classname KestoClient | head -n1)
  sleep 2
  shot "$OUT/login.png"
  echo "screenshot: $OUT/login.png"

  # Fill the dialog as an operator would: the user name, Tab to the password, Enter to log in.
  xdotool windowfocus --sync "$login" || true
  xdotool mousemove --window "$login" 20 20 click 1 || true
  sleep 0.5
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 40 "$ADMIN_USER"
  xdotool key Tab
  xdotool key ctrl+a
  xdotool type --delay 40 "$ADMIN_PASSWORD"
  xdotool key Return

  # The main window: a window of the client other than the login dialog, titled with the
  # application name.
  main=""
  for _ in $(seq 1 60); do
    for id in $(xdotool search --onlyvisible --name "^KestoClient$" 2>/dev/null || true); do
      [ "$id" != "$login" ] && main=$id && break
    done
    [ -n "$main" ] && break
    sleep 0.5
  done
  if [ -z "$main" ]; then
    shot "$OUT/failed.png"
    echo "the main window did not appear; see $OUT/failed.png and $WORK/client.log" >&2
    cat "$WORK/client.log" >&2
    exit 1
  fi
  sleep 3
  shot "$OUT/main.png"
  echo "screenshot: $OUT/main.png"
'
