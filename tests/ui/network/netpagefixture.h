// The network pages on the simulated site, reached as an operator reaches them: the configuration
// frame bound to a device, the "Network" function, a tab. Three devices of the built-in site: the
// recorder (every network tab), the network video recorder (4G) and a camera (ONVIF, no mobile data).
#pragma once

#include "configtestpage.h"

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

class Site : public KestoTest::ClientSite
{
public:
    CDeviceConfigWidget* frame = nullptr;
    long nvr = 0;    // 192.168.1.12, a network video recorder with 4G
    long camera = 0; // 192.168.1.20, an IP camera
    // dvr (ClientSite): 192.168.1.10, a DVR

    // Brings the client up, adds the three devices and builds the frame.
    bool start()
    {
        if (!ClientSite::start())
            return false;
        dvr = addDevice(QStringLiteral("192.168.1.10"), QStringLiteral("DVR"), 8, 0);
        nvr = addDevice(QStringLiteral("192.168.1.12"), QStringLiteral("NVR"), 8, 1, 0, QStringLiteral("Lobby#2024"));
        camera = addDevice(QStringLiteral("192.168.1.20"), QStringLiteral("Camera"), 1, 2, 0, QStringLiteral("admin"));
        if (dvr <= 0 || nvr <= 0 || camera <= 0)
            return false;
        frame = openConfigFrame();
        if (!frame)
            return false;
        frame->resize(1400, 900);
        frame->show();
        return QTest::qWaitForWindowExposed(frame, kWaitMs);
    }

    void stop()
    {
        CAppVersionInfo::Uninstance(); // its thread must not outlive the test
        ClientSite::stop();
    }

    void settle() { KestoTest::settle(); }

    // Stores a record on a device, as if the device held it: its settings saved, and the bytes the
    // device makes itself (abilities, counts) made so.
    bool store(long device, int nType, QByteArray data)
    {
        TavuTest_SetDeviceOwnBytes(device, nType, data);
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

};

template <typename T>
T* child(QWidget* page, const char* name)
{
    return page->findChild<T*>(QLatin1String(name));
}

} // namespace NetTest
