/*
 * Checks the flow layout by comparing its positions, heights and size hints with numbers worked
 * out from tile size, margin and spacing. The hosts are never shown; heightForWidth measures and
 * setGeometry places the tiles directly. Other slots cover index limits, who owns items and
 * widgets, and where the spacings come from.
 */
#include "testregistry.h"

#include "widgets/flowlayout.h"

#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <memory>

namespace {
// A tile of a fixed preferred and minimum size.
QWidget* tile(QWidget* parent, QSize size)
{
    auto* widget = new QWidget(parent);
    // A plain QWidget has no size hint of its own, so fixing the size is what gives its layout
    // item one.
    widget->setFixedSize(size);
    return widget;
}
} // namespace

class TestFlowLayout : public QObject
{
    Q_OBJECT

private slots:
    void placesInRowsWithinMargins_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QPoint>>("positions");
        QTest::addColumn<int>("height");
        // Tiles 100 x 50, margins 20, spacing 30 across and 10 down.
        QTest::newRow("three in a row") << 400 << QList<QPoint>{{20, 20}, {150, 20}, {280, 20}} << 90;
        QTest::newRow("two then one") << 300 << QList<QPoint>{{20, 20}, {150, 20}, {20, 80}} << 150;
        QTest::newRow("one per row") << 150 << QList<QPoint>{{20, 20}, {20, 80}, {20, 140}} << 210;
        // The inner width is 10, yet a tile that comes first in its row is placed anyway. The
        // height is 3 * 50 + 2 * 10 + 40 = 210.
        QTest::newRow("narrower than a tile") << 50 << QList<QPoint>{{20, 20}, {20, 80}, {20, 140}} << 210;
    }

    void placesInRowsWithinMargins()
    {
        QFETCH(int, width);
        QFETCH(QList<QPoint>, positions);
        QFETCH(int, height);
        std::unique_ptr<QWidget> host(new QWidget);
        auto* layout = new FlowLayout(host.get(), 20, 30, 10);
        QList<QWidget*> tiles;
        for (int i = 0; i < 3; ++i) {
            tiles << tile(host.get(), QSize(100, 50));
            layout->addWidget(tiles.last());
        }
        QCOMPARE(layout->heightForWidth(width), height);
        // Measuring moves nothing.
        for (QWidget* w : tiles)
            QCOMPARE(w->pos(), QPoint(0, 0));
        layout->setGeometry(QRect(0, 0, width, height));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tiles[i]->pos(), positions[i]);
        QCOMPARE(layout->geometry(), QRect(0, 0, width, height));
    }

    void itemAccessOutOfRangeIsNull()
    {
        FlowLayout layout(5, 1, 1);
        auto* widget = new QWidget;
        layout.addWidget(widget);
        QCOMPARE(layout.count(), 1);
        QVERIFY(!layout.itemAt(-1));
        QVERIFY(!layout.itemAt(1));
        QVERIFY(!layout.takeAt(-1));
        QVERIFY(!layout.takeAt(1));
        QCOMPARE(layout.count(), 1);
        QVERIFY(layout.itemAt(0)->widget() == widget);
        // The taken item belongs to the caller. Deleting it leaves the widget alive, so that is
        // deleted separately.
        delete layout.takeAt(0);
        QCOMPARE(layout.count(), 0);
        delete widget;
    }

    void destroyingDeletesItemsButNotWidgets()
    {
        std::unique_ptr<QWidget> host(new QWidget);
        QPointer<QWidget> first = tile(host.get(), QSize(10, 10));
        QPointer<QWidget> second = tile(host.get(), QSize(10, 10));
        auto* layout = new FlowLayout(host.get(), 0, 0, 0);
        layout->addWidget(first);
        layout->addWidget(second);
        // Taken out first, so this item must outlive the layout.
        std::unique_ptr<QLayoutItem> taken(layout->takeAt(0));
        delete layout; // deletes the item of second; ASan reports any item left behind
        // A QPointer turns null when its widget is deleted, so this shows that both survived.
        QVERIFY(first && second);
        QVERIFY(second->parentWidget() == host.get());
        QVERIFY(taken->widget() == first);
    }

    void spacingsFromConstructionOrStyle()
    {
        std::unique_ptr<QWidget> host(new QWidget);
        FlowLayout fixed(10, 30, 10);
        // Spacings given at construction win over setSpacing; -1 asks for the style's value
        // instead.
        fixed.setSpacing(99);
        QCOMPARE(fixed.horizontalSpacing(), 30);
        QCOMPARE(fixed.verticalSpacing(), 10);
        auto* styled = new FlowLayout(host.get(), -1, -1, -1);
        QCOMPARE(styled->horizontalSpacing(), host->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
        QCOMPARE(styled->verticalSpacing(), host->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    }

    void minimumSizeIsLargestItemPlusMargins()
    {
        FlowLayout empty(7, 0, 0);
        // 13, not 14: a default QSize is -1 x -1, and both margins of 7 add 14.
        QCOMPARE(empty.minimumSize(), QSize(13, 13));
        QCOMPARE(empty.sizeHint(), empty.minimumSize());

        std::unique_ptr<QWidget> host(new QWidget);
        auto* layout = new FlowLayout(host.get(), 20, 30, 30);
        layout->addWidget(tile(host.get(), QSize(100, 20)));
        layout->addWidget(tile(host.get(), QSize(40, 70)));
        // Width and height may come from different tiles: 100 + 40 and 70 + 40. The spacing of 30
        // plays no part.
        QCOMPARE(layout->minimumSize(), QSize(140, 110));
        QCOMPARE(layout->sizeHint(), layout->minimumSize());
        QCOMPARE(layout->expandingDirections(), Qt::Orientations());
        QVERIFY(layout->hasHeightForWidth());
    }
};

KESTO_TEST(TestFlowLayout)
#include "tst_flowlayout.moc"
