/*
 * Checks the client's item views, delegates and small container widgets by what they paint, emit
 * and measure. Painting is checked without pixels: a delegate paints through QPainter onto a
 * device whose engine stores filled rectangles and strings, which the test then reads back. Tests
 * that depend on layout or mouse input show the widget and wait until it is exposed first, since
 * geometry is not settled before that. init() reloads the styles from the runtime directory before
 * each test, so a test may point the application folder elsewhere without restoring it.
 */
#include "testregistry.h"
#include "testpaths.h"

#include "core/cappfolder.h"
#include "widgets/citemoperationwidget.h"
#include "widgets/citemprocessbardelegate.h"
#include "widgets/cloadingtableview.h"
#include "widgets/cmylistview.h"
#include "core/cstylemanager.h"
#include "widgets/ctabwidget.h"
#include "widgets/ctreegriddelegate.h"
#include "widgets/freezetablewidget.h"

#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QMovie>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// A paint device that records the filled rectangles (with their brush colour) and the texts drawn.
class RecordingEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating any of them, so rectangles reach
    // drawRects() as rectangles instead of being turned into paths.
    RecordingEngine()
        : QPaintEngine(AllFeatures)
    {
    }
    struct Fill {
        QRectF rect;
        QColor colour;
    };
    QList<Fill> fills;
    QStringList texts;
    // Drawing calls carry no brush, so the last one reported by updateState() is kept for the
    // rectangles that follow.
    QBrush brush;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // The state object carries a valid brush only when its flag is set; otherwise the stored
        // one still applies.
        if (state.state() & DirtyBrush)
            brush = state.brush();
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fills.append({rects[i], brush.color()});
    }
    // Integer rectangles arrive through an overload of their own. Converting them to QRectF keeps
    // both kinds in one list, in drawing order, which matters because progressBar() takes the
    // first entry as the bar.
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            fills.append({QRectF(rects[i]), brush.color()});
    }
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    // Pixmaps and polygons are swallowed, so they leave no trace in the records.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingEngine engine;
    // QPaintDevice declares this method const but wants a mutable engine, hence the cast. The
    // engine is a member, so a painter must end before the device is destroyed; progressBar()
    // declares the painter after the device for the same result.
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 400;
        case PdmHeight: return 100;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this metric by the same scale to get the fractional pixel ratio, so returning
        // the scale itself means a ratio of 1. Returning 1 here would give a ratio close to zero.
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

// Fills every cell with its position, for example "r2c3" for row 2, column 3. The model owns the
// items and the caller owns the model; callers create it before the view so that the view is
// destroyed first.
std::unique_ptr<QStandardItemModel> tableModel(int rows, int columns)
{
    std::unique_ptr<QStandardItemModel> model(new QStandardItemModel(rows, columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            model->setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
    return model;
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for the
// slot it is named after. m_empty is never written to, so it serves as an application folder
// without pictures.
class TestItemViews : public QObject
{
    Q_OBJECT

    QTemporaryDir m_empty;

private slots:
    // Runs before each data row too, which undoes the folder switch of
    // loadingCoverFollowsEnabledState() before the next row starts.
    void init()
    {
        CAppFolder::setPath(KestoTest::runtimeDir());
        CStyleManager::loadStyles();
    }

    // The folder path and the styles are static state that outlives this object, so they are reset
    // after the last test.
    void cleanupTestCase()
    {
        CAppFolder::setPath(QString());
        CStyleManager::loadStyles();
    }

    void progressBar_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("barWidth"); // of a 105-pixel cell: 100 at 1000
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        // Values are thousandths. 455 of 1000 over a full length of 100 pixels is 45.5, cut to a
        // 45-pixel bar, and the percentage is cut to 45 in the same way.
        QTest::newRow("455") << 455 << 45 << QColor(Qt::green) << "file.avi(45%)";
        QTest::newRow("10: no percentage") << 10 << 1 << QColor(Qt::green) << "file.avi";
        QTest::newRow("done") << 1000 << 100 << QColor(Qt::green) << "file.avi(100%)";
        QTest::newRow("1200: the bar is not cut, the percentage is") << 1200 << 120 << QColor(Qt::green)
                                                                      << "file.avi(100%)";
        // -1000 acts as a marker: a full-length red bar and the name alone. Other negative values
        // keep the usual formula, so -50 gives a width of -5 in green.
        QTest::newRow("failed") << -1000 << 100 << QColor(Qt::red) << "file.avi";
        QTest::newRow("negative") << -50 << -5 << QColor(Qt::green) << "file.avi";
    }

    void progressBar()
    {
        QFETCH(int, value);
        QFETCH(int, barWidth);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QStandardItemModel model(1, 1);
        // QStandardItem stores the edit and display roles as one value, so the delegate finds the
        // name under either. The progress travels separately in the user role.
        model.setData(model.index(0, 0), QStringLiteral("file.avi"), Qt::EditRole);
        model.setData(model.index(0, 0), value, Qt::UserRole);
        CItemProcessbarDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(30, 10, 105, 25);
        RecordingDevice device;
        QPainter painter(&device);
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();

        QVERIFY(!device.engine.fills.isEmpty());
        // The bar has to be the first rectangle filled; a background painted before it would be
        // taken for the bar here.
        const auto bar = device.engine.fills.first();
        QCOMPARE(bar.colour, colour);
        // The bar starts 2 pixels inside the cell, (30, 10) becoming (32, 12), and is 5 pixels
        // lower than the cell's height of 25.
        QCOMPARE(bar.rect.toRect(), QRect(32, 12, barWidth, 20));
        // The text is drawn once in black over the bar and once in the view's colour beside it.
        QVERIFY(!device.engine.texts.isEmpty());
        for (const QString& drawn : device.engine.texts)
            QCOMPARE(drawn, text);
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(105, 25));
    }

    void gridDelegateGrowsSize()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("channel"));
        CTreeGridDelegate grid;
        QStyledItemDelegate plain;
        QStyleOptionViewItem option;
        // Measuring against a plain delegate with the same option and index makes the check
        // independent of the font; just the extra 2 by 6 pixels are fixed.
        QCOMPARE(grid.sizeHint(option, model.index(0, 0)), plain.sizeHint(option, model.index(0, 0)) + QSize(2, 6));
    }

    void listViewReportsRightClickOnCurrent()
    {
        QStringList rows = {"a", "b", "c"};
        QStandardItemModel model;
        for (const QString& r : rows)
            model.appendRow(new QStandardItem(r));
        CMyListView view;
        view.setModel(&model);
        view.resize(200, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, kWaitMs));
        QCOMPARE(view.verticalScrollBar()->objectName(), QStringLiteral("VerticalScrollBar"));
        QSignalSpy spy(&view, &CMyListView::rightClicked);

        // Nothing current yet: a right click on empty space reports nothing.
        const QPoint empty(100, 280);
        // y 280 is near the bottom of a view 300 pixels high, well below its three one-line rows.
        // Clicks go to the viewport because that is where item views receive the mouse and what
        // visualRect() coordinates refer to.
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, empty);
        QCOMPARE(spy.count(), 0);

        const QPoint second = view.visualRect(model.index(1, 0)).center();
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, second);
        QCOMPARE(spy.count(), 1);
        // The press itself makes the clicked row current, so the reported index is row 1 although
        // nothing was current before.
        QCOMPARE(spy.at(0).at(0).toModelIndex().row(), 1);

        // With row 2 current, a click on empty space reports row 2: the signal carries the current
        // index, not the item under the pointer.
        view.setCurrentIndex(model.index(2, 0));
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, empty);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toModelIndex().row(), 2);

        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(spy.count(), 2);

        // Both buttons held: nothing.
        QMouseEvent press(QEvent::MouseButtonPress, second, Qt::RightButton, Qt::LeftButton | Qt::RightButton, {});
        QCoreApplication::sendEvent(view.viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, second, Qt::RightButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view.viewport(), &release);
        QCOMPARE(spy.count(), 2);
    }

    void plainTableHasNoOverlay()
    {
        auto model = tableModel(30, 12);
        FreezeTableWidget table;
        table.init(model.get(), false);
        table.resize(300, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table, kWaitMs));
        QVERIFY(!table.frozenView());
        QCOMPARE(table.horizontalScrollBar()->objectName(), QStringLiteral("HorizontalScrollBar"));
        // Both bars start at their ends, so that any scrolling caused by scrollTo() would show as
        // a changed value.
        table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
        table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
        const int h = table.horizontalScrollBar()->value();
        const int v = table.verticalScrollBar()->value();
        // A request for column 0 is ignored even without an overlay: row 0 is out of sight, yet
        // neither bar moves. Column 1 is treated normally and pulls the horizontal bar back.
        table.scrollTo(model->index(0, 0));
        QCOMPARE(table.horizontalScrollBar()->value(), h);
        QCOMPARE(table.verticalScrollBar()->value(), v);
        table.scrollTo(model->index(0, 1));
        QVERIFY(table.horizontalScrollBar()->value() < h);
    }

    void overlayKeepsInStep()
    {
        auto model = tableModel(30, 12);
        FreezeTableWidget table;
        table.init(model.get(), true);
        table.resize(400, 250);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table, kWaitMs));
        QTableView* frozen = table.frozenView();
        QVERIFY(frozen);
        QCOMPARE(frozen->objectName(), QStringLiteral("TableFrozen"));
        // One shared selection model means a row selected in either view is selected in both, with
        // no copying.
        QVERIFY(frozen->selectionModel() == table.selectionModel());
        QVERIFY(!frozen->isColumnHidden(0));
        for (int c = 1; c < 12; ++c)
            QVERIFY(frozen->isColumnHidden(c));

        table.setColumnWidth(0, 140);
        QCOMPARE(frozen->columnWidth(0), 140);
        QCOMPARE(frozen->width(), 140);
        // The overlay begins where the first column does, right of the row header and the frame.
        QCOMPARE(frozen->x(), table.verticalHeader()->width() + table.frameWidth());

        // 60 is more than the 30 rows, so it is reachable only with per-pixel scrolling; per-item
        // scrolling would clamp it. The second half checks the opposite direction, from overlay to
        // table.
        table.verticalScrollBar()->setValue(60);
        QCOMPARE(frozen->verticalScrollBar()->value(), 60);
        frozen->verticalScrollBar()->setValue(30);
        QCOMPARE(table.verticalScrollBar()->value(), 30);

        table.verticalHeader()->setDefaultSectionSize(41);
        // The model had rows 0 to 29, so the new one is row 30. It must take the changed default
        // height in the overlay as well, or the rows below would drift apart.
        model->appendRow(new QStandardItem(QStringLiteral("new")));
        QCOMPARE(frozen->rowHeight(30), table.rowHeight(30));
        table.setRowHeight(3, 55);
        QCOMPARE(frozen->rowHeight(3), 55);
    }

    void moveLeftUncoversColumn()
    {
        auto model = tableModel(5, 12);
        FreezeTableWidget table;
        table.init(model.get(), true);
        table.resize(400, 250);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table, kWaitMs));
        table.setColumnWidth(0, 100);
        table.setFocus();
        table.setCurrentIndex(model->index(0, 2));
        // Put column 1 partly under the overlay.
        const int start1 = table.columnViewportPosition(1);
        // Moves column 1 to viewport x 60 wherever it was. If it starts at 100 with the bar at 0,
        // the bar goes to 40, and 40 pixels of the column lie under the 100-pixel overlay.
        table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->value() + start1 - 60);
        QVERIFY(table.columnViewportPosition(1) < 100);
        QTest::keyClick(&table, Qt::Key_Left);
        QCOMPARE(table.currentIndex().column(), 1);
        // An ordinary scroll would count x 60 as visible and stay put; the table has to bring the
        // column exactly to the overlay's right edge.
        QCOMPARE(table.columnViewportPosition(1), 100);
    }

    void loadingCoverFollowsEnabledState_data()
    {
        QTest::addColumn<bool>("pictureThere");
        QTest::addColumn<bool>("large");
        QTest::newRow("large picture") << true << true;
        QTest::newRow("small picture") << true << false;
        QTest::newRow("missing picture") << false << true;
    }

    void loadingCoverFollowsEnabledState()
    {
        QFETCH(bool, pictureThere);
        QFETCH(bool, large);
        if (!pictureThere) {
            // The folder is switched before the table is constructed, so the table looks for its
            // picture in the empty directory.
            CAppFolder::setPath(m_empty.path());
            CStyleManager::loadStyles();
        }
        CLoadingTableView table(nullptr, nullptr, large);
        QLabel* label = table.findChild<QLabel*>(QStringLiteral("PageDisabledForwordPic"));
        QVERIFY(label);
        QCOMPARE(label->size(), large ? QSize(124, 124) : QSize(64, 64));
        QCOMPARE(table.movie()->isValid(), pictureThere);
        // Disabling before the first show checks that the cover appears for a state set while the
        // table was still hidden.
        table.setEnabled(false);
        table.resize(320, 240);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table, kWaitMs));
        QVERIFY(table.cover()->isVisible());
        QCOMPARE(table.cover()->size(), table.size());
        // Without a picture the cover still appears, but the movie stays stopped.
        QCOMPARE(table.movie()->state() == QMovie::Running, pictureThere);

        table.setEnabled(true);
        QVERIFY(!table.cover()->isVisible());
        QCOMPARE(table.movie()->state(), QMovie::NotRunning);
        table.resize(500, 300);
        // The cover is hidden at this point and must follow the new size all the same, to fit when
        // it next appears. The check retries because the window system may deliver the resize
        // late.
        QTRY_COMPARE_WITH_TIMEOUT(table.cover()->size(), QSize(500, 300), 5000);
        table.setEnabled(false);
        QVERIFY(table.cover()->isVisible());
    }

    void operationStripIgnoresNull()
    {
        CItemOperationWidget strip;
        QCOMPARE(strip.objectName(), QStringLiteral("ItemOperationWidget"));
        strip.appendSubWidget(nullptr, 5);
        QCOMPARE(strip.layout()->count(), 0);
        // The null widget was passed with 5, yet the tag still reads -1, so the whole call was
        // dropped.
        QCOMPARE(strip.tag(), -1);
        auto* button = new QToolButton;
        strip.appendSubWidget(button, -1);
        QCOMPARE(strip.layout()->count(), 1);
        // The strip becomes the button's parent and therefore deletes it; the test must not.
        QVERIFY(button->parentWidget() == &strip);
        QCOMPARE(strip.layout()->itemAt(0)->alignment(), Qt::Alignment(Qt::AlignCenter));
    }

    void tabWidgetHandsOutBar()
    {
        CTabWidget tabs;
        tabs.addTab(new QWidget, QStringLiteral("one"));
        QVERIFY(tabs.getTabBar());
        QCOMPARE(tabs.getTabBar()->count(), 1);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the definition.
KESTO_TEST(TestItemViews)
#include "tst_itemviews.moc"
