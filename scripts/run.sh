#!/usr/bin/env bash
# Installs what is needed, builds the client and starts it.
# With a display the client starts as usual. Without one it shows what the client does under a
# virtual X server (1600x900) on a copy of its runtime folder, and stops by itself:
#   1. logs in on the simulated site as its administrator (typing into the login dialog) and saves
#      build/screenshots/run-login.png;
#   2. lets the first-run wizard add the devices it finds on the site (build/screenshots/
#      run-devices.png shows them in the device manager), then stops the client;
#   3. starts it again with the saved preview switched on for a live view of four channels of the
#      site's first recorder, logs in, waits for the pictures and saves
#      build/screenshots/run-liveview.png; then stops the client. The run fails (non-zero exit)
#      when the live view shows no pictures within a minute.
#   BUILD_DIR   build folder to use (default: build)
#   UNITY       ON: compile in unity batches of 16 sources, as CI does; OFF: file by file.
#               A new build folder is configured with ON unless told otherwise: its first build is
#               then several times shorter. An existing folder keeps how it was configured (file by
#               file for folders made before) unless UNITY is given, which reconfigures it. Later
#               builds after a change rebuild only the changed file with OFF, its whole batch with ON.
#   ADMIN_USER, ADMIN_PASSWORD   the account to log in with (default: admin / admin)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=${BUILD_DIR:-build}
case "${UNITY:-}" in
  ""|ON|OFF) ;;
  *) echo "UNITY must be ON or OFF, not '$UNITY'" >&2; exit 2;;
esac
bash scripts/install-deps.sh
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_BUILD_TESTS=OFF \
        -DKESTO_BUILD_BENCH=OFF -DKESTO_UNITY="${UNITY:-ON}" >/dev/null
elif [ -n "${UNITY:-}" ]; then
  cmake -S . -B "$BUILD_DIR" -DKESTO_UNITY="$UNITY" >/dev/null
fi
cmake --build "$BUILD_DIR" --target KestoClient --parallel "$(nproc)"
if [ -n "${DISPLAY:-}" ]; then
  exec "$BUILD_DIR/bin/KestoClient" "$@"
fi

OUT="$ROOT/build/screenshots"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp -a "$BUILD_DIR/bin" "$WORK/app"
# The wizard adds the devices the LAN search found after its countdown; nothing logs in by itself.
sed -i 's/^showwizard=.*/showwizard=true/; s/^autologin=.*/autologin=false/' "$WORK/app/config.ini"
mkdir -p "$OUT"

export ADMIN_USER=${ADMIN_USER:-admin} ADMIN_PASSWORD=${ADMIN_PASSWORD:-admin} OUT WORK
export LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
xvfb-run -a -s "-screen 0 1600x900x24" bash -c '
  set -euo pipefail
  shot() { import -window root "$1"; echo "screenshot: $1"; }
  pid=""
  stop() { [ -n "$pid" ] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }; pid=""; }
  trap stop EXIT

  # Starts the client and logs in by typing into the login dialog; $1 names a screenshot of the
  # dialog to save first (empty: none).
  login() {
    "$WORK/app/KestoClient" >>"$WORK/client.log" 2>&1 & pid=$!
    dialog=$(timeout 60 xdotool search --sync --onlyvisible --classname KestoClient | head -n1)
    sleep 2
    [ -n "$1" ] && shot "$1"
    xdotool windowfocus --sync "$dialog" || true
    xdotool mousemove --window "$dialog" 20 20 click 1 || true
    sleep 0.5
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 40 "$ADMIN_USER"
    xdotool key Tab ctrl+a
    xdotool type --delay 40 "$ADMIN_PASSWORD"
    xdotool key Return
    main=""
    for _ in $(seq 1 60); do
      for id in $(xdotool search --onlyvisible --name "^KestoClient$" 2>/dev/null || true); do
        [ "$id" != "$dialog" ] && main=$id && break
      done
      [ -n "$main" ] && return 0
      sleep 0.5
    done
    echo "the main window did not appear; see $WORK/client.log" >&2
    cat "$WORK/client.log" >&2
    exit 1
  }

  # Stops the client (there is no window manager to close its window) and waits for it to end.
  quit() {
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
    stop
  }

  # First run: the wizard offers to add the devices it finds ("Add devices automatically" is
  # chosen); a click on its Ok, then Yes (the default answer) to its question.
  login "$OUT/run-login.png"
  wizard=$(timeout 60 xdotool search --sync --onlyvisible --name "^Wizard$" | head -n1)
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$wizard")"
  xdotool mousemove $((X + 205)) $((Y + 247)) click 1
  question=$(timeout 30 xdotool search --sync --onlyvisible --name "^Prompt$" | head -n1)
  sleep 1
  xdotool windowfocus --sync "$question" || true
  xdotool key Return
  sleep 14
  shot "$OUT/run-devices.png"
  quit

  # Second run: the saved preview reopens the first live-view page with four windows showing the
  # first four channels of the first recorder the wizard added.
  users="$WORK/app/data/users/$ADMIN_USER"
  mkdir -p "$users"
  touch "$users/config.ini"
  sed -i "/^ResumePreview=/d" "$users/config.ini"
  if grep -q "^\[Monitor\]" "$users/config.ini"; then
    sed -i "/^\[Monitor\]/a ResumePreview=true" "$users/config.ini"
  else
    printf "\n[Monitor]\nResumePreview=true\n" >>"$users/config.ini"
  fi
  sed -i "s/^showwizard=.*/showwizard=false/" "$WORK/app/config.ini"
  {
    echo "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    echo "<preview><page PageNo=\"0\" WndCount=\"4\" Detach=\"0\" Actived=\"0\">"
    for c in 0 1 2 3; do
      echo "<Monitor WndNo=\"$c\" DeviceID=\"1\" Channel=\"$c\" Stream=\"1\" Record=\"0\" Audio=\"0\"/>"
    done
    echo "</page></preview>"
  } >"$users/preview.xml"
  login ""
  # The restored windows play once the devices have logged in again, which can take a reconnect
  # round: wait (up to a minute) until a tenth of the screen shows the strong colours of the pictures.
  playing=""
  for _ in $(seq 1 30); do
    sleep 2
    import -window root "$WORK/probe.png"
    colour=$(convert "$WORK/probe.png" -colorspace HSL -channel G -separate +channel -threshold 70% \
             -format "%[fx:mean]" info:)
    if awk -v c="$colour" "BEGIN { exit !(c > 0.1) }"; then playing=yes; break; fi
  done
  if [ -z "$playing" ]; then
    echo "the live view showed no pictures within a minute; the end of the client output:" >&2
    tail -n 20 "$WORK/client.log" >&2
  fi
  sleep 1
  shot "$OUT/run-liveview.png"
  quit
  # A live view without pictures is a failed run, whatever the screenshots show.
  [ -n "$playing" ] || exit 1
'
