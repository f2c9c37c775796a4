#!/usr/bin/env bash
# Installs what is needed, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test under a virtual X server with Mesa's software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${BUILD_DIR:-build-asan}
# A compiler warning in project code fails the test build (KESTO_WERROR), so that CI never lets one
# through; the client's own builds (scripts/run.sh) leave it off, so that a newer compiler's new
# warning does not stop an install.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKESTO_SANITIZE=ON -DKESTO_UNITY=ON \
      -DKESTO_WERROR=ON >/dev/null
cmake --build "$BUILD" --parallel "$(nproc)"
export LIBGL_ALWAYS_SOFTWARE=1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-xcb}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_odr_violation=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$BUILD"
status=0
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure --parallel "$(nproc)" "$@" || status=$?
# CTest keeps a passing area's output to itself: show each area's slowest classes all the same.
if [ -f Testing/Temporary/LastTest.log ]; then
  awk '/^[0-9]+\/[0-9]+ Test: /{area=$3} /^Slowest classes:/{print "== " area; show=11} show>0{print; show--}' \
    Testing/Temporary/LastTest.log
fi
exit "$status"
