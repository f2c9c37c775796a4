#include "TavuTestControl.h"
#include "core/cseams.h"
#include "core/cappfolder.h"
#include "VideoWnd/ccolorcontrolwidget.h"
#include "VideoWnd/cdisplaywidget.h"
#include "VideoWnd/cmonitorwidget.h"
#include "VideoWnd/cplaybackviewwidget.h"
#include "core/cgloballogic.h"
#include "widgets/cmessagebox.h"
#include "VideoWnd/cvideoframe.h"
#include "VideoWnd/cvideowidget.h"
#include "core/globaldata.h"
#include "VideoWnd/qsubwidget.h"
#include "testregistry.h"
#include "clientsite.h"
#include "operatorinput.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QToolButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

// The window numbers registered with a frame (not unregistered) in the calls.
QList<int> registeredNumbers(const QStringList& calls)
{
    QList<int> out;
    for (const QString& args : callsOf(calls, QStringLiteral("Tavu_Client_CreatePlayWindow")))
        if (args.section(QStringLiteral(", "), 1, 1) == QLatin1String("ptr"))
            out << args.section(QStringLiteral(", "), 0, 0).toInt();
    return out;
}

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}

// The texts of a menu, a sub-menu as "Title[child|child]", checked actions marked with "*".
QStringList menuTexts(QMenu* menu)
{
    QStringList out;
    for (QAction* action : menu->actions()) {
        if (action->menu()) {
            QStringList children = menuTexts(action->menu());
            out << QStringLiteral("%1[%2]").arg(action->text(), children.join(QLatin1Char('|')));
        } else {
            out << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
        }
    }
    return out;
}

} // namespace

class TestDisplayWidget : public QObject
{
    Q_OBJECT

private:
    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    long m_dvr = 0;       // vendor 0: offers the colour dialog
    long m_otherVendor = 0; // vendor 1: does not
    QList<CQuestion> m_asks;
    int m_nAnswer = 1;
    // When set, the library calls made before each question are taken at the question.
    bool m_bTakeCallsOnAsk = false;
    QStringList m_callsBeforeAsk;

    // A grid wired to the library's open and close reports as the live page wires it.
    std::unique_ptr<CDisplayWidget> makeGrid(int type, int base, int count)
    {
        auto grid = std::make_unique<CDisplayWidget>(nullptr, type, base, count);
        if (type == WND_TYPE_PLAYBACK) {
            connect(m_logic, &CGlobalLogic::openPlaybackRsp, grid.get(), &CDisplayWidget::onOpenVideo);
            connect(m_logic, &CGlobalLogic::closePlayBackRsp, grid.get(), &CDisplayWidget::onCloseVideo);
        } else {
            connect(m_logic, &CGlobalLogic::showVideoRsp, grid.get(), &CDisplayWidget::onOpenVideo);
            connect(m_logic, &CGlobalLogic::closeVideoRsp, grid.get(), &CDisplayWidget::onCloseVideo);
        }
        return grid;
    }

    static CVideoWidget* window(CDisplayWidget& grid, int nIndex)
    {
        return grid.videoWnd()->GetVideoWidget(grid.videoWnd()->GetHWND(nIndex));
    }

    // Starts a live channel in the grid's window and waits until the grid shows it open.
    bool play(CDisplayWidget& grid, int nIndex, long lDevice, int nChannel, int nStream)
    {
        if (m_logic->startRealPlay(lDevice, nChannel, grid.baseWindow() + nIndex, nStream) <= 0)
            return false;
        return QTest::qWaitFor([&] { return window(grid, nIndex)->IsPlaying(); }, kWaitMs);
    }

    // Plays an hour of channel 0's recordings back in the grid's window and waits until the grid
    // shows it open.
    bool playBack(CDisplayWidget& grid, int nIndex)
    {
        Tavu_RecordInfo file;
        std::memset(&file, 0, sizeof file);
        file.lDeviceID = m_dvr;
        file.nChannel = 0;
        file.nRemote = 1;
        file.nRecordType = 3;
        const QDateTime end = QDateTime::currentDateTime().addSecs(-3600);
        file.nBeginTime = time_t(end.addSecs(-3600).toSecsSinceEpoch());
        file.nEndTime = time_t(end.toSecsSinceEpoch());
        if (m_logic->startPlayback(grid.baseWindow() + nIndex, {file}, QDateTime()) <= 0)
            return false;
        return QTest::qWaitFor([&] { return window(grid, nIndex)->IsPlaying(); }, kWaitMs);
    }

    void stopAll(CDisplayWidget& grid)
    {
        grid.closeAllVideo();
        TavuTest_WaitIdle(kWaitMs);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        TavuTest_SetFrameRate(5);
        m_logic = m_site.logic;
        CSeams::get().ask = [this](const CQuestion& ask) {
            m_asks << ask;
            if (m_bTakeCallsOnAsk)
                m_callsBeforeAsk = TavuTest_TakeCalls();
            return m_nAnswer;
        };
        m_dvr = m_site.addDevice("192.168.1.10", "Front Office DVR", 8, 0, 0, "", 1);
        QVERIFY(m_dvr > 0);
        m_otherVendor = m_site.addDevice("192.168.1.21", "Parking Camera", 1, 2, 1, "", 1);
        QVERIFY(m_otherVendor > 0);
        Tavu_DeviceInfo info;
        QVERIFY(m_logic->getDeviceInfo(m_otherVendor, &info) > 0);
        QCOMPARE(info.nVendor, 1);
    }

    void cleanupTestCase()
    {
        TavuTest_RecordCalls(false);
        CSeams::restore(&CSeams::ask);
        m_site.stop();
        TavuTest_SetFrameRate(25);
    }

    void init()
    {
        m_asks.clear();
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
    }

    // Each number is registered once, the first time its window is shown, and forgotten by the library
    // when the grid goes.
    void registrationOncePerNumber()
    {
        auto grid = makeGrid(WND_TYPE_MONITOR, 64, 4);
        QCOMPARE(registeredNumbers(TavuTest_TakeCalls()), range(64, 67));
        QCOMPARE(grid->registeredCount(), 4);

        grid->setWindowMode(9);
        QCOMPARE(registeredNumbers(TavuTest_TakeCalls()), range(68, 72));
        grid->setWindowMode(4);
        grid->setWindowMode(9);
        grid->setWindowMode(1);
        QCOMPARE(registeredNumbers(TavuTest_TakeCalls()), QList<int>());
        QCOMPARE(grid->registeredCount(), 9);

        grid.reset();
        QStringList released;
        for (const QString& args : callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_CreatePlayWindow")))
            if (args.section(QStringLiteral(", "), 1, 1) == QLatin1String("null"))
                released << args.section(QStringLiteral(", "), 0, 0);
        QCOMPARE(released.size(), 9);
        for (int n = 64; n <= 72; ++n)
            QVERIFY(released.contains(QString::number(n)));
    }

    // A grid built again for the same block takes the numbers over; the old one does not take them
    // back when it goes.
    void rebuiltGridKeepsItsNumbers()
    {
        auto first = makeGrid(WND_TYPE_MONITOR, 128, 1);
        auto second = makeGrid(WND_TYPE_MONITOR, 128, 1);
        TavuTest_TakeCalls();
        first.reset();
        QCOMPARE(callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_CreatePlayWindow")), QStringList());
        second.reset();
        QCOMPARE(callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_CreatePlayWindow")),
                 QStringList{QStringLiteral("128, null, 0")});
    }

    void renderRanges_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("4 of page 0") << 0 << 4 << QStringList{"0, 4, 1", "4, 64, 0"};
        QTest::newRow("all 64 of page 0") << 0 << 64 << QStringList{"0, 64, 1"};
        QTest::newRow("all 64 of page 192") << 192 << 64 << QStringList{"192, 256, 1"};
        QTest::newRow("none of page 64") << 64 << 0 << QStringList{"64, 128, 0"};
        QTest::newRow("16 of playback") << 256 << 16 << QStringList{"256, 272, 1", "272, 320, 0"};
    }

    // The ranges end before their second number; a full page never switches the next page's first
    // window, and an empty page switches none of its own on.
    void renderRanges()
    {
        QFETCH(int, base);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        auto grid = makeGrid(base == 256 ? WND_TYPE_PLAYBACK : WND_TYPE_MONITOR, base, 1);
        TavuTest_TakeCalls();
        grid->setWindowMode(count);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_SetPlayRenderStatus")), expected);

        grid->setWindowMode(65);
        grid->setWindowMode(-1);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_SetPlayRenderStatus")), QStringList());
    }

    void shrinkActivatesFirst()
    {
        auto grid = makeGrid(WND_TYPE_PLAYBACK, 256, 16);
        grid->videoWnd()->SetActiveWnd(9);
        QSignalSpy active(grid.get(), &CDisplayWidget::activeWnd);
        grid->setWindowMode(4);
        QVERIFY(!active.isEmpty());
        QCOMPARE(active.last().at(0).toInt(), 0);
        QCOMPARE(grid->videoWnd()->currentIndex(), 0);
    }

    void titles_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("title");
        QTest::newRow("channel 0") << 0 << QStringLiteral("Front Office DVR_CH01");
        QTest::newRow("channel 7") << 7 << QStringLiteral("Front Office DVR_CH08");
        QTest::newRow("channel 11") << 11 << QStringLiteral("Front Office DVR_CH12");
    }

    void titles()
    {
        QFETCH(int, channel);
        QFETCH(QString, title);
        auto grid = makeGrid(WND_TYPE_MONITOR, 0, 4);
        const long key = VideoWndKey::make(m_dvr, channel);
        grid->onOpenVideo(3, key);
        QCOMPARE(window(*grid, 3)->titleLabel()->text(), title);
        QCOMPARE(grid->GetVideoParam(3), key);
        QVERIFY(window(*grid, 3)->IsPlaying());

        // A report for another block's number changes nothing here.
        grid->onCloseVideo(67);
        QVERIFY(window(*grid, 3)->IsPlaying());
        grid->onCloseVideo(3);
        QVERIFY(!window(*grid, 3)->IsPlaying());
        QCOMPARE(window(*grid, 3)->titleLabel()->text(), QString());
        QCOMPARE(grid->GetVideoParam(3), 0L);
    }

    void playbackWindowsGetNoTitle()
    {
        auto grid = makeGrid(WND_TYPE_PLAYBACK, 256, 16);
        grid->onOpenVideo(259, VideoWndKey::make(m_dvr, 0));
        QVERIFY(window(*grid, 3)->IsPlaying());
        QCOMPARE(window(*grid, 3)->titleLabel()->text(), QString());
    }

    // Window numbers from library messages may be anything an int holds: a number outside the grid,
    // also at the very edges of int, names no window and changes nothing.
    void windowNumbersOfOtherGrids_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << 256 << 0;
        QTest::newRow("last") << 256 + 63 << 63;
        QTest::newRow("below") << 255 << -1;
        QTest::newRow("above") << 256 + 64 << -1;
        QTest::newRow("int min") << INT_MIN << -1;
        QTest::newRow("int max") << INT_MAX << -1;
    }

    void windowNumbersOfOtherGrids()
    {
        QFETCH(int, number);
        QFETCH(int, index);
        auto grid = makeGrid(WND_TYPE_PLAYBACK, 256, 16);
        QCOMPARE(grid->windowIndex(number), index);
        if (index >= 0)
            return;
        const long key = VideoWndKey::make(m_dvr, 0);
        grid->onOpenVideo(259, key);
        grid->setActionWnd(259);
        grid->onOpenVideo(number, VideoWndKey::make(m_dvr, 1));
        grid->showPlaybackPicture(number, nullptr);
        grid->onCloseVideo(number);
        grid->setActionWnd(number);
        grid->ShowFishEyeEnable(number, true, 1);
        emit grid->changeRealResolution(number, 1920, 1080);
        emit grid->videoProportionChanged(number, true);
        QVERIFY(window(*grid, 3)->IsPlaying());
        QCOMPARE(grid->GetVideoParam(3), key);
        QCOMPARE(grid->videoWnd()->GetCurrentWnd(), grid->videoWnd()->GetHWND(3));
        for (int i = 0; i < 16; ++i)
            QCOMPARE(window(*grid, i)->IsPlaying(), i == 3);
    }

    // A grid built while the library already plays in its numbers shows them open at once.
    void buildShowsWhatPlays()
    {
        {
            auto grid = makeGrid(WND_TYPE_MONITOR, 0, 4);
            QVERIFY(play(*grid, 2, m_dvr, 1, 1));
        }
        auto grid = makeGrid(WND_TYPE_MONITOR, 0, 4);
        QVERIFY(window(*grid, 2)->IsPlaying());
        QCOMPARE(window(*grid, 2)->titleLabel()->text(), QStringLiteral("Front Office DVR_CH02"));
        stopAll(*grid);
    }

    void menuByState()
    {
        auto grid = makeGrid(WND_TYPE_MONITOR, 0, 4);
        void* idle = grid->videoWnd()->GetHWND(1);
        std::unique_ptr<QMenu> menu(grid->createContextMenu(idle));
        QCOMPARE(menuTexts(menu.get()), QStringList());

        QVERIFY(play(*grid, 0, m_dvr, 2, 0));
        menu.reset(grid->createContextMenu(idle));
        QCOMPARE(menuTexts(menu.get()), QStringList{"Close All Video"});

        menu.reset(grid->createContextMenu(grid->videoWnd()->GetHWND(0)));
        QCOMPARE(menuTexts(menu.get()), (QStringList{"Close All Video", "Close Video", "Snapshot", "Local Recrod",
                                                     "Stream Type[Main Stream*|Extra Stream]", "Video Color"}));

        QVERIFY(play(*grid, 1, m_otherVendor, 0, 1));
        menu.reset(grid->createContextMenu(idle));
        QCOMPARE(menuTexts(menu.get()), (QStringList{"Close All Video", "Close Video", "Snapshot", "Local Recrod",
                                                     "Stream Type[Main Stream|Extra Stream*]"}));
        stopAll(*grid);
        QTRY_VERIFY_WITH_TIMEOUT(!window(*grid, 0)->IsPlaying() && !window(*grid, 1)->IsPlaying(), 5000);
        menu.reset(grid->createContextMenu(idle));
        QCOMPARE(menuTexts(menu.get()), QStringList());
    }

    void playbackMenu()
    {
        auto grid = makeGrid(WND_TYPE_PLAYBACK, 256, 4);
        std::unique_ptr<QMenu> menu(grid->createContextMenu(grid->videoWnd()->GetHWND(0)));
        QCOMPARE(menuTexts(menu.get()), QStringList());
        grid->onOpenVideo(256, VideoWndKey::make(m_dvr, 0));
        menu.reset(grid->createContextMenu(grid->videoWnd()->GetHWND(0)));
        QCOMPARE(menuTexts(menu.get()), (QStringList{"Close Video", "Snapshot"}));

        QSignalSpy stopped(grid.get(), &CDisplayWidget::stop);
        grid->onMenuTriggered(menu->actions().at(0));
        QCOMPARE(stopped.count(), 1);
    }

    // The stream entries restart the channel only on the other stream; the colour entry reports the
    // channel to the page.
    void menuActions()
    {
        auto grid = makeGrid(WND_TYPE_MONITOR, 0, 4);
        QVERIFY(play(*grid, 0, m_dvr, 3, 0));
        grid->videoWnd()->SetActiveWnd(0);
        std::unique_ptr<QMenu> menu(grid->createContextMenu(grid->videoWnd()->GetHWND(0)));
        auto find = [&](int code) -> QAction* {
            QList<QAction*> all = menu->actions();
            for (QAction* a : menu->actions())
                if (a->menu())
                    all += a->menu()->actions();
            for (QAction* a : all)
                if (!a->menu() && a->data().toInt() == code)
                    return a;
            return nullptr;
        };
        TavuTest_TakeCalls();
        grid->onMenuTriggered(find(CDisplayWidget::Menu_MainStream));
        QCOMPARE(callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_StartPreview")), QStringList());
        grid->onMenuTriggered(find(CDisplayWidget::Menu_ExtraStream));
        const QStringList starts = callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_StartPreview"));
        QCOMPARE(starts.size(), 1);
        QCOMPARE(starts.first(), QStringLiteral("%1, 0, 3, 1, 0").arg(m_dvr));

        QSignalSpy menuSignal(grid.get(), &CDisplayWidget::menuSignal);
        grid->onMenuTriggered(find(CDisplayWidget::Menu_VideoColor));
        QCOMPARE(menuSignal.count(), 1);
        QCOMPARE(menuSignal.first().at(0).toInt(), 8);
        QCOMPARE(menuSignal.first().at(1).value<long>(), m_dvr);
        QCOMPARE(menuSignal.first().at(2).toInt(), 3);
        stopAll(*grid);
    }

    void recordWithoutDisk_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("toggled");
        QTest::addColumn<int>("gotoPage");
        QTest::newRow("no") << 1 << true << 0;
        QTest::newRow("closed") << -1 << true << 0;
        QTest::newRow("yes") << 0 << true << 1;
    }

    // Without a record disk the user is asked first, before anything is recorded; "Yes" opens the
    // record settings; the recording is toggled after the answer, whatever it is.
    void recordWithoutDisk()
    {
        QFETCH(int, answer);
        QFETCH(bool, toggled);
        QFETCH(int, gotoPage);
        auto grid = makeGrid(WND_TYPE_MONITOR, 0, 4);
        QVERIFY(play(*grid, 1, m_dvr, 0, 1));
        QSignalSpy gotoSpy(grid.get(), &CDisplayWidget::gotoFunctionWidget);
        m_nAnswer = answer;
        TavuTest_TakeCalls();
        m_asks.clear();
        m_bTakeCallsOnAsk = true;
        grid->onVideoOpration(grid->videoWnd()->GetHWND(1), BTN_RECORD);
        m_bTakeCallsOnAsk = false;
        QCOMPARE(m_asks.size(), 1);
        QCOMPARE(callsOf(m_callsBeforeAsk, QStringLiteral("Tavu_Client_SetRecordPlan")), QStringList());
        QCOMPARE(m_asks.first().strTitle, QStringLiteral("Prompt"));
        QCOMPARE(m_asks.first().strText, QStringLiteral("No disk has been set yet, go to set?"));
        QCOMPARE(gotoSpy.count(), gotoPage);
        if (gotoPage)
            QCOMPARE(gotoSpy.first().at(0).toInt(), 8);
        const QStringList calls = TavuTest_TakeCalls();
        QCOMPARE(!callsOf(calls, QStringLiteral("Tavu_Client_SetRecordPlan")).isEmpty(), toggled);
        QCOMPARE(m_logic->isRecording(1), toggled);
        if (toggled)
            m_logic->toggleRecord(1);
        m_nAnswer = 1;
        stopAll(*grid);
    }

    void closeButtonByGridType()
    {
        auto live = makeGrid(WND_TYPE_MONITOR, 64, 4);
        QSignalSpy stopVideo(live.get(), &CDisplayWidget::stopVideo);
        live->onVideoOpration(live->videoWnd()->GetHWND(2), BTN_STOP);
        QCOMPARE(stopVideo.count(), 1);
        QCOMPARE(stopVideo.first().at(0).toInt(), 66);

        auto playback = makeGrid(WND_TYPE_PLAYBACK, 256, 4);
        QSignalSpy stop(playback.get(), &CDisplayWidget::stop);
        QSignalSpy stopVideo2(playback.get(), &CDisplayWidget::stopVideo);
        playback->onVideoOpration(playback->videoWnd()->GetHWND(2), BTN_STOP);
        playback->onVideoOpration(playback->videoWnd()->GetHWND(2), static_cast<Btn_Type_EX>(BTN_OPEN));
        QCOMPARE(stop.count(), 1);
        QCOMPARE(stopVideo2.count(), 0);
    }

    // Region zoom in picture units of 0 to 8192, nested in the region already shown.
    void regionZoom()
    {
        auto grid = makeGrid(WND_TYPE_MONITOR, 0, 1);
        void* handle = grid->videoWnd()->GetHWND(0);
        auto* frame = static_cast<CVideoFrame*>(handle);
        QSubWidget* area = window(*grid, 0)->subWidget();
        frame->setFixedSize(800, 600);
        QCOMPARE(frame->size(), QSize(800, 600));

        grid->slot_SelectRegion(handle, QPoint(200, 150), QPoint(600, 450), 800, 600);
        QCOMPARE(area->GetRegionRect(), QRect(QPoint(2048, 2048), QPoint(6144, 6144)));
        // The left half of the zoomed picture stays inside the zoomed region.
        grid->slot_SelectRegion(handle, QPoint(0, 0), QPoint(399, 599), 800, 600);
        QCOMPARE(area->GetRegionRect(), QRect(QPoint(2048, 2048), QPoint(4096, 6145)));

        // Corners given the other way round, on a fresh region.
        area->SetRegionRect(QRect());
        grid->slot_SelectRegion(handle, QPoint(600, 450), QPoint(200, 150), 800, 600);
        QCOMPARE(area->GetRegionRect(), QRect(QPoint(2048, 2048), QPoint(6144, 6144)));

        // A selection that maps to one picture unit zooms out to the whole picture.
        area->SetRegionRect(QRect());
        grid->slot_SelectRegion(handle, QPoint(300, 100), QPoint(300, 400), 800, 600);
        QCOMPARE(area->GetRegionRect(), QRect(QPoint(0, 0), QPoint(8192, 8192)));

        // Points outside the frame are held to the picture.
        area->SetRegionRect(QRect());
        grid->slot_SelectRegion(handle, QPoint(-100, -50), QPoint(1000, 700), 800, 600);
        QCOMPARE(area->GetRegionRect(), QRect(QPoint(0, 0), QPoint(8192, 8192)));

        // The whole zoomed picture selected again: the region's QRect width and height, right - left + 1.
        area->SetRegionRect(QRect(QPoint(2048, 2048), QPoint(6144, 6144)));
        grid->slot_SelectRegion(handle, QPoint(0, 0), QPoint(799, 599), 800, 600);
        QCOMPARE(area->GetRegionRect(), QRect(QPoint(2048, 2048), QPoint(6145, 6145)));

        // A selection to the frame's edge on a region that ends at the picture's edge stays inside it.
        area->SetRegionRect(QRect(QPoint(4096, 4096), QPoint(8192, 8192)));
        grid->slot_SelectRegion(handle, QPoint(0, 0), QPoint(800, 600), 800, 600);
        QCOMPARE(area->GetRegionRect(), QRect(QPoint(4096, 4096), QPoint(8192, 8192)));

        // A failed request keeps the region.
        area->SetRegionRect(QRect(QPoint(2048, 2048), QPoint(6144, 6144)));
        TavuTest_FixNextResult("Tavu_Client_DisplayRegion", -1);
        grid->slot_SelectRegion(handle, QPoint(0, 0), QPoint(399, 299), 800, 600);
        QCOMPARE(area->GetRegionRect(), QRect(QPoint(2048, 2048), QPoint(6144, 6144)));

        // A frame without a size asks for nothing.
        area->SetRegionRect(QRect());
        frame->setFixedSize(0, 0);
        TavuTest_TakeCalls();
        grid->slot_SelectRegion(handle, QPoint(0, 0), QPoint(10, 10), 0, 0);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_DisplayRegion")), QStringList());
        QCOMPARE(area->GetRegionRect(), QRect());
    }

    void doubleClickStream_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("stream");
        QTest::newRow("empty window enlarged") << false << 2 << -1;
        QTest::newRow("empty window back to split") << false << 0 << -1;
        QTest::newRow("enlarged") << true << 2 << 0;
        QTest::newRow("single") << true << 1 << 0;
        QTest::newRow("back to split") << true << 0 << 1;
    }

    // An empty window asks for no stream change: the page would start "device 0" otherwise.
    void doubleClickStream()
    {
        QFETCH(bool, playing);
        QFETCH(int, mode);
        QFETCH(int, stream);
        auto grid = makeGrid(WND_TYPE_MONITOR, 0, 4);
        if (playing)
            QVERIFY(play(*grid, 2, m_dvr, 5, 1));
        QSignalSpy changes(grid.get(), &CDisplayWidget::changeStream);
        grid->onDoubleClickChangedStreamType(grid->videoWnd()->GetHWND(2), mode);
        if (stream < 0) {
            QCOMPARE(changes.count(), 0);
        } else {
            QCOMPARE(changes.count(), 1);
            QCOMPARE(changes.first().at(0).value<long>(), m_dvr);
            QCOMPARE(changes.first().at(1).toInt(), 5);
            QCOMPARE(changes.first().at(2).toInt(), stream);
            QCOMPARE(changes.first().at(3).toInt(), 1);
        }
        stopAll(*grid);
    }

    // A window made active shows its own colours on the colour panel (read from the library); one the
    // library has none for shows the middle values. A close puts the panel back to the middle values
    // and switches the window's sound off.
    void colourOnActivationAndClose()
    {
        auto grid = makeGrid(WND_TYPE_MONITOR, 64, 4);
        CVideoWnd* wnd = grid->videoWnd();
        CColorControlWidget* panel = wnd->colorPanel();
        QVERIFY(panel);
        auto shown = [panel] {
            return QList<int>{panel->m_chromaSlider->value(), panel->m_contrastSlider->value(),
                              panel->m_saturationSlider->value(), panel->m_hueSlider->value()};
        };
        auto panelScale = [](QList<int> values) {
            for (int& v : values)
                v = CColorControlWidget::toPanelScale(v);
            return values;
        };
        tagTavu_ColorInfo colour{100, 30, 90, 20, 20, 90};
        QVERIFY(m_logic->setVideoColorByWnd(66, &colour) > 0);
        wnd->slot_setActiveWnd(wnd->GetHWND(2));
        QCOMPARE(shown(), panelScale({100, 30, 90, 20}));
        wnd->slot_setActiveWnd(wnd->GetHWND(1));
        QCOMPARE(shown(), panelScale({64, 64, 64, 64}));
        wnd->slot_setActiveWnd(wnd->GetHWND(2));
        QCOMPARE(shown(), panelScale({100, 30, 90, 20}));

        wnd->SetSoundState(wnd->GetHWND(2), true);
        grid->onCloseVideo(66);
        QCOMPARE(shown(), panelScale({64, 64, 64, 64}));
        QVERIFY(!wnd->SoundState(wnd->GetHWND(2)));
        tagTavu_ColorInfo middle{64, 64, 64, 64, 64, 64};
        m_logic->setVideoColorByWnd(66, &middle);
    }

    // Only the active window is heard; a window's sound comes back when it is active again.
    void soundFollowsActiveWindow()
    {
        auto grid = makeGrid(WND_TYPE_MONITOR, 64, 4);
        CVideoWnd* wnd = grid->videoWnd();
        wnd->SetActiveWnd(0);
        wnd->SetSoundState(wnd->GetHWND(0), true);
        TavuTest_TakeCalls();
        wnd->SetActiveWnd(1);
        QStringList calls = TavuTest_TakeCalls();
        QCOMPARE(callsOf(calls, QStringLiteral("Tavu_Client_CloseSound")), QStringList{"64"});
        QCOMPARE(callsOf(calls, QStringLiteral("Tavu_Client_OpenSound")), QStringList());
        wnd->SetActiveWnd(0);
        calls = TavuTest_TakeCalls();
        QCOMPARE(callsOf(calls, QStringLiteral("Tavu_Client_OpenSound")), QStringList{"64"});
        QVERIFY(wnd->SoundState(wnd->GetHWND(0)));
    }

    void soundButtonFollowsTheToggle_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("on");     // the window's sound before the press
        QTest::addColumn<int>("result");  // the library's result for the open or close (1: its own)
        QTest::addColumn<bool>("after");  // the window's sound after the press
        QTest::newRow("live, opened") << int(WND_TYPE_MONITOR) << false << 1 << true;
        QTest::newRow("live, open failed") << int(WND_TYPE_MONITOR) << false << 0 << false;
        QTest::newRow("live, open refused") << int(WND_TYPE_MONITOR) << false << int(Tavu_Result_Offline) << false;
        QTest::newRow("live, closed") << int(WND_TYPE_MONITOR) << true << 1 << false;
        QTest::newRow("live, close failed") << int(WND_TYPE_MONITOR) << true << int(Tavu_Result_Offline) << true;
        QTest::newRow("playback, opened") << int(WND_TYPE_PLAYBACK) << false << 1 << true;
        QTest::newRow("playback, open failed") << int(WND_TYPE_PLAYBACK) << false << 0 << false;
        QTest::newRow("playback, close failed") << int(WND_TYPE_PLAYBACK) << true << int(Tavu_Result_Offline) << true;
    }

    // The operator presses a window's sound button: the library's sound is switched, and the
    // window's sound and its button show what the switch did. A sound that failed to open stays off
    // and one that failed to close stays on, button and all.
    void soundButtonFollowsTheToggle()
    {
        QFETCH(int, type);
        QFETCH(bool, on);
        QFETCH(int, result);
        QFETCH(bool, after);
        const bool live = type == WND_TYPE_MONITOR;
        const int base = live ? 0 : 256;
        auto grid = makeGrid(type, base, 4);
        grid->resize(800, 600);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get(), kWaitMs));
        const int number = base + 1;
        // Whatever the row found, the next one starts with nothing playing and no sound.
        const auto cleanUp = qScopeGuard([&] {
            m_logic->closeSoundByWnd(number);
            if (live) {
                stopAll(*grid);
            } else {
                m_logic->stopPlaybackByWnd(number);
                TavuTest_WaitIdle(kWaitMs);
                QCoreApplication::processEvents();
            }
        });
        QVERIFY(live ? play(*grid, 1, m_dvr, 0, 1) : playBack(*grid, 1));
        grid->videoWnd()->SetActiveWnd(1);
        QToolButton* button = live ? qobject_cast<CMonitorWidget*>(window(*grid, 1))->audioButton()
                                   : qobject_cast<CPlayBackViewWidget*>(window(*grid, 1))->audioButton();
        QVERIFY(QTest::qWaitFor([button] { return button->isVisible(); }, kWaitMs));
        auto heard = [number] { return Tavu_Client_isSounding(number) != 0; };
        if (on) {
            QCOMPARE(clickAt(button, button->rect().center()), button);
            QVERIFY(heard());
        }
        QCOMPARE(button->isChecked(), on);
        QCOMPARE(grid->videoWnd()->SoundState(grid->videoWnd()->GetHWND(1)), on);

        const char* call = on ? "Tavu_Client_CloseSound" : "Tavu_Client_OpenSound";
        if (result != 1)
            TavuTest_FixNextResult(call, result);
        TavuTest_TakeCalls();
        QCOMPARE(clickAt(button, button->rect().center()), button);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), QString::fromLatin1(call)), QStringList{QString::number(number)});
        QCOMPARE(button->isChecked(), after);
        QCOMPARE(grid->videoWnd()->SoundState(grid->videoWnd()->GetHWND(1)), after);
        QCOMPARE(heard(), after);
    }

    void ptzButtonWithRight()
    {
        auto grid = makeGrid(WND_TYPE_MONITOR, 0, 1);
        QSignalSpy ptz(grid.get(), &CDisplayWidget::showPtzWidget);
        grid->slot_PtzClicked();
        QCOMPARE(ptz.count(), 1);
        QCOMPARE(ptz.first().at(0).toBool(), true);
    }

    // A user without the PTZ and record rights gets neither, whichever way the action is asked for.
    void rightsCheckedWhereActionRuns()
    {
        QVERIFY(m_logic->addUser("viewer", "viewer#1", 1 << Tavu_Right_Monitor) > 0);
        QCOMPARE(m_logic->userLogin("viewer", "viewer#1", 0, nullptr), 1);
        auto grid = makeGrid(WND_TYPE_MONITOR, 0, 4);
        grid->onOpenVideo(1, VideoWndKey::make(m_dvr, 0));
        grid->videoWnd()->SetActiveWnd(1);
        QSignalSpy ptz(grid.get(), &CDisplayWidget::showPtzWidget);
        TavuTest_TakeCalls();
        grid->slot_PtzClicked();
        grid->onVideoOpration(grid->videoWnd()->GetHWND(1), BTN_RECORD);
        QAction record(nullptr);
        record.setData(int(CDisplayWidget::Menu_LocalRecord));
        grid->onMenuTriggered(&record);
        QCOMPARE(ptz.count(), 0);
        QCOMPARE(m_asks.size(), 0);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), QStringLiteral("Tavu_Client_SetRecordPlan")), QStringList());
        QCOMPARE(m_logic->userLogin("admin", "admin", 0, nullptr), 1);
    }

    // Full screen makes the window manager a top-level window; Esc brings it back into the grid.
    void fullScreenAndEscape()
    {
        QWidget page;
        CDisplayWidget grid(&page, WND_TYPE_MONITOR, 0, 4);
        page.resize(400, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        QSignalSpy changed(&grid, &CDisplayWidget::fullScreenChanged);
        QSignalSpy escaped(&grid, &CDisplayWidget::setWndModeNum);
        grid.onShowFullScreen(true);
        QVERIFY(grid.isFullScreen());
        QVERIFY(grid.videoWnd()->isWindow());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toBool(), true);
        QCOMPARE(changed.first().at(1).toInt(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(grid.videoWnd()->isMaximized(), 5000);

        QTest::keyClick(grid.videoWnd(), Qt::Key_A);
        QCOMPARE(escaped.count(), 0);
        QTest::keyClick(grid.videoWnd(), Qt::Key_Escape);
        QCOMPARE(escaped.count(), 1);
        QVERIFY(!grid.isFullScreen());
        QVERIFY(!grid.videoWnd()->isWindow());
        QCOMPARE(changed.last().at(0).toBool(), false);

        // Esc does nothing while the grid is not full screen.
        QTest::keyClick(grid.videoWnd(), Qt::Key_Escape);
        QCOMPARE(escaped.count(), 1);
    }
};

KESTO_TEST(TestDisplayWidget)
#include "tst_displaywidget.moc"
