// The About dialog, the add-device dialog refusing a bad address and the main window's tab strip with
// many function pages open (shotshell.cpp).
#include "shotrun.h"

#include "core/cfunctionpages.h"
#include "devicemanager/cadddevicedialog.h"
#include "shell/caboutdialog.h"
#include "shell/ckestomainwidget.h"
#include "shell/cmaintabbar.h"

#include <QGuiApplication>
#include <QLineEdit>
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
