/*
 * Exercises CMonitorToolBar through its public calls and the widgets it hands out, with no window
 * shown. Each toolbar case builds its own bar, so no state passes from one case to the next. State
 * is driven in through setters or simulated clicks, then read back from the buttons, the menu
 * actions and signal spies. Pictures are checked by rendering a button and comparing its pixels
 * with the source image, which one case also does on a plain QToolButton.
 */
#include "testregistry.h"

#include "VideoWnd/cmonitortoolbar.h"
#include "VideoWnd/cvoicecontrol.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// The decoder window tool bar: split choice and window buttons.
class TestMonitorToolBar : public QObject
{
    Q_OBJECT

    static QList<int> checkedButtons(CMonitorToolBar& bar)
    {
        // Collecting into a list lets one comparison catch both a wrong split and two buttons left
        // checked together; an empty list means none is checked.
        QList<int> out;
        const QList<QToolButton*> buttons = bar.splitButtons();
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                out << buttons[i]->defaultAction()->data().toInt();
        return out;
    }
    static QAction* menuAction(CMonitorToolBar& bar, int n)
    {
        // Actions are matched by their integer data, and one without data reads as 0. Callers use
        // the result unchecked, so n must be a split that the menu holds.
        for (QAction* a : bar.moreButton()->menu()->actions())
            if (a->data().toInt() == n)
                return a;
        return nullptr;
    }

    // The button's face shows the picture: inside the rim that the button's own frame covers, at
    // least half of the pixels are the picture's (a button without it matches a few per cent).
    static bool showsPicture(QToolButton* button, const QString& strPicture)
    {
        // Both images are brought to one format so that equal colours give equal pixel values.
        const QImage expected = QImage(strPicture).convertToFormat(QImage::Format_RGB32);
        const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A picture that fails to load counts as not shown. Sizes must agree because pixels are
        // compared position by position.
        if (expected.isNull() || shot.size() != expected.size())
            return false;
        const int rim = 3;
        int same = 0;
        for (int y = rim; y < shot.height() - rim; ++y)
            for (int x = rim; x < shot.width() - rim; ++x)
                same += shot.pixel(x, y) == expected.pixel(x, y);
        // Doubling the count avoids rounding: a 41 by 25 button leaves 35 * 19 = 665 inner pixels,
        // so 333 matches pass and 332 fail.
        return 2 * same >= (shot.width() - 2 * rim) * (shot.height() - 2 * rim);
    }

private slots:
    void showSplit()
    {
        CMonitorToolBar bar;
        QSignalSpy spy(&bar, &CMonitorToolBar::changePageNum);
        bar.SetShowWndNo(4);
        bar.SetShowWndNo(9);
        QCOMPARE(checkedButtons(bar), QList<int>{9});

        // 25 is offered in the menu and on no button, so the button for 9 must be released.
        bar.SetShowWndNo(25);
        QVERIFY(menuAction(bar, 25)->isChecked());
        QCOMPARE(checkedButtons(bar), QList<int>{});
        bar.SetShowWndNo(4);
        QCOMPARE(checkedButtons(bar), QList<int>{4});
        QVERIFY(!menuAction(bar, 25)->isChecked());

        // Going back to 16 each time gives every value the same starting state instead of the one
        // left by the value before.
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
        // Index 2 is the third button, which carries split 6. The click comes before the menu
        // choice, which fixes the order of the spy's entries.
        bar.splitButtons().at(2)->click();
        menuAction(bar, 36)->trigger();
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), 6);
        QCOMPARE(spy.at(1).at(0).toInt(), 36);
    }

    // Each split button names its pictures in the sheet without quotes, blanks in the names and
    // all, and shows them: the normal one, and the pressed one while checked.
    void splitPictures()
    {
        CMonitorToolBar bar;
        const QList<QToolButton*> buttons = bar.splitButtons();
        QCOMPARE(buttons.size(), 6);
        for (int n = 1; n <= 6; ++n) {
            QToolButton* button = buttons.at(n - 1);
            QCOMPARE(button->styleSheet(),
                     QString("QToolButton{background-image:url(:/resources/images/button%1 normal.png)}"
                             "QToolButton:checked{background-image:url(:/resources/images/button%1 press.png)}")
                         .arg(n));
            // The grab renders the current state, so the checked state has to be set before each
            // comparison.
            button->setChecked(false);
            QVERIFY2(showsPicture(button, QString(":/resources/images/button%1 normal.png").arg(n)), qPrintable(QString::number(n)));
            button->setChecked(true);
            QVERIFY2(showsPicture(button, QString(":/resources/images/button%1 press.png").arg(n)), qPrintable(QString::number(n)));
        }
    }

    // The same unquoted form loads a picture from a file whose path has a blank.
    void unquotedFilePathWithABlank()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("split pictures"));
        const QString path = dir.path() + "/split pictures/one button.png";
        // The picture has the button's exact size, as showsPicture requires, and PNG is lossless,
        // so the fill colour survives saving.
        QImage picture(41, 25, QImage::Format_RGB32);
        picture.fill(QColor(200, 30, 160));
        QVERIFY(picture.save(path));
        QToolButton button;
        button.setFixedSize(41, 25);
        button.setStyleSheet(QString("QToolButton{background-image:url(%1)}").arg(path));
        QVERIFY(showsPicture(&button, path));
    }

    void windowButtons()
    {
        CMonitorToolBar bar;
        QSignalSpy spy(&bar, &CMonitorToolBar::wndBtnClicked);
        for (Btn_Type_EX type : {BTN_STOP, BTN_RECORD, BTN_CAPTURE, BTN_AUDIO})
            bar.button(type)->click();
        QCOMPARE(spy.count(), 4);
        // This also pins the enum values: stop, record, capture and audio must be 0 to 3 in click
        // order.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(spy.at(i).at(0).value<Btn_Type_EX>(), Btn_Type_EX(i));

        // Capture stays unchecked even when given state 1, while audio becomes checked for 5, so a
        // state is not limited to 0 and 1.
        bar.setWndBtnState(BTN_CAPTURE, 1);
        QVERIFY(!bar.button(BTN_CAPTURE)->isChecked());
        bar.setWndBtnState(BTN_AUDIO, 5);
        QVERIFY(bar.button(BTN_AUDIO)->isChecked());
        bar.setWndBtnState(BTN_RECORD, 1);
        QVERIFY(bar.button(BTN_RECORD)->isChecked());
        bar.setWndBtnState(BTN_RECORD, 0);
        QVERIFY(!bar.button(BTN_RECORD)->isChecked());

        // Disabling reaches the stop and volume buttons but must leave the split choice and its
        // menu usable.
        bar.setWndToolBtnEnable(false);
        QVERIFY(!bar.button(BTN_STOP)->isEnabled());
        QVERIFY(!bar.volumeButton()->isEnabled());
        QVERIFY(bar.moreButton()->isEnabled());
        for (QToolButton* b : bar.splitButtons())
            QVERIFY(b->isEnabled());
        // The cast yields null for a menu of another class, which fails the check.
        QVERIFY(qobject_cast<CVoiceControl*>(bar.volumeButton()->menu()));
        QCOMPARE(bar.volumeButton()->menu()->size(), QSize(30, 70));
    }
};

KESTO_TEST(TestMonitorToolBar)
#include "tst_monitortoolbar.moc"
