/*
 * Drives a tab container through its public interface: tabs are registered under a class name
 * during static initialization, and showing the container decides which of them are offered. A
 * test sets gate bytes in m_ability, which init clears and publishes through
 * CConfigPageBase::_commonInfo, then calls showFor with a device number. Results are read from the
 * tab widget, from the counter of created pages, or from signal spies and the values the pages
 * recorded. The gate bytes have to be set before showFor, since the tabs are chosen on show.
 */
#include "testregistry.h"

#include "configtestpage.h"

#include <QTemporaryDir>

#include "deviceconfig/frame/cconfigtabcontainer.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cstring>

using namespace KestoTest;

namespace {

// A tab page with one relay in each direction.
class TabRelayPage : public TestPage
{
    Q_OBJECT

public:
    explicit TabRelayPage(int nType, QWidget* parent) : TestPage(nType, 16, parent) { ++s_nCreated; }
    static int s_nCreated;
    // Both slots append here, so the content shows which relays arrived and in what order.
    QList<int> m_results;

signals:
    void emitSearchWifiDevices(char* pBuffer);

public slots:
    // The slot name capitalises the signal's first letter after "on", while ongetSeviceWifiDevices
    // keeps it lower case. The relays test expects both spellings to be connected.
    void onUpdateNetEmailTestResult(long lDeviceID, int nChannel, int nResult)
    {
        Q_UNUSED(lDeviceID)
        Q_UNUSED(nChannel)
        m_results << nResult;
    }
    void ongetSeviceWifiDevices(char* pData) { m_results << int(pData ? pData[0] : -1); }
};
int TabRelayPage::s_nCreated = 0;

// The registrations below use this class name as their key, so a rename has to change those
// strings too.
class TestContainer : public CConfigTabContainer
{
    Q_OBJECT

public:
    explicit TestContainer(Rebuild rebuild) : CConfigTabContainer(nullptr, rebuild, QSize(75, 25)) {}

signals:
    // This signal and the next are fed by the pages' signals of the same signature; the two after
    // them go the other way, to the pages' slots.
    void updateConfigByChannelChanged(long lDeviceID, int nChannel);
    void emitSearchWifiDevices(char* pBuffer);
    void updateNetEmailTestResult(long lDeviceID, int nChannel, int nResult);
    void getSeviceWifiDevices(char* pData);
};

// Tabs in the order of their numbers, whatever the order of registration.
const bool tabs = CConfigTabContainer::registerTab("TestContainer", 3, "Third", 62,
                                                   [](QWidget* p) { return new TabRelayPage(12, p); })
                  && CConfigTabContainer::registerTab("TestContainer", 1, "First", -1,
                                                      [](QWidget* p) { return new TabRelayPage(2, p); })
                  && CConfigTabContainer::registerTab("TestContainer", 2, "Second", 46,
                                                      [](QWidget* p) { return new TabRelayPage(5, p); });

QStringList tabTexts(const CConfigTabContainer& c)
{
    QStringList texts;
    for (int i = 0; i < c.tabWidget()->count(); ++i)
        texts << c.tabWidget()->tabText(i);
    return texts;
}

} // namespace

class TestConfigTabContainer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Bytes 46 and 62 gate tabs 2 and 3, as registered above. Tab 1 has gate -1 and is offered
    // whatever the bytes hold.
    unsigned char m_ability[Tavu_Ability_Length] = {};

    void showFor(CConfigTabContainer& c, long lDeviceID)
    {
        // Showing a widget that is already visible sends no new show event, so it is hidden first;
        // the device is bound in between, before the container looks at it.
        c.hide();
        bind(lDeviceID, 0);
        c.show();
    }

private slots:
    void init()
    {
        // Runs before every data row as well, so no gate bit set by one row reaches the next.
        std::memset(m_ability, 0, sizeof m_ability);
        CConfigPageBase::_commonInfo.pAbility = m_ability;
        TabRelayPage::s_nCreated = 0;
        clearToast();
    }

    void initTestCase()
    {
        // A failure here keeps Qt Test from running any of the test functions.
        QVERIFY(m_dir.isValid());
        useEmptyFrame(m_dir);
    }

    void cleanupTestCase()
    {
        restoreFrame();
    }


    // Only bit 0 of a gate byte offers its tab; tabs keep the order of their numbers.
    void gating_data()
    {
        QTest::addColumn<int>("email");
        QTest::addColumn<int>("rtsp");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("none") << 0 << 0 << QStringList{"First"};
        // 2 is binary 10: the byte is not zero but bit 0 is clear, so a plain non-zero check would
        // fail this row.
        QTest::newRow("bit 1 only") << 2 << 2 << QStringList{"First"};
        // 3 has bit 0 set beside bit 1, so comparing the whole byte with 1 would lose "Third".
        QTest::newRow("both") << 1 << 3 << QStringList{"First", "Second", "Third"};
        QTest::newRow("last only") << 0 << 1 << QStringList{"First", "Third"};
    }
    void gating()
    {
        QFETCH(int, email);
        QFETCH(int, rtsp);
        QFETCH(QStringList, tabs);
        // The local variable from QFETCH hides the registration result of the same name, hence the
        // "::". It is true only if all three registrations succeeded.
        QVERIFY(::tabs);
        m_ability[46] = uchar(email);
        m_ability[62] = uchar(rtsp);
        TestContainer c(CConfigTabContainer::RebuildEveryShow);
        showFor(c, 7);
        QCOMPARE(tabTexts(c), tabs);
        QCOMPARE(c.tabWidget()->currentIndex(), 0);
    }

    // Pages are created once, when first offered, and reused; every show selects the first tab.
    void pagesReusedAndFirstSelected()
    {
        TestContainer c(CConfigTabContainer::RebuildEveryShow);
        m_ability[46] = 1;
        showFor(c, 7);
        QCOMPARE(TabRelayPage::s_nCreated, 2);
        // page() takes the registered number, while setCurrentIndex() takes the position: "Second"
        // is page 2 at index 1.
        QWidget* second = c.page(2);
        QVERIFY(second && !c.page(3));
        c.tabWidget()->setCurrentIndex(1);
        // Withdraws the tab that is current; its page has to outlive this to be found again below.
        m_ability[46] = 0;
        showFor(c, 8);
        QCOMPARE(tabTexts(c), QStringList{"First"});
        m_ability[46] = 1;
        showFor(c, 9);
        QCOMPARE(c.page(2), second);
        // The count backs up the pointer comparison, because a new page could have been given the
        // old address.
        QCOMPARE(TabRelayPage::s_nCreated, 2);
        QCOMPARE(c.tabWidget()->currentIndex(), 0);
        QVERIFY(c.page(1)->isVisible());
        QVERIFY(!second->isVisible());
    }

    // The device-change policy keeps the tabs (and the current one) for the same device.
    void rebuildOnDeviceChangeOnly()
    {
        TestContainer c(CConfigTabContainer::RebuildOnDeviceChange);
        m_ability[46] = 1;
        showFor(c, 7);
        c.tabWidget()->setCurrentIndex(1);
        // The gate now says one tab, but device 7 is shown again, so both tabs must stay.
        m_ability[46] = 0;
        showFor(c, 7);
        QCOMPARE(tabTexts(c).size(), 2);
        QCOMPARE(c.tabWidget()->currentIndex(), 1);
        // The byte is still 0; only the change from device 7 to 8 makes it take effect.
        showFor(c, 8);
        QCOMPARE(tabTexts(c), QStringList{"First"});
    }

    // Relays by signature: page signals feed the container, container signals reach "on" slots.
    void relays()
    {
        TestContainer c(CConfigTabContainer::RebuildEveryShow);
        m_ability[46] = 1;
        showFor(c, 7);
        auto* first = qobject_cast<TabRelayPage*>(c.page(1));
        auto* second = qobject_cast<TabRelayPage*>(c.page(2));
        QSignalSpy search(&c, &TestContainer::emitSearchWifiDevices);
        char buffer[4] = {9, 0, 0, 0};
        emit second->emitSearchWifiDevices(buffer);
        QCOMPARE(search.count(), 1);
        emit c.updateNetEmailTestResult(7, 0, 1);
        emit c.getSeviceWifiDevices(buffer);
        // 1 is nResult and 9 is buffer[0]. The second page is not the current tab and still
        // receives both.
        QCOMPARE(first->m_results, (QList<int>{1, 9}));
        QCOMPARE(second->m_results, (QList<int>{1, 9}));
        QSignalSpy channel(&c, &TestContainer::updateConfigByChannelChanged);
        emit first->updateConfigByChannelChanged(7, -1);
        QCOMPARE(channel.count(), 1);
        QCOMPARE(channel.at(0).at(1).toInt(), -1);
    }

    // Apply saves the current tab only; OK leaves only when that save was sent; Cancel leaves.
    void applyAndOk()
    {
        TestContainer c(CConfigTabContainer::RebuildEveryShow);
        m_ability[46] = 1;
        showFor(c, 7);
        auto* first = qobject_cast<TabRelayPage*>(c.page(1));
        auto* second = qobject_cast<TabRelayPage*>(c.page(2));
        QSignalSpy firstSaves(first, &CConfigPageBase::saveConfig);
        QSignalSpy secondSaves(second, &CConfigPageBase::saveConfig);
        QSignalSpy left(&c, &CConfigTabContainer::returnToMainPanel);

        // Not read yet: nothing is sent and OK stays.
        c.okButton()->click();
        QCOMPARE(firstSaves.count(), 0);
        QCOMPARE(left.count(), 0);

        // Hands the page its own record for the device bound by showFor, in place of a finished
        // read; from then on a save can be sent.
        first->onUpdateConfig(first->configType(), 7, 0, first->m_pRecord, 1);
        c.applyButton()->click();
        QCOMPARE(firstSaves.count(), 1);
        QCOMPARE(secondSaves.count(), 0);
        QCOMPARE(left.count(), 0);

        first->onUpdateConfig(first->configType(), 7, 0, first->m_pRecord, 1);
        c.okButton()->click();
        QCOMPARE(firstSaves.count(), 2);
        QCOMPARE(left.count(), 1);
        c.cancelButton()->click();
        QCOMPARE(left.count(), 2);
        // Cancel raised the leave count from 1 to 2 without sending a third save.
        QCOMPARE(firstSaves.count(), 2);
    }
};

// The .moc include that follows is needed because the Q_OBJECT classes are declared in a .cpp and
// not in a header.
KESTO_TEST(TestConfigTabContainer)
#include "tst_configtabcontainer.moc"
