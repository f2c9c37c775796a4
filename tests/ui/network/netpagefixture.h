// The network pages on the simulated site, reached as an operator reaches them: the configuration
// frame bound to a device, the "Network" function, a tab. Three devices of the built-in site: the
// recorder (every network tab), the network video recorder (4G) and a camera (ONVIF, no mobile data).
#pragma once

#include "../tst_configpagefixture.h"

#include "core/cappfolder.h"
#include "core/cappversioninfo.h"
#include "core/cgloballogic.h"
#include "core/cstylemanager.h"
#include "core/globaldata.h"
#include "deviceconfig/frame/cdeviceconfigpanel.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "deviceconfig/network/cnetaddressrules.h"
#include "deviceconfig/network/cnetworkconfig.h"
#include "models/cmodelmanager.h"
#include "shell/cfuncwidgetmanager.h"
#include "widgets/cmessagebox.h"
#include "widgets/cmyipaddredit.h"
#include "widgets/cmyippartlineedit.h"

#include "TavuTestControl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace NetTest {

// A record address field holding a dotted address.
inline unsigned int field(const char* dotted)
{
    quint32 host = 0;
    CNetAddressRules::parse(QLatin1String(dotted), &host);
    return CNetAddressRules::toField(host);
}

// The records a page sends, copied at the moment they leave it.
struct Sent {
    QList<QPair<int, QByteArray>> records;
    QMetaObject::Connection connection;
    explicit Sent(CConfigPageBase* page)
    {
        connection = QObject::connect(page, &CConfigPageBase::saveConfig, [this](int nType, char* p, int nLen) {
            records << qMakePair(nType, QByteArray(p, nLen));
        });
    }
    ~Sent() { QObject::disconnect(connection); }
    template <typename Record>
    const Record& last() const
    {
        return *reinterpret_cast<const Record*>(records.last().second.constData());
    }
};

class Site
{
public:
    QTemporaryDir dir;
    CGlobalLogic* logic = nullptr;
    CDeviceConfigWidget* frame = nullptr;
    long dvr = 0;    // 192.168.1.10, a DVR
    long nvr = 0;    // 192.168.1.12, a network video recorder with 4G
    long camera = 0; // 192.168.1.20, an IP camera

    // Runs the library on a fresh folder, logs in, adds the devices and builds the frame.
    bool start()
    {
        if (!dir.isValid())
            return false;
        CAppFolder::setPath(dir.path());
        TavuTest_SetDataDir(dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        TavuTest_SetAlarmInterval(0);
        CStyleManager::_styleDir = QStringLiteral(KESTO_RUNTIME_DIR) + "/skin/default";
        CGlobalLogic::s_soundPlayer = [](int, const QString&) {};
        CModelManager::Instance();
        logic = CGlobalLogic::Instance();
        if (logic->userLogin("admin", "admin", 0, nullptr) != 1)
            return false;
        CGlobalData::_User = "admin";
        logic->updateDeviceList();
        dvr = add("192.168.1.10", "", "DVR", 8, 0);
        nvr = add("192.168.1.12", "Lobby#2024", "NVR", 8, 1);
        camera = add("192.168.1.20", "admin", "Camera", 1, 2);
        if (dvr <= 0 || nvr <= 0 || camera <= 0)
            return false;
        settle();
        CFuncWidgetManager::Uninstance();
        CDeviceConfigWidget::registerFunctionPage();
        frame = qobject_cast<CDeviceConfigWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(13));
        if (!frame)
            return false;
        frame->resize(1400, 900);
        frame->show();
        CMessageBox::s_fnAnswer = [](const CMessageBox::Ask&) { return 1; };
        return QTest::qWaitForWindowExposed(frame);
    }

    void stop()
    {
        settle();
        CFuncWidgetManager::Uninstance();
        CAppVersionInfo::Uninstance(); // its thread must not outlive the test
        CModelManager::Uninstance();
        CGlobalLogic::Uninstance();
        FancyMessageBox::UnInstance();
        CMessageBox::s_fnAnswer = nullptr;
        CGlobalLogic::s_soundPlayer = nullptr;
        CAppFolder::setPath(QString());
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            TavuTest_WaitIdle(5000);
            QCoreApplication::processEvents();
        }
    }

    // Stores a record on a device, as if the device held it.
    bool store(long device, int nType, QByteArray data)
    {
        const bool ok = logic->saveDeviceConfig(device, -1, nType, data.data(), data.size()) > 0;
        settle();
        return ok;
    }

    template <typename Record>
    bool store(long device, int nType, const Record& record)
    {
        return store(device, nType, QByteArray(reinterpret_cast<const char*>(&record), int(sizeof record)));
    }

    // What a device holds now.
    template <typename Record>
    Record read(long device, int nType)
    {
        Record r;
        std::memset(&r, 0, sizeof r);
        Tavu_Client_GetDeviceConfig_V2(device, -1, nType, reinterpret_cast<char*>(&r), int(sizeof r), -1);
        return r;
    }

    // Binds the frame to a device, as a click on it in the device tree does, and opens "Network".
    CNetworkConfig* network(long device)
    {
        frame->onReturnMainPanel();
        frame->onBindDeviceChannel(device, -1);
        frame->panel()->onBindDeviceChannel(device, -1);
        settle();
        frame->onFunctionSelected(ConfigFunction_Network);
        settle();
        return qobject_cast<CNetworkConfig*>(frame->page(ConfigFunction_Network));
    }

    // Opens a tab of the network container on a device; null when the device does not offer it.
    template <typename Page>
    Page* tab(long device, int nOrder)
    {
        CNetworkConfig* container = network(device);
        if (!container)
            return nullptr;
        auto* page = qobject_cast<Page*>(container->page(nOrder));
        if (!page || container->tabWidget()->indexOf(page) < 0)
            return nullptr;
        container->tabWidget()->setCurrentWidget(page);
        settle();
        return page;
    }

    // Reopens the page so that it reads its record again.
    template <typename Page>
    Page* reload(long device, int nOrder)
    {
        return tab<Page>(device, nOrder);
    }

private:
    long add(const char* ip, const char* password, const char* name, int channels, int type)
    {
        const long id = logic->addDevice(0, 0, QLatin1String(ip), 34567, "", "admin", QLatin1String(password),
                                         QLatin1String(name), 0, channels, type, 0);
        if (id <= 0)
            return 0;
        QElapsedTimer timer;
        timer.start();
        Tavu_DeviceInfo info;
        while (timer.elapsed() < 5000 && (logic->getDeviceInfo(id, &info) <= 0 || info.lOnline <= 0))
            QTest::qWait(20);
        return id;
    }
};

template <typename T>
T* child(QWidget* page, const char* name)
{
    return page->findChild<T*>(QLatin1String(name));
}

} // namespace NetTest
