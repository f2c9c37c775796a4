/*
 * Checks the filter edit by typing, pasting, clicking and setting text from code, and watches two
 * results: the filterChanged signal and the fader of the clear button inside the edit. User input
 * emits at once, while text set from code is reported only when the widget is next shown. The
 * later slots cover where the button sits for both layout directions, how an edit that refuses
 * focus treats Tab, clicks and window activation, and how a fixed height is passed on. Tests that
 * send input first show the window and wait until it is exposed.
 */
#include "testregistry.h"

#include "widgets/filterwidget.h"
#include "widgets/hintlineedit.h"
#include "widgets/iconbutton.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestFilterWidget : public QObject
{
    Q_OBJECT

    // A filter edit in a shown, active window, with the signal spied on from the start.
    struct Fixture {
        // Members are initialised in order of declaration, so the window must stay above the
        // filter that takes it as parent. The window owns the filter, which is why that is a plain
        // pointer.
        std::unique_ptr<QWidget> window{new QWidget};
        FilterWidget* filter = new FilterWidget(window.get(), FilterWidget::LayoutFill);
        Fixture()
        {
            auto* layout = new QHBoxLayout(window.get());
            layout->addWidget(filter);
            window->resize(300, 40);
        }
        bool show()
        {
            window->show();
            // Keyboard focus takes effect only in the active window, so activation comes before
            // setFocus. The result must be checked by the caller, as the wait returns false when
            // time runs out.
            QApplication::setActiveWindow(window.get());
            filter->lineEdit()->setFocus();
            return QTest::qWaitForWindowExposed(window.get(), kWaitMs);
        }
    };

private slots:
    void newEditShowsPlaceholderAndNoButton()
    {
        Fixture f;
        // The name is compared exactly as spelled, so code that looks the widget up by name has to
        // use this spelling.
        QCOMPARE(f.filter->objectName(), QStringLiteral("FileterWidget"));
        QCOMPARE(f.filter->lineEdit()->placeholderText(), QStringLiteral("Filter"));
        QCOMPARE(f.filter->clearButton()->toolTip(), QStringLiteral("Clear text"));
        QCOMPARE(f.filter->clearButton()->fader(), 0.0f);
        QVERIFY(!f.filter->clearButton()->icon().isNull());
        // The button is a child of the line edit, not of the filter, so its geometry is in the
        // edit's coordinates.
        QVERIFY(f.filter->clearButton()->parentWidget() == f.filter->lineEdit());
    }

    void typingEmitsAndFadesOnlyBetweenEmptyAndFilled()
    {
        Fixture f;
        QVERIFY(f.show());
        QSignalSpy spy(f.filter, &FilterWidget::filterChanged);
        QTest::keyClick(f.filter->lineEdit(), Qt::Key_A);
        // The first character fades the button in; the second starts no fade (a fade would carry
        // the value set in between back to 1).
        QTRY_COMPARE_WITH_TIMEOUT(f.filter->clearButton()->fader(), 1.0f, 5000);
        // Half way is a value no finished fade leaves behind. If the second character started a
        // fade, the 400 ms wait would let it move the fader away from 0.5.
        f.filter->clearButton()->setFader(0.5f);
        QTest::keyClick(f.filter->lineEdit(), Qt::Key_B);
        QTest::qWait(400);
        QCOMPARE(f.filter->clearButton()->fader(), 0.5f);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("a"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("ab"));

        // The first Backspace leaves "a", so the text is still filled; the second empties it and
        // starts the fade out. Both emit, which brings the count from 2 to 4.
        QTest::keyClick(f.filter->lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(f.filter->lineEdit(), Qt::Key_Backspace);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.last().at(0).toString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(f.filter->clearButton()->fader(), 0.0f, 5000);
    }

    void pasteEmits()
    {
        Fixture f;
        QVERIFY(f.show());
        QApplication::clipboard()->setText(QStringLiteral("camera 7"));
        QSignalSpy spy(f.filter, &FilterWidget::filterChanged);
        QTest::keyClick(f.filter->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        // The paste counts as one change: a single signal with the whole text, not one for each of
        // its 8 characters.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("camera 7"));
    }

    void clearButtonEmptiesOnceAndIdleWhenEmpty()
    {
        Fixture f;
        QVERIFY(f.show());
        QTest::keyClicks(f.filter->lineEdit(), QStringLiteral("nvr"));
        QTRY_COMPARE_WITH_TIMEOUT(f.filter->clearButton()->fader(), 1.0f, 5000);
        // Created after the typing, so the signals for the three typed letters are not counted.
        QSignalSpy spy(f.filter, &FilterWidget::filterChanged);
        QTest::mouseClick(f.filter->clearButton(), Qt::LeftButton);
        QCOMPARE(f.filter->text(), QString());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(f.filter->clearButton()->fader(), 0.0f, 5000);

        // The edit is already empty, so this click changes no text and the count stays at 1.
        QTest::mouseClick(f.filter->clearButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    void programTextEmitsNothingUntilShown()
    {
        Fixture f;
        QVERIFY(f.show());
        // The spy starts after the first show, so only the later hide and show can add to it.
        QSignalSpy spy(f.filter, &FilterWidget::filterChanged);
        f.filter->setText(QStringLiteral("door"));
        f.filter->lineEdit()->clear();
        f.filter->setText(QStringLiteral("gate"));
        QCOMPARE(spy.count(), 0);
        // The fade follows the text whoever sets it, even when no signal is sent.
        QTRY_COMPARE_WITH_TIMEOUT(f.filter->clearButton()->fader(), 1.0f, 5000);

        // Showing the widget again reports the current text once. The earlier "door" and the
        // clearing in between are never reported.
        f.filter->hide();
        f.filter->show();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("gate"));
    }

    void buttonSitsOnTrailingSide_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void buttonSitsOnTrailingSide()
    {
        QFETCH(Qt::LayoutDirection, direction);
        std::unique_ptr<QWidget> host(new QWidget);
        // Set on the host before the filter is made, so the filter inherits the direction while it
        // is being built.
        host->setLayoutDirection(direction);
        auto* filter = new FilterWidget(host.get(), FilterWidget::LayoutStretch);
        filter->setGeometry(0, 0, 240, 30);
        host->resize(240, 30);
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get(), kWaitMs));
        const QMargins margins = filter->lineEdit()->textMargins();
        IconButton* button = filter->clearButton();
        // The text margin is 16 + 6 = 22, and the button is 4 wider, 26. In an edit 240 wide, the
        // left to right button starts at 240 - 26 = 214; from right to left it starts at 0.
        const int buttonWidth = 16 + 6;
        if (direction == Qt::LeftToRight) {
            QCOMPARE(margins.right(), buttonWidth);
            QCOMPARE(margins.left(), 0);
            QCOMPARE(button->geometry(),
                     QRect(filter->lineEdit()->width() - (buttonWidth + 4), 0, buttonWidth + 4,
                           filter->lineEdit()->height()));
        } else {
            QCOMPARE(margins.left(), buttonWidth);
            QCOMPARE(margins.right(), 0);
            QCOMPARE(button->geometry(), QRect(0, 0, buttonWidth + 4, filter->lineEdit()->height()));
        }
    }

    void refusingEditIsSkippedByTabButTakesClick()
    {
        std::unique_ptr<QWidget> window(new QWidget);
        auto* layout = new QHBoxLayout(window.get());
        auto* before = new QLineEdit(window.get());
        auto* filter = new FilterWidget(window.get(), FilterWidget::LayoutFill);
        auto* after = new QLineEdit(window.get());
        layout->addWidget(before);
        layout->addWidget(filter);
        layout->addWidget(after);
        // Kept from before the refusal, as turning it off must bring back this policy and not a
        // fixed one.
        const Qt::FocusPolicy original = filter->lineEdit()->focusPolicy();
        filter->setRefuseFocus(true);
        QVERIFY(filter->refuseFocus());
        QCOMPARE(filter->lineEdit()->focusPolicy(), Qt::NoFocus);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWaitMs));
        QApplication::setActiveWindow(window.get());

        before->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(before->hasFocus(), 5000);
        // Tab has to leave the first edit without landing in the filter; where the focus goes
        // instead is not checked.
        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_VERIFY_WITH_TIMEOUT(!before->hasFocus(), 5000);
        QVERIFY(!filter->lineEdit()->hasFocus());

        // Qt gives no click focus to a widget with the NoFocus policy, so the edit has to take the
        // focus itself.
        QTest::mouseClick(filter->lineEdit(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY_WITH_TIMEOUT(filter->lineEdit()->hasFocus(), 5000);

        filter->setRefuseFocus(false);
        QCOMPARE(filter->lineEdit()->focusPolicy(), original);
    }

    // An event is refused only when three things meet: the edit refuses focus, the reason is
    // activation or a closed popup, and the pointer is elsewhere. The last three rows each change
    // one of these against the first row and are accepted.
    void refusingEditIgnoresActivationAwayFromPointer_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("pointerOver");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("activation, pointer away") << int(Qt::ActiveWindowFocusReason) << true << false << false;
        QTest::newRow("popup closed, pointer away") << int(Qt::PopupFocusReason) << true << false << false;
        QTest::newRow("activation, pointer over") << int(Qt::ActiveWindowFocusReason) << true << true << true;
        QTest::newRow("tab, pointer away") << int(Qt::TabFocusReason) << true << false << true;
        QTest::newRow("not refusing") << int(Qt::ActiveWindowFocusReason) << false << false << true;
    }

    void refusingEditIgnoresActivationAwayFromPointer()
    {
        QFETCH(int, reason);
        QFETCH(bool, refuse);
        QFETCH(bool, pointerOver);
        QFETCH(bool, accepted);
        std::unique_ptr<QWidget> window(new QWidget);
        auto* edit = new HintLineEdit(window.get());
        edit->setGeometry(0, 0, 150, 25);
        edit->setRefuseFocus(refuse);
        window->setGeometry(100, 100, 300, 100);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), kWaitMs));
        // The edit sits at the window's top-left corner, so its geometry and its own rectangle agree.
        const QPoint target = pointerOver ? edit->mapToGlobal(QPoint(10, 10)) : window->mapToGlobal(QPoint(250, 80));
        // The window system may move the pointer with a delay, so the event is sent only once the
        // new position is reported.
        QCursor::setPos(target);
        QTRY_COMPARE_WITH_TIMEOUT(QCursor::pos(), target, 5000);
        // A new event starts out accepted, so a false value afterwards means that the edit ignored
        // it.
        QFocusEvent event(QEvent::FocusIn, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(edit, &event);
        QCOMPARE(event.isAccepted(), accepted);
    }

    void fixedHeightAppliesToEdit()
    {
        Fixture f;
        // QWidget's own fixed height limits only the widget itself, so the edit's limits show that
        // the height was passed on.
        f.filter->setFixedHeight(25);
        QCOMPARE(f.filter->minimumHeight(), 25);
        QCOMPARE(f.filter->maximumHeight(), 25);
        QCOMPARE(f.filter->lineEdit()->minimumHeight(), 25);
        QCOMPARE(f.filter->lineEdit()->maximumHeight(), 25);
    }
};

KESTO_TEST(TestFilterWidget)
#include "tst_filterwidget.moc"
