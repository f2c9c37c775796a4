// Opens the log page through its home-page tile on the simulated site and grabs its client tab
// after a search, its device tab after a search of the recorder's log, and the log storage dialog.
#include "TavuTestControl.h"
#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/csqllogmanager.h"
#include "deviceconfig/frame/cbuttonpanel.h"
#include "log/cloginfoclient.h"
#include "log/cloginfodevice.h"
#include "log/cloginfowidget.h"
#include "log/clogstorage.h"
#include "models/cmodelmanager.h"
#include "shell/cappstartup.h"
#include "shell/chomewidget.h"
#include "shell/ckestomainwidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstring>

// Plays a user's way through the log page and saves three pictures. After login and device setup,
// writeOperations fills the client log, so that the search on the client tab has rows to show. The
// main window is then driven by clicks on its own buttons, with pause turning the event loop
// between the steps, since no app.exec() runs. Failures of single pictures are gathered in result,
// while a missing tile or page ends the run at once. The window's block closes before the
// singletons are released.
static void pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

// Renders the widget itself through grab() instead of copying the screen, so other windows on top
// do not matter. It prints the outcome in both cases and leaves the exit code to the caller.
static bool save(QWidget* widget, const QString& path)
{
    const bool ok = widget->grab().save(path);
    std::printf("%s: %s\n", ok ? "screenshot" : "could not save", qPrintable(path));
    return ok;
}

// Operations of the last hour, as the client writes them while it is used.
static void writeOperations(long lDeviceID)
{
    // The two arrays run in parallel and share the index i % 13, so both need 13 entries. For
    // example, i = 9 gives kind 18 with the text "Office", and i = 13 starts again with kind 1.
    const int kinds[] = {1, 5, 6, 7, 8, 9, 10, 16, 17, 18, 20, 21, 2};
    const char* infos[] = {"", "Main", "Main", "Sub", "Sub", "Local Playback", "Local Playback", "", "", "Office",
                           "Office", "", ""};
    // The 40 entries are 75 seconds apart, so the last lies 39 * 75 = 2925 seconds after the
    // start, about 11 minutes before now. None falls in the future.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-3600);
    for (int i = 0; i < 40; ++i) {
        tagTavu_LogInfo e;
        // Clears the whole record first, so that members not set below are zero instead of stack
        // contents.
        std::memset(&e, 0, sizeof e);
        const QDateTime t = start.addSecs(i * 75);
        e.nSubLogType = kinds[i % 13];
        e.nYear = t.date().year();
        e.nMonth = t.date().month();
        e.nDay = t.date().day();
        e.nHour = t.time().hour();
        e.nMinute = t.time().minute();
        e.nSecond = t.time().second();
        // Kinds 1 and 2 are written without a device, the others with the one passed in.
        e.lDeviceID = e.nSubLogType == 1 || e.nSubLogType == 2 ? 0 : lDeviceID;
        // Must follow the device id, which it tests. A channel from 0 to 3 is given just for kinds
        // below 18 that have a device: i = 5 is kind 9 on channel 1, while i = 9 is kind 18 and
        // gets -1.
        e.nChannel = e.lDeviceID > 0 && e.nSubLogType < 18 ? i % 4 : -1;
        e.nReserved = -1;
        std::strcpy(e.szUserName, "admin");
        std::strcpy(e.szInfo, infos[i % 13]);
        CSqlLogManager::Instance()->writeLog(e);
    }
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: logshot <runtime folder> <data folder> <picture base>\n");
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
    logic->addDevice(0, 0, "192.168.1.21", 34567, "", "admin", "", "Parking Camera", 0, 1, 2, 0);
    for (int i = 0; i < 200 && dvr > 0; ++i) {
        Tavu_DeviceInfo info;
        if (logic->getDeviceInfo(dvr, &info) > 0 && info.lOnline > 0)
            break;
        pause(25);
    }
    writeOperations(dvr);
    pause(500);

    QString base = QString::fromLocal8Bit(argv[3]);
    // Drops the extension so that suffixes can be added: "log.png" leads to "log-client.png", and
    // a plain "log" gives the same.
    if (base.endsWith(".png"))
        base.chop(4);
    int result = 0;
    {
        CKestoMainWidget window(nullptr, Qt::WindowFlags(), Kesto_MainWidget);
        window.resize(1400, 860);
        window.move(0, 0);
        window.show();
        pause(500);
        // The "Log" tile of the home page.
        QAbstractButton* tile = nullptr;
        // The tile is found by its button id, 9, in the panels' groups. The loop does not stop at
        // a hit, so the last panel with that id would win.
        for (CButtonPanel* panel : window.homeWidget()->findChildren<CButtonPanel*>())
            if (QAbstractButton* b = panel->buttonGroup()->button(9))
                tile = b;
        if (!tile) {
            std::fprintf(stderr, "no log tile\n");
            return 1;
        }
        tile->click();
        pause(500);
        auto* page = window.findChild<CLogInfoWidget*>();
        // findChild also returns hidden widgets, so visibility is what shows that the click opened
        // the page.
        if (!page || !page->isVisible()) {
            std::fprintf(stderr, "the log page did not open\n");
            return 1;
        }
        CLogInfoClient* client = page->clientTab();
        client->searchButton()->click();
        pause(300);
        // Or-ing keeps an earlier failure: one lost picture makes the exit code 1, but the others
        // are still taken.
        result |= save(&window, base + "-client.png") ? 0 : 1;

        page->tabWidget()->setCurrentIndex(1);
        pause(500);
        CLogInfoDevice* device = page->deviceTab();
        // The search starts at midnight yesterday, which takes in at least one whole day before
        // today; the end time stays as the page set it.
        device->beginEdit()->setDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)));
        device->searchButton()->click();
        pause(1000);
        result |= save(&window, base + "-device.png") ? 0 : 1;

        // "Set" opens the storage dialog once the device answers; grab it inside its modal loop.
        QTimer::singleShot(1500, [&] {
            CLogStorage* dialog = device->storageDialog();
            if (dialog->isVisible()) {
                result |= save(dialog, base + "-storage.png") ? 0 : 1;
                // Closing the dialog ends its modal loop and lets the click on the "Set" button
                // return.
                dialog->close();
            } else {
                std::fprintf(stderr, "the storage dialog did not open\n");
                result = 1;
            }
        });
        if (device->setButton()->isVisible())
            device->setButton()->click();
        else
            result = 1;
        // Longer than the 1500 ms of the timer, so that it fires inside this block even if no
        // dialog opened. It holds references to device, base and result, which must still exist
        // then.
        pause(2000);
    }
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    return result;
}
