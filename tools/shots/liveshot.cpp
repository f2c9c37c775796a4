// Opens four channels of the simulated DVR in the first live-view page and grabs the page.
#include "TavuTestControl.h"
#include "core/cappfolder.h"
#include "shell/cappstartup.h"
#include "VideoWnd/cdisplaywidget.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "VideoWnd/crealplaywidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>

#include <cstdio>

// Runs one scripted session from login to picture. It sets the folders and simulator options, logs
// in, adds a recorder, polls until that reports itself online, then shows the page and starts its
// channels. No app.exec() runs: outside of direct calls, events are handled in pause, so waits for
// streams and painting go through it. The page lives in an inner block, so its destructor has run
// before the two singletons are released. The exit code is 2 for missing arguments and 1 for a
// failed login or picture.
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
    // Up to 200 rounds of at least 25 ms give the device 5 seconds or more to come online; a
    // timeout is not an error. A failed add skips the loop and is reported at the save.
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
        // The id is tested first, so no picture is written when the recorder could not be added.
        if (dvr <= 0 || shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "could not save the picture\n");
            result = 1;
        } else {
            std::printf("screenshot: %s\n", argv[3]);
        }
        // The streams are closed while the page still exists, and the pause handles what they have
        // queued.
        page.displayWidget()->closeAllVideo();
        pause(300);
    }
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    return result;
}
