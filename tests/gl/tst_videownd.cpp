/*
 * Qt Test cases for a manager that divides its pages into video windows, run against a client site
 * that is started once before the cases and stopped after them. Most cases build their own manager
 * through makeWnd, turn window indexes into opaque handles with GetHWND, then call the manager or
 * raise a window's own signals. They compare what follows: which windows are hidden, their grid
 * cells, labels and ratios, and the order of emitted signals. The page class and some window kinds
 * are also driven directly, without a manager. The automatic stream setting lives in a file of the
 * site directory that outlasts a single case, so cases that depend on it write it first.
 */
#include "VideoWnd/calarmwidget.h"
#include "core/cappfolder.h"
#include "core/cgloballogic.h"
#include "core/cmainini.h"
#include "VideoWnd/ctourviewwidget.h"
#include "VideoWnd/cvideowidget.h"
#include "VideoWnd/cvideowindow.h"
#include "VideoWnd/cptzctrlpanel.h"
#include "VideoWnd/cvideownd.h"
#include "VideoWnd/qsubwidget.h"
#include "testregistry.h"
#include "clientsite.h"
#include "TavuTestControl.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace KestoTest;

namespace {

// The handles of the windows in use, in index order.
QList<void*> handles(const CVideoWnd& wnd)
{
    // Without a page argument the count includes windows hidden by a smaller split: after a split
    // of 4 and then 1 it is still 4. GetWndCount(0), in contrast, follows the split of page 0.
    QList<void*> list;
    for (int i = 0; i < wnd.GetWndCount(); ++i)
        list << wnd.GetHWND(i);
    return list;
}

// The shown (not hidden) windows of page 0, by index.
QList<int> shownIndexes(const CVideoWnd& wnd)
{
    QList<int> shown;
    for (int i = 0; i < wnd.GetWndCount(); ++i) {
        // isHidden is used instead of isVisible because most managers here are never shown on
        // screen, and isVisible would then be false for every window.
        if (!wnd.GetVideoWidget(wnd.GetHWND(i))->isHidden())
            shown << i;
    }
    return shown;
}

// Builds the expected value for a split that shows its first n windows: 4 gives 0, 1, 2, 3, and 0
// gives an empty list.
QList<int> windowRange(int n)
{
    QList<int> list;
    for (int i = 0; i < n; ++i)
        list << i;
    return list;
}

// Init sets the window kind and the limit before the split is asked for, since the split creates
// the windows and is refused when it exceeds the limit. The manager has no parent, so the returned
// pointer is its only owner and also frees it when a failed check leaves the case early.
std::unique_ptr<CVideoWnd> makeWnd(_WND_TYPE kind, int limit, int split)
{
    std::unique_ptr<CVideoWnd> wnd(new CVideoWnd);
    wnd->Init(kind, limit, 6);
    wnd->SetShowWndNum(split);
    return wnd;
}

} // namespace

// The window manager, its pages and the window kinds built on the window base.
class TestVideoWnd : public QObject
{
    Q_OBJECT

    ClientSite m_site;

    void setAutoStream(bool on)
    {
        // QSettings is given a full file path here, so the directory of the admin user is created
        // first in case it does not exist yet.
        QDir().mkpath(m_site.dir.path() + "/data/users/admin");
        QSettings settings(m_site.dir.path() + "/data/users/admin/config.ini", QSettings::IniFormat);
        settings.setValue("Monitor/AutoStream", on);
        // Writes the value to disk now, before the caller goes on to the code that depends on it.
        settings.sync();
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the cases, so none of them runs without a started
        // site.
        QVERIFY(m_site.start(false));
    }

    void cleanupTestCase()
    {
        m_site.stop();
    }

    // Windows are made only when a split needs more than exist, and are reused afterwards.
    void lazyCreation()
    {
        auto wnd = makeWnd(WND_TYPE_MONITOR, 64, 1);
        QCOMPARE(wnd->GetCreatedCount(), 1);
        // Creating windows does not activate one; there is no current window until a call or a
        // click chooses it.
        QCOMPARE(wnd->GetCurrentWnd(), nullptr);
        wnd->SetShowWndNum(4);
        QCOMPARE(wnd->GetCreatedCount(), 4);
        wnd->SetShowWndNum(9);
        QCOMPARE(wnd->GetCreatedCount(), 9);
        QCOMPARE(wnd->GetWndCount(), 9);
        // The handles are kept to compare with the later 9-split. The set has 9 entries only if no
        // two windows share a handle, and the loop checks that index to handle and handle to index
        // agree.
        const QList<void*> nine = handles(*wnd);
        QCOMPARE(QSet<void*>(nine.begin(), nine.end()).size(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(wnd->GetVideoWidget(nine.at(i))->GetWinIndex(), i);
            QCOMPARE(wnd->IndexFromHandle(nine.at(i)), i);
        }

        // Shrinking from 9 to 4 hides windows 4 to 8 but does not destroy them, so the created
        // count stays 9. Growing again must bring back the same handles in the same order, which
        // lets callers keep a handle across split changes.
        wnd->SetShowWndNum(4);
        QCOMPARE(wnd->GetCreatedCount(), 9);
        QCOMPARE(shownIndexes(*wnd), windowRange(4));
        QCOMPARE(wnd->GetWndCount(0), 4);
        wnd->SetShowWndNum(9);
        QCOMPARE(wnd->GetCreatedCount(), 9);
        QCOMPARE(handles(*wnd), nine);
        QCOMPARE(shownIndexes(*wnd), windowRange(9));
        QCOMPARE(wnd->GetAllWnd().size(), 9);
    }

    void limitsAndRange()
    {
        // With a limit of 1 the request for 4 is refused as a whole: the split stays 1 and no
        // further window is made.
        auto one = makeWnd(WND_TYPE_MAP_PREVIEW, 1, 1);
        one->SetShowWndNum(4);
        QCOMPARE(one->GetShowWndNum(), 1);
        QCOMPARE(one->GetCreatedCount(), 1);
        QCOMPARE(one->GetWndCount(0), 1);

        auto wnd = makeWnd(WND_TYPE_MONITOR, 16, 4);
        wnd->SetShowWndNum(25); // more than the limit: refused whole
        QCOMPARE(wnd->GetShowWndNum(), 4);
        QCOMPARE(wnd->GetCreatedCount(), 4);
        // Both a number above the limit and a negative one leave the earlier split of 4 in place.
        wnd->SetShowWndNum(65);
        wnd->SetShowWndNum(-1);
        QCOMPARE(wnd->GetShowWndNum(), 4);
        // Index 4 is one past the last window of a 4-split. Indexes out of range give a null
        // handle, and an address that belongs to no window gives index -1.
        QCOMPARE(wnd->GetHWND(4), nullptr);
        QCOMPARE(wnd->GetHWND(-1), nullptr);
        QCOMPARE(wnd->IndexFromHandle(&wnd), -1);

        CVideoWnd none;
        // For this kind no windows are created, even though 4 is within the limit. ActiveNext must
        // then cope with an empty list and leave the current window null.
        none.Init(_WND_TYPE(1), 64, 6);
        none.SetShowWndNum(4);
        QCOMPARE(none.GetCreatedCount(), 0);
        QCOMPARE(none.GetWndCount(), 0);
        none.ActiveNext();
        QCOMPARE(none.GetCurrentWnd(), nullptr);
    }

    // The windows of a split sit in the grid cells of their layout.
    void gridPlacement_data()
    {
        QTest::addColumn<int>("split");
        QTest::addColumn<int>("window");
        QTest::addColumn<QRect>("cell"); // column, row, column span, row span
        // The large centre covers 4 cells of a 4 x 4 grid, which leaves 12 for the small windows:
        // 12 + 1 = 13. Counted row by row around the centre, windows 1 to 4 take row 0, window 5
        // is at column 0 of row 1 and window 6 at column 3.
        QTest::newRow("13: first in the centre") << 13 << 0 << QRect(1, 1, 2, 2);
        QTest::newRow("13: window 6 right of the centre") << 13 << 6 << QRect(3, 1, 1, 1);
        QTest::newRow("5: first is the wide bottom row") << 5 << 0 << QRect(0, 1, 4, 1);
        QTest::newRow("5: window 1 on top") << 5 << 1 << QRect(0, 0, 1, 1);
        // In a plain square split the cell follows from the index: 5 % 3 = 2 is the column and 5 /
        // 3 = 1 is the row.
        QTest::newRow("9: window 5") << 9 << 5 << QRect(2, 1, 1, 1);
        // Two windows of 3 x 3 cells cover 18 of the 36 cells in a 6 x 6 grid, and the other 18
        // cells hold one window each, 20 in all.
        QTest::newRow("20: second large window") << 20 << 1 << QRect(3, 0, 3, 3);
        QTest::newRow("20: last window") << 20 << 19 << QRect(5, 5, 1, 1);
        QTest::newRow("6: first spans 2 x 2") << 6 << 0 << QRect(0, 0, 2, 2);
        QTest::newRow("8: last of the bottom row") << 8 << 7 << QRect(3, 3, 1, 1);
        // With two columns, index 6 falls in column 6 % 2 = 0 and row 6 / 2 = 3, which leaves the
        // cell beside it empty.
        QTest::newRow("7: two columns, last row half full") << 7 << 6 << QRect(0, 3, 1, 1);
        QTest::newRow("2: one column") << 2 << 1 << QRect(0, 1, 1, 1);
        QTest::newRow("64: last window") << 64 << 63 << QRect(7, 7, 1, 1);
    }
    void gridPlacement()
    {
        QFETCH(int, split);
        QFETCH(int, window);
        QFETCH(QRect, cell);
        auto wnd = makeWnd(WND_TYPE_MONITOR, 64, split);
        CVideoWindow* page = wnd->GetVideoWindow(0);
        QVERIFY(page && page->gridLayout());
        // The layout must hold exactly the windows of the split, with no leftovers.
        QCOMPARE(page->gridLayout()->count(), split);
        // indexOf returns -1 for a widget that is not in the layout, and getItemPosition would
        // then leave its outputs unset, hence the check before it is called.
        const int at = page->gridLayout()->indexOf(wnd->GetVideoWidget(wnd->GetHWND(window)));
        QVERIFY(at >= 0);
        int row, column, rowSpan, columnSpan;
        page->gridLayout()->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        // Qt reports row before column, while QRect takes x before y, so the pairs are swapped to
        // match the column-first cells of the data table.
        QCOMPARE(QRect(column, row, columnSpan, rowSpan), cell);
    }

    void enlargeAndRestore()
    {
        // Turns the stream rule off explicitly, because the setting file is shared with the other
        // cases.
        setAutoStream(false);
        auto wnd = makeWnd(WND_TYPE_MONITOR, 64, 9);
        QSignalSpy stream(wnd.get(), &CVideoWnd::sig_DoubleClickChangedStreamType);
        // Index 3, counted from 0, so this is the fourth window.
        void* third = wnd->GetHWND(3);
        CVideoWindow* page = wnd->GetVideoWindow(0);

        // The same slot toggles: the first call on a window enlarges it and hides the others, the
        // next call on it restores the split.
        wnd->slot_dbWndClick(third);
        QCOMPARE(page->showMode(), int(CVideoWindow::ShowEnlarged));
        QCOMPARE(shownIndexes(*wnd), QList<int>{3});
        QCOMPARE(stream.count(), 0); // the rule is off, the window is enlarged anyway

        // The same split again keeps the window enlarged; moving to the next window is refused.
        wnd->SetShowWndNum(9);
        QCOMPARE(page->showMode(), int(CVideoWindow::ShowEnlarged));
        wnd->SetActiveWnd(3);
        // The move is refused because window 4 is hidden while window 3 fills the page; otherwise
        // the current window would be one the user can't see.
        wnd->ActiveNext();
        QCOMPARE(wnd->currentIndex(), 3);

        wnd->slot_dbWndClick(third);
        QCOMPARE(page->showMode(), int(CVideoWindow::ShowSplit));
        QCOMPARE(shownIndexes(*wnd), windowRange(9));
        int row, column, rowSpan, columnSpan;
        // Restoring must put the window back into its own cell, not just show it again: index 3 of
        // a 9-split is column 3 % 3 = 0, row 3 / 3 = 1.
        page->gridLayout()->getItemPosition(page->gridLayout()->indexOf(wnd->GetVideoWidget(third)), &row, &column,
                                            &rowSpan, &columnSpan);
        QCOMPARE(QPoint(column, row), QPoint(0, 1));

        // A handle that names no window enlarges nothing.
        int dummy = 0;
        // The address of a local variable serves as a non-null handle that matches no window.
        wnd->slot_dbWndClick(&dummy);
        QCOMPARE(shownIndexes(*wnd), windowRange(9));

        // On a 1-split nothing changes.
        wnd->SetShowWndNum(1);
        wnd->slot_dbWndClick(wnd->GetHWND(0));
        QCOMPARE(page->showMode(), int(CVideoWindow::ShowSingle));
        QCOMPARE(shownIndexes(*wnd), QList<int>{0});
    }

    void autoStreamRule()
    {
        // With the rule on, each double click reports the window's handle and a stream number: 2
        // when it is enlarged, 0 when the split is restored.
        setAutoStream(true);
        auto wnd = makeWnd(WND_TYPE_MONITOR, 64, 4);
        QSignalSpy stream(wnd.get(), &CVideoWnd::sig_DoubleClickChangedStreamType);
        QSignalSpy kind(wnd.get(), &CVideoWnd::sig_DoubleClickChangedWndType);
        void* h = wnd->GetHWND(2);
        wnd->slot_dbWndClick(h);
        wnd->slot_dbWndClick(h);
        QCOMPARE(stream.count(), 2);
        QCOMPARE(stream.at(0).at(0).value<void*>(), h);
        QCOMPARE(stream.at(0).at(1).toInt(), 2);
        QCOMPARE(stream.at(1).at(1).toInt(), 0);
        QCOMPARE(kind.count(), 0); // only decoder windows report a split change
        // The file outlives this case, so the rule is switched off again. The decoder part below
        // therefore also shows that its own report does not depend on the rule.
        setAutoStream(false);

        auto decoder = makeWnd(WND_TYPE_DECODER, 64, 4);
        QSignalSpy decoderKind(decoder.get(), &CVideoWnd::sig_DoubleClickChangedWndType);
        decoder->slot_dbWndClick(decoder->GetHWND(1));
        QCOMPARE(decoderKind.count(), 1);
        QCOMPARE(decoderKind.at(0).at(1).toInt(), 2);
    }

    // Restoring a page whose windows were taken away shows nothing and reads nothing past its list.
    void restoreEmptiedPage()
    {
        // Drives a page without a manager, so that windows can be taken away while one of them is
        // enlarged.
        CVideoWindow page;
        QList<CVideoWidget*> owned;
        for (int i = 0; i < 4; ++i) {
            owned << new CVideoWidget(&page, i, 6, WND_TYPE_MONITOR);
            QCOMPARE(page.appendWidget(owned.last()), i);
        }
        // A widget already on the page is rejected with -1 and not listed twice; a new one returns
        // its index.
        QCOMPARE(page.appendWidget(owned.first()), -1);
        page.SetShowWndNum(4);
        page.updateLayout();
        // On this page of four, index -1 yields the last window.
        QCOMPARE(page.getVideoWidget(-1), owned.at(3));
        page.changeShowMode(owned.at(1)->GetFrameHWND());
        QCOMPARE(page.showMode(), int(CVideoWindow::ShowEnlarged));

        CVideoWidget* last = nullptr;
        // Asking for 9 removes only the 4 that exist. Removal runs from the end, so the last one
        // taken off is window 0.
        QCOMPARE(page.removeLast(9, last), 4);
        QCOMPARE(last, owned.at(0));
        QCOMPARE(page.wndCount(), 0);
        QCOMPARE(page.showWndNum(), 0);
        // The page was emptied while a window was enlarged. The call must leave the enlarged mode
        // without touching the windows that are gone.
        page.changeShowMode(nullptr);
        QCOMPARE(page.showMode(), int(CVideoWindow::ShowSplit));
        for (CVideoWidget* w : owned)
            QVERIFY(w->isHidden());

        // A 9-split asked of a page holding 4 windows shows 4.
        for (CVideoWidget* w : owned)
            page.appendWidget(w);
        // The page cuts the number down to what it holds, unlike the manager, which refuses a
        // split above its limit and keeps the old one.
        page.SetShowWndNum(9);
        QCOMPARE(page.showWndNum(), 4);
    }

    void activationRules()
    {
        auto wnd = makeWnd(WND_TYPE_MONITOR, 64, 4);
        QStringList log;
        // All three signals write to one log so that their relative order can be compared. Handles
        // are logged as indexes, and a handle that names no window shows up as -1, as in the first
        // sound change, when there was no earlier sound window.
        connect(wnd.get(), &CVideoWnd::sig_activeWnd, this, [&](void* h) { log << QString("active %1").arg(wnd->IndexFromHandle(h)); });
        connect(wnd.get(), &CVideoWnd::activeWnd, this, [&](int i) { log << QString("index %1").arg(i); });
        connect(wnd.get(), &CVideoWnd::soundWndChanged, this, [&](void* a, void* b) {
            log << QString("sound %1>%2").arg(wnd->IndexFromHandle(a)).arg(wnd->IndexFromHandle(b));
        });
        auto widget = [&](int i) { return wnd->GetVideoWidget(wnd->GetHWND(i)); };

        // The owner's choice: no notification, but the sound window follows.
        wnd->SetActiveWnd(0);
        QCOMPARE(log, QStringList{"sound -1>0"});
        QVERIFY(widget(0)->isActive());

        // A click reaches the manager through the window's own report.
        log.clear();
        // Calls the window's mouse slot directly, so no real mouse event is needed; the manager
        // learns of it only through the window's signal.
        widget(2)->slot_onMousePress(nullptr);
        QCOMPARE(log, (QStringList{"active 2", "index 2", "sound 0>2"}));
        QVERIFY(widget(2)->isActive());
        QVERIFY(!widget(0)->isActive());
        QCOMPARE(wnd->GetCurrentWnd(), wnd->GetHWND(2));

        // Clicking the active window again, or naming no window, emits nothing.
        log.clear();
        widget(2)->slot_onMousePress(nullptr);
        int dummy = 0;
        wnd->slot_setActiveWnd(&dummy);
        wnd->SetActiveWnd(&dummy, true);
        // Window 7 does not exist in a 4-split, so the call is ignored and window 2 stays current.
        wnd->SetActiveWnd(7);
        QCOMPARE(log, QStringList());
        QCOMPARE(wnd->currentIndex(), 2);

        // With notify the active signals come first.
        wnd->SetActiveWnd(wnd->GetHWND(3), true);
        QCOMPARE(log, (QStringList{"active 3", "index 3", "sound 2>3"}));

        // The next window wraps at the split.
        log.clear();
        // From window 3 the next would be 4, which equals the split, so the move goes back to 0.
        wnd->ActiveNext();
        QCOMPARE(wnd->currentIndex(), 0);
        QCOMPARE(log, (QStringList{"active 0", "index 0", "sound 3>0"}));
        wnd->ActiveNext(false);
        QCOMPARE(wnd->currentIndex(), 1);

        // A right click makes the window active before it is reported.
        log.clear();
        QSignalSpy right(wnd.get(), &CVideoWnd::sig_OnRightMouseClick);
        widget(3)->slot_OnMouseRightClick();
        QCOMPARE(log.first(), QString("active 3"));
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.at(0).at(0).value<void*>(), wnd->GetHWND(3));
    }

    void audioButtonFlipsSoundFirst()
    {
        auto wnd = makeWnd(WND_TYPE_MONITOR, 64, 4);
        void* h = wnd->GetHWND(1);
        QList<bool> seen;
        // Each report adds two values: whether it is the audio button of this window, and the
        // sound state at that moment. The state is flipped before the signal goes out, so a
        // receiver already reads the new one: on after the first click, off after the second. The
        // record button leaves the sound off.
        auto connection = connect(wnd.get(), &CVideoWnd::wndBtnClicked, this, [&](void* hWnd, Btn_Type_EX type) {
            seen << (hWnd == h && type == BTN_AUDIO) << wnd->SoundState(h);
        });
        emit wnd->GetVideoWidget(h)->sig_OnBtnClick(h, BTN_AUDIO);
        emit wnd->GetVideoWidget(h)->sig_OnBtnClick(h, BTN_AUDIO);
        emit wnd->GetVideoWidget(h)->sig_OnBtnClick(h, BTN_RECORD);
        QCOMPARE(seen, (QList<bool>{true, true, true, false, false, false}));
        // Takes the logging receiver off before the capture button is pressed below, which is
        // counted by a spy instead.
        disconnect(connection);

        // The menu's button acts on the active window.
        wnd->SetActiveWnd(2);
        QSignalSpy spy(wnd.get(), &CVideoWnd::wndBtnClicked);
        wnd->slot_OnWndBtnClicked(BTN_CAPTURE);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<void*>(), wnd->GetHWND(2));
    }

    void proportions()
    {
        auto wnd = makeWnd(WND_TYPE_MONITOR, 64, 4);
        void* h = wnd->GetHWND(0);
        QSubWidget* sub = wnd->GetVideoWidget(h)->subWidget();

        // The number selects the ratio: 2 gives 4:3, 3 gives 16:9, 0 gives a ratio of 0.0, and 1
        // follows the real picture size. An unknown number such as 9 leaves the last choice in
        // place.
        wnd->slot_OnChangeProtortion(h, 2);
        QCOMPARE(sub->displayRatio(), 1.3333333333333333);
        QVERIFY(!sub->useRealRatio());
        wnd->slot_OnChangeProtortion(h, 3);
        QCOMPARE(sub->displayRatio(), 1.7777777777777777);
        wnd->slot_OnChangeProtortion(h, 9);
        QCOMPARE(sub->displayRatio(), 1.7777777777777777);
        wnd->slot_OnChangeProtortion(h, 0);
        QCOMPARE(sub->displayRatio(), 0.0);

        const double before = sub->realRatio();
        // A height of 0 must be ignored, as it would otherwise be a divisor; the earlier real
        // ratio is kept.
        wnd->onRealResolutionChanged(0, 1920, 0);
        QCOMPARE(sub->realRatio(), before);
        wnd->slot_OnChangeProtortion(h, 1);
        QVERIFY(sub->useRealRatio());
        // In mode 1 a new resolution changes the displayed ratio as well as the stored real one:
        // 1920 / 1080 for both.
        wnd->onRealResolutionChanged(0, 1920, 1080);
        QCOMPARE(sub->realRatio(), 1920.0 / 1080.0);
        QCOMPARE(sub->displayRatio(), 1920.0 / 1080.0);

        // The switch reaches every window, also those made later.
        wnd->setWndProportionEnable(true);
        // Windows 4 to 8 are created after the switch was set, so they must pick it up when they
        // are made.
        wnd->SetShowWndNum(9);
        for (CVideoWidget* w : wnd->GetAllWnd())
            QVERIFY(w->subWidget()->isProportionEnabled());
    }

    void perWindowRequests()
    {
        auto wnd = makeWnd(WND_TYPE_MONITOR, 64, 4);
        void* h = wnd->GetHWND(1);
        CVideoWidget* w = wnd->GetVideoWidget(h);

        wnd->SetWndTitle(h, "Front door_CH02");
        QCOMPARE(w->titleLabel()->text(), QString("Front door_CH02"));
        QCOMPARE(w->titleLabel()->toolTip(), QString("Front door_CH02"));
        wnd->SetMessage(h, "Connecting");
        QCOMPARE(w->subWidget()->message(), QString("Connecting"));
        // Speed and progress must not overwrite the message or the title of a monitor window.
        wnd->SetSpeedInfo(h, 1024);
        wnd->SetProgressValue(h, 500);
        QCOMPARE(w->subWidget()->message(), QString("Connecting"));
        QCOMPARE(w->titleLabel()->text(), QString("Front door_CH02"));
        // The general message call reaches the same title label as SetWndTitle.
        w->SetWndMessage(WND_MSG_TITLE, 0, "Other");
        QCOMPARE(w->titleLabel()->text(), QString("Other"));
        wnd->resetWnd(h);
        QCOMPARE(w->titleLabel()->text(), QString());

        // A window at status 0 never counts as playing its channel, whatever key it holds.
        wnd->SetWndParam(h, VideoWndKey::make(5, 3));
        QCOMPARE(wnd->GetWndParam(h), VideoWndKey::make(5, 3));
        QVERIFY(!wnd->IsChannelPlaying(5, 3));
        wnd->SetWndStatus(h, WND_STATUS_PLAYING);
        QVERIFY(wnd->IsChannelPlaying(5, 3));
        QVERIFY(!wnd->IsChannelPlaying(5, 4));
        QVERIFY(!wnd->IsChannelPlaying(6, 3));
        wnd->SetActiveWnd(1);
        QVERIFY(wnd->IsCurrentWndPlaying());
        // Hidden by a smaller split: not counted.
        wnd->SetShowWndNum(1);
        QVERIFY(!wnd->IsChannelPlaying(5, 3));

        // Requests for a handle that names no window do nothing.
        int dummy = 0;
        wnd->SetWndTitle(&dummy, "x");
        wnd->SetWndStatus(&dummy, 1);
        wnd->SetWndBtnState(&dummy, BTN_AUDIO, 1);
        QCOMPARE(wnd->GetWndParam(&dummy), 0L);
        QVERIFY(!wnd->ShowPlaybackPicture(&dummy, "x.bmp"));
        QCOMPARE(wnd->GetFrameRect(&dummy, nullptr), QRect());

        // Closing page 0 does nothing.
        wnd->onCloseTab();
        QCOMPARE(wnd->GetPageCount(), 1);
        // Still 4 although the split is 1, because hidden windows stay in use.
        QCOMPARE(wnd->GetWndCount(), 4);
    }

    // Pages beyond the first are counted when added; the first page is never closed.
    void pages()
    {
        auto wnd = makeWnd(WND_TYPE_MONITOR, 64, 4);
        // The argument is compared with the page count: 1 is not below the count of 1, so a page
        // is added, while 0 further down is below 2 and adds nothing. The new page starts without
        // windows.
        wnd->onAddTab(1);
        QCOMPARE(wnd->GetPageCount(), 2);
        QVERIFY(wnd->GetVideoWindow(1));
        QCOMPARE(wnd->GetWndCount(1), 0);
        wnd->onAddTab(0); // below the page count: nothing
        QCOMPARE(wnd->GetPageCount(), 2);
        wnd->onCloseTab(); // page 0 is current
        QCOMPARE(wnd->GetPageCount(), 2);
        QCOMPARE(wnd->GetWndCount(), 4);
    }

    // The PTZ panel is a window of its own: it leaves with the page that showed it.
    void ptzPanelLeavesWithThePage()
    {
        QWidget page;
        // The parent widget on the stack deletes the manager, so no smart pointer is used here.
        auto* wnd = new CVideoWnd(&page);
        wnd->Init(WND_TYPE_MONITOR, 64, 6);
        wnd->SetShowWndNum(4);
        page.resize(800, 600);
        // The page has to be really on screen, because isVisible is true only when all parents are
        // visible too.
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page, kWaitMs));
        wnd->slot_PtzBtnClicked();
        QVERIFY(wnd->ptzPanel() && wnd->ptzPanel()->isVisible());
        // Qt does not hide a separate window together with the widget it belongs to, so the
        // manager has to hide the panel itself.
        page.hide();
        QVERIFY(!wnd->ptzPanel()->isVisible());
    }

    void windowBaseTitleBar()
    {
        // The two widgets differ in the third argument: with 5 the title bar is opaque and hidden,
        // with 6 its background is translucent.
        CVideoWidget plain(nullptr, 0, 5, WND_TYPE_MONITOR);
        QVERIFY(!plain.titleWidget()->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(plain.titleWidget()->isHidden());
        CVideoWidget styled(nullptr, 1, 6, WND_TYPE_MONITOR);
        QVERIFY(styled.titleWidget()->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(styled.GetWinIndex(), 1);
        // A window's handle is the address of its frame, not of the widget itself, so the two
        // can't be exchanged.
        QCOMPARE(styled.GetFrameHWND(), static_cast<void*>(styled.GetWndFrame()));

        // Activation is passed on to the inner widget, and both must change together.
        styled.OnActive(true, false);
        QVERIFY(styled.isActive());
        QVERIFY(styled.subWidget()->isActive());
        styled.OnActive(false, false);
        QVERIFY(!styled.subWidget()->isActive());
    }

    void tourWindow()
    {
        auto wnd = makeWnd(WND_TYPE_TOUR, 16, 4);
        // The cast gives null unless the manager created the tour kind of window, which the next
        // check relies on.
        auto tour = [&](int i) { return qobject_cast<CTourViewWidget*>(wnd->GetVideoWidget(wnd->GetHWND(i))); };
        QVERIFY(tour(0) && tour(3));
        QCOMPARE(tour(0)->subWidget()->message(), QString("Unbinding Channel"));
        QCOMPARE(tour(0)->getWndType(), WND_TYPE_TOUR);
        QVERIFY(tour(0)->titleWidget()->isHidden());

        // The title bar follows activation, though nothing plays.
        wnd->SetActiveWnd(0);
        QVERIFY(!tour(0)->titleWidget()->isHidden());
        wnd->SetActiveWnd(1);
        QVERIFY(tour(0)->titleWidget()->isHidden());
        QVERIFY(!tour(1)->titleWidget()->isHidden());

        // Close on an inactive window: it becomes active first, then reports the stop.
        QStringList log;
        // Both signals share one log, so a report sent before the activation would show up as a
        // wrong order.
        connect(wnd.get(), &CVideoWnd::sig_activeWnd, this, [&](void* h) { log << QString("active %1").arg(wnd->IndexFromHandle(h)); });
        connect(wnd.get(), &CVideoWnd::wndBtnClicked, this, [&](void* h, Btn_Type_EX type) {
            log << QString("button %1 %2").arg(wnd->IndexFromHandle(h)).arg(int(type));
        });
        tour(3)->closeButton()->click();
        QCOMPARE(log, (QStringList{"active 3", "button 3 0"}));
        // The button may be no wider than 18 pixels times the interface scale, rounded down: at a
        // scale of 1.25 that is 22.
        QVERIFY(tour(3)->closeButton()->maximumWidth() <= int(18 * CMainIni::GetGuiScale()));
    }

    void alarmWindow()
    {
        // Used without a manager, so the widget itself must emit the activation before the button
        // report, both with its own frame handle.
        CAlarmWidget alarm(nullptr, 2);
        QSignalSpy active(&alarm, &CVideoWidget::sig_activWnd);
        QSignalSpy button(&alarm, &CVideoWidget::sig_OnBtnClick);
        QStringList order;
        connect(&alarm, &CVideoWidget::sig_activWnd, this, [&order] { order << "active"; });
        connect(&alarm, &CVideoWidget::sig_OnBtnClick, this, [&order] { order << "button"; });
        alarm.stopButton()->click();
        QCOMPARE(order, (QStringList{"active", "button"}));
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.at(0).at(0).value<void*>(), alarm.GetFrameHWND());
        QCOMPARE(button.count(), 1);
        QCOMPARE(button.at(0).at(0).value<void*>(), alarm.GetFrameHWND());
        QCOMPARE(button.at(0).at(1).value<Btn_Type_EX>(), BTN_STOP);
        QCOMPARE(alarm.stopButton()->maximumSize(), QSize(18, 18));
        alarm.OnActive(true);
        QVERIFY(alarm.isActive());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included here, after the class.
KESTO_TEST(TestVideoWnd)
#include "tst_videownd.moc"
