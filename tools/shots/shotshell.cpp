// The About dialog, the add-device dialog refusing a bad address, the main window's tab strip with
// many function pages open and its skin menu, the batch upgrade page and a live view of 25 windows
// (shotshell.cpp).
#include "shotrun.h"

#include "core/cfunctionpages.h"
#include "devicemanager/cadddevicedialog.h"
#include "shell/caboutdialog.h"
#include "shell/ckestomainwidget.h"
#include "shell/cmaintabbar.h"
#include "VideoWnd/cdisplaywidget.h"
#include "VideoWnd/crealplaywidget.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QScreen>

#include <cstdio>

bool shootAbout(ShotRun& run)
{
    CAboutDialog about(nullptr);
    about.show();
    ShotRun::pause(500);
    return run.save(&about, QStringLiteral("about"));
}

// Ten function pages opened one after another in the screen-sized main window, as an operator
// opens them from the home page: the first tabs must stay in view.
bool shootManyTabs(ShotRun& run)
{
    CKestoMainWidget* window = run.mainWindow();
    window->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    ShotRun::pause(300);
    const int functions[] = {FunctionWidget_RealPlay1,    FunctionWidget_DeviceManager, FunctionWidget_Playback,
                             FunctionWidget_Log,          FunctionWidget_TourConfig,    FunctionWidget_SystemConfig,
                             FunctionWidget_AlarmInfo,    FunctionWidget_DeviceConfig,  FunctionWidget_AlarmConfig,
                             FunctionWidget_UserManager};
    for (int id : functions) {
        window->onSelectedFuction(id);
        ShotRun::pause(300);
    }
    ShotRun::pause(500);
    const int hidden = window->tabBar()->hiddenTabIds().size();
    std::printf("tabs: %d open, %d in the hidden-tabs menu\n", window->tabBar()->tabCount(), hidden);
    const QRect bar(window->mapToGlobal(QPoint(0, 0)), QSize(window->width(), window->tabBar()->height()));
    return run.saveScreen(bar, QStringLiteral("tabs"));
}

// The add-device dialog refusing an address with a part above 255, its toast over it.
bool shootAddDeviceRefused(ShotRun& run)
{
    CAddDeviceDialog dialog(nullptr);
    dialog.show();
    ShotRun::pause(300);
    dialog.nameEdit()->setText(QStringLiteral("Typing error"));
    dialog.addressEdit()->setText(QStringLiteral("999.1.1.1"));
    const bool added = dialog.commit();
    ShotRun::pause(1300);
    std::printf("999.1.1.1: %s\n", added ? "added" : "refused");
    return !added && run.saveScreen(QRect(), QStringLiteral("adddevice-refused"));
}

// The skin menu as the tab bar's skin button opens it, over the main window.
bool shootSkinMenu(ShotRun& run)
{
    CKestoMainWidget* window = run.mainWindow();
    ShotRun::pause(300);
    QMenu* menu = window->tabBar()->createSkinMenu();
    menu->popup(window->tabBar()->mapToGlobal(QPoint(window->tabBar()->width() - 300, window->tabBar()->height())));
    ShotRun::pause(500);
    const bool saved = run.saveScreen(window->frameGeometry(), QStringLiteral("skinmenu"));
    delete menu;
    return saved;
}

// The batch upgrade page opened from its tile, listing the recorder.
bool shootBatchUpgrade(ShotRun& run)
{
    QWidget* page = run.openFunctionTile(FunctionWidget_BatchUpgrade);
    return page && run.save(page, QStringLiteral("batchupgrade"));
}

// A live view split in 25 at 1600 x 900 with the first window playing and active: its title bar
// with the proportion choice.
bool shootLiveView25(ShotRun& run)
{
    CRealPlayWidget page(nullptr, 0);
    page.setGeometry(QGuiApplication::primaryScreen()->geometry());
    page.show();
    ShotRun::pause(500);
    page.SetRealPreviewWndCount(25);
    page.onRealPlay(run.recorder(), 0, 1, 0);
    page.SetActiveWndNo(0);
    ShotRun::pause(3000);
    const bool saved = run.saveScreen(page.frameGeometry(), QStringLiteral("liveview25"));
    page.displayWidget()->closeAllVideo();
    ShotRun::pause(300);
    return saved;
}
