// The playback page's transport controls over the time line, as the operator uses them: a day of
// three channels searched in Time mode, its rows playing in windows 256 to 258 after clicks into the
// time line, window 259 playing apart from the time line, then one control clicked with Sync Play off
// (it acts on the active window, 257) or on (on the window of every row). Checked: what each window
// of the library does, and what the controls and the windows show.
#include "testregistry.h"
#include "clientsite.h"
#include "operatorinput.h"

#include "TavuTestControl.h"
#include "VideoWnd/cdisplaywidget.h"
#include "core/cgloballogic.h"
#include "models/cmodelmanager.h"
#include "playback/cplaybackrecordtime.h"
#include "playback/cplaybacksearchdevice.h"
#include "playback/cplaybacksearchlocal.h"
#include "playback/cplaybacktoolbtnpanel.h"
#include "playback/cplaybackwidget.h"
#include "playback/ctimeaxle.h"
#include "playback/ctimepanel.h"
#include "playback/ctimepanelitem.h"
#include "widgets/ctabwidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QStandardItemModel>
#include <QTabBar>
#include <QToolButton>

#include <cstring>
#include <memory>

using namespace KestoTest;

namespace {

QDateTime yesterday(int h, int m = 0, int s = 0)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(h, m, s));
}

// What a control makes of a window it commands: the library's play state (1 playing, 2 paused, 0
// none), its speed code (-1 with nothing playing), and how the Play/Pause, Fast and Slow buttons read.
struct Effect {
    int button;
    const char* call;
    int state;
    int speed;
    const char* playPause;
    const char* fast;
    const char* slow;
};

Effect effectOf(const QString& control)
{
    using B = CPlaybackToolBtnPanel;
    if (control == "pause")
        return {B::Btn_PlayPause, "Tavu_Client_PasuePlayback", 2, 1024, "Play", "Fast", "Slow"};
    if (control == "stop")
        return {B::Btn_Stop, "Tavu_Client_StopPlayback", 0, -1, "Play", "Fast", "Slow"};
    if (control == "fast")
        return {B::Btn_Fast, "Tavu_Client_FastPlayback", 1, 2048, "Pause", "Fast X2", "Slow"};
    if (control == "slow")
        return {B::Btn_Slow, "Tavu_Client_SlowPlayback", 1, 512, "Pause", "Fast", "Slow X1/2"};
    if (control == "next frame")
        return {B::Btn_NextFrame, "Tavu_Client_PlaybackNextFrame", 2, 1024, "Play", "Fast", "Slow"};
    return {B::Btn_PreFrame, "Tavu_Client_PlaybackPreFrame", 2, 1024, "Play", "Fast", "Slow"};
}

} // namespace

class TestPlaybackTransport : public QObject
{
    Q_OBJECT

    static const int kBase = 256;
    static const int kApart = 259; // plays, but is no row of the time line

    ClientSite m_site;
    CGlobalLogic* m_logic = nullptr;
    long m_dvr = 0;

    // Local recordings of channels 0 to 2, yesterday from 08:00 to 12:00, made in windows no page uses.
    bool recordLocally()
    {
        TavuTest_SetClock(time_t(yesterday(8).toSecsSinceEpoch()));
        bool ok = true;
        for (int ch = 0; ch < 3; ++ch) {
            ok = ok && m_logic->startRealPlay(m_dvr, ch, 440 + ch, 1) > 0 && m_logic->startRecordByWnd(440 + ch) > 0;
            ok = ok && m_logic->isRecording(440 + ch);
        }
        TavuTest_SetClock(time_t(yesterday(12).toSecsSinceEpoch()));
        for (int ch = 0; ch < 3; ++ch) {
            m_logic->stopRecordByWnd(440 + ch);
            m_logic->stopRealPlayByWnd(440 + ch, 0);
        }
        TavuTest_SetClock(0);
        return ok;
    }

    static void untickAll()
    {
        QStandardItemModel* model = CModelManager::Instance()->getModel(ModelType_CheckDeviceTree);
        for (int g = 0; g < model->rowCount(); ++g)
            model->item(g)->setCheckState(Qt::Unchecked);
    }

    static QString tip(CPlaybackWidget* page, int button)
    {
        return page->toolBar()->transportButton(button)->toolTip();
    }

    // Searches yesterday's records of channels 0 to 2 on the time line, from the recorder or from
    // the local recordings; true when three rows hold records.
    bool searchDay(CPlaybackWidget* page, bool local)
    {
        CPlaybackToolBtnPanel* bar = page->toolBar();
        QComboBox* mode = nullptr;
        for (QComboBox* combo : bar->findChildren<QComboBox*>())
            if (combo->count() == 2 && combo->itemText(1) == "Time")
                mode = combo;
        if (!mode || shownWidgetAt(mode) != mode)
            return false;
        QTest::keyClick(mode, Qt::Key_Down);
        if (mode->currentIndex() != 1 || page->currentPanel() != page->timePanel())
            return false;

        QTabBar* tabs = page->searchTabs()->getTabBar();
        const int tab = local ? 1 : 0;
        if (tabs->currentIndex() != tab && !clickAt(tabs, tabs->tabRect(tab).center()))
            return false;
        if (bar->playSource() != (local ? 0 : 1))
            return false;

        for (int ch = 0; ch < 3; ++ch)
            CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_dvr, ch, 2)->setCheckState(Qt::Checked);
        QDateTimeEdit* begin = local ? page->localSearch()->beginEdit() : page->deviceSearch()->beginEdit();
        QDateTimeEdit* end = local ? page->localSearch()->endEdit() : page->deviceSearch()->endEdit();
        QAbstractButton* search = local ? page->localSearch()->searchButton() : page->deviceSearch()->searchButton();
        begin->setDateTime(yesterday(0));
        end->setDateTime(yesterday(23, 59, 59));
        if (clickAt(search, search->rect().center()) != search)
            return false;
        CPlaybackRecordTime* time = page->timePanel();
        return QTest::qWaitFor(
                   [&] {
                       TavuTest_WaitIdle(kWaitMs);
                       QCoreApplication::processEvents();
                       return page->searchingKeys().isEmpty() && time->lastRowInUse() == 2
                              && !time->rowRecords(2).isEmpty();
                   },
                   kWaitMs)
               && time->isVisible();
    }

    // Clicks into a row of the time line at 10:00: the mouse comes over the point, then the click.
    static bool clickTimeLine(CPlaybackWidget* page, int row)
    {
        CTimePanel* panel = page->timePanel()->timePanel();
        CTimePanelItem* item = panel->item(row);
        if (!item)
            return false;
        const QPoint at(panel->axle()->timeToPixel(yesterday(10)), item->height() / 2);
        if (qAbs(panel->pixelToTime(at.x()).secsTo(yesterday(10))) > 300)
            return false;
        return moveAt(item, at) == item && clickAt(item, at) == item;
    }

    std::unique_ptr<CPlaybackWidget> makePage()
    {
        std::unique_ptr<CPlaybackWidget> page(new CPlaybackWidget(nullptr, kBase));
        page->resize(1400, 900);
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get(), kWaitMs))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        TavuTest_SetFrameRate(5);
        m_logic = m_site.logic;
        m_dvr = m_site.addRecorder();
        QVERIFY(m_dvr > 0);
        QTRY_VERIFY_WITH_TIMEOUT(CModelManager::Instance()->findChannelItem(ModelType_CheckDeviceTree, m_dvr, 7, 2),
                                 5000);
        QVERIFY(recordLocally());
    }

    void cleanupTestCase()
    {
        TavuTest_RecordCalls(false);
        m_site.stop();
        TavuTest_SetFrameRate(25);
    }

    void init()
    {
        untickAll();
        clearToast();
    }

    void cleanup()
    {
        m_logic->closeAllPlayBackVideo();
        TavuTest_RecordCalls(false);
        settle();
    }

    // Each control alone and with Sync Play. The recorder's records play in the rows unless a row
    // says local: the frame steps are offered for local recordings only, and with Sync Play on the
    // recorder's source not at all. Previous Frame is stepped by the page on the active window
    // itself, whatever Sync Play says.
    void controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("local");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QList<int>>("commanded");
        const QList<int> active{257};
        const QList<int> rows{256, 257, 258};
        for (const char* control : {"pause", "stop", "fast", "slow"}) {
            QTest::addRow("%s alone", control) << control << false << false << true << active;
            QTest::addRow("%s with Sync Play", control) << control << false << true << true << rows;
        }
        QTest::newRow("next frame alone") << "next frame" << true << false << true << active;
        QTest::newRow("next frame with Sync Play") << "next frame" << true << true << true << rows;
        QTest::newRow("next frame, recorder, Sync Play") << "next frame" << false << true << false << QList<int>{};
        QTest::newRow("next frame alone, recorder") << "next frame" << false << false << true << active;
        QTest::newRow("previous frame alone") << "previous frame" << true << false << true << active;
        QTest::newRow("previous frame with Sync Play") << "previous frame" << true << true << true << active;
        QTest::newRow("previous frame, recorder") << "previous frame" << false << false << false << QList<int>{};
    }

    void controls()
    {
        QFETCH(QString, control);
        QFETCH(bool, local);
        QFETCH(bool, sync);
        QFETCH(bool, offered);
        QFETCH(QList<int>, commanded);
        const Effect effect = effectOf(control);

        auto page = makePage();
        QVERIFY(page);
        QVERIFY(searchDay(page.get(), local));

        // The rows start: with Sync Play one click into the second row starts all three; without,
        // one click into each row, the second one last.
        QCheckBox* syncBox = page->toolBar()->synPlayBox();
        if (sync) {
            QVERIFY(clickAt(syncBox, syncBox->rect().center()) == syncBox);
            QVERIFY(syncBox->isChecked());
            QVERIFY(clickTimeLine(page.get(), 1));
        } else {
            for (int row : {0, 2, 1})
                QVERIFY(clickTimeLine(page.get(), row));
        }
        // A window that plays apart from the time line.
        Tavu_RecordInfo apart;
        std::memset(&apart, 0, sizeof apart);
        apart.lDeviceID = m_dvr;
        apart.nChannel = 5;
        apart.nRemote = 1;
        apart.nRecordType = 3;
        apart.nBeginTime = time_t(yesterday(10).toSecsSinceEpoch());
        apart.nEndTime = time_t(yesterday(11).toSecsSinceEpoch());
        QVERIFY(m_logic->startPlayback(kApart, {apart}, QDateTime()) > 0);
        settle();
        QCOMPARE(page->GetActiveWndNo(), 257);
        for (int wnd = kBase; wnd <= kApart; ++wnd) {
            int kind = 0;
            QCOMPARE(m_logic->getPlaybackStaus(wnd, &kind), 1);
            QCOMPARE(kind, wnd == kApart || !local ? 2 : 3);
            QCOMPARE(m_logic->getPlaySpeed(wnd), 1024);
        }
        QCOMPARE(tip(page.get(), CPlaybackToolBtnPanel::Btn_PlayPause), QString("Pause"));

        QAbstractButton* button = page->toolBar()->transportButton(effect.button);
        QCOMPARE(button->isEnabled(), offered);
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QVERIFY(clickAt(button, button->rect().center()) == button);
        settle();
        QStringList expected;
        for (int wnd : commanded)
            expected << QString::number(wnd);
        QCOMPARE(callsOf(TavuTest_TakeCalls(), effect.call), expected);
        TavuTest_RecordCalls(false);

        for (int wnd = kBase; wnd <= kApart; ++wnd) {
            const bool hit = commanded.contains(wnd);
            int kind = 0;
            const int state = m_logic->getPlaybackStaus(wnd, &kind);
            QVERIFY2(state == (hit ? effect.state : 1), qPrintable(QString("window %1: %2").arg(wnd).arg(state)));
            const int speed = m_logic->getPlaySpeed(wnd);
            QVERIFY2(speed == (hit ? effect.speed : 1024), qPrintable(QString("window %1: %2").arg(wnd).arg(speed)));
            // The display shows a window open while the library plays in it.
            QCOMPARE(page->display()->GetVideoParam(wnd - kBase) != 0, state != 0);
        }
        if (commanded.isEmpty()) {
            QCOMPARE(tip(page.get(), CPlaybackToolBtnPanel::Btn_PlayPause), QString("Pause"));
        } else {
            QCOMPARE(tip(page.get(), CPlaybackToolBtnPanel::Btn_PlayPause), QString(effect.playPause));
            QCOMPARE(tip(page.get(), CPlaybackToolBtnPanel::Btn_Fast), QString(effect.fast));
            QCOMPARE(tip(page.get(), CPlaybackToolBtnPanel::Btn_Slow), QString(effect.slow));
        }
        QCOMPARE(syncBox->isChecked(), sync);
    }
};

KESTO_TEST(TestPlaybackTransport)
#include "tst_playbacktransport.moc"
