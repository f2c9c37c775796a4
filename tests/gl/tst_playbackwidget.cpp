// The playback page against the simulated site: query tracking and the searching state, what a new
// search stops, the result panel switch, the library's stop reports, the slider, a device search
// for a day whose first file plays in a playback window to its end, and a picture found and
// downloaded from the list.
#include "testregistry.h"
#include "clientsite.h"
#include "operatorinput.h"

#include "TavuTestControl.h"
#include "core/cseams.h"
#include "core/cappfolder.h"
#include "VideoWnd/cdisplaywidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "playback/cplaybacklistbutton.h"
#include "playback/cplaybackrecordface.h"
#include "playback/cplaybackrecordlist.h"
#include "playback/cplaybackrecordtime.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacksearchlocal.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/cplaybackwidget.h"
#include "widgets/ctabwidget.h"
#include "VideoWnd/cvideownd.h"
#include "widgets/fancymessagebox.h"
#include "core/globaldata.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

// Taking the log empties it, so calls with other names are dropped as well and a second query sees
// only what happened in between. A test that needs several names from one stretch has to filter a
// single take itself. The opening bracket is part of the match, so a name that merely begins with
// the wanted one is not counted.
QStringList callsOf(const QString& name)
{
    QStringList out;
    for (const QString& call : TavuTest_TakeCalls()) {
        if (call.startsWith(name + "("))
            out << call;
    }
    return out;
}

// Reads the first argument of each emission in order. The spy is left as it is, so {true, false}
// means one start and one end since the spy was made or last cleared.
QList<bool> flags(QSignalSpy& spy)
{
    QList<bool> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toBool();
    return out;
}

} // namespace

// One simulated device is added once and shared by all the tests, while each test builds its own
// page. The tick marks, the message box, the call log, the clock and the query timeout belong to
// the process and not to the page, so a test that changes one of them affects the tests after it
// unless it is put back.
class TestPlaybackWidget : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    long m_dvr = 0;
    // The page's query timeout as it was before the tests, because one test shortens this static
    // value.
    int m_timeout = 0;

    // The page's windows are numbered from 256. When the window is not exposed in time the result
    // is null, since a QVERIFY cannot be used in a function that returns a value. Callers that
    // show the page must therefore check the pointer.
    std::unique_ptr<CPlaybackWidget> makePage(bool show = true)
    {
        std::unique_ptr<CPlaybackWidget> page(new CPlaybackWidget(nullptr, 256));
        if (show) {
            page->resize(1280, 800);
            page->show();
            if (!QTest::qWaitForWindowExposed(page.get(), kWaitMs))
                return nullptr;
        }
        return page;
    }

    // The tree model is shared by every page, so a channel ticked by one test would otherwise be
    // included in the next test's search.
    static void untickAll()
    {
        QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_CheckDeviceTree);
        for (int g = 0; g < model->rowCount(); ++g)
            model->item(g)->setCheckState(Qt::Unchecked);
    }

    // A day that is wholly past, so a range up to 23:59 never reaches into the future, whatever
    // the hour of the run.
    static QDateTime yesterday(int h, int m = 0) { return QDateTime(QDate::currentDate().addDays(-1), QTime(h, m)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        TavuTest_SetFrameRate(5);
        m_logic = m_site.logic;
        m_dvr = m_logic->addDevice(0, 0, "192.168.1.10", 34567, "", "admin", "", "Front DVR", 0, 8, 0, 0);
        QVERIFY(m_dvr > 0);
        // Adding the device returns before its channels are in the tree. The wait is for channel
        // index 7, because later tests look up channel items without waiting.
        QTRY_VERIFY_WITH_TIMEOUT(CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_dvr, 7, 2),
                                 5000);
        Tavu_DeviceInfo info;
        // Being in the tree is not enough: the queries and playback below need the device to be
        // online.
        QTRY_VERIFY_WITH_TIMEOUT(m_logic->getDeviceInfo(m_dvr, &info) > 0 && info.lOnline > 0, 5000);
        m_timeout = CPlaybackWidget::s_nQueryTimeoutMs;
    }

    void cleanupTestCase()
    {
        // The timeout and the frame rate are static or library-wide and would outlive this object.
        // Restoring the timeout here also covers a test that returned early on a failed check.
        CPlaybackWidget::s_nQueryTimeoutMs = m_timeout;
        TavuTest_RecordCalls(false);
        m_site.stop();
        TavuTest_SetFrameRate(25);
    }

    // Runs before each test and before each data row. The old message text is cleared so that it
    // cannot satisfy a later check. The library is left to go idle before the events are
    // processed, so that reports it has queued by then are delivered now and not in the middle of
    // the next test.
    void init()
    {
        untickAll();
        FancyMessageBox::Instance()->setText(QString());
        TavuTest_WaitIdle(kWaitMs);
        QCoreApplication::processEvents();
    }

    void stateAfterConstruction()
    {
        QVERIFY(CFuncWidgetManager::hasPageFactory(FunctionWidget_Playback));
        auto page = makePage(false);
        QCOMPARE(page->objectName(), QString("MainWidget_CPlaybackWidget"));
        QCOMPARE(page->GetBaseWndID(), 256);
        QCOMPARE(page->GetActiveWndNo(), 256);
        QCOMPARE(page->display()->getWindowMode(), 4);
        QVERIFY(page->currentPanel() == page->listPanel());
        QVERIFY(page->listPanel()->isHidden() && page->timePanel()->isHidden() && page->tilePanel()->isHidden());
        QVERIFY(!page->recordToggle()->isChecked());
        QCOMPARE(page->searchTabs()->currentIndex(), 0);
        QCOMPARE(page->searchTabs()->tabText(0), QString("Device"));
        QCOMPARE(page->searchTabs()->tabText(1), QString("Local"));
        QCOMPARE(page->searchTabs()->objectName(), QString("TabSearchRecord"));
        QCOMPARE(page->slider()->maximum(), 1000);
        QVERIFY(page->searchingKeys().isEmpty());
        QVERIFY(!page->isPictureShown());
        QVERIFY(page->acceptDrops());

        // 100 lies below the page's first window number, so the request is ignored and the active
        // window stays 256.
        page->SetActiveWndNo(100);
        QCOMPARE(page->GetActiveWndNo(), 256);
        QSignalSpy trees(page.get(), &CPlaybackWidget::emitChangeDevicesTree);
        // The three calls give two signals, first with 0 and then with 1. No two of the arguments
        // -1, 1 and 0 come in that order, so the signal does not simply pass the argument on.
        page->onToggleSearchPannelSource(-1);
        page->onToggleSearchPannelSource(1);
        page->onToggleSearchPannelSource(0);
        QCOMPARE(trees.count(), 2);
        QCOMPARE(trees.at(0).at(0).toInt(), 0);
        QCOMPARE(trees.at(1).at(0).toInt(), 1);
    }

    void deviceQueryTracking()
    {
        auto page = makePage(false);
        QSignalSpy state(page.get(), &CPlaybackWidget::searchStateChanged);
        const QDateTime from = yesterday(8), to = yesterday(10);

        // Neither the start marker nor the picture tiles' paged query is tracked.
        page->onQueryDeviceRecord(-101, 0, from, to, 0, 0, 0);
        page->onQueryDeviceRecord(m_dvr, 0, from, to, 16, 3, 0);
        QVERIFY(page->searchingKeys().isEmpty());
        QCOMPARE(state.count(), 0);
        // The untracked query still runs in the library, and its end report would send a "search
        // over" signal later. It has to arrive and be cleared here, or it would spoil the exact
        // sequence expected below.
        QTRY_VERIFY_WITH_TIMEOUT(TavuTest_WaitIdle(kWaitMs), 5000);
        QCoreApplication::processEvents();
        state.clear();

        for (int ch : {0, 3, 5})
            page->onQueryDeviceRecord(m_dvr, ch, from, to, 0, 1, 0);
        const QString k = QString::number(m_dvr) + "_";
        // A key is the device number, an underscore and the channel index, kept in the order of
        // the queries. The check comes before the event loop runs again, while the answers are
        // still outstanding.
        QCOMPARE(page->searchingKeys(), QStringList() << k + "0" << k + "3" << k + "5");
        // Three queries give one signal: only the change from idle to searching is reported.
        QCOMPARE(flags(state), QList<bool>{true});
        bool searching = false;
        page->onIsSearching(searching);
        QVERIFY(searching);
        // The single false shows that the ends of the first two channels are silent and that the
        // state changes when the last key goes.
        QTRY_COMPARE_WITH_TIMEOUT(flags(state), (QList<bool>{true, false}), 5000);
        QVERIFY(page->searchingKeys().isEmpty());
        page->onIsSearching(searching);
        QVERIFY(!searching);

        // An end report nobody waits for still says the search is over.
        state.clear();
        // A report of flag -1 carries no record, so a zeroed structure is enough. Channel 6 was
        // never queried, hence no key matches it.
        Tavu_RecordInfo none;
        std::memset(&none, 0, sizeof none);
        page->onRecordSearched(m_dvr, 6, none, -1);
        QCOMPARE(flags(state), QList<bool>{false});
        // A record (flag above 0) changes nothing.
        state.clear();
        page->onRecordSearched(m_dvr, 6, none, 1);
        QCOMPARE(state.count(), 0);
    }

    void refusedAndUnansweredQueriesDoNotBlock()
    {
        auto page = makePage(false);
        QSignalSpy state(page.get(), &CPlaybackWidget::searchStateChanged);
        const QDateTime from = yesterday(8), to = yesterday(10);

        // A query the library refuses is not waited for.
        TavuTest_FixNextResult("Tavu_Client_QueryDeviceRecord", -4);
        page->onQueryDeviceRecord(m_dvr, 1, from, to, 0, 0, 0);
        QVERIFY(page->searchingKeys().isEmpty());
        QCOMPARE(flags(state), (QList<bool>{true, false}));
        TavuTest_WaitIdle(kWaitMs);
        QCoreApplication::processEvents();

        // A query whose answers never arrive is given up after a quiet spell.
        CPlaybackWidget::s_nQueryTimeoutMs = 300;
        // Cutting the page off from the results imitates answers that never arrive, although the
        // library still produces them. The connection is not restored because the page is
        // destroyed at the end of this test.
        QVERIFY(disconnect(m_logic, SIGNAL(recordSearched(long,long,Tavu_RecordInfo,int)), page.get(),
                           SLOT(onRecordSearched(long,long,Tavu_RecordInfo,int))));
        // Nothing from the refused query may be left in the spy, or the sequence below would hold
        // four values instead of two.
        state.clear();
        page->onQueryDeviceRecord(m_dvr, 2, from, to, 0, 0, 0);
        bool searching = false;
        page->onIsSearching(searching);
        QVERIFY(searching);
        QTRY_COMPARE_WITH_TIMEOUT(flags(state), (QList<bool>{true, false}), 5000);
        page->onIsSearching(searching);
        QVERIFY(!searching);
        CPlaybackWidget::s_nQueryTimeoutMs = m_timeout;
    }

    void localQueryEndsWithinTheCall()
    {
        auto page = makePage(false);
        QSignalSpy state(page.get(), &CPlaybackWidget::searchStateChanged);
        // No event loop runs between the call and the checks, so both signals must come from
        // inside the call. A local search that finished later would leave only true here and a key
        // still pending.
        page->onQueryLocalRecord(m_dvr, 2, yesterday(0), yesterday(23), 0);
        QCOMPARE(flags(state), (QList<bool>{true, false}));
        QVERIFY(page->searchingKeys().isEmpty());
        QCOMPARE(CPlaybackWidget::searchingKey(12, 3), QString("12_3"));
    }

    void newSearchStopsNineWindows()
    {
        auto page = makePage(false);
        QSignalSpy pre(page.get(), &CPlaybackWidget::preSearchRecord);
        TavuTest_RecordCalls(true);
        // Throws away whatever the log already holds, so that the comparison below sees only the
        // calls of the search.
        TavuTest_TakeCalls();
        page->onSearchRecord_CloseAllPlayBack();
        QStringList expected;
        // Nine windows counted from the base number: 256 + 8 = 264. The lists are compared whole,
        // so a missing, repeated or reordered stop fails as well.
        for (int w = 256; w <= 264; ++w)
            expected << QString("Tavu_Client_StopPlayback(%1)").arg(w);
        QCOMPARE(callsOf("Tavu_Client_StopPlayback"), expected);
        QCOMPARE(pre.count(), 1);

        // After a still picture the windows are closed on the display instead, and Stop closes
        // the active one as well as asking the panel.
        QByteArray picture = m_site.dir.filePath("still.jpg").toLocal8Bit();
        page->onPlayPicture(picture.data());
        QVERIFY(page->isPictureShown());
        page->onStopBtnClicked();
        QCOMPARE(callsOf("Tavu_Client_StopPlayback"), QStringList() << "Tavu_Client_StopPlayback(256)");
        // The windows are closed without any library stop, because a still picture is not a
        // playback. The picture flag is cleared on the way.
        page->onSearchRecord_CloseAllPlayBack();
        QCOMPARE(callsOf("Tavu_Client_StopPlayback"), QStringList());
        QVERIFY(!page->isPictureShown());
        TavuTest_RecordCalls(false);
    }

    void resultPanelSwitch()
    {
        auto page = makePage();
        QVERIFY(page);
        // The record area starts folded away, and a panel becomes visible only while this toggle
        // is checked.
        page->recordToggle()->setChecked(true);
        QVERIFY(page->listPanel()->isVisible());
        QObject* panels[3] = {page->listPanel(), page->timePanel(), page->tilePanel()};
        auto connectedTo = [&](int which) {
            // Disconnecting tells whether the connection existed; it is made again at once.
            const bool had = disconnect(m_logic, SIGNAL(recordSearched(long,long,Tavu_RecordInfo,int)), panels[which],
                                        SLOT(onRecordSearched(long,long,Tavu_RecordInfo,int)));
            if (had)
                connect(m_logic, SIGNAL(recordSearched(long,long,Tavu_RecordInfo,int)), panels[which],
                        SLOT(onRecordSearched(long,long,Tavu_RecordInfo,int)));
            return had;
        };

        // Only the current panel receives the results.
        QVERIFY(connectedTo(0) && !connectedTo(1) && !connectedTo(2));
        page->onToggleRecordPanelType(1);
        QVERIFY(page->currentPanel() == page->timePanel());
        QVERIFY(page->timePanel()->isVisible() && !page->listPanel()->isVisible());
        QVERIFY(!page->slider()->isVisible());
        QVERIFY(!connectedTo(0) && connectedTo(1) && !connectedTo(2));

        // File -> Time -> File: one result reaches the list once, and nothing else.
        page->onToggleRecordPanelType(0);
        QVERIFY(page->slider()->isVisible());
        QVERIFY(connectedTo(0) && !connectedTo(1) && !connectedTo(2));
        Tavu_RecordInfo record;
        std::memset(&record, 0, sizeof record);
        // A remote record of one minute, from 01:00 to 01:01 yesterday. The memset leaves all
        // other fields at zero.
        record.lDeviceID = m_dvr;
        record.nRemote = 1;
        record.nBeginTime = time_t(yesterday(1).toSecsSinceEpoch());
        record.nEndTime = record.nBeginTime + 60;
        const int before = page->listPanel()->recordCount();
        // Emitting the signal directly delivers the record without a search. The count must rise
        // by exactly one: a second connection left over from the switching would raise it by two,
        // and a lost one would leave it unchanged.
        emit m_logic->recordSearched(m_dvr, 0, record, 1);
        QCOMPARE(page->listPanel()->recordCount(), before + 1);
        // There is no panel 7, so the current panel stays.
        page->onToggleRecordPanelType(7);
        QVERIFY(page->currentPanel() == page->listPanel());

        // With the record area folded away no panel is shown.
        page->recordToggle()->setChecked(false);
        // The choice is still remembered while the area is folded: the current panel changes
        // although nothing is shown.
        page->onToggleRecordPanelType(2);
        QVERIFY(page->currentPanel() == page->tilePanel());
        QVERIFY(!page->listPanel()->isVisible() && !page->timePanel()->isVisible() && !page->tilePanel()->isVisible());
        page->onToggleRecordPanelType(0);
    }

    void stopReportsAndEnds()
    {
        auto page = makePage();
        QVERIFY(page);
        QSignalSpy fast(page.get(), &CPlaybackWidget::playbackFastedSpeed);
        QSignalSpy paused(page.get(), &CPlaybackWidget::emitChangedPausedStyle);
        QSignalSpy closed(page.get(), &CPlaybackWidget::emitclosePlayWnd);

        // A "not stopped" report marks the reported window open with device and channel.
        page->onStoped(false, m_dvr, 3, 258);
        // The first argument of GetVideoParam is the window's index, 258 - 256 = 2. The value
        // packs the device number into the low bits and the channel from bit 24 up, so channel 3
        // adds 3 * 16777216 = 50331648. Window 0 still reads 0, which shows that only the reported
        // window was marked.
        QCOMPARE(page->display()->GetVideoParam(2), long(m_dvr | (3L << 24)));
        QCOMPARE(page->display()->GetVideoParam(0), 0L);
        page->onStoped(true, m_dvr, 3, 258);
        // The two reports together give a single speed signal, with 1024, the value for normal
        // speed.
        QCOMPARE(fast.count(), 1);
        QCOMPARE(fast.at(0).at(0).toInt(), 1024);

        // The end of the active window's playback: "Play" look in File mode, "Pause" in Time mode.
        page->slider()->setValue(500);
        // A position of -1 marks the end of playback. The slider was moved to 500 first so that
        // its return to 0 can be seen.
        page->onPlayTimeChanged(256, -1, 0);
        QCOMPARE(closed.count(), 1);
        // Taking the last entry also removes it, so the next check cannot read this one again.
        QCOMPARE(paused.takeLast().at(0).toBool(), false);
        QCOMPARE(page->slider()->value(), 0);
        page->onToggleRecordPanelType(1);
        page->onPlayTimeChanged(256, -1, 0);
        QCOMPARE(paused.takeLast().at(0).toBool(), true);
        paused.clear();
        // Window 257 is not the active one, so its end leaves the play button alone. The same rule
        // keeps its position 700 off the slider further down.
        page->onPlayTimeChanged(257, -1, 0);
        QCOMPARE(paused.count(), 0);
        page->onToggleRecordPanelType(0);
        // Positions are on the slider's own scale of 0 to 1000 and are taken over unchanged.
        page->onPlayTimeChanged(256, 420, 0);
        QCOMPARE(page->slider()->value(), 420);
        page->onPlayTimeChanged(257, 700, 0);
        QCOMPARE(page->slider()->value(), 420);
    }

    // A release at x (in quarters of the width, or pixels past an end) seeks to the share of the
    // range; a release dragged beyond an end seeks to that end, never outside the range.
    void sliderReleaseSeeks_data()
    {
        QTest::addColumn<int>("quarters");
        QTest::addColumn<int>("beyond");
        QTest::addColumn<int>("expected");
        // -1 means that the expected value is worked out from the real width, which depends on the
        // layout.
        QTest::newRow("a quarter") << 1 << 0 << -1;
        QTest::newRow("right end") << 4 << 0 << 1000;
        QTest::newRow("past the right end") << 4 << 40 << 1000;
        QTest::newRow("past the left end") << 0 << -40 << 0;
    }

    void sliderReleaseSeeks()
    {
        QFETCH(int, quarters);
        QFETCH(int, beyond);
        QFETCH(int, expected);
        auto page = makePage();
        QVERIFY(page);
        QSlider* slider = page->slider();
        // Start away from the target, so that every row seeks.
        slider->setValue(expected == 1000 ? 10 : 990);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        const int y = slider->height() / 2;
        const int x = slider->width() * quarters / 4 + beyond;
        if (expected < 0) {
            // The share is truncated toward zero.
            expected = int(1000.0 * x / slider->width());
            // The integer division in x decides between the two. A width of 800 gives x = 200 and
            // 250 exactly, while 801 also gives x = 200 but 249.7, which becomes 249.
            QVERIFY(expected == 250 || expected == 249);
        }
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QCOMPARE(slider->value(), expected);
        // Exactly one seek, for the active window and with the same value that the slider shows.
        QCOMPARE(callsOf("Tavu_Client_SeekPlayback"),
                 QStringList() << QString("Tavu_Client_SeekPlayback(256, %1)").arg(expected));
        // A release at the handle's position does not seek again.
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QCOMPARE(callsOf("Tavu_Client_SeekPlayback"), QStringList());
        TavuTest_RecordCalls(false);
    }

    void openFileRules()
    {
        auto page = makePage(false);
        // The file dialog is reached through a replaceable function, so the test can answer in the
        // operator's place. The original is kept because the replacement refers to local variables
        // and must not outlive this test.
        const auto chooser = CSeams::get().chooseFile;
        // 5 + 104 = 109 characters, more than the page accepts. The replacement captures this
        // string by reference, so assigning to it later changes the next answer.
        QString answer = "/rec/" + QString(104, 'x');
        int asked = 0;
        CSeams::get().chooseFile = [&](QWidget*, const QString&, const QString& dir, const QString&, bool save) {
            // On failure QVERIFY returns without a value, which would not compile in a function
            // that returns a QString. The inner function without a result gives it somewhere to
            // return from.
            [&] { QVERIFY(!save); }();
            ++asked;
            [&] { QVERIFY(dir.isEmpty()); }();
            return answer;
        };
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        page->onOpenFile();
        QCOMPARE(toast(), QString("Open file failed, the record file path was too long"));
        // The long path is turned down by the page itself, before the library is asked.
        QCOMPARE(callsOf("Tavu_Client_PlaybackByFile"), QStringList());
        answer = m_site.dir.filePath("clip.h264");
        page->onOpenFile();
        QCOMPARE(asked, 2);
        QCOMPARE(callsOf("Tavu_Client_PlaybackByFile").size(), 1);
        CSeams::get().chooseFile = chooser;
        TavuTest_RecordCalls(false);
    }

    // The whole way: a device search for a day through the panel, the files in the list, the first
    // one played in window 256 with frames and positions, and its end.
    void deviceSearchPlaysToTheEnd()
    {
        auto page = makePage();
        QVERIFY(page);
        QStandardItem* channel = CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_dvr, 1, 2);
        QVERIFY(channel);
        channel->setCheckState(Qt::Checked);
        CPlaybackSearchDevice* search = page->deviceSearch();
        search->beginEdit()->setDateTime(yesterday(0));
        search->endEdit()->setDateTime(QDateTime(QDate::currentDate().addDays(-1), QTime(23, 59, 59)));

        QSignalSpy state(page.get(), &CPlaybackWidget::searchStateChanged);
        QList<Tavu_RecordInfo> found;
        // Collects the records independently of the list panel, so that the two can be compared.
        // Flags of 0 or below report no record and are skipped. The page is the context object, so
        // the connection ends with it.
        connect(m_logic, &CGlobalLogic::recordSearched, page.get(),
                [&](long, long, Tavu_RecordInfo record, int flag) {
                    if (flag > 0)
                        found << record;
                });
        search->searchButton()->click();
        QVERIFY(page->recordToggle()->isChecked());
        QVERIFY(page->listPanel()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(flags(state), (QList<bool>{true, false}), 5000);
        QVERIFY2(found.size() > 20, qPrintable(QString::number(found.size())));
        // Equal counts show that the panel took each result once, without losing or doubling any.
        QCOMPARE(page->listPanel()->recordCount(), found.size());
        QVERIFY(page->listPanel()->model()->rowCount() > 0);

        const Tavu_RecordInfo first = found.first();
        QCOMPARE(first.lDeviceID, m_dvr);
        QCOMPARE(first.nChannel, 1);
        // The spy has to exist before playback starts, because the checks at the end look through
        // all the positions from the start to the final -1.
        QSignalSpy positions(m_logic, &CGlobalLogic::playbackTimePos);
        // The counter is not reset between tests, so only the growth from here on says anything
        // about this playback.
        const long framesBefore = TavuTest_FramesDelivered(256);
        QSignalSpy paused(page.get(), &CPlaybackWidget::emitChangedPausedStyle);
        page->onPlaybackRecordsByFile(QList<Tavu_RecordInfo>{first});
        // The window that plays stays active: the play button shows "Pause" for it.
        QCOMPARE(page->GetActiveWndNo(), 256);
        QCOMPARE(page->display()->videoWnd()->currentIndex(), 0);
        QVERIFY(!paused.isEmpty() && paused.last().at(0).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(TavuTest_FramesDelivered(256) > framesBefore + 2, 5000);
        // Device number and channel index packed as in the stop reports: channel index 1 adds 1 *
        // 16777216. The value is set by a later report, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(page->display()->GetVideoParam(0) == long(m_dvr | (1L << 24)), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(positions.count() > 0, 5000);

        // The transport buttons act on the window that plays.
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        for (int button : {CPlaybackToolBtnPanel::Btn_Fast, CPlaybackToolBtnPanel::Btn_Slow,
                           CPlaybackToolBtnPanel::Btn_PlayPause})
            page->toolBar()->transportButton(button)->click();
        // All three names are picked from one take, because a first callsOf would empty the log
        // for the others. "Pasue" is how the library's function is spelled.
        QStringList transport;
        for (const QString& call : TavuTest_TakeCalls())
            if (call.contains("Fast") || call.contains("Slow") || call.contains("Pasue"))
                transport << call;
        TavuTest_RecordCalls(false);
        QCOMPARE(transport, (QStringList{"Tavu_Client_FastPlayback(256)", "Tavu_Client_SlowPlayback(256)",
                                         "Tavu_Client_PasuePlayback(256)"}));
        // Play on, so that the record can reach its end.
        page->toolBar()->transportButton(CPlaybackToolBtnPanel::Btn_PlayPause)->click();

        // The same channel is not played twice.
        page->onPlaybackRecordsByFile(QList<Tavu_RecordInfo>{first});
        // The text counts channels from one, so index 1 appears as channel 2.
        QCOMPARE(toast(), QString("Device Front DVR channel 2 is playing, close this channel first please"));

        QSignalSpy closed(page.get(), &CPlaybackWidget::emitclosePlayWnd);
        page->onActiveWnd(0);
        // Jumps to one second before the end of the record, so that the end comes within the
        // timeout instead of after the file's full length.
        TavuTest_SetPlaybackPosition(256, long(first.nEndTime) - 1);
        QTRY_VERIFY_WITH_TIMEOUT(closed.count() > 0, 8000);
        QCOMPARE(closed.at(0).at(0).toInt(), 256);
        long last = 0;
        long highest = 0;
        for (const QList<QVariant>& p : positions) {
            // Other windows may report positions too, and only those of 256 count here.
            if (p.at(0).toLongLong() != 256)
                continue;
            last = long(p.at(1).toLongLong());
            if (last > highest)
                highest = last;
        }
        QCOMPARE(last, -1L);
        // The positions run to 1000, so at least 990 shows that playback got to the end and was
        // not simply broken off before the -1.
        QVERIFY2(highest >= 990, qPrintable(QString::number(highest)));
        QCOMPARE(page->slider()->value(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(page->display()->GetVideoParam(0) == 0, 5000);
    }

    // The operator's way to a picture: manual snapshots of channel 3 from yesterday 08:00, a picture
    // search of that hour through the panel, the download arrow of its first row. The picture comes
    // as a JPEG file of its own, the channel's picture, and the operator is told as for a recording.
    void pictureFoundAndDownloaded()
    {
        const int channel = 2;
        TavuTest_SetClock(time_t(yesterday(8).toSecsSinceEpoch()));
        // Puts the real clock back even when a failed check leaves the test early.
        const auto realClock = qScopeGuard([] { TavuTest_SetClock(0); });
        QByteArray snap(int(sizeof(tagTavu_SnapConfig)), '\0');
        // The configuration is read first and written back with one field changed, so the
        // channel's other snapshot settings stay as they were.
        QVERIFY(Tavu_Client_GetDeviceConfig_V2(m_dvr, channel, Tavu_Cfg_Snap, snap.data(), snap.size(), -1) > 0);
        reinterpret_cast<tagTavu_SnapConfig*>(snap.data())->nSnapMode = 1;
        QVERIFY(Tavu_Client_SetDeviceConfig_V2(m_dvr, channel, Tavu_Cfg_Snap, snap.data(), snap.size()) > 0);
        // With the clock at 10:00 the whole hour searched below already lies in the past.
        TavuTest_SetClock(time_t(yesterday(10).toSecsSinceEpoch()));

        auto page = makePage();
        QVERIFY(page);
        QStandardItem* item = CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_dvr, channel, 2);
        QVERIFY(item);
        item->setCheckState(Qt::Checked);
        CPlaybackSearchDevice* search = page->deviceSearch();
        // The click goes to a point on the screen and yields the widget it hit, so a covered or
        // hidden button fails here, unlike with click().
        QVERIFY(clickAt(search->pictureButton(), search->pictureButton()->rect().center()));
        QVERIFY(search->pictureButton()->isChecked());
        search->beginEdit()->setDateTime(yesterday(8));
        search->endEdit()->setDateTime(yesterday(8, 59));
        QSignalSpy state(page.get(), &CPlaybackWidget::searchStateChanged);
        QVERIFY(clickAt(search->searchButton(), search->searchButton()->rect().center()));
        QTRY_COMPARE_WITH_TIMEOUT(flags(state), (QList<bool>{true, false}), 5000);
        CPlaybackRecordList* list = page->listPanel();
        QCOMPARE(list->recordCount(), 12);
        QStandardItem* first = list->model()->item(0, 0);
        QCOMPARE(first->data(CPlaybackRecordList::RoleRecordType).toInt(), 11);
        const qint64 at = yesterday(8).toSecsSinceEpoch();
        // A picture is a moment and not a span, so its begin and end times are equal.
        QCOMPARE(first->data(CPlaybackRecordList::RoleBeginTime).toLongLong(), at);
        QCOMPARE(first->data(CPlaybackRecordList::RoleEndTime).toLongLong(), at);

        CPlaybackListButton* arrow = list->fileButton(0);
        QVERIFY(arrow);
        QCOMPARE(arrow->iconPath(), QString("/icons/download.png"));
        QCOMPARE(clickAt(arrow, arrow->rect().center()), static_cast<QWidget*>(arrow));
        // The state turns to 1 within the click itself and is back at 0 once the download has
        // finished.
        QCOMPARE(first->data(CPlaybackRecordList::RoleFileState).toInt(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(toast(), QString("Download Finished"), 10000);
        QCOMPARE(first->data(CPlaybackRecordList::RoleFileState).toInt(), 0);
        QCOMPARE(arrow->iconPath(), QString("/icons/flag.png"));

        const QString local = first->data(CPlaybackRecordList::RoleLocalPath).toString();
        QCOMPARE(QFileInfo(local).absolutePath(), QDir::cleanPath(m_logic->getDownloadPath()));
        // The name holds the device number, the channel index counted from zero (2, not the
        // operator's 3) and the picture's own time, which ends in 080000. It does not use the time
        // of the download.
        QCOMPARE(QFileInfo(local).fileName(), QString("%1_%2_%3.jpg").arg(m_dvr).arg(channel).arg(
                                                  yesterday(8).toString("yyyyMMddhhmmss")));
        QFile file(local);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // FF D8 FF opens a JPEG file and FF D9 closes it. Checking both ends shows that the
        // picture was written completely and has no recording data around it.
        QVERIFY(bytes.startsWith("\xff\xd8\xff") && bytes.endsWith("\xff\xd9"));
        QImage picture;
        QVERIFY(picture.loadFromData(bytes, "JPG"));
        QVERIFY2(picture.width() >= 352 && picture.height() >= 240,
                 qPrintable(QString("%1x%2").arg(picture.width()).arg(picture.height())));
    }
};

KESTO_TEST(TestPlaybackWidget)
#include "tst_playbackwidget.moc"
