// The simulated site seen through the client, for widget and OpenGL tests: the runtime folder and
// the library's data folder in a temporary folder, the simulator quiet (no timer alarms, instant
// searches), the skin of the runtime folder, no sound, the models and the bridge brought up and the
// simulator's administrator logged in. Devices of the built-in site are added through the bridge
// and waited for until they are online.
#pragma once

#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "testpaths.h"
#include "shell/cappstartup.h"
#include "core/cgloballogic.h"
#include "core/cseams.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "deviceconfig/frame/cconfigpagebase.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cmessagebox.h"
#include "widgets/fancymessagebox.h"

#include "TavuTestControl.h"
#include "testwait.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QTest>

namespace KestoTest {

// Lets the library's threads finish what they were asked and the GUI thread take their answers.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QVERIFY(TavuTest_WaitIdle(kWaitMs));
        QCoreApplication::processEvents();
    }
}

// The toast's current text, emptied by clearToast().
inline QString toast()
{
    return FancyMessageBox::Instance()->text();
}

inline void clearToast()
{
    FancyMessageBox::Instance()->setText(QString());
}

// The argument texts of the library calls of one name among recorded calls (TavuTest_TakeCalls).
inline QStringList callsOf(const QStringList& calls, const QString& name)
{
    QStringList out;
    const QString prefix = name + QLatin1Char('(');
    for (const QString& call : calls)
        if (call.startsWith(prefix))
            out << call.mid(prefix.size(), call.size() - prefix.size() - 1);
    return out;
}

// The client's look as start-up gives it, for tests that read what pages show under the skin: the
// update check answers that there is none, and the application's sheet and font are put back when
// the test class ends.
class ClientLook
{
public:
    ClientLook() { CSeams::get().checkAppUpdate = [](tagTavu_AppUpdateInfo*) { return 0; }; }
    ~ClientLook()
    {
        qApp->setStyleSheet(QString());
        QApplication::setFont(m_font);
        CAppVersionInfo::Uninstance();
        CSeams::restore(&CSeams::checkAppUpdate);
    }
    ClientLook(const ClientLook&) = delete;
    ClientLook& operator=(const ClientLook&) = delete;

private:
    const QFont m_font = QApplication::font();
};

class ClientSite : public StepWaits
{
public:
    QTemporaryDir dir;
    CGlobalLogic* logic = nullptr;
    // The devices of the built-in site, once added (0 before).
    long dvr = 0;      // 192.168.1.10, 8 channels, vendor 0
    long ipc = 0;      // 192.168.1.21, single camera, vendor 0
    long foreign = 0;  // 192.168.1.11, hybrid recorder of vendor 5
    long cloudIpc = 0; // single camera added by cloud id (login type 4)
    long relayIpc = 0; // single camera added by serial through the relay (login type 2)
    long offline = 0;  // 192.168.1.99: no such device answers

    ~ClientSite()
    {
        if (logic)
            stop();
    }

    // Brings the client up on the temporary folder and logs the administrator in. Without models
    // only the bridge is made (for tests of pages that need no device tree); a site file of the
    // test's own replaces the built-in site.
    // listDevices: false leaves the models' first device listing to the test.
    bool start(bool withModels = true, const QString& siteFile = QString(), bool listDevices = true)
    {
        if (!dir.isValid())
            return false;
        CAppFolder::setPath(dir.path());
        TavuTest_SetDataDir(dir.path() + QStringLiteral("/data"));
        TavuTest_SetSiteFile(siteFile);
        TavuTest_SetInstantSearch(true);
        TavuTest_SetAlarmInterval(0);
        TavuTest_SetMaintenanceInterval(0);
        TavuTest_SetPasswordHashRounds(1); // the tests log in often: a hash of one round
        CStyleManager::_styleDir = KestoTest::runtimeDir() + QStringLiteral("/skin/default");
        CSeams::get().playSound = [](int, const QString&) {};
        if (withModels)
            CModelManager::Instance();
        logic = CGlobalLogic::Instance();
        // The bridge's texts reach the operator through the toast, as the application connects them.
        CAppStartup::showBridgeTexts(logic);
        if (logic->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        CGlobalData::_User = QStringLiteral("admin");
        if (withModels && listDevices)
            logic->updateDeviceList();
        return true;
    }

    // Adds a device through the bridge and waits until it is online; 0 when that fails.
    long addDevice(const QString& ip, const QString& name, int channels = 8, int devType = 0, int vendor = 0,
                   const QString& password = QString(), int mode = 0)
    {
        const long id =
            logic->addDevice(0, 0, ip, 34567, QString(), "admin", password, name, vendor, channels, devType, mode);
        return id > 0 && waitOnline(id) ? id : 0;
    }

    // The 8-channel recorder of the built-in site, online.
    long addRecorder(const char* name = "Front DVR")
    {
        dvr = addDevice("192.168.1.10", name, 8, 0);
        return dvr;
    }

    // Every kind of device of the built-in site, with one that never answers; true when the ones
    // that answer are online and the recorder's channel rows exist.
    bool addSiteDevices()
    {
        dvr = logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "Front DVR", 0, 8, 0, 0);
        ipc = logic->addDevice(0, 0, "192.168.1.21", 34567, "", "admin", "", "parking camera", 0, 1, 2, 0);
        foreign = logic->addDevice(0, 0, "192.168.1.11", 34567, "", "admin", "admin", "Other Vendor HVR", 5, 8,
                                   Tavu_DevType_HVR, 0);
        cloudIpc = logic->addDevice(0, 4, "", 0, "5d2f8e61c0a720f2", "admin", "", "Cloud Camera", 0, 1, 2, 0);
        relayIpc = logic->addDevice(0, 2, "", 0, "7c3e90a1d2b4108c", "admin", "admin", "Relay Camera", 0, 1, 2, 0);
        offline = logic->addDevice(0, 0, "192.168.1.99", 34567, "", "admin", "", "Lost Device", 0, 4, 0, 0);
        if (dvr <= 0 || ipc <= 0 || foreign <= 0 || cloudIpc <= 0 || relayIpc <= 0 || offline <= 0)
            return false;
        return waitStep("the site's devices online in the tree, with the recorder's eight channel rows", [this] {
            TavuTest_WaitIdle(kWaitMs);
            QCoreApplication::processEvents();
            return online(dvr) && online(ipc) && online(foreign) && online(cloudIpc) && online(relayIpc)
                   && device(dvr)->rowCount() == 8;
        });
    }

    // Waits until the library reports the device online, then lets the client take what the library
    // told of it.
    bool waitOnline(long id)
    {
        if (!waitStep("the device online", [this, id] {
                Tavu_DeviceInfo info;
                return logic->getDeviceInfo(id, &info) > 0 && info.lOnline > 0;
            }))
            return false;
        if (!TavuTest_WaitIdle(kWaitMs))
            return missed("the library settling after the login");
        QCoreApplication::processEvents();
        return true;
    }

    // The device configuration frame (function 13) made anew by the page registry.
    static CDeviceConfigWidget* openConfigFrame()
    {
        CFuncWidgetManager::Uninstance();
        CDeviceConfigWidget::registerFunctionPage();
        return qobject_cast<CDeviceConfigWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(13));
    }

    // The device configuration frame made anew and shown at 1400 by 900; null when it was not made or
    // not exposed.
    static CDeviceConfigWidget* showConfigFrame()
    {
        CDeviceConfigWidget* frame = openConfigFrame();
        if (!frame)
            return nullptr;
        frame->resize(1400, 900);
        frame->show();
        return QTest::qWaitForWindowExposed(frame, kWaitMs) ? frame : nullptr;
    }

    // Shows the configuration page of a function in the frame; it reads its record for the bound
    // channel before this returns.
    template <typename Page = QWidget>
    static Page* openConfigPage(CDeviceConfigWidget* frame, int nFunction)
    {
        frame->onReturnMainPanel();
        frame->onFunctionSelected(nFunction);
        auto* page = qobject_cast<Page*>(frame->page(nFunction));
        settle();
        return page;
    }

    // Binds the configuration pages to a device and channel, as the frame does.
    static void bindConfig(long lDeviceID, int nChannel)
    {
        CConfigPageBase::_commonInfo.lDeviceID = lDeviceID;
        CConfigPageBase::_commonInfo.nChannel = nChannel;
    }

    // Rows of the device tree models.
    // The time format a device keeps in its general settings (0 24-hour, 1 12-hour) as the
    // synchronous read answers it, or -1 when it cannot be read.
    static int timeFormat(CGlobalLogic* logic, long device)
    {
        tagTavu_SystemConfig system;
        if (logic->getDeviceConfig_By_Sync(device, -1, Tavu_Cfg_SystemGeneral, reinterpret_cast<char*>(&system),
                                           int(sizeof system), -1)
            <= 0)
            return -1;
        return system.nTimeFormat;
    }

    // Saves a time format into a device's general settings by the synchronous calls, the rest of the
    // record as the device keeps it; true when saved.
    static bool saveTimeFormat(CGlobalLogic* logic, long device, int value)
    {
        tagTavu_SystemConfig system;
        if (logic->getDeviceConfig_By_Sync(device, -1, Tavu_Cfg_SystemGeneral, reinterpret_cast<char*>(&system),
                                           int(sizeof system), -1)
            <= 0)
            return false;
        system.nTimeFormat = value;
        return logic->saveDeviceConfig_By_Sync(device, -1, Tavu_Cfg_SystemGeneral, reinterpret_cast<char*>(&system),
                                               int(sizeof system))
               > 0;
    }

    static QStandardItem* device(long id)
    {
        return CModelManager::Instance()->findDeviceItem(ModelType_DeviceTree, id);
    }
    static QStandardItem* checkDevice(long id)
    {
        return CModelManager::Instance()->findDeviceItem(ModelType_CheckDeviceTree, id);
    }
    static QStandardItem* channel(long id, int n)
    {
        return CModelManager::Instance()->findChannelItem(ModelType_DeviceTree, id, n, 2);
    }
    static QStandardItem* group(long id)
    {
        return CModelManager::Instance()->findGroupItem(ModelType_DeviceTree, id);
    }
    static bool online(long id)
    {
        QStandardItem* item = device(id);
        return item && item->data(CModelManager::Role_Online).toInt() > 0;
    }

    // Ends the pages, the models and the bridge (which ends the library) and puts every
    // replaceable point back.
    void stop()
    {
        // Answers still on their way are taken first, so that no request is left open.
        for (int i = 0; i < 3; ++i) {
            TavuTest_WaitIdle(kWaitMs);
            QCoreApplication::processEvents();
        }
        CFuncWidgetManager::Uninstance();
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        FancyMessageBox::UnInstance();
        TavuTest_SetAlarmInterval(-1);
        TavuTest_SetMaintenanceInterval(-1);
        TavuTest_SetInstantSearch(false);
        TavuTest_SetReconnectDelay(0);
        TavuTest_SetSiteFile(QString());
        TavuTest_SetPasswordHashRounds(0);
        CSeams::reset();
        logic = nullptr;
    }
};

} // namespace KestoTest
