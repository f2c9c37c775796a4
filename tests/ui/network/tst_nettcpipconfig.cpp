// The wired settings and RTSP tabs on the simulated site: the checks a save passes (one table of
// port cases for both pages), what the form shows for what the device offers, and what a save
// writes.
#include "netpagefixture.h"
#include "netvalidationcases.h"
#include "testregistry.h"

#include "deviceconfig/network/cnetrtspconfig.h"
#include "deviceconfig/network/cnettcpipconfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using namespace KestoTest;
using namespace NetTest;

namespace {

// The recorder's wired settings with the given ports.
tagTavu_NetCommonConfig wired(int tcp, int http, int rtsp, int onvif, bool onvifOn)
{
    tagTavu_NetCommonConfig r;
    std::memset(&r, 0, sizeof r);
    r.bSupportDHCP = 1;
    r.bSupportADAP = 1;
    r.bSupportOnvif = onvifOn ? 1 : 0;
    r.bSupportOnvifProtect = 1;
    r.dwIP = field("192.168.1.10");
    r.dwSubMask = field("255.255.255.0");
    r.dwGateway = field("192.168.1.1");
    r.dwPrimaryDNS = field("192.168.1.1");
    r.dwSecondaryDNS = field("8.8.8.8");
    r.nTcpPort = tcp;
    r.nHttpPort = http;
    r.nRtspPort = rtsp;
    r.nOnvifPort = onvif;
    r.bRtspEnable = 1;
    std::memcpy(r.szMac, "02:1b:7c:00:01:0a", 18);
    std::memset(r.byReserved556, 0x77, sizeof r.byReserved556); // bytes no page edits
    return r;
}

} // namespace

class TestNetTCPIPConfig : public QObject
{
    Q_OBJECT

private:
    Site m_site;

    CNetTCPIPConfig* open(const tagTavu_NetCommonConfig& r, long device = 0)
    {
        device = device ? device : m_site.dvr;
        m_site.store(device, Tavu_Cfg_NetCommon, r);
        auto* page = m_site.tab<CNetTCPIPConfig>(device, 1);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

    static CMyIpAddrEdit* ip(QWidget* page, const char* name) { return child<CMyIpAddrEdit>(page, name); }
    static QLineEdit* edit(QWidget* page, const char* name) { return child<QLineEdit>(page, name); }

private slots:
    void initTestCase() { QVERIFY(m_site.start()); }
    void cleanupTestCase() { m_site.stop(); }
    void init() { clearToast(); }

    void addresses_data()
    {
        NetCases::addAddressColumns();
        NetCases::addAddressRows();
    }

    // Each address check refuses with its text and sends nothing; a valid form writes the four
    // octets in reading order.
    void addresses()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, dns1);
        QFETCH(QString, dns2);
        QFETCH(QString, message);
        CNetTCPIPConfig* page = open(wired(34567, 80, 554, 8899, true));
        QVERIFY(page);
        const QByteArray before(page->configBuffer(), page->configLength());
        // An editor shows only a complete address; a partial one is typed field by field.
        auto put = [page](const char* name, const QString& text) {
            CMyIpAddrEdit* e = TestNetTCPIPConfig::ip(page, name);
            const QStringList parts = text.split('.');
            for (int i = 0; i < 4; ++i)
                e->field(i)->setText(i < parts.size() ? parts.at(i) : QString());
        };
        put("lineEditIP", ip);
        put("lineEditSubmask", mask);
        put("lineEditGateway", gateway);
        put("lineEditPrimaryDNS", dns1);
        put("lineEditSecDNS", dns2);
        Sent sent(page);
        const bool saved = page->applyConfig();
        if (!message.isEmpty()) {
            QVERIFY(!saved);
            QCOMPARE(toast(), message);
            QCOMPARE(sent.records.size(), 0);
            QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), before);
            return;
        }
        QVERIFY(saved);
        const auto& r = sent.last<tagTavu_NetCommonConfig>();
        QCOMPARE(CNetAddressRules::fieldText(r.dwIP), ip);
        QCOMPARE(CNetAddressRules::fieldText(r.dwSubMask), mask);
        QCOMPARE(CNetAddressRules::fieldText(r.dwGateway), gateway);
        QCOMPARE(CNetAddressRules::fieldText(r.dwSecondaryDNS), dns2);
        unsigned char octets[4];
        std::memcpy(octets, &r.dwIP, 4);
        QCOMPARE(QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]), ip);
        m_site.settle();
    }

    void ports_data()
    {
        NetCases::addPortColumns();
        NetCases::addPortRows();
    }

    // The TCP, HTTP and ONVIF edits against the RTSP port the record holds.
    void ports()
    {
        QFETCH(int, tcp);
        QFETCH(int, http);
        QFETCH(int, rtsp);
        QFETCH(int, onvif);
        QFETCH(bool, onvifOn);
        QFETCH(QString, message);
        CNetTCPIPConfig* page = open(wired(1001, 1002, rtsp, onvif, onvifOn));
        QVERIFY(page);
        QCOMPARE(edit(page, "lineEditOnvifPort")->isVisibleTo(page), onvifOn);
        edit(page, "lineEditTCPPort")->setText(QString::number(tcp));
        edit(page, "lineEditHttpPort")->setText(QString::number(http));
        Sent sent(page);
        QCOMPARE(page->applyConfig(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(toast(), message);
            QCOMPARE(sent.records.size(), 0);
            return;
        }
        const auto& r = sent.last<tagTavu_NetCommonConfig>();
        QCOMPARE(r.nTcpPort, tcp);
        QCOMPARE(r.nHttpPort, http);
        QCOMPARE(r.nRtspPort, rtsp);
        QCOMPARE(r.nOnvifPort, onvif);
        m_site.settle();
    }

    // What shows for what the device offers; hidden boxes hold the received flags and save them as 0 or 1.
    void offeredControls_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<int>("support"); // bit 0 DHCP, 1 ADAP, 2 ONVIF, 3 ONVIF protection
        QTest::addColumn<int>("policies");
        QTest::newRow("recorder, nothing offered") << false << 0 << 3;
        QTest::newRow("recorder, everything") << false << 15 << 3;
        QTest::newRow("camera, DHCP and ONVIF") << true << 5 << 4;
        QTest::newRow("camera, ADAP and protection") << true << 10 << 4;
    }

    void offeredControls()
    {
        QFETCH(bool, camera);
        QFETCH(int, support);
        QFETCH(int, policies);
        tagTavu_NetCommonConfig r = wired(34567, 80, 554, 8899, support & 4);
        r.bSupportDHCP = (support & 1) ? 1 : 0;
        r.bSupportADAP = (support & 2) ? 1 : 0;
        r.bSupportOnvifProtect = (support & 8) ? 1 : 0;
        r.bDHCPEnable = 3; // bit 0 set, other bits too
        r.bADAPEnable = 2; // bit 0 clear
        r.bOnvifProtect = 5;
        const long device = camera ? m_site.camera : m_site.dvr;
        CNetTCPIPConfig* page = open(r, device);
        QVERIFY(page);
        QCOMPARE(child<QCheckBox>(page, "checkBoxEnableDHCP")->isVisibleTo(page), bool(support & 1));
        QCOMPARE(child<QCheckBox>(page, "checkBoxEnableADAP")->isVisibleTo(page), bool(support & 2));
        QCOMPARE(child<QLabel>(page, "labelOnvifPort")->isVisibleTo(page), bool(support & 4));
        QCOMPARE(edit(page, "lineEditOnvifPort")->isVisibleTo(page), bool(support & 4));
        QCOMPARE(child<QCheckBox>(page, "checkBoxEnableOnvifProtect")->isVisibleTo(page), bool(support & 8));
        QVERIFY(!child<QCheckBox>(page, "checkBoxIPV6")->isVisibleTo(page));
        QVERIFY(!child<QCheckBox>(page, "checkBoxUDP")->isVisibleTo(page));
        QCOMPARE(child<QComboBox>(page, "comboBoxTransPolicy")->count(), policies);
        QCOMPARE(child<QComboBox>(page, "comboBoxInterfaces")->count(), 1);
        QVERIFY(!child<QComboBox>(page, "comboBoxInterfaces")->isEnabled());
        QCOMPARE(edit(page, "lineEditMAC")->text(), QStringLiteral("02:1b:7c:00:01:0a"));
        // DHCP on (bit 0 of 3) disables the address editors whether its box shows or not.
        QVERIFY(!ip(page, "lineEditIP")->field(0)->isEnabled());
        QVERIFY(ip(page, "lineEditPrimaryDNS")->field(0)->isEnabled());
        Sent sent(page);
        QVERIFY(page->applyConfig());
        const auto& saved = sent.last<tagTavu_NetCommonConfig>();
        QCOMPARE(int(saved.bDHCPEnable), 1);
        QCOMPARE(int(saved.bADAPEnable), 0);
        QCOMPARE(int(saved.bOnvifProtect), 1);
        QCOMPARE(std::memcmp(saved.byReserved556, r.byReserved556, sizeof r.byReserved556), 0);
        m_site.settle();
    }

    // ADAP switched on while DHCP is on, then DHCP off: the editors stay disabled.
    void dhcpAndAdap()
    {
        CNetTCPIPConfig* page = open(wired(34567, 80, 554, 8899, false));
        QVERIFY(page);
        auto* dhcp = child<QCheckBox>(page, "checkBoxEnableDHCP");
        auto* adap = child<QCheckBox>(page, "checkBoxEnableADAP");
        QVERIFY(ip(page, "lineEditGateway")->field(0)->isEnabled());
        dhcp->setChecked(true);
        QVERIFY(!ip(page, "lineEditGateway")->field(0)->isEnabled());
        adap->setChecked(true);
        dhcp->setChecked(false);
        QVERIFY(!ip(page, "lineEditIP")->field(0)->isEnabled());
        adap->setChecked(false);
        QVERIFY(ip(page, "lineEditIP")->field(0)->isEnabled());
    }

    // The port edits correct themselves; a device port above 65535 is shown and saved as 65535.
    void portCorrection()
    {
        CNetTCPIPConfig* page = open(wired(34567, 70000, 554, 0, false));
        QVERIFY(page);
        QCOMPARE(edit(page, "lineEditHttpPort")->text(), QStringLiteral("65535"));
        edit(page, "lineEditTCPPort")->clear();
        QCOMPARE(edit(page, "lineEditTCPPort")->text(), QStringLiteral("1"));
        edit(page, "lineEditTCPPort")->setText(QStringLiteral("34567"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetCommonConfig>().nHttpPort, 65535);
        m_site.settle();
    }

    // The same record again keeps the operator's edits and still makes the page usable; after a
    // hide the next answer fills the form again.
    void repeatedAnswer()
    {
        CNetTCPIPConfig* page = open(wired(34567, 80, 554, 0, false));
        QVERIFY(page);
        edit(page, "lineEditHttpPort")->setText(QStringLiteral("8080"));
        page->setEnabled(false);
        m_site.frame->onDeviceConfigUpdate(m_site.dvr, -1, Tavu_Cfg_NetCommon, page->configBuffer(),
                                           page->configLength(), 1);
        QVERIFY(page->isEnabled());
        QCOMPARE(edit(page, "lineEditHttpPort")->text(), QStringLiteral("8080"));
        page = m_site.reload<CNetTCPIPConfig>(m_site.dvr, 1);
        QCOMPARE(edit(page, "lineEditHttpPort")->text(), QStringLiteral("80"));
    }

    // A save that timed out is not a success: the device may answer on its new address.
    void saveResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("success") << 1 << "TCP/IP Save Config Success";
        QTest::newRow("timeout")
            << -4 << "TCP/IP Save Config No answer from the device; it may have moved to its new address";
        QTest::newRow("offline") << -3 << "TCP/IP Save Config Offline";
    }

    void saveResults()
    {
        QFETCH(int, result);
        QFETCH(QString, text);
        CNetTCPIPConfig* page = open(wired(34567, 80, 554, 0, false));
        QVERIFY(page);
        page->setEnabled(false);
        m_site.frame->onDeviceConfigSaved(m_site.dvr, -1, Tavu_Cfg_NetCommon, result);
        QCOMPARE(toast(), text);
        QVERIFY(page->isEnabled());
    }
};

class TestNetRTSPConfig : public QObject
{
    Q_OBJECT

private:
    Site m_site;

    CNetRTSPConfig* open(const tagTavu_NetCommonConfig& r)
    {
        m_site.store(m_site.dvr, Tavu_Cfg_NetRTSP, r);
        auto* page = m_site.tab<CNetRTSPConfig>(m_site.dvr, 9);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(m_site.start()); }
    void cleanupTestCase() { m_site.stop(); }
    void init() { clearToast(); }

    void ports_data()
    {
        NetCases::addPortColumns();
        NetCases::addPortRows();
    }

    // The RTSP edit against the TCP, HTTP and ONVIF ports of the record, with the service off:
    // the port is checked and saved all the same.
    void ports()
    {
        QFETCH(int, tcp);
        QFETCH(int, http);
        QFETCH(int, rtsp);
        QFETCH(int, onvif);
        QFETCH(bool, onvifOn);
        QFETCH(QString, message);
        tagTavu_NetCommonConfig r = wired(tcp, http, 1003, onvif, onvifOn);
        r.bRtspEnable = 0;
        CNetRTSPConfig* page = open(r);
        QVERIFY(page);
        auto* port = child<QLineEdit>(page, "lineEditPort");
        QVERIFY(!port->isEnabled());
        QVERIFY(!child<QCheckBox>(page, "checkBoxEnableRTP")->isVisibleTo(page));
        port->setText(QString::number(rtsp));
        Sent sent(page);
        QCOMPARE(page->applyConfig(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(toast(), message);
            QCOMPARE(sent.records.size(), 0);
            QCOMPARE(reinterpret_cast<tagTavu_NetCommonConfig*>(page->configBuffer())->nRtspPort, 1003);
            return;
        }
        QCOMPARE(sent.records.first().first, int(Tavu_Cfg_NetRTSP));
        QCOMPARE(sent.last<tagTavu_NetCommonConfig>().nRtspPort, rtsp);
        QCOMPARE(int(sent.last<tagTavu_NetCommonConfig>().bRtspEnable), 0);
        m_site.settle();
    }

    void enableAndCorrection()
    {
        CNetRTSPConfig* page = open(wired(34567, 80, 8554, 0, false));
        QVERIFY(page);
        auto* port = child<QLineEdit>(page, "lineEditPort");
        // A stored port out of range shows corrected when its text moves the cursor; a text that
        // leaves the cursor where it was shows the port as received.
        auto* r = reinterpret_cast<tagTavu_NetCommonConfig*>(page->configBuffer());
        r->nRtspPort = 70000;
        const auto answer = [&] {
            page->onUpdateConfig(Tavu_Cfg_NetRTSP, CConfigPageBase::_commonInfo.lDeviceID,
                                 CConfigPageBase::_commonInfo.nChannel, page->configBuffer(), 1);
        };
        port->setText(QStringLiteral("8"));
        answer();
        QCOMPARE(port->text(), QStringLiteral("65535"));
        answer();
        QCOMPARE(port->text(), QStringLiteral("70000"));
        port->setText(QStringLiteral("8"));
        answer();
        auto* enable = child<QCheckBox>(page, "checkBoxEnable");
        QVERIFY(enable->isChecked());
        QVERIFY(port->isEnabled());
        QCOMPARE(port->text(), QStringLiteral("65535"));
        port->selectAll();
        QTest::keyClick(port, Qt::Key_0);
        QCOMPARE(port->text(), QStringLiteral("1"));
        enable->setChecked(false);
        QVERIFY(!port->isEnabled());
        port->setText(QStringLiteral("8554"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetCommonConfig>().nRtspPort, 8554);
        QCOMPARE(int(sent.last<tagTavu_NetCommonConfig>().bRtspEnable), 0);
        m_site.settle();
        // What the RTSP tab saved is what the wired tab's checks see next.
        QCOMPARE(m_site.read<tagTavu_NetCommonConfig>(m_site.dvr, Tavu_Cfg_NetCommon).nRtspPort, 8554);
    }

    // A failed read fills the form from the record as it stands: everything is disabled but the
    // port, which follows the record's flag; nothing can be saved.
    void failedReadFollowsTheRecord_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("service on") << true;
        QTest::newRow("service off") << false;
    }

    void failedReadFollowsTheRecord()
    {
        QFETCH(bool, on);
        tagTavu_NetCommonConfig r = wired(34567, 80, 8554, 0, false);
        r.bRtspEnable = on ? 1 : 0;
        CNetRTSPConfig* page = open(r);
        QVERIFY(page);
        m_site.frame->onDeviceConfigUpdate(m_site.dvr, -1, Tavu_Cfg_NetRTSP, nullptr, 0, -3);
        QVERIFY(page->isEnabled());
        QVERIFY(!page->isConfigLoaded());
        QVERIFY(!child<QCheckBox>(page, "checkBoxEnable")->isEnabled());
        QCOMPARE(child<QCheckBox>(page, "checkBoxEnable")->isChecked(), on);
        auto* port = child<QLineEdit>(page, "lineEditPort");
        QCOMPARE(port->isEnabled(), on);
        QCOMPARE(port->text(), QStringLiteral("8554"));
        Sent sent(page);
        QVERIFY(!page->applyConfig());
        QCOMPARE(sent.records.size(), 0);
    }
};

KESTO_TEST(TestNetTCPIPConfig)
KESTO_TEST(TestNetRTSPConfig)
#include "tst_nettcpipconfig.moc"
