// Opens the PTZ panel of a live window manager and grabs the screen around it.
#include "TavuTestControl.h"
#include "core/cappfolder.h"
#include "shell/cappstartup.h"
#include "core/cgloballogic.h"
#include "VideoWnd/cptzctrlpanel.h"
#include "VideoWnd/cvideownd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>

#include <cstdio>

// Logs in, builds a window manager with four visible windows, calls its PTZ slot directly and
// saves the part of the screen where the panel appears. It adds no recorder, so the panel is shown
// without one being set up here. The pauses turn the event loop, as no app.exec() runs, and give
// the manager and the panel time to be painted. The manager is destroyed with its block, before
// the logic is released.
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
        std::fprintf(stderr, "usage: ptzshot <runtime folder> <data folder> <picture>\n");
        return 2;
    }
    QApplication app(argc, argv);
    CAppFolder::setPath(QString::fromLocal8Bit(argv[1]));
    TavuTest_SetDataDir(QString::fromLocal8Bit(argv[2]));
    TavuTest_SetSiteFile(QString());
    TavuTest_SetAlarmInterval(0);
    CAppStartup::prepareApplication();
    if (CGlobalLogic::Instance()->userLogin("admin", "admin", 0, nullptr) != 1) {
        std::fprintf(stderr, "login failed\n");
        return 1;
    }

    int result = 0;
    {
        CVideoWnd manager;
        manager.Init(WND_TYPE_MONITOR, 64, 6);
        manager.SetShowWndNum(4);
        manager.setGeometry(QGuiApplication::primaryScreen()->geometry());
        manager.show();
        pause(300);
        // What the PTZ button of a live window asks the manager for.
        manager.slot_PtzBtnClicked();
        CPtzCtrlPanel* panel = manager.ptzPanel();
        pause(800);
        // Leaves a margin of 20 pixels on each side, so a panel of 300 by 200 gives a picture of
        // 340 by 240. Without a panel the rectangle is empty.
        const QRect area = panel ? panel->frameGeometry().adjusted(-20, -20, 20, 20) : QRect();
        const QPixmap shot =
            QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        // The null test stands first because the visibility test uses the pointer.
        if (!panel || !panel->isVisible() || shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "could not save the picture\n");
            result = 1;
        } else {
            std::printf("screenshot: %s\n", argv[3]);
        }
    }
    CGlobalLogic::Uninstance();
    return result;
}
