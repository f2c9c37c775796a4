/*
 * Drives single video windows directly, without a device or a page, through their messages, button
 * slots and signals. Messages go in through SetWndMessage and change the title, speed label or
 * slider; clicks and slider releases come out as signals carrying the window's handle or a
 * position. A play view window has no slider until CreateButton, setupTopToolBar and
 * setupPlayToolBar have been called in that order, so tests of the controls make these calls
 * first. The playback window brings its own title buttons and depends on the window kind it is
 * given.
 */
#include "VideoWnd/cplaybackviewwidget.h"
#include "VideoWnd/cplayviewwidget.h"
#include "VideoWnd/cvideownd.h"
#include "testregistry.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

// The play view window (decoder box, e-map preview) and the playback window.
class TestPlayViewWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The button codes are read back from recorded signals as QVariant values, which needs the
        // type to be registered with Qt beforehand.
        qRegisterMetaType<Btn_Type_EX>("Btn_Type_EX");
    }

    void bareWindowIgnoresPlayMessages()
    {
        CPlayViewWidget wnd(nullptr, 0, 6, WND_TYPE_DECODER);
        QCOMPARE(wnd.titleWidget()->height(), 0);
        QVERIFY(!wnd.progressSlider());
        QCOMPARE(wnd.getWndType(), WND_TYPE_DECODER);
        // Without the toolbar calls there is no slider for these messages to act on. They have to
        // pass without effect, while the title message after them still works.
        wnd.SetWndMessage(WND_MSG_PROGRESS, 500, QString());
        wnd.SetWndMessage(WND_MSG_SPEED, 2048, QString());
        wnd.SetWndMessage(WND_MSG_TITLE, 0, QStringLiteral("Box 1"));
        QCOMPARE(wnd.titleLabel()->text(), QStringLiteral("Box 1"));
    }

    void speedLabel_data()
    {
        // Speeds are in units of 1024 for normal speed: 2048 / 1024 = 2 gives "2X" and 128 / 1024
        // gives "1/8X". Only the seven listed steps have a text, so 1000 clears the label instead
        // of being rounded to "1X".
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("text");
        QTest::newRow("1/8") << 128 << "1/8X";
        QTest::newRow("1/4") << 256 << "1/4X";
        QTest::newRow("1/2") << 512 << "1/2X";
        QTest::newRow("1") << 1024 << "1X";
        QTest::newRow("2") << 2048 << "2X";
        QTest::newRow("4") << 4096 << "4X";
        QTest::newRow("8") << 8192 << "8X";
        QTest::newRow("other") << 1000 << "";
        QTest::newRow("zero") << 0 << "";
    }

    void speedLabel()
    {
        QFETCH(int, speed);
        QFETCH(QString, text);
        CPlayViewWidget wnd(nullptr, 0, 6, WND_TYPE_MAP_PREVIEW);
        wnd.CreateButton();
        wnd.setupTopToolBar();
        wnd.setupPlayToolBar();
        // The toolbar's initial text has a small x, unlike the "1X" that a speed message writes.
        QCOMPARE(wnd.speedLabel()->text(), QStringLiteral("1x"));
        wnd.SetWndMessage(WND_MSG_SPEED, speed, QString());
        QCOMPARE(wnd.speedLabel()->text(), text);
    }

    void progressAndButtons()
    {
        CPlayViewWidget wnd(nullptr, 3, 6, WND_TYPE_DECODER);
        wnd.CreateButton();
        wnd.setupTopToolBar();
        wnd.setupPlayToolBar();
        QSlider* slider = wnd.progressSlider();
        QCOMPARE(slider->maximum(), 1000);

        wnd.SetWndMessage(WND_MSG_PROGRESS, 250, QString());
        QCOMPARE(slider->value(), 250);
        // While the user holds the slider the progress reports leave it where the user holds it.
        QSignalSpy moved(&wnd, &CPlayViewWidget::sig_sliderMoved);
        wnd.slot_sliderPresed();
        slider->setValue(700);
        wnd.SetWndMessage(WND_MSG_PROGRESS, 300, QString());
        QCOMPARE(slider->value(), 700);
        // The release ends the hold and reports the place chosen by the user, 700, and not the 300
        // that was ignored meanwhile. The same report of 300 is accepted afterwards.
        wnd.slot_sliderReleased();
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().at(0).toInt(), 700);
        wnd.SetWndMessage(WND_MSG_PROGRESS, 300, QString());
        QCOMPARE(slider->value(), 300);

        // Only the configuration button makes the window active first.
        QSignalSpy clicks(&wnd, &CVideoWidget::sig_OnBtnClick);
        QSignalSpy active(&wnd, &CVideoWidget::sig_activWnd);
        wnd.slot_playClicked();
        wnd.slot_stopClicked();
        wnd.slot_quickClicked();
        wnd.slot_slowClicked();
        wnd.slot_saveClicked();
        wnd.slot_captureClicked();
        wnd.slot_openClicked();
        QCOMPARE(active.count(), 0);
        wnd.slot_configClicked();
        QCOMPARE(active.count(), 1);
        QList<int> codes;
        for (const QList<QVariant>& c : clicks) {
            // The first argument identifies the window by its frame handle, which is how a
            // receiver with several windows tells them apart.
            QCOMPARE(c.at(0).value<void*>(), wnd.GetFrameHWND());
            codes << c.at(1).value<Btn_Type_EX>();
        }
        QCOMPARE(codes, (QList<int>{BTN_PLAY, BTN_STOP, BTN_FAST, BTN_SLOW, BTN_RECORD, BTN_CAPTURE, BTN_OPEN,
                                    BTN_CONFIG}));

        // Button checks never change a play view button; resetBtnStatus clears them.
        wnd.playButton()->setChecked(true);
        wnd.saveButton()->setChecked(true);
        wnd.SetBtnCheck(BTN_PLAY, false);
        wnd.SetBtnCheck(BTN_RECORD, false);
        QVERIFY(wnd.playButton()->isChecked());
        QVERIFY(wnd.saveButton()->isChecked());
        // Gives the label a text and leaves the slider at 300, so that the reset has something to
        // clear. The label ends up empty and does not return to normal speed.
        wnd.SetWndMessage(WND_MSG_SPEED, 4096, QString());
        wnd.resetBtnStatus();
        QVERIFY(!wnd.playButton()->isChecked());
        QVERIFY(!wnd.saveButton()->isChecked());
        QCOMPARE(slider->value(), 0);
        QCOMPARE(wnd.speedLabel()->text(), QString());
    }

    // A manager of the e-map kind makes play view windows; the slider reaches the manager.
    void managerMakesPlayViewWindows()
    {
        CVideoWnd manager;
        manager.Init(WND_TYPE_MAP_PREVIEW, 1, 6);
        // The cast gives null when the manager has made another class of window, so it checks the
        // kind as well.
        auto* wnd = qobject_cast<CPlayViewWidget*>(manager.GetVideoWidget(manager.GetHWND(0)));
        QVERIFY(wnd);
        manager.SetActiveWnd(0);
        wnd->CreateButton();
        wnd->setupTopToolBar();
        wnd->setupPlayToolBar();
        QSignalSpy moved(&manager, &CVideoWnd::sig_SliderMoved);
        wnd->progressSlider()->setValue(420);
        wnd->slot_sliderReleased();
        QCOMPARE(moved.count(), 1);
        // The manager's signal has the position as its second argument, after one that is not
        // checked here.
        QCOMPARE(moved.first().at(1).toInt(), 420);
    }

    void playbackWindowButtons()
    {
        CPlayBackViewWidget wnd(nullptr, 0, 6, WND_TYPE_PLAYBACK);
        wnd.resize(320, 240);
        wnd.show();
        wnd.titleWidget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(&wnd, kWaitMs));
        QVERIFY(wnd.snapshotButton()->isVisible());
        QVERIFY(wnd.audioButton()->isVisible());
        QVERIFY(!wnd.closeButton()->isVisible());
        QVERIFY(wnd.audioButton()->isCheckable());

        QSignalSpy clicks(&wnd, &CVideoWidget::sig_OnBtnClick);
        QSignalSpy active(&wnd, &CVideoWidget::sig_activWnd);
        // Each click first makes the window active, then reports the button.
        QStringList order;
        connect(&wnd, &CVideoWidget::sig_activWnd, &wnd, [&](void*) { order << "active"; });
        connect(&wnd, &CVideoWidget::sig_OnBtnClick, &wnd, [&](void*, Btn_Type_EX) { order << "click"; });
        wnd.snapshotButton()->click();
        wnd.audioButton()->click();
        wnd.slot_onStopClick();
        QCOMPARE(order, QStringList({"active", "click", "active", "click", "active", "click"}));
        QCOMPARE(active.count(), 3);
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(clicks.at(0).at(1).value<Btn_Type_EX>(), BTN_CAPTURE);
        QCOMPARE(clicks.at(1).at(1).value<Btn_Type_EX>(), BTN_AUDIO);
        QCOMPARE(clicks.at(2).at(1).value<Btn_Type_EX>(), BTN_STOP);

        // The click above toggled this checkable button, so it is set to a known state first.
        // Checks meant for capture and stop must not reach it; only BTN_AUDIO does.
        wnd.audioButton()->setChecked(false);
        wnd.SetBtnCheck(BTN_CAPTURE, true);
        wnd.SetBtnCheck(BTN_STOP, true);
        QVERIFY(!wnd.audioButton()->isChecked());
        wnd.SetBtnCheck(BTN_AUDIO, true);
        QVERIFY(wnd.audioButton()->isChecked());
        wnd.ResetWindow();
        QVERIFY(!wnd.audioButton()->isChecked());

        // Raising makes no difference to activation.
        wnd.OnActive(true, true);
        QVERIFY(wnd.isActive());
    }

    void playbackClassOfOtherKindHasNoTitle()
    {
        CPlayBackViewWidget wnd(nullptr, 0, 6, WND_TYPE_DECODER);
        wnd.resize(320, 240);
        wnd.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wnd, kWaitMs));
        QVERIFY(!wnd.titleWidget()->isVisible());
        // isHidden looks at the button's own state. A button that merely sits in an invisible
        // title would fail this check, so the buttons have to be hidden themselves.
        QVERIFY(wnd.snapshotButton()->isHidden());
        QVERIFY(wnd.audioButton()->isHidden());
    }
};

KESTO_TEST(TestPlayViewWidget)
#include "tst_playviewwidget.moc"
