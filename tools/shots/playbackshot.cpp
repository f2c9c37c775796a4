// Shows the playback page with a time line of simulated recordings and grabs the screen.
#include "TavuTestControl.h"
#include "core/cappfolder.h"
#include "shell/cappstartup.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "playback/cplaybackrecordtime.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/cplaybackwidget.h"
#include "core/globaldata.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QScreen>
#include <QStandardItem>
#include <QThread>
#include <QToolButton>

#include <cstdio>

// Searches the recordings of four channels, plays the first row and saves the whole screen.
// Progress rests on waitFor, which turns the event loop until a condition holds or the time is up;
// it does not report which, so callers go on either way. The device tree items live in the shared
// model manager: main ticks them there, and the page's search takes place after that. The page is
// destroyed at the end of its block, before the model manager and the logic are released.
static void waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

// Uses a condition that stays false, so the full time passes while events are handled.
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
    // Channel 3 is the last of the four ticked further down, so its item is the one to wait for.
    // Adding the device returns before the tree is known to hold it; after 10 seconds the run goes
    // on, and missing items are skipped there.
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
    // Yesterday is a complete day, so the range from 0:00:00 to 23:59:59 has no part in the
    // future.
    const QDate day = QDate::currentDate().addDays(-1);
    page.deviceSearch()->beginEdit()->setDateTime(QDateTime(day, QTime(0, 0, 0)));
    page.deviceSearch()->endEdit()->setDateTime(QDateTime(day, QTime(23, 59, 59)));
    bool ended = false;
    // Connected before the click, so that a search which finishes during the click is noticed too.
    // The signal with true, sent for a running search, sets ended back to false.
    QObject::connect(&page, &CPlaybackWidget::searchStateChanged, [&](bool searching) { ended = !searching; });
    page.deviceSearch()->searchButton()->click();
    waitFor([&] { return ended; }, 10000);
    pause(500);

    // Play the first row so that a window shows the recording and the row its cursor.
    page.timePanel()->onPlayRecord(0);
    pause(3000);

    // Window 0 without a rectangle means the whole screen, which the page was sized to fill.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "could not save the picture\n");
        result = 1;
    } else {
        std::printf("screenshot: %s\n", argv[3]);
    }
    // Playback is stopped while the panel still exists, and the pause handles what is still queued
    // before the page is destroyed.
    page.timePanel()->StopPlayback(256);
    pause(300);
    }
    // The library's threads end with the bridge, before the program's statics go.
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    return result;
}
