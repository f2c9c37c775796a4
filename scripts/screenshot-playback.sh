#!/usr/bin/env bash
# Shows the playback page under a virtual X server with a time line of simulated recordings and saves
# build/screenshots/playback.png. A small viewer program, built here against the client's libraries,
# logs in to the simulated site as its administrator, adds the front recorder, ticks four of its
# channels, switches the result view to the time line, searches yesterday's recordings, plays the
# first row and grabs the screen.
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
project(playbackshot CXX)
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
add_executable(playbackshot main.cpp)
target_include_directories(playbackshot PRIVATE \${incs} "$BUILD_DIR/src/kestoui_autogen/include")
if($SANITIZE)
  target_compile_options(playbackshot PRIVATE -fsanitize=address,undefined)
  target_link_options(playbackshot PRIVATE -fsanitize=address,undefined)
endif()
target_link_libraries(playbackshot PRIVATE "$BUILD_DIR/bin/libkestoui.so" "$BUILD_DIR/bin/libkestocore.so"
                      "$BUILD_DIR/bin/libTavuClient.so" Qt5::Widgets Qt5::OpenGL Qt5::Sql)
set_target_properties(playbackshot PROPERTIES BUILD_RPATH "$BUILD_DIR/bin")
EOF

cat >"$WORK/viewer/main.cpp" <<'EOF'
// Shows the playback page with a time line of simulated recordings and grabs the screen.
#include "TavuTestControl.h"
#include "cappfolder.h"
#include "cappstartup.h"
#include "cgloballogic.h"
#include "cmodelmanager.h"
#include "cplaybackrecordtime.h"
#include "cplaybacksearchdevice.h"
#include "cplaybacktoolbtnpanel.h"
#include "cplaybackwidget.h"
#include "globaldata.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QScreen>
#include <QStandardItem>
#include <QThread>
#include <QToolButton>

#include <cstdio>

static void waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

static void pause(int ms)
{
    waitFor([] { return false; }, ms);
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: playbackshot <runtime folder> <data folder> <picture>\n");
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
    CGlobalData::_User = "admin";
    logic->updateDeviceList();
    const long dvr = logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "Front DVR", 0, 8, 0, 0);
    waitFor([&] { return CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, dvr, 3, 2); }, 10000);

    int result = 0;
    {
    CPlaybackWidget page(nullptr, 256);
    page.setWindowTitle(QStringLiteral("Playback"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    page.setGeometry(screen.adjusted(0, 0, 0, 0));
    page.show();
    pause(500);

    for (int channel = 0; channel < 4; ++channel) {
        if (QStandardItem* item =
                CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, dvr, channel, 2))
            item->setCheckState(Qt::Checked);
    }
    page.toolBar()->setModeIndex(1);
    const QDate day = QDate::currentDate().addDays(-1);
    page.deviceSearch()->beginEdit()->setDateTime(QDateTime(day, QTime(0, 0, 0)));
    page.deviceSearch()->endEdit()->setDateTime(QDateTime(day, QTime(23, 59, 59)));
    bool ended = false;
    QObject::connect(&page, &CPlaybackWidget::searchStateChanged, [&](bool searching) { ended = !searching; });
    page.deviceSearch()->searchButton()->click();
    waitFor([&] { return ended; }, 10000);
    pause(500);

    // Play the first row so that a window shows the recording and the row its cursor.
    page.timePanel()->onPlayRecord(0);
    pause(3000);

    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "could not save the picture\n");
        result = 1;
    } else {
        std::printf("screenshot: %s\n", argv[3]);
    }
    page.timePanel()->StopPlayback(256);
    pause(300);
    }
    // The library's threads end with the bridge, before the program's statics go.
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    return result;
}
EOF

cmake -S "$WORK/viewer" -B "$WORK/viewer/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$WORK/viewer/build" >/dev/null
export LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
xvfb-run -a -s "-screen 0 1600x900x24" \
  "$WORK/viewer/build/playbackshot" "$WORK/app" "$WORK/data" "$OUT/playback.png"
