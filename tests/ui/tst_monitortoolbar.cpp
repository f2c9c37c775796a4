#include "testregistry.h"

#include "VideoWnd/cmonitortoolbar.h"
#include "VideoWnd/cvoicecontrol.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The decoder window tool bar: split choice and window buttons.
class TestMonitorToolBar : public QObject
{
    Q_OBJECT

    static QList<int> checkedButtons(CMonitorToolBar& bar)
    {
        QList<int> out;
        const QList<QToolButton*> buttons = bar.splitButtons();
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                out << buttons[i]->defaultAction()->data().toInt();
        return out;
    }
    static QAction* menuAction(CMonitorToolBar& bar, int n)
    {
        for (QAction* a : bar.moreButton()->menu()->actions())
            if (a->data().toInt() == n)
                return a;
        return nullptr;
    }

private slots:
    void showSplit()
    {
        CMonitorToolBar bar;
        QSignalSpy spy(&bar, &CMonitorToolBar::changePageNum);
        bar.SetShowWndNo(4);
        bar.SetShowWndNo(9);
        QCOMPARE(checkedButtons(bar), QList<int>{9});

        bar.SetShowWndNo(25);
        QVERIFY(menuAction(bar, 25)->isChecked());
        QCOMPARE(checkedButtons(bar), QList<int>{});
        bar.SetShowWndNo(4);
        QCOMPARE(checkedButtons(bar), QList<int>{4});
        QVERIFY(!menuAction(bar, 25)->isChecked());

        for (int n : {37, 0, -1, 12}) {
            bar.SetShowWndNo(16);
            bar.SetShowWndNo(n);
            QCOMPARE(checkedButtons(bar), QList<int>{});
        }
        QCOMPARE(spy.count(), 0); // showing is not choosing
    }

    void choosingEmitsTheSplit()
    {
        CMonitorToolBar bar;
        QSignalSpy spy(&bar, &CMonitorToolBar::changePageNum);
        bar.splitButtons().at(2)->click();
        menuAction(bar, 36)->trigger();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 6);
        QCOMPARE(spy.at(1).at(0).toInt(), 36);
    }

    void windowButtons()
    {
        CMonitorToolBar bar;
        QSignalSpy spy(&bar, &CMonitorToolBar::wndBtnClicked);
        for (Btn_Type_EX type : {BTN_STOP, BTN_RECORD, BTN_CAPTURE, BTN_AUDIO})
            bar.button(type)->click();
        QCOMPARE(spy.count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(spy.at(i).at(0).value<Btn_Type_EX>(), Btn_Type_EX(i));

        bar.setWndBtnState(BTN_CAPTURE, 1);
        QVERIFY(!bar.button(BTN_CAPTURE)->isChecked());
        bar.setWndBtnState(BTN_AUDIO, 5);
        QVERIFY(bar.button(BTN_AUDIO)->isChecked());
        bar.setWndBtnState(BTN_RECORD, 1);
        QVERIFY(bar.button(BTN_RECORD)->isChecked());
        bar.setWndBtnState(BTN_RECORD, 0);
        QVERIFY(!bar.button(BTN_RECORD)->isChecked());

        bar.setWndToolBtnEnable(false);
        QVERIFY(!bar.button(BTN_STOP)->isEnabled());
        QVERIFY(!bar.volumeButton()->isEnabled());
        QVERIFY(bar.moreButton()->isEnabled());
        for (QToolButton* b : bar.splitButtons())
            QVERIFY(b->isEnabled());
        QVERIFY(qobject_cast<CVoiceControl*>(bar.volumeButton()->menu()));
        QCOMPARE(bar.volumeButton()->menu()->size(), QSize(30, 70));
    }
};

KESTO_TEST(TestMonitorToolBar)
#include "tst_monitortoolbar.moc"
