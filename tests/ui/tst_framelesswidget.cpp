/*
 * Drives a frameless child widget with hand-made mouse events and checks how it reads a pointer
 * position, how a drag changes its geometry and how its close button hides it. Qt Test calls each
 * _data slot first and then runs the slot of the same name once per row, so a new case is a new
 * row. Each run builds its own parent and widget, so no row depends on the one before. The drag
 * test sends hover, press, two moves and release in that order and compares the geometry only
 * after the release.
 */
#include "testregistry.h"

#include "widgets/cframelesswidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>

namespace {

// sendEvent returns once the widget has handled the event, so a test can compare state on the next
// line without running the event loop. It takes no ownership, unlike postEvent, which is why the
// event can live on the stack.
void sendToFrameless(QWidget* widget, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestFramelessWidget : public QObject
{
    Q_OBJECT

private slots:
    // Together the rows fix the reach of the borders on a 100 by 100 widget: left and top reach up
    // to coordinate 3 with 4 already inside, while right and bottom begin at 97, which is 100 - 3,
    // with 96 still inside.
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("region");
        QTest::addColumn<int>("shape");
        QTest::newRow("inside") << QPoint(50, 50) << 0 << int(Qt::SizeAllCursor);
        QTest::newRow("left") << QPoint(1, 50) << 1 << int(Qt::SizeHorCursor);
        // (3, 3) is within reach of the left and the top border, and left wins.
        QTest::newRow("left at 3,3") << QPoint(3, 3) << 1 << int(Qt::SizeHorCursor);
        QTest::newRow("right 2px inside") << QPoint(98, 50) << 2 << int(Qt::SizeHorCursor);
        QTest::newRow("top") << QPoint(50, 1) << 3 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(50, 98) << 4 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom-right") << QPoint(98, 98) << 7 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPoint(1, 98) << 6 << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-right") << QPoint(98, 1) << 8 << int(Qt::SizeBDiagCursor);
        // Top-left is the one corner that does not resize: although (1, 2) is near both borders it
        // gives region 0, the same as the middle.
        QTest::newRow("top-left corner moves") << QPoint(1, 2) << 0 << int(Qt::SizeAllCursor);
        QTest::newRow("just inside the edge") << QPoint(4, 50) << 0 << int(Qt::SizeAllCursor);
        QTest::newRow("right at w - 3") << QPoint(97, 50) << 2 << int(Qt::SizeHorCursor);
        QTest::newRow("just inside the right edge") << QPoint(96, 50) << 0 << int(Qt::SizeAllCursor);
        QTest::newRow("bottom at h - 3") << QPoint(50, 97) << 4 << int(Qt::SizeVerCursor);
        QTest::newRow("just inside the bottom edge") << QPoint(50, 96) << 0 << int(Qt::SizeAllCursor);
        QTest::newRow("top at 3") << QPoint(50, 3) << 3 << int(Qt::SizeVerCursor);
        // The edges are tested first: at h - 3 or w - 3 a corner is still an edge.
        QTest::newRow("2,97 is the left edge") << QPoint(2, 97) << 1 << int(Qt::SizeHorCursor);
        QTest::newRow("97,2 is the top edge") << QPoint(97, 2) << 3 << int(Qt::SizeVerCursor);
    }

    void hitTest()
    {
        QFETCH(QPoint, pos);
        QFETCH(int, region);
        QFETCH(int, shape);
        // The parent is declared before the widget so that the widget is destroyed first and
        // leaves the parent's child list. In the other order the parent would try to delete a
        // child that lives on the stack.
        QWidget parent;
        CFramelessWidget widget(QRect(0, 0, 400, 300), &parent, false);
        QCOMPARE(widget.size(), QSize(100, 100));
        QCOMPARE(int(widget.getCursorShape(pos)), shape);
        // hitRegion() takes no position: it reports what the getCursorShape(pos) call above left
        // behind, so the two lines cannot be swapped.
        QCOMPARE(widget.hitRegion(), region);

        // Hovering sets the same shape as the widget's cursor.
        sendToFrameless(&widget, QEvent::MouseMove, pos, widget.mapToGlobal(pos), Qt::NoButton, Qt::NoButton);
        QCOMPARE(int(widget.cursor().shape()), shape);
    }

    // Hover at a point, press, drag by a distance, release: the geometry that results. Bounds
    // (0, 0, 400, 300), start geometry (100, 100, 100, 100).
    void dragClamp_data()
    {
        QTest::addColumn<QPoint>("hover");
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<int>("button");
        QTest::addColumn<QRect>("expected");
        const int left = Qt::LeftButton;
        QTest::newRow("right +50") << QPoint(98, 50) << QPoint(50, 0) << left << QRect(100, 100, 150, 100);
        // The far side stops at 399, one less than the bounds' width: 100 + 299. The bottom row
        // does the same with 100 + 199 = 299, and a move past both sides ends at 299 + 100 and 199
        // + 100.
        QTest::newRow("right past bounds") << QPoint(98, 50) << QPoint(500, 0) << left << QRect(100, 100, 299, 100);
        // 25 is the least width: 100 - 200 would be negative, so the right side stops there and
        // the left side stays at 100.
        QTest::newRow("right below least") << QPoint(98, 50) << QPoint(-200, 0) << left << QRect(100, 100, 25, 100);
        QTest::newRow("left -30") << QPoint(1, 50) << QPoint(-30, 0) << left << QRect(70, 100, 130, 100);
        // A clamped left or top drag ends one pixel short on the opposite side: 0 + 199 and 174 +
        // 25 both give 199, while the unclamped row above keeps 70 + 130 = 200.
        QTest::newRow("left past bounds") << QPoint(1, 50) << QPoint(-500, 0) << left << QRect(0, 100, 199, 100);
        QTest::newRow("left past right edge") << QPoint(1, 50) << QPoint(200, 0) << left << QRect(174, 100, 25, 100);
        QTest::newRow("top past bounds") << QPoint(50, 1) << QPoint(0, -500) << left << QRect(100, 0, 100, 199);
        QTest::newRow("top past bottom edge") << QPoint(50, 1) << QPoint(0, 300) << left << QRect(100, 174, 100, 25);
        QTest::newRow("bottom past bounds") << QPoint(50, 98) << QPoint(0, 500) << left << QRect(100, 100, 100, 199);
        QTest::newRow("bottom-right") << QPoint(98, 98) << QPoint(20, 30) << left << QRect(100, 100, 120, 130);
        QTest::newRow("bottom-left") << QPoint(1, 98) << QPoint(-20, 30) << left << QRect(80, 100, 120, 130);
        QTest::newRow("top-right") << QPoint(98, 1) << QPoint(20, -30) << left << QRect(100, 70, 120, 130);
        QTest::newRow("move") << QPoint(50, 50) << QPoint(30, 40) << left << QRect(130, 140, 100, 100);
        QTest::newRow("move past left and top") << QPoint(50, 50) << QPoint(-500, -500) << left
                                                << QRect(0, 0, 100, 100);
        QTest::newRow("move past right and bottom") << QPoint(50, 50) << QPoint(500, 500) << left
                                                    << QRect(299, 199, 100, 100);
        QTest::newRow("top-left corner moves") << QPoint(1, 1) << QPoint(10, 10) << left << QRect(110, 110, 100, 100);
        QTest::newRow("right button does nothing") << QPoint(50, 50) << QPoint(30, 40) << int(Qt::RightButton)
                                                   << QRect(100, 100, 100, 100);
        QTest::newRow("right button on edge") << QPoint(98, 50) << QPoint(30, 0) << int(Qt::RightButton)
                                              << QRect(100, 100, 100, 100);
    }

    void dragClamp()
    {
        QFETCH(QPoint, hover);
        QFETCH(QPoint, drag);
        QFETCH(int, button);
        QFETCH(QRect, expected);
        QWidget parent;
        parent.resize(400, 300);
        CFramelessWidget widget(QRect(0, 0, 400, 300), &parent, false);
        // Leaves 100 pixels free to the left, above and below, and 200 to the right. It has to
        // come before mapToGlobal, whose result depends on the widget's position.
        widget.setGeometry(100, 100, 100, 100);
        const Qt::MouseButton b = Qt::MouseButton(button);
        const QPoint global = widget.mapToGlobal(hover);
        sendToFrameless(&widget, QEvent::MouseMove, hover, global, Qt::NoButton, Qt::NoButton);
        sendToFrameless(&widget, QEvent::MouseButtonPress, hover, global, b, b);
        // Two steps: each is measured from the press, not from the step before.
        sendToFrameless(&widget, QEvent::MouseMove, hover + drag / 2, global + drag / 2, Qt::NoButton, b);
        // The local point is counted from where the widget stood at the press. In a left, top or
        // move drag the widget has shifted since, so only the global point still describes the
        // real pointer.
        sendToFrameless(&widget, QEvent::MouseMove, hover + drag, global + drag, Qt::NoButton, b);
        sendToFrameless(&widget, QEvent::MouseButtonRelease, hover + drag, global + drag, b, Qt::NoButton);
        QCOMPARE(widget.geometry(), expected);
        // The hover had set a shape from the hit table; the release must bring back the arrow,
        // also after a right-button press that changed no geometry.
        QCOMPARE(int(widget.cursor().shape()), int(Qt::ArrowCursor));
    }

    void closeButton()
    {
        QWidget parent;
        parent.resize(400, 300);
        CFramelessWidget plain(QRect(10, 20, 300, 200), &parent, false);
        QVERIFY(!plain.closeButton());
        QCOMPARE(plain.geometry(), QRect(10, 20, 100, 100));

        CFramelessWidget widget(QRect(10, 20, 300, 200), &parent, true);
        // Showing the parent shows the children made before it. isVisible() is true only when the
        // ancestors are visible too, so the check before the click needs this.
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent, kWaitMs));
        QToolButton* close = widget.closeButton();
        QVERIFY(close);
        QCOMPARE(close->size(), QSize(20, 20));
        widget.resize(150, 120);
        QCOMPARE(close->pos(), QPoint(0, 0));
        QVERIFY(widget.isVisible());
        // The click may hide the widget but must not delete it, as it lives on the stack and is
        // read again on the next line.
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!widget.isVisible());
    }
};

KESTO_TEST(TestFramelessWidget)
#include "tst_framelesswidget.moc"
