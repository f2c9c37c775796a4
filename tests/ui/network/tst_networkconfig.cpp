// The network container on the simulated recorder: which tabs a device gets from its ability
// bytes and in which order, that page objects live on across devices, that every show starts on
// TCP/IP, and what Apply, OK and Cancel send.
#include "netpagefixture.h"
#include "testregistry.h"

#include "deviceconfig/network/cnettcpipconfig.h"
#include "deviceconfig/network/cnetwificonfig.h"

#include <QSignalSpy>
#include <QToolButton>

using namespace KestoTest;
using namespace NetTest;

namespace {

// The gates of the tabs built here, in tab order.
const struct {
    const char* text;
    int nGate;
} kTabs[] = {{"DAS", Tavu_Ability_NetDAS},           {"Cloud", Tavu_Ability_NetCloud},
             {"Email", Tavu_Ability_NetEmail},       {"FTP", Tavu_Ability_NetFtp},       {"PPPoE", Tavu_Ability_NetPPPoE},
             {"RTSP", Tavu_Ability_NetRTSP},         {"IPFiliter", Tavu_Ability_NetIPFilter},
             {"NTP", Tavu_Ability_NetNTP},
             {"3G", Tavu_Ability_NetMobileData},     {"Alarm Center", Tavu_Ability_NetAlarmCenter},
             {"ARSP", Tavu_Ability_NetARSP},         {"Mobile", Tavu_Ability_NetMobileMonitor},
             {"UPNP", Tavu_Ability_NetUPnP},         {"Wifi", Tavu_Ability_NetWifi}};

QStringList networkTabTexts(CNetworkConfig* container)
{
    QStringList out;
    for (int i = 0; i < container->tabWidget()->count(); ++i)
        out << container->tabWidget()->tabText(i);
    return out;
}

// A page that takes the container's relayed answers, as the e-mail and DDNS pages do.
class NetworkRelayPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    QStringList got;

public slots:
    void onUpdateNetEmailTestResult(long lDeviceID, int nChannel, int nResult)
    {
        got << QStringLiteral("mail %1 %2 %3").arg(lDeviceID).arg(nChannel).arg(nResult);
    }
    void onUpdateConfigByType(long lDeviceID, int nChannel, int nType, char* pData, int nResult)
    {
        Q_UNUSED(pData)
        got << QStringLiteral("ddns %1 %2 %3 %4").arg(lDeviceID).arg(nChannel).arg(nType).arg(nResult);
    }
};

NetworkRelayPage* s_relayPage = nullptr;

} // namespace

class TestNetworkConfig : public QObject
{
    Q_OBJECT

private:
    Site m_site;

    // Gives the recorder an ability record with only the given bytes set.
    void setAbility(const QMap<int, int>& bytes)
    {
        tagTavu_DeviceAbility ability;
        std::memset(&ability, 0, sizeof ability);
        for (auto it = bytes.begin(); it != bytes.end(); ++it)
            ability.byAbility[it.key()] = static_cast<unsigned char>(it.value());
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_Ability, ability));
    }

    void restoreAbility()
    {
        tagTavu_DeviceAbility ability;
        std::memset(&ability, 0, sizeof ability);
        for (const auto& t : kTabs)
            ability.byAbility[t.nGate] = 1;
        QVERIFY(m_site.store(m_site.dvr, Tavu_Cfg_Ability, ability));
    }

private slots:
    void initTestCase() { QVERIFY(m_site.start()); }
    void cleanupTestCase() { m_site.stop(); }
    void init() { clearToast(); }

    // Only bit 0 of a gate byte counts, and tabs keep the table's order whatever is set.
    void gating_data()
    {
        QTest::addColumn<QVariantMap>("bytes");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("nothing gated") << QVariantMap() << QStringList{"TCP/IP"};
        QVariantMap two;
        for (const auto& t : kTabs)
            two.insert(QString::number(t.nGate), 2);
        QTest::newRow("bytes of 2") << two << QStringList{"TCP/IP"};
        QTest::newRow("1 and 3") << QVariantMap{{QString::number(Tavu_Ability_NetWifi), 3},
                                                {QString::number(Tavu_Ability_NetRTSP), 1}}
                                 << QStringList{"TCP/IP", "RTSP", "Wifi"};
        QVariantMap all;
        for (const auto& t : kTabs)
            all.insert(QString::number(t.nGate), 1);
        QTest::newRow("all") << all
                             << QStringList{"TCP/IP", "DAS", "Cloud", "Email", "FTP", "PPPoE", "RTSP", "IPFiliter", "NTP",
                                            "3G", "Alarm Center", "ARSP", "Mobile", "UPNP", "Wifi"};
    }

    void gating()
    {
        QFETCH(QVariantMap, bytes);
        QFETCH(QStringList, tabs);
        QMap<int, int> set;
        for (auto it = bytes.begin(); it != bytes.end(); ++it)
            set.insert(it.key().toInt(), it.value().toInt());
        setAbility(set);
        CNetworkConfig* container = m_site.network(m_site.dvr);
        QVERIFY(container);
        // Tabs of other subsystems may sit between these; the ones built here keep their order.
        QStringList shown = networkTabTexts(container);
        QStringList known{"TCP/IP"};
        for (const auto& t : kTabs)
            known << QLatin1String(t.text);
        shown.erase(std::remove_if(shown.begin(), shown.end(), [&](const QString& s) { return !known.contains(s); }),
                    shown.end());
        QCOMPARE(shown, tabs);
        if (bytes.isEmpty())
            QCOMPARE(container->tabWidget()->count(), 1);
        restoreAbility();
    }

    // A page is made once and serves every later device that offers its tab.
    void pagesAreReused()
    {
        restoreAbility();
        CNetworkConfig* container = m_site.network(m_site.dvr);
        auto* wifi = qobject_cast<CNetWifiConfig*>(container->page(18));
        QVERIFY(wifi);
        QVERIFY(container->tabWidget()->indexOf(wifi) >= 0);
        setAbility({{Tavu_Ability_NetRTSP, 1}});
        container = m_site.network(m_site.dvr);
        QCOMPARE(container->tabWidget()->indexOf(wifi), -1);
        QCOMPARE(container->page(18), wifi);
        restoreAbility();
        container = m_site.network(m_site.dvr);
        QCOMPARE(container->page(18), wifi);
        QVERIFY(container->tabWidget()->indexOf(wifi) >= 0);
    }

    // Whatever tab was current, a new show starts on TCP/IP, which reads its record again.
    void everyShowSelectsTcpIp()
    {
        restoreAbility();
        auto* wifi = m_site.tab<CNetWifiConfig>(m_site.dvr, 18);
        QVERIFY(wifi);
        CNetworkConfig* container = qobject_cast<CNetworkConfig*>(m_site.frame->page(ConfigFunction_Network));
        auto* tcp = qobject_cast<CNetTCPIPConfig*>(container->page(1));
        QSignalSpy reads(tcp, &CConfigPageBase::getConfig);
        container->hide();
        container->show();
        m_site.settle();
        QCOMPARE(container->currentPage(), tcp);
        QCOMPARE(reads.count(), 1);
        QCOMPARE(reads.at(0).at(0).toInt(), int(Tavu_Cfg_NetCommon));
        QVERIFY(tcp->isConfigLoaded());
    }

    // Apply and OK act on the current tab; OK leaves only when its save went out; Cancel sends
    // nothing and leaves.
    void buttons()
    {
        restoreAbility();
        CNetworkConfig* container = m_site.network(m_site.dvr);
        auto* tcp = qobject_cast<CNetTCPIPConfig*>(container->currentPage());
        QVERIFY(tcp && tcp->isConfigLoaded());
        Sent sent(tcp);
        QSignalSpy left(container, &CNetworkConfig::returnToMainPanel);

        child<CMyIpAddrEdit>(tcp, "lineEditIP")->setText(QString());
        container->applyButton()->click();
        QCOMPARE(toast(), QStringLiteral("IP address error"));
        container->okButton()->click();
        QCOMPARE(sent.records.size(), 0);
        QCOMPARE(left.count(), 0);
        QCOMPARE(child<CMyIpAddrEdit>(tcp, "lineEditIP")->text(), QStringLiteral("..."));

        QVERIFY(container->metaObject()->indexOfSlot("onCancel()") >= 0);
        container->cancelButton()->click();
        QCOMPARE(sent.records.size(), 0);
        QCOMPARE(left.count(), 1);

        container = m_site.network(m_site.dvr);
        container->okButton()->click();
        QCOMPARE(sent.records.size(), 1);
        QCOMPARE(sent.records.first().first, int(Tavu_Cfg_NetCommon));
        QCOMPARE(left.count(), 2);
        m_site.settle();
    }

    // The frame's answers reach the page made for them, by the page's own slot names; an answer
    // that comes before that page exists goes nowhere.
    void relays()
    {
        // Registered here, in this class's own process; a tab number beyond the container's table.
        CConfigTabContainer::registerTab("CNetworkConfig", 100, "Relay", Tavu_Ability_NetEmail, [](QWidget* parent) {
            s_relayPage = new NetworkRelayPage(parent);
            return s_relayPage;
        });
        setAbility({});
        m_site.network(m_site.dvr);
        emit m_site.frame->updateNetEmailTestResult(m_site.dvr, -1, 1);
        QVERIFY(!s_relayPage);
        setAbility({{Tavu_Ability_NetEmail, 1}});
        m_site.network(m_site.dvr);
        QVERIFY(s_relayPage);
        emit m_site.frame->updateNetEmailTestResult(m_site.dvr, -1, -4);
        emit m_site.frame->updateDDNSStatus(m_site.dvr, -1, 10, nullptr, 1);
        emit m_site.frame->updateNetFtpTestResult(m_site.dvr, -1, 1);
        QCOMPARE(s_relayPage->got, (QStringList{QStringLiteral("mail %1 -1 -4").arg(m_site.dvr),
                                                QStringLiteral("ddns %1 -1 10 1").arg(m_site.dvr)}));
        restoreAbility();
    }
};

KESTO_TEST(TestNetworkConfig)
#include "tst_networkconfig.moc"
