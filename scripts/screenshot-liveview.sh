#!/usr/bin/env bash
# Shows the live view with a 4-split playing simulator video under a virtual X server and saves
# build/screenshots/liveview.png. A small viewer program, built here against the client's libraries,
# loads the client's skin, logs in to the simulated site as its administrator, adds the site's DVR,
# makes the first live-view page, opens four channels as double clicks in the device tree do, waits
# for their pictures and grabs the screen under the page.
#   BUILD_DIR   build folder of the client (default: build); configured when new, brought up to date
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=${BUILD_DIR:-build}
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR="$ROOT/$BUILD_DIR";; esac
OUT="$ROOT/build/screenshots"

bash scripts/install-deps.sh
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_BUILD_TESTS=OFF \
        -DKESTO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" --target KestoClient --parallel "$(nproc)"
command -v xvfb-run >/dev/null || { echo "missing xvfb-run: run scripts/install-deps.sh" >&2; exit 1; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# A copy of the runtime folder, so that the run leaves the build's settings and data untouched.
cp -a "$BUILD_DIR/bin" "$WORK/app"
mkdir -p "$WORK/viewer" "$OUT"

SANITIZE=OFF
grep -q '^KESTO_SANITIZE:BOOL=ON' "$BUILD_DIR/CMakeCache.txt" && SANITIZE=ON

cat >"$WORK/viewer/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.16)
project(liveshot CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_AUTOMOC ON)
find_package(Qt5 REQUIRED COMPONENTS Core Gui Widgets OpenGL Sql)
file(GLOB dirs LIST_DIRECTORIES true "$ROOT/src/*" "$ROOT/src/deviceconfig/*")
set(incs "$ROOT/src" "$ROOT/tavuclient/include")
foreach(d \${dirs})
  if(IS_DIRECTORY \${d})
    list(APPEND incs \${d})
  endif()
endforeach()
add_executable(liveshot main.cpp)
target_include_directories(liveshot PRIVATE \${incs} "$BUILD_DIR/src/kestoui_autogen/include")
if($SANITIZE)
  target_compile_options(liveshot PRIVATE -fsanitize=address,undefined)
  target_link_options(liveshot PRIVATE -fsanitize=address,undefined)
endif()
target_link_libraries(liveshot PRIVATE "$BUILD_DIR/bin/libkestoui.so" "$BUILD_DIR/bin/libkestocore.so"
                      "$BUILD_DIR/bin/libTavuClient.so" Qt5::Widgets Qt5::OpenGL Qt5::Sql)
set_target_properties(liveshot PROPERTIES BUILD_RPATH "$BUILD_DIR/bin")
EOF


cat >"$WORK/viewer/main.cpp" <<'EOF'
// Opens four channels of the simulated DVR in the first live-view page and grabs the page.
#include "TavuTestControl.h"
#include "cappfolder.h"
#include "cappstartup.h"
#include "cdisplaywidget.h"
#include "cgloballogic.h"
#include "cmodelmanager.h"
#include "crealplaywidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>

#include <cstdio>

static void pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: liveshot <runtime folder> <data folder> <picture>\n");
        return 2;
    }
    QApplication app(argc, argv);
    CAppFolder::setPath(QString::fromLocal8Bit(argv[1]));
    TavuTest_SetDataDir(QString::fromLocal8Bit(argv[2]));
    TavuTest_SetSiteFile(QString());
    TavuTest_SetAlarmInterval(0);
    CAppStartup::prepareApplication();
    CModelManager::Instance();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    if (logic->userLogin("admin", "admin", 0, nullptr) != 1) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }
    logic->updateDeviceList();
    const long dvr =
        logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "Front Office DVR", 0, 8, 0, 0);
    for (int i = 0; i < 200 && dvr > 0; ++i) {
        Tavu_DeviceInfo info;
        if (logic->getDeviceInfo(dvr, &info) > 0 && info.lOnline > 0)
            break;
        pause(25);
    }

    int result = 0;
    {
        CRealPlayWidget page(nullptr, 0);
        page.resize(1280, 800);
        page.move(0, 0);
        page.show();
        pause(500);
        // What four double clicks on channels of the device tree do.
        for (int channel = 0; channel < 4; ++channel)
            page.onRealPlay(dvr, channel, 1, 0);
        pause(3000);
        // The video is drawn with OpenGL: the screen holds what the page shows.
        const QRect area = page.frameGeometry();
        const QPixmap shot =
            QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        if (dvr <= 0 || shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "could not save the picture\n");
            result = 1;
        } else {
            std::printf("screenshot: %s\n", argv[3]);
        }
        page.displayWidget()->closeAllVideo();
        pause(300);
    }
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    return result;
}
EOF

cmake -S "$WORK/viewer" -B "$WORK/viewer/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$WORK/viewer/build" >/dev/null
export LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
xvfb-run -a -s "-screen 0 1600x900x24" \
  "$WORK/viewer/build/liveshot" "$WORK/app" "$WORK/data" "$OUT/liveview.png"
