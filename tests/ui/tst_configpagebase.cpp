/*
 * Checks the base class of the configuration pages: how a page asks for its record, waits, takes
 * the answer, saves and informs the user. FakeFrame is handed out by CFuncWidgetManager in place
 * of the frame, so a shown page sends its request there and the tests reply by emitting the
 * frame's signals. An answer counts only for the device and channel bound in the static
 * _commonInfo, which init() sets to 7 and 2 before each test. The tests share one frame whose
 * counters are not reset, so they compare them with a value noted earlier in the same test.
 */
#include "testregistry.h"

#include "configtestpage.h"

#include "core/cappfolder.h"
#include "deviceconfig/frame/cdeviceconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"

#include "TavuTestControl.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QMovie>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace KestoTest;

namespace {

// Stands in for the configuration frame: the signals and slots a page connects to, with the
// requests it received.
class FakeFrame : public QWidget
{
    Q_OBJECT

public:
    int m_nGets = 0;
    int m_nSaves = 0;
    int m_nLastType = -1;
    // The pointer a page passed, kept without copying the bytes. It may outlive the page it came
    // from, so compare it with a live page's buffer but do not read through it.
    char* m_pLastBuffer = nullptr;

signals:
    // These signatures must stay in step with the SIGNAL texts used with receiverCount, which are
    // matched as strings at run time.
    void updateConfig(int nType, long lDeviceID, int nChannel, char* pConfig, int nResult);
    void notifySaveConfigResult(int nType, int nResult);
    void notifyUpdateConfigResult(int nType, int nResult);

public slots:
    void onGetDeviceConfig(int nType, char* pConfig, int)
    {
        ++m_nGets;
        m_nLastType = nType;
        m_pLastBuffer = pConfig;
    }
    void onSaveDeviceConfig(int nType, char* pConfig, int)
    {
        ++m_nSaves;
        m_nLastType = nType;
        m_pLastBuffer = pConfig;
    }

public:
    // QObject::receivers is protected, so a test needs this wrapper to count the connections of a
    // signal.
    int receiverCount(const char* signal) const { return receivers(signal); }
};

} // namespace

class TestConfigPageBase : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    FakeFrame* m_frame = nullptr;

    // A valid answer of the page's own type for the bound pair.
    void answer(TestPage& page, int nResult = 1)
    {
        // The bytes last only for this call, so a page has to copy them while the signal is being
        // delivered. The value 0x5a sets an accepted record apart from a zeroed one.
        QByteArray copy(page.configLength(), '\x5a');
        emit m_frame->updateConfig(page.configType(), CConfigPageBase::_commonInfo.lDeviceID,
                                   CConfigPageBase::_commonInfo.nChannel, copy.data(), nResult);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CAppFolder::setPath(m_dir.path());
        TavuTest_SetDataDir(m_dir.path() + "/data");
        TavuTest_SetSiteFile(QString());
        CFuncWidgetManager::Uninstance();
        CFuncWidgetManager::setPageFactory(FunctionWidget_DeviceConfig, [](int) -> QWidget* { return new FakeFrame; });
        // The cast is unchecked and the line after it catches only null, so the factory has to be
        // set before this call for the widget to be a FakeFrame.
        m_frame = static_cast<FakeFrame*>(CFuncWidgetManager::Instance()->getFuncWidget(13));
        QVERIFY(m_frame);
    }

    // Undoes the process-wide changes, so that whatever runs next in this process finds the real
    // page registered, no bound device and no leftover folder path.
    void cleanupTestCase()
    {
        CFuncWidgetManager::Uninstance();
        CDeviceConfigWidget::registerFunctionPage();
        CGlobalLogic::Uninstance();
        FancyMessageBox::UnInstance();
        bind(0, 0);
        CAppFolder::setPath(QString());
    }

    // Runs before each test. Clearing the toast matters as much as binding the pair, because
    // several tests check that nothing was said and an old message would fail them.
    void init()
    {
        bind(7, 2);
        clearToast();
    }

    // A page that connected anew on each show would end up with three receivers per signal and
    // handle one answer three times.
    void threeShowsLeaveOneConnectionEach()
    {
        TestPage page(47, 90024);
        const int gets = m_frame->m_nGets;
        for (int i = 0; i < 3; ++i) {
            page.show();
            page.hide();
        }
        QCOMPARE(m_frame->m_nGets, gets + 3);
        // A count of one also needs the pages of earlier tests to be gone, since they used the
        // same frame.
        QCOMPARE(m_frame->receiverCount(SIGNAL(updateConfig(int,long,int,char*,int))), 1);
        QCOMPARE(m_frame->receiverCount(SIGNAL(notifySaveConfigResult(int,int))), 1);
        QCOMPARE(m_frame->receiverCount(SIGNAL(notifyUpdateConfigResult(int,int))), 1);

        // The page is hidden by now and still takes the answer.
        answer(page);
        QCOMPARE(page.m_nCalls, 1);
        QCOMPARE(page.m_nAccepted, 1);

        const int saves = m_frame->m_nSaves;
        QVERIFY(page.trySaveConfig());
        QCOMPARE(m_frame->m_nSaves, saves + 1);
        QCOMPARE(m_frame->m_pLastBuffer, page.configBuffer());
    }

    void everyShowAsksForTheRecord()
    {
        TestPage page(37, 1372);
        const int before = m_frame->m_nGets;
        page.show();
        page.hide();
        page.show();
        QCOMPARE(m_frame->m_nGets, before + 2);
        QCOMPARE(m_frame->m_nLastType, 37);
        QCOMPARE(m_frame->m_pLastBuffer, page.configBuffer());
    }

    void waitingDisablesAndShowsTheOverlay()
    {
        TestPage page(47, 90024);
        page.resize(300, 200);
        page.show();
        QVERIFY(!page.isEnabled());
        QVERIFY(page.overlay()->isVisible());

        answer(page);
        QVERIFY(page.isEnabled());
        QVERIFY(!page.overlay()->isVisible());
        QVERIFY(page.animation()->state() != QMovie::Running);

        // A save waits again, and its result ends the wait.
        QVERIFY(page.trySaveConfig());
        QVERIFY(!page.isEnabled());
        QVERIFY(page.overlay()->isVisible());
        emit m_frame->notifySaveConfigResult(47, 1);
        QVERIFY(page.isEnabled());

        page.resize(500, 400);
        // The overlay was first shown at 300 by 200, so it must be fitted again to cover the page
        // at its new size.
        page.setEnabled(false);
        QCOMPARE(page.overlay()->size(), QSize(500, 400));
    }

    void panelAndSecurityPagesWaitWithoutOverlay_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("overlay");
        QTest::newRow("panel") << 0 << false;
        QTest::newRow("security questions") << 75 << false;
        QTest::newRow("record") << 37 << true;
    }

    // The page is disabled while it waits in every row; only the overlay depends on the type.
    void panelAndSecurityPagesWaitWithoutOverlay()
    {
        QFETCH(int, type);
        QFETCH(bool, overlay);
        TestPage page(type, 16);
        page.show();
        QVERIFY(!page.isEnabled());
        QCOMPARE(page.overlay()->isVisible(), overlay);
    }

    // Each row differs from type 47, device 7 and channel 2 in one value only, so a missing
    // comparison fails in its own row. The last row shows that channel -1 does not match the bound
    // channel 2.
    void foreignAnswersAreIgnored_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<long>("device");
        QTest::addColumn<int>("channel");
        QTest::newRow("other type") << 48 << 7L << 2;
        QTest::newRow("other device") << 47 << 8L << 2;
        QTest::newRow("other channel") << 47 << 7L << 3;
        QTest::newRow("device entry") << 47 << 7L << -1;
    }

    void foreignAnswersAreIgnored()
    {
        QFETCH(int, type);
        QFETCH(long, device);
        QFETCH(int, channel);
        TestPage page(47, 64);
        page.show();
        // The base alone enables only for the bound pair too: a late answer for another device
        // must not open a page whose own record is still being read.
        CConfigPageBase bare;
        void* bareRecord = nullptr;
        // The pointer is not used afterwards but has to be passed: without one init keeps no
        // buffer, as initWithoutOutLeavesNoBuffer shows.
        bare.init(47, &bareRecord, 64);
        bare.show();
        QByteArray copy(64, '\x11');
        emit m_frame->updateConfig(type, device, channel, copy.data(), 1);
        QVERIFY(!page.isEnabled());
        QVERIFY(!bare.isEnabled());
        QCOMPARE(page.m_nAccepted, 0);
        QCOMPARE(page.record(), QByteArray(64, '\0'));
        QVERIFY(!page.isConfigLoaded());

        // A save result of another type changes nothing and says nothing.
        emit m_frame->notifySaveConfigResult(48, 1);
        QVERIFY(!page.isEnabled());
        QVERIFY(toast().isEmpty());
    }

    // The texts are compared exactly, odd spelling and leading blanks included. The words before
    // "Save" or "Get" depend on the type and on the direction: type 54 is named when read but not
    // when saved, and type 37 the other way round.
    void toastTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("save");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("text");
        QTest::newRow("motion saved") << 47 << true << 1 << 0 << "Motion Detect Save Config Success";
        QTest::newRow("no kind") << 302 << true << 1 << 0 << " Save Config Success";
        QTest::newRow("tcp timeout") << 2 << true << -4 << 0 << "TCP/IP Save Config Timeout";
        QTest::newRow("tcp offline") << 2 << true << -3 << 0 << "TCP/IP Save Config Offline";
        QTest::newRow("record -40") << 37 << true << -40 << 0 << "this time  must be greater than 0 seconds";
        QTest::newRow("record saved") << 37 << true << 1 << 0 << "Record Config Save Config Success";
        QTest::newRow("reboot") << 39 << true << -100 << 0
                                << "System Save Config Success,Take effect affter reboot device";
        QTest::newRow("user read") << 54 << false << -3 << 0 << "User Manager Get Config Offline";
        QTest::newRow("user save") << 54 << true << 1 << 0 << " Save Config Success";
        QTest::newRow("record read") << 37 << false << -4 << 0 << " Get Config Timeout";
        // The channel is counted from 1 in the text, so 2 reads "Channel 3"; -1 reads "Channel 1",
        // the same as 0.
        QTest::newRow("encode ch -1") << 41 << false << -4 << -1 << "Channel 1 Encode Get Config Timeout";
        QTest::newRow("encode ch 0") << 41 << false << -4 << 0 << "Channel 1 Encode Get Config Timeout";
        QTest::newRow("encode ch 2") << 41 << false << 0 << 2 << "Channel 3 Encode Get Config Unknow Error";
        QTest::newRow("maintain save") << 68 << true << 1 << 0 << "Auto Maintain Save Config Success";
        QTest::newRow("maintain read") << 68 << false << -2 << 0 << "Config Get Config Device Not Exist";
    }

    void toastTexts()
    {
        QFETCH(int, type);
        QFETCH(bool, save);
        QFETCH(int, result);
        QFETCH(int, channel);
        QFETCH(QString, text);
        // The pair is bound before the page is made and shown, because the channel number in the
        // text comes from it.
        bind(7, channel);
        TestPage page(type, 16);
        page.show();
        if (save)
            emit m_frame->notifySaveConfigResult(type, result);
        else
            emit m_frame->notifyUpdateConfigResult(type, result);
        QCOMPARE(toast(), text);
        // A failed result ends the wait just as a good one does.
        QVERIFY(page.isEnabled());
    }

    // A save needs a record read successfully for the pair bound at that moment. The steps go
    // through waiting, a failed read, a good read and a change of channel, and the save counter
    // shows whether a request went out.
    void noSaveBeforeASuccessfulRead()
    {
        TestPage page(37, 1372);
        page.show();
        const int saves = m_frame->m_nSaves;

        // Waiting: nothing is sent.
        QVERIFY(!page.trySaveConfig());
        // A failed read enables the page but leaves nothing to save.
        emit m_frame->notifyUpdateConfigResult(37, -3);
        // The failure arrives in both forms, as a result and as data with result 0, and neither
        // marks the record as loaded.
        answer(page, 0);
        QVERIFY(page.isEnabled());
        QVERIFY(!page.trySaveConfig());
        page.onSaveConfig();
        QCOMPARE(m_frame->m_nSaves, saves);
        // This text comes from the refused save, since a failed read says "Get Config".
        QVERIFY(toast().contains("Save Config"));

        answer(page);
        QVERIFY(page.isConfigLoaded());
        QVERIFY(page.trySaveConfig());
        QCOMPARE(m_frame->m_nSaves, saves + 1);
        // Ends the wait of the save, so that the refusal below comes from the new channel and not
        // from a page that is still disabled.
        emit m_frame->notifySaveConfigResult(37, 1);

        // The record belongs to the channel it was read for.
        bind(7, 3);
        QVERIFY(!page.isConfigLoaded());
        QVERIFY(!page.trySaveConfig());
        QCOMPARE(m_frame->m_nSaves, saves + 1);
    }

    // The guard every page's save begins with: it lets the save go on only on an enabled page with a
    // record read for the pair bound now, sends nothing itself, and says why only where the page
    // could be used (a waiting or saving page is silent).
    void beginSaveGoesOnOnlyWhenEnabledAndLoaded()
    {
        TestPage page(37, 1372);
        page.show();
        const int saves = m_frame->m_nSaves;

        QVERIFY(!page.beginSave()); // waiting for the read
        QVERIFY(toast().isEmpty());

        answer(page, 0);
        QVERIFY(page.isEnabled());
        QVERIFY(!page.beginSave());
        QVERIFY(toast().contains("The config has not been read from the device"));
        clearToast();

        answer(page);
        QVERIFY(page.beginSave());
        QCOMPARE(m_frame->m_nSaves, saves);
        QVERIFY(toast().isEmpty());

        QVERIFY(page.trySaveConfig());
        QVERIFY(!page.beginSave()); // the save is under way
        QCOMPARE(m_frame->m_nSaves, saves + 1);
        QVERIFY(toast().isEmpty());
        emit m_frame->notifySaveConfigResult(37, 1);
        // The save result shows a message of its own, which must be gone before the next refusal
        // is checked.
        clearToast();

        bind(7, 3);
        QVERIFY(!page.beginSave());
        QVERIFY(toast().contains("The config has not been read from the device"));
        QCOMPARE(m_frame->m_nSaves, saves + 1);
    }

    // A page whose record type is not the size the type table gives is refused, never aborted: it
    // logs the mismatch, says so when shown, and never asks for or sends a record of that type.
    void recordOfTheWrongSizeIsRefused_data()
    {
        // One byte either side of 1372 shows that the size has to match exactly; a larger record
        // is refused like a smaller one.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the table's size") << 1372 << false;
        QTest::newRow("one byte short") << 1371 << true;
        QTest::newRow("one byte over") << 1373 << true;
    }

    void recordOfTheWrongSizeIsRefused()
    {
        QFETCH(int, size);
        QFETCH(bool, refused);
        // initRecord takes the size from its template argument, while the row's size is known only
        // at run time, so each size is mapped to an array type of that length. A new row with
        // another size needs its own branch, or it falls into the 1372 case.
        struct SizedPage : CConfigPageBase {
            char* m_pRecord = nullptr;
            void initSized(int nSize)
            {
                // The sizes the rows name, as record types of those sizes would have.
                if (nSize == 1371)
                    m_pRecord = initRecord<std::array<char, 1371>>(37)->data();
                else if (nSize == 1373)
                    m_pRecord = initRecord<std::array<char, 1373>>(37)->data();
                else
                    m_pRecord = initRecord<std::array<char, 1372>>(37)->data();
            }
        };
        // This has to come before initSized, because it applies to a message still to be logged.
        // The test fails if the message never arrives, so the log entry is checked as well.
        if (refused)
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression(QStringLiteral("configuration type 37 holds records of 1372 bytes, not %1")
                                                        .arg(size)));
        SizedPage page;
        page.initSized(size);
        // A refused page still gets a record of the size it asked for, so its pointer is usable;
        // the refusal is noted in the property.
        QVERIFY(page.m_pRecord);
        QCOMPARE(page.configLength(), size);
        QCOMPARE(!page.property("kestoRecordRefusal").toString().isEmpty(), refused);

        const int gets = m_frame->m_nGets;
        const int saves = m_frame->m_nSaves;
        page.show();
        QCOMPARE(m_frame->m_nGets, gets + (refused ? 0 : 1));
        QCOMPARE(toast().contains("This page cannot be used"), refused);
        // Disabled in both cases, but for different reasons: the good page waits for its read and
        // is enabled by the answer below, while the refused one stays disabled even after an
        // answer of its own type and pair.
        QVERIFY(!page.isEnabled());
        QByteArray copy(size, '\x5a');
        emit m_frame->updateConfig(37, CConfigPageBase::_commonInfo.lDeviceID, CConfigPageBase::_commonInfo.nChannel,
                                   copy.data(), 1);
        QCOMPARE(page.isConfigLoaded(), !refused);
        QCOMPARE(page.isEnabled(), !refused);
        QCOMPARE(page.trySaveConfig(), !refused);
        QCOMPARE(m_frame->m_nSaves, saves + (refused ? 0 : 1));
        if (!refused)
            emit m_frame->notifySaveConfigResult(37, 1);
    }

    // Without an out pointer the length is 0 despite the 100 asked for, and there is nothing a
    // save could send.
    void initWithoutOutLeavesNoBuffer()
    {
        CConfigPageBase page;
        page.init(5, nullptr, 100);
        QVERIFY(!page.configBuffer());
        QCOMPARE(page.configLength(), 0);
        QVERIFY(!page.trySaveConfig());
    }

    // getPower turns the data of the items into 128 channel bytes and returns whether one of them
    // is set; setComboBoxIndex selects the item whose data equals the value.
    void comboHelpers()
    {
        QComboBox box;
        box.addItem("a", 1);
        box.addItem("b", 0);
        box.addItem("c", 1);
        char power[130];
        // The buffer is two bytes longer than the mask, and the 0x7f fill shows a write past byte
        // 127.
        std::memset(power, 0x7f, sizeof power);
        QVERIFY(CConfigPageBase::getPower(power, &box));
        QCOMPARE(QByteArray(power, 3), QByteArray("\x01\x00\x01", 3));
        QCOMPARE(QByteArray(power + 3, 125), QByteArray(125, '\0'));
        QCOMPARE(QByteArray(power + 128, 2), QByteArray("\x7f\x7f", 2)); // 128 bytes, no more

        // Items past the 128th are not read; values are cut to a byte.
        QComboBox many;
        // Item 127 is the last one read, and its 0x102 is cut to the low byte, 2. Items 128 and
        // 129 hold 1, so reading them would change the two guard bytes.
        for (int i = 0; i < 130; ++i)
            many.addItem(QString::number(i), i == 127 ? 0x102 : (i >= 128 ? 1 : 0));
        std::memset(power, 0x7f, sizeof power);
        QVERIFY(CConfigPageBase::getPower(power, &many));
        QCOMPARE(int(power[127]), 2);
        QCOMPARE(QByteArray(power, 127), QByteArray(127, '\0'));
        QCOMPARE(QByteArray(power + 128, 2), QByteArray("\x7f\x7f", 2));

        QComboBox empty;
        std::memset(power, 0x7f, sizeof power);
        QVERIFY(!CConfigPageBase::getPower(power, &empty));
        // The mask is cleared even when there are no items, so no old bytes remain in it.
        QCOMPARE(QByteArray(power, 128), QByteArray(128, '\0'));
        QVERIFY(!CConfigPageBase::getPower(power, nullptr));

        QComboBox values;
        values.addItem("one", 1);
        values.addItem("two", 2);
        values.addItem("three", 3);
        values.setCurrentIndex(2);
        // A value that no item holds returns -1 and moves the box to its first item; index 2 was
        // selected before so that the move can be seen.
        QCOMPARE(CConfigPageBase::setComboBoxIndex(7, &values), -1);
        QCOMPARE(values.currentIndex(), 0);
        QCOMPARE(CConfigPageBase::setComboBoxIndex(2, &values), 1);
        QCOMPARE(CConfigPageBase::getComboBoxValue(&values), 2);
        // The text "3" is matched against the number in the item data, not against the label
        // "three".
        QCOMPARE(CConfigPageBase::setComboBoxIndex(QStringLiteral("3"), &values), 2);
    }
};

KESTO_TEST(TestConfigPageBase)
#include "tst_configpagebase.moc"
