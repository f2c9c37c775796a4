// The simulated site for the log page tests: a logged-in client user and a recorder online.
#pragma once

#include "core/cseams.h"
#include "testpaths.h"
#include "shell/cappstartup.h"
#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "core/cgloballogic.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include "TavuTestControl.h"
#include "clientsite.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

namespace LogTest {

// The shared waits and toast readers, so that a file using both namespaces sees one of each.
using KestoTest::clearToast;
using KestoTest::settle;
using KestoTest::toast;

// Brings the library up on a fresh data folder, logs "admin" in and adds an online device.
inline long startSite(const QTemporaryDir& dir, const QString& strDeviceName, const QString& strAddress)
{
    CAppFolder::setPath(dir.path());
    TavuTest_SetDataDir(dir.path() + "/data");
    TavuTest_SetSiteFile(QString());
    TavuTest_SetAlarmInterval(0);
    TavuTest_SetMaintenanceInterval(0);
    CStyleManager::_styleDir = KestoTest::runtimeDir() + "/skin/default";
    CSeams::get().playSound = [](int, const QString&) {};
    CModelManager::Instance();
    CGlobalLogic* logic = CGlobalLogic::Instance();
    CAppStartup::showBridgeTexts(logic);
    if (logic->userLogin("admin", "admin", 0, nullptr) != 1)
        return 0;
    CGlobalData::_User = "admin";
    logic->updateDeviceList();
    return logic->addDevice(0, 0, strAddress, 34567, "", "admin", "", strDeviceName, 0, 8, 0, 0);
}

inline bool waitOnline(long lDeviceID, bool bOnline = true)
{
    return QTest::qWaitFor(
        [&] {
            Tavu_DeviceInfo info;
            return (CGlobalLogic::Instance()->getDeviceInfo(lDeviceID, &info) > 0 && info.lOnline > 0) == bOnline;
        },
        kWaitMs);
}

inline void stopSite()
{
    settle();
    CFuncWidgetManager::Uninstance();
    CAppVersionInfo::Uninstance();
    CModelManager::Uninstance();
    CGlobalLogic::Uninstance();
    FancyMessageBox::UnInstance();
    CSeams::reset();
    CAppFolder::setPath(QString());
}

} // namespace LogTest
