// The Wi-Fi tab on the simulated recorder: the access-point search through the frame and the
// library, picking a network, the key type rules, the enable rules and the address checks.
#include "netpagefixture.h"
#include "testregistry.h"

#include "deviceconfig/network/cnetwificonfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

using namespace KestoTest;
using namespace NetTest;

namespace {

// Builds the record each test stores before it opens the page. Encryption, key type and the Wi-Fi
// switch vary; everything else is fixed, so a test can tell a value that was kept from one the
// page wrote.
tagTavu_NetWifiConfig wifi(const char* encryption, int nKeyType, bool on)
{
    tagTavu_NetWifiConfig r;
    // Clears the whole record first, so fields not set below, such as bDHCPEnable, start at 0. It
    // has to run before the 0x41 fill, which it would otherwise wipe.
    std::memset(&r, 0, sizeof r);
    std::memset(r.byReserved1, 0x41, sizeof r.byReserved1); // bytes no page edits
    r.bSupportDHCP = 1;
    r.bEnable = on ? 1 : 0;
    qstrncpy(r.szSSID, "Office", sizeof r.szSSID);
    // Markers for the auxiliary pair: a save after picking a network must turn them into 0 and an
    // empty text, while a save without a pick must send the 9 back.
    r.nAux = 9;
    qstrncpy(r.szAux, "aux", sizeof r.szAux);
    qstrncpy(r.szEncrypType, encryption, sizeof r.szEncrypType);
    qstrncpy(r.szAuthMode, "WPA2-PSK", sizeof r.szAuthMode);
    r.nKeyType = nKeyType;
    qstrncpy(r.szPassword, "secret", sizeof r.szPassword);
    r.dwIP = field("192.168.2.10");
    r.dwSubmask = field("255.255.255.0");
    r.dwGateway = field("192.168.2.1");
    return r;
}

} // namespace

// Each test stores a record on the recorder, opens the Wi-Fi page on it, drives the widgets found
// by object name, and compares what applyConfig sends, as captured by Sent. The site is shared by
// all tests, so each one stores its own starting record and settles after a save.
class TestNetWifiConfig : public QObject
{
    Q_OBJECT

private:
    Site m_site;

    // Stores the record before opening the tab, because the page fills its form from what the
    // recorder holds. Gives null when the tab is absent or its record did not load, so callers
    // verify the result before using it. 18 is the Wi-Fi page's number in the network container.
    CNetWifiConfig* open(const tagTavu_NetWifiConfig& r)
    {
        m_site.store(m_site.dvr, Tavu_Cfg_NetWifi, r);
        auto* page = m_site.tab<CNetWifiConfig>(m_site.dvr, 18);
        return page && page->isConfigLoaded() ? page : nullptr;
    }

    static QTableView* list(QWidget* page) { return child<QTableView>(page, "tableViewAPList"); }
    static QComboBox* keyType(QWidget* page) { return child<QComboBox>(page, "comboBoxKeyType"); }
    static QLineEdit* key(QWidget* page) { return child<QLineEdit>(page, "lineEditPPPoEPassWord"); }
    // The search button carries the style sheet's object name.
    static QToolButton* searchButton(QWidget* page)
    {
        // The name alone does not single out the button, so its text decides; the match needs the
        // untranslated English caption.
        for (QToolButton* b : page->findChildren<QToolButton*>(QStringLiteral("CommonToolButton")))
            if (b->text() == QLatin1String("Search"))
                return b;
        return nullptr;
    }

    // Runs a search through the frame and the library and waits for its answer.
    void search(CNetWifiConfig* page)
    {
        searchButton(page)->click();
        // Checked straight after the click, before events are processed: the old list must be
        // emptied and locked at once, not when the answer comes. A failed check here leaves only
        // this helper, and the calling test goes on.
        QCOMPARE(list(page)->model()->rowCount(), 0);
        QVERIFY(!list(page)->isEnabled());
        m_site.settle();
        QTRY_VERIFY(list(page)->isEnabled());
    }

    void pick(CNetWifiConfig* page, int row)
    {
        QTableView* view = list(page);
        const QModelIndex index = view->model()->index(row, 0);
        // A real click at the centre of the cell, in viewport coordinates, so the page reacts as
        // it does to a user; setting the current index would not send the mouse events.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }

private slots:
    void initTestCase() { QVERIFY(m_site.start()); }
    void cleanupTestCase() { m_site.stop(); }
    void init() { clearToast(); }

    // The networks the device sees, in its order, with their signal texts.
    void searchLists()
    {
        CNetWifiConfig* page = open(wifi("AES", 1, true));
        QVERIFY(page);
        search(page);
        tagTavu_NetWifiDeviceAll all;
        std::memset(&all, 0, sizeof all);
        // The same scan straight from the library, for comparison.
        Tavu_Client_SearchWifiDevices(m_site.dvr, -1, reinterpret_cast<char*>(&all));
        // The scan's count and texts are read only after settling, which gives the answer time to
        // reach the buffer.
        m_site.settle();
        QAbstractItemModel* model = list(page)->model();
        QCOMPARE(model->rowCount(), all.nDeviceNum);
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Signal"));
        QCOMPARE(model->index(0, 0).data().toString(), QString::fromLatin1(all.stDevice[0].szSSID));
        QCOMPARE(model->index(0, 1).data().toString(), QString::fromLatin1(all.stDevice[0].szAuthMode));
        QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Excellent"));
        QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("Cashdesk"));
        QCOMPARE(model->index(2, 2).data().toString(), QStringLiteral("Good"));
        QCOMPARE(model->index(1, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }

    // Picking a WEP network while ASCII shows switches to hex and empties the key; the save
    // writes the network's four texts, clears the auxiliary number and stores hex.
    void pickWepNetwork()
    {
        CNetWifiConfig* page = open(wifi("AES", 1, true));
        QVERIFY(page);
        // The record holds key type 1, but with AES the box is hidden. The index of 0 seen after
        // the pick therefore comes from the pick.
        QVERIFY(!keyType(page)->isVisibleTo(page));
        search(page);
        pick(page, 2);
        QVERIFY(page->selectedNetwork());
        QVERIFY(keyType(page)->isVisibleTo(page));
        QVERIFY(child<QLabel>(page, "labelKeyType")->isVisibleTo(page));
        QCOMPARE(keyType(page)->currentIndex(), 0);
        QCOMPARE(key(page)->text(), QString());
        QCOMPARE(child<QLineEdit>(page, "lineEditSSID")->text(), QStringLiteral("Cashdesk"));
        QCOMPARE(child<QComboBox>(page, "comboBoxEncrypType")->currentText(), QStringLiteral("WEP"));
        key(page)->setText(QStringLiteral("0123456789"));
        // Created before applyConfig so that it catches the record being sent.
        Sent sent(page);
        QVERIFY(page->applyConfig());
        const auto& r = sent.last<tagTavu_NetWifiConfig>();
        QCOMPARE(QByteArray(r.szSSID), QByteArray("Cashdesk"));
        QCOMPARE(QByteArray(r.szEncrypType), QByteArray("WEP"));
        QCOMPARE(QByteArray(r.szAuthMode), QByteArray("SHARED"));
        QCOMPARE(QByteArray(r.szAux), QByteArray());
        QCOMPARE(r.nAux, 0);
        QCOMPARE(r.nKeyType, 0);
        QCOMPARE(QByteArray(r.szPassword), QByteArray("0123456789"));
        m_site.settle();
    }

    // A pick lasts until the next search or update: a save never applies a network the form does
    // not show.
    void pickEndsWithSearchAndUpdate()
    {
        CNetWifiConfig* page = open(wifi("AES", 1, true));
        QVERIFY(page);
        search(page);
        pick(page, 0);
        QVERIFY(page->selectedNetwork());
        search(page);
        QVERIFY(!page->selectedNetwork());
        pick(page, 1);
        QVERIFY(page->selectedNetwork());
        page = m_site.reload<CNetWifiConfig>(m_site.dvr, 18);
        QVERIFY(!page->selectedNetwork());
        QCOMPARE(child<QLineEdit>(page, "lineEditSSID")->text(), QStringLiteral("Office"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(QByteArray(sent.last<tagTavu_NetWifiConfig>().szSSID), QByteArray("Office"));
        // A pick that had survived the reload would have saved 0 here.
        QCOMPARE(sent.last<tagTavu_NetWifiConfig>().nAux, 9);
        m_site.settle();
    }

    // Which key type shows and which one a save stores.
    void keyTypes_data()
    {
        QTest::addColumn<QByteArray>("encryption");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("shown"); // -2: the box is hidden
        QTest::addColumn<int>("saved");
        // Hex, 0, is saved only when the encryption is WEP, the box shows hex and Wi-Fi is on; the
        // other rows save 1. Here the stored 0 becomes 1 because the box is hidden.
        QTest::newRow("AES") << QByteArray("AES") << 0 << true << -2 << 1;
        QTest::newRow("no encryption") << QByteArray() << 0 << true << -2 << 1;
        QTest::newRow("WEP hex") << QByteArray("WEP") << 0 << true << 0 << 0;
        // Differs from the row above only in the Wi-Fi switch: the box still shows hex, yet 1 is
        // saved.
        QTest::newRow("WEP hex, Wi-Fi off") << QByteArray("WEP") << 0 << false << 0 << 1;
        QTest::newRow("WEP ASCII") << QByteArray("WEP") << 1 << true << 1 << 1;
        // 2 matches no entry, so the box has no selection and the save falls back to 1.
        QTest::newRow("WEP, unknown key type") << QByteArray("WEP") << 2 << true << -1 << 1;
    }

    void keyTypes()
    {
        QFETCH(QByteArray, encryption);
        QFETCH(int, stored);
        QFETCH(bool, on);
        QFETCH(int, shown);
        QFETCH(int, saved);
        CNetWifiConfig* page = open(wifi(encryption.constData(), stored, on));
        QVERIFY(page);
        QCOMPARE(keyType(page)->isVisibleTo(page), shown != -2);
        if (shown != -2)
            QCOMPARE(keyType(page)->currentIndex(), shown);
        QCOMPARE(child<QComboBox>(page, "comboBoxEncrypType")->count(), encryption.isEmpty() ? 0 : 1);
        // Loading must not count as switching the key type, or the stored key would be lost on
        // opening the page.
        QCOMPARE(key(page)->text(), QStringLiteral("secret"));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(sent.last<tagTavu_NetWifiConfig>().nKeyType, saved);
        m_site.settle();
    }

    // Switching between hex and ASCII empties the key; a key longer than its field is cut.
    void keyEdits()
    {
        CNetWifiConfig* page = open(wifi("WEP", 1, true));
        QVERIFY(page);
        // The page opens on ASCII, index 1, so this is a real change; setting the same index again
        // would emit no change signal.
        keyType(page)->setCurrentIndex(0);
        QCOMPARE(key(page)->text(), QString());
        key(page)->setText(QString(200, QLatin1Char('k')));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        const auto& r = sent.last<tagTavu_NetWifiConfig>();
        // One byte of the field stays free for the terminating zero.
        QCOMPARE(qstrnlen(r.szPassword, sizeof r.szPassword), uint(sizeof r.szPassword - 1));
        QCOMPARE(r.nKeyType, 0);
        m_site.settle();
    }

    // Address editors follow Wi-Fi and DHCP; a hidden DHCP box keeps the received byte.
    void enableRules()
    {
        tagTavu_NetWifiConfig r = wifi("AES", 1, true);
        r.bDHCPEnable = 1;
        CNetWifiConfig* page = open(r);
        QVERIFY(page);
        auto* ip = child<CMyIpAddrEdit>(page, "lineEditIPAddress");
        auto* enable = child<QCheckBox>(page, "checkBoxEnableWifi");
        auto* dhcp = child<QCheckBox>(page, "checkBoxEnableNetDHCP");
        // Wi-Fi is on, so DHCP alone locks the editors. Below, clearing DHCP unlocks them and
        // clearing Wi-Fi locks them again. One field of the address editor stands for the whole.
        QVERIFY(!ip->field(0)->isEnabled());
        dhcp->setChecked(false);
        QVERIFY(ip->field(0)->isEnabled());
        enable->setChecked(false);
        QVERIFY(!ip->field(0)->isEnabled());
        QVERIFY(!key(page)->isEnabled());
        QVERIFY(searchButton(page)->isEnabled());
        QVERIFY(!child<QLineEdit>(page, "lineEditSSID")->isEnabled());

        r.bSupportDHCP = 0;
        // 3 is a value a check box could not produce: writing its state back would give 0 or 1, so
        // a 3 in the saved record proves the byte was left alone.
        r.bDHCPEnable = 3;
        page = open(r);
        QVERIFY(!child<QCheckBox>(page, "checkBoxEnableNetDHCP")->isVisibleTo(page));
        Sent sent(page);
        QVERIFY(page->applyConfig());
        QCOMPARE(int(sent.last<tagTavu_NetWifiConfig>().bDHCPEnable), 3);
        m_site.settle();
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QString>("message");
        QTest::newRow("in the subnet") << "192.168.2.10" << "255.255.255.0" << "192.168.2.1" << QString();
        QTest::newRow("all zero") << "0.0.0.0" << "0.0.0.0" << "0.0.0.0" << QString();
        QTest::newRow("gateway outside") << "192.168.1.10" << "255.255.255.0" << "192.168.2.1" << "SetGatewayFailed!";
        QTest::newRow("empty address") << "" << "255.255.255.0" << "192.168.2.1" << "IP address error";
        QTest::newRow("empty mask") << "192.168.2.10" << "" << "192.168.2.1" << "Submask address error";
        QTest::newRow("empty gateway") << "192.168.2.10" << "255.255.255.0" << "" << "Gateway address error";
    }

    // Checked whatever Wi-Fi and DHCP say; a refusal sends nothing and leaves the record as read.
    void addresses()
    {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(QString, message);
        // Wi-Fi off and DHCP on each lock the address editors, so the refusals below show that the
        // checks do not depend on the editors being enabled.
        tagTavu_NetWifiConfig r = wifi("AES", 1, false);
        r.bDHCPEnable = 1;
        CNetWifiConfig* page = open(r);
        QVERIFY(page);
        // A deep copy, so it keeps the record as read even if the page changes its buffer.
        const QByteArray before(page->configBuffer(), page->configLength());
        child<CMyIpAddrEdit>(page, "lineEditIPAddress")->setText(ip);
        child<CMyIpAddrEdit>(page, "lineEditNetMask")->setText(mask);
        child<CMyIpAddrEdit>(page, "lineEditDefaultGateWay")->setText(gateway);
        Sent sent(page);
        // An empty message marks a row whose save must succeed.
        QCOMPARE(page->applyConfig(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(toast(), message);
            QCOMPARE(QByteArray(page->configBuffer(), page->configLength()), before);
            // After a refusal there is no sent record to compare.
            return;
        }
        QCOMPARE(CNetAddressRules::fieldText(sent.last<tagTavu_NetWifiConfig>().dwIP), ip);
        QCOMPARE(CNetAddressRules::fieldText(sent.last<tagTavu_NetWifiConfig>().dwGateway), gateway);
        m_site.settle();
    }
};

KESTO_TEST(TestNetWifiConfig)
#include "tst_netwificonfig.moc"
