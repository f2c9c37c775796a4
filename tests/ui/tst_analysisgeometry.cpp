// The picture-space mapping of the rule editors, and their drawing canvases: arrows, distances,
// hit tests, gestures and the snapshot files they own.
#include "testregistry.h"

#include "core/ccapturefile.h"
#include "deviceconfig/analysis/cregulationgoodsmylabel.h"
#include "deviceconfig/analysis/cregulationpaintmylabel.h"
#include "deviceconfig/analysis/cregulationpolygon.h"
#include "widgets/cpicturespace.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

void send(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w->mapToGlobal(pos.toPoint()), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void drag(QWidget* w, QPointF from, QPointF to)
{
    send(w, QEvent::MouseButtonPress, from);
    send(w, QEvent::MouseMove, (from + to) / 2);
    send(w, QEvent::MouseMove, to);
    send(w, QEvent::MouseButtonRelease, to);
}

QString picture(const QTemporaryDir& dir, const QString& name)
{
    QImage image(160, 90, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

tagTavu_PEA_RULE_S lineRule(int x1, int y1, int x2, int y2, int direction)
{
    tagTavu_PEA_RULE_S r;
    std::memset(&r, 0, sizeof r);
    r.bLineEnable = 1;
    tagTavu_PEA_LINE_ENTRY_S& e = r.stLine.stLineEntry[0];
    e.nLineDirection = direction;
    e.sX1 = short(x1);
    e.sY1 = short(y1);
    e.sX2 = short(x2);
    e.sY2 = short(y2);
    return r;
}

tagTavu_PEA_RULE_S areaRule(const QVector<QPoint>& points, int direction = 1)
{
    tagTavu_PEA_RULE_S r;
    std::memset(&r, 0, sizeof r);
    r.bAreaEnable = 1;
    r.stArea.nAreaDirection = direction;
    r.stArea.nPointCount = points.size();
    for (int i = 0; i < points.size() && i < 8; ++i) {
        r.stArea.stPoint[i].sX = short(points[i].x());
        r.stArea.stPoint[i].sY = short(points[i].y());
    }
    return r;
}

} // namespace

class TestAnalysisGeometry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CCaptureFile::setFolder(m_dir.path());
    }
    void cleanupTestCase() { CCaptureFile::setFolder(QString()); }

    // Picture to pixels keeps the fraction; pixels to picture rounds and stays in 0..8192.
    void mapping_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("pixel");
        QTest::addColumn<int>("back");
        QTest::newRow("4097 on 800") << 4097 << 800 << 400.09765625 << 4097;
        QTest::newRow("8192 on 450") << 8192 << 450 << 450.0 << 8192;
        QTest::newRow("0") << 0 << 800 << 0.0 << 0;
        QTest::newRow("100 on 500") << 100 << 500 << 6.103515625 << 100;
    }
    void mapping()
    {
        QFETCH(int, value);
        QFETCH(int, size);
        QFETCH(double, pixel);
        QFETCH(int, back);
        QCOMPARE(CPictureSpace::toPixel(value, size), pixel);
        QCOMPARE(CPictureSpace::toPicture(pixel, size), back);
    }

    void pixelsToPicture_data()
    {
        QTest::addColumn<double>("pixel");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("value");
        QTest::newRow("pixel 3 of 800 rounds up") << 3.0 << 800 << 31;
        QTest::newRow("pixel 2 of 800 rounds down") << 2.0 << 800 << 20;
        QTest::newRow("left of the picture") << -5.0 << 800 << 0;
        QTest::newRow("right of the picture") << 900.0 << 800 << 8192;
        QTest::newRow("no picture size") << 10.0 << 0 << 0;
    }
    void pixelsToPicture()
    {
        QFETCH(double, pixel);
        QFETCH(int, size);
        QFETCH(int, value);
        QCOMPARE(CPictureSpace::toPicture(pixel, size), value);
    }

    // Rectangles of shelter areas: laid out to the nearest pixel and read back the same way.
    void rectangles()
    {
        const QRect area(20, 45, 500, 350);
        QCOMPARE(CPictureSpace::toPixelRect(100, 0, 983, 1872, area), QRect(26, 45, 60, 80));
        int x, y, w, h;
        CPictureSpace::toPictureRect(QRect(20, 45, 60, 80), area, &x, &y, &w, &h);
        QCOMPARE(QVector<int>({x, y, w, h}), QVector<int>({0, 0, 983, 1872}));
        CPictureSpace::toPictureRect(QRect(26, 45, 60, 80), area, &x, &y, &w, &h);
        QCOMPARE(x, 98);
    }

    // The offered polygons are stored with the same mapping: drawn back, each vertex lands on the
    // pixel it was built on (the polygon stays centred on the picture).
    void regularPolygons_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("start");
        QTest::addColumn<QVector<int>>("values");
        QTest::newRow("object square") << 4 << int(CRegulationPolygon::ObjectStart)
                                       << QVector<int>{3000, 6026, 3000, 2148, 5181, 2148, 5181, 6026};
        QTest::newRow("perimeter square") << 4 << int(CRegulationPolygon::PerimeterStart)
                                          << QVector<int>{3000, 2148, 5181, 2148, 5181, 6026, 3000, 6026};
        QTest::newRow("perimeter triangle") << 3 << int(CRegulationPolygon::PerimeterStart)
                                            << QVector<int>{3318, 1729, 5632, 4078, 3328, 6444};
    }
    void regularPolygons()
    {
        QFETCH(int, n);
        QFETCH(int, start);
        QFETCH(QVector<int>, values);
        tagTavu_PicPoint points[8];
        std::memset(points, 0x55, sizeof points);
        int count = -1;
        CRegulationPolygon::regular(n, start, 800, 450, points, &count);
        QCOMPARE(count, n);
        QVector<int> got;
        for (int i = 0; i < n; ++i)
            got << points[i].sX << points[i].sY;
        QCOMPARE(got, values);
        for (int i = n; i < 8; ++i)
            QVERIFY(points[i].sX == 0 && points[i].sY == 0);
        double sumX = 0;
        for (int i = 0; i < n; ++i)
            sumX += CPictureSpace::toPixel(points[i].sX, 800);
        QVERIFY(qAbs(sumX / n - 400) < (n == 4 ? 1.0 : 60.0));
    }

    // The arrow stands on the right of the travel from the first point to the second.
    void arrowSide_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QPointF>("side"); // the direction from the midpoint to the tip
        QTest::newRow("down: left") << QPointF(400, 0) << QPointF(400, 400) << QPointF(-1, 0);
        QTest::newRow("up: right") << QPointF(400, 400) << QPointF(400, 0) << QPointF(1, 0);
        QTest::newRow("left to right: below") << QPointF(0, 200) << QPointF(400, 200) << QPointF(0, 1);
        QTest::newRow("right to left: above") << QPointF(400, 200) << QPointF(0, 200) << QPointF(0, -1);
        QTest::newRow("diagonal down-right") << QPointF(0, 0) << QPointF(300, 300) << QPointF(-1, 1);
        QTest::newRow("diagonal up-right") << QPointF(0, 300) << QPointF(300, 0) << QPointF(1, 1);
    }
    void arrowSide()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QPointF, side);
        const auto arrow = CRegulationPaintMyLabel::arrowOf(a, b);
        const QPointF m = (a + b) / 2;
        const QPointF d = arrow.tip - m;
        QVERIFY2(d.x() * side.x() >= 0 && d.y() * side.y() >= 0 && !d.isNull(),
                 qPrintable(QString("tip offset %1,%2").arg(d.x()).arg(d.y())));
        // A 30-pixel shaft centred on the midpoint, the barbs 10 pixels back from the tip.
        QVERIFY(qAbs(QLineF(arrow.tail, arrow.tip).length() - 30) < 1.5);
        QVERIFY(qAbs(QLineF((arrow.tail + arrow.tip) / 2, m).length()) < 1.5);
        const QPointF barbBase = (arrow.barb1 + arrow.barb2) / 2;
        QVERIFY(qAbs(QLineF(barbBase, arrow.tip).length() - 10) < 1.5);
    }

    void pointToLine_data()
    {
        QTest::addColumn<QPointF>("p");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<int>("distance");
        QTest::newRow("above a horizontal line") << QPointF(50, 96) << QPointF(0, 100) << QPointF(200, 100) << 4;
        QTest::newRow("beside a vertical line") << QPointF(105, 50) << QPointF(100, 0) << QPointF(100, 200) << 5;
        QTest::newRow("beyond the first end") << QPointF(-30, 140) << QPointF(0, 100) << QPointF(200, 100) << 50;
        QTest::newRow("beyond the second end") << QPointF(230, 60) << QPointF(0, 100) << QPointF(200, 100) << 50;
        QTest::newRow("off a diagonal") << QPointF(0, 10) << QPointF(0, 0) << QPointF(100, 100) << 7;
    }
    void pointToLine()
    {
        QFETCH(QPointF, p);
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(int, distance);
        QCOMPARE(CRegulationPaintMyLabel::PointToLine(p, a, b), distance);
    }

    // Odd-even rule: the notch of a concave polygon and the centre of a self-crossing star are out.
    void oddEvenHitTest_data()
    {
        QTest::addColumn<QVector<QPointF>>("polygon");
        QTest::addColumn<QPointF>("p");
        QTest::addColumn<bool>("inside");
        const QVector<QPointF> notch{{0, 0}, {300, 0}, {300, 300}, {150, 100}, {0, 300}};
        QTest::newRow("in the body") << notch << QPointF(150, 50) << true;
        QTest::newRow("in the notch") << notch << QPointF(150, 250) << false;
        const QVector<QPointF> star{{150, 0}, {240, 280}, {0, 100}, {300, 100}, {60, 280}};
        QTest::newRow("star point") << star << QPointF(150, 40) << true;
        QTest::newRow("star centre") << star << QPointF(150, 150) << false;
        QTest::newRow("outside") << notch << QPointF(400, 50) << false;
    }
    void oddEvenHitTest()
    {
        QFETCH(QVector<QPointF>, polygon);
        QFETCH(QPointF, p);
        QFETCH(bool, inside);
        QCOMPARE(CRuleCanvas::insidePolygon(polygon.constData(), polygon.size(), p), inside);
    }

    // A vertical one-way line shows its arrow on the left when drawn top to bottom, on the right
    // the other way round; a both-way line both.
    void lineArrowsOnTheCanvas_data()
    {
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("y2");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("side");
        QTest::newRow("top to bottom") << 0 << 8000 << 0 << -1;
        QTest::newRow("bottom to top") << 8000 << 0 << 0 << 1;
        QTest::newRow("both ways") << 0 << 8000 << 1 << 0;
    }
    void lineArrowsOnTheCanvas()
    {
        QFETCH(int, y1);
        QFETCH(int, y2);
        QFETCH(int, direction);
        QFETCH(int, side);
        CRegulationPaintMyLabel canvas;
        canvas.setFixedSize(800, 450);
        tagTavu_PEA_RULE_S rule = lineRule(4000, y1, 4000, y2, direction);
        canvas.initData(picture(m_dir, "line.png"), QRect(0, 0, 800, 450), &rule);
        QCOMPARE(canvas.mode(), int(CRegulationPaintMyLabel::Line));
        QCOMPARE(canvas.point(0), QPointF(CPictureSpace::toPixel(4000, 800), CPictureSpace::toPixel(y1, 450)));
        const double mid = CPictureSpace::toPixel(4000, 800);
        if (side != 0) {
            QVERIFY(!canvas.bothWays());
            QVERIFY((canvas.arrow(0).tip.x() - mid) * side > 0);
        } else {
            QVERIFY(canvas.bothWays());
            QVERIFY((canvas.arrow(0).tip.x() - mid) * (canvas.arrow(1).tip.x() - mid) < 0);
        }
    }

    // A press 4 pixels from the cordon line picks it; 5 pixels does not.
    void lineSelection()
    {
        CRegulationPaintMyLabel canvas;
        canvas.setFixedSize(800, 450);
        tagTavu_PEA_RULE_S rule = lineRule(0, 4096, 8192, 4096, 0);
        canvas.initData(picture(m_dir, "sel.png"), QRect(0, 0, 800, 450), &rule);
        QVERIFY(canvas.CheckSelect(QPointF(300, 225 - 4)));
        QVERIFY(!canvas.CheckSelect(QPointF(300, 225 - 5)));
        // No entry free for picking: the line cannot be moved.
        for (auto& e : rule.stLine.stLineEntry)
            e.nLineFlag = 1;
        canvas.initData(picture(m_dir, "sel.png"), QRect(0, 0, 800, 450), &rule);
        QVERIFY(!canvas.CheckSelect(QPointF(300, 225)));
    }

    // A negative area direction from the device becomes "both ways" in the caller's rule; a point
    // count above 8 is cut to 8.
    void areaLoadIsBounded()
    {
        CRegulationPaintMyLabel canvas;
        canvas.setFixedSize(800, 450);
        tagTavu_PEA_RULE_S rule = areaRule({{1000, 1000}, {3000, 1000}, {3000, 3000}}, -1);
        rule.stArea.nPointCount = 200;
        canvas.initData(picture(m_dir, "area.png"), QRect(0, 0, 800, 450), &rule);
        QCOMPARE(rule.stArea.nAreaDirection, 0);
        QCOMPARE(canvas.pointCount(), 8);
        QVERIFY(canvas.bothWays());
    }

    // Dragging a vertex moves it and its stored value; it cannot leave the picture.
    void vertexDrag()
    {
        CRuleGoodsMyLabel canvas;
        canvas.setFixedSize(800, 450);
        canvas.show();
        tagTavu_URP_OSC_RULE_PARA_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.stRegion.nPointCount = 4;
        const int xy[8] = {2048, 2048, 6144, 2048, 6144, 6144, 2048, 6144};
        for (int i = 0; i < 4; ++i) {
            rule.stRegion.stPoint[i].sX = short(xy[2 * i]);
            rule.stRegion.stPoint[i].sY = short(xy[2 * i + 1]);
        }
        canvas.initGoodsData(picture(m_dir, "drag.png"), QRect(0, 0, 800, 450), &rule);
        QCOMPARE(canvas.point(0), QPointF(200, 112.5));
        // A press 15 pixels off on both axes hits the handle; 16 does not.
        QVERIFY(canvas.handle(0).contains(QPointF(215, 127.5)));
        QVERIFY(!canvas.handle(0).contains(QPointF(216, 128.5)));

        drag(&canvas, QPointF(205, 115), QPointF(100, 50));
        QCOMPARE(canvas.point(0), QPointF(100, 50));
        QVERIFY(!canvas.isDragging() && !canvas.isMoving() && canvas.selectedPoint() == -1);
        const tagTavu_OSC_REGION_S* region = canvas.ReturnRentDataValue();
        QCOMPARE(int(region->stPoint[0].sX), 1024);
        QCOMPARE(int(region->stPoint[0].sY), 910);
        QCOMPARE(int(region->stPoint[1].sX), 6144); // the others as they came

        // Past the picture's edge the vertex stops on it.
        drag(&canvas, QPointF(100, 50), QPointF(-40, -30));
        QCOMPARE(canvas.point(0), QPointF(0, 0));
        QCOMPARE(int(canvas.ReturnRentDataValue()->stPoint[0].sX), 0);
    }

    // A whole-shape move that would carry a vertex out of the picture moves nothing: the shape
    // stays whole.
    void shapeMoveStaysWhole()
    {
        CRuleGoodsMyLabel canvas;
        canvas.setFixedSize(800, 450);
        canvas.show();
        tagTavu_URP_OSC_RULE_PARA_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.stRegion.nPointCount = 3;
        const int xy[6] = {4096, 1024, 8000, 4096, 4096, 7168};
        for (int i = 0; i < 3; ++i) {
            rule.stRegion.stPoint[i].sX = short(xy[2 * i]);
            rule.stRegion.stPoint[i].sY = short(xy[2 * i + 1]);
        }
        canvas.initGoodsData(picture(m_dir, "move.png"), QRect(0, 0, 800, 450), &rule);
        const QPointF before[3] = {canvas.point(0), canvas.point(1), canvas.point(2)};
        const QPointF inside(600, 225);
        QVERIFY(canvas.CheckSelect(inside));
        drag(&canvas, inside, inside + QPointF(100, 0));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(canvas.point(i), before[i]);
        drag(&canvas, inside, inside - QPointF(100, 0));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(canvas.point(i), before[i] - QPointF(100, 0));
    }

    // Every release ends the gesture, whatever the button.
    void anyReleaseEndsTheGesture()
    {
        CRegulationPaintMyLabel canvas;
        canvas.setFixedSize(800, 450);
        canvas.show();
        tagTavu_PEA_RULE_S rule = areaRule({{2048, 2048}, {6144, 2048}, {6144, 6144}, {2048, 6144}});
        canvas.initData(picture(m_dir, "release.png"), QRect(0, 0, 800, 450), &rule);
        send(&canvas, QEvent::MouseButtonPress, QPointF(400, 225), Qt::RightButton);
        QVERIFY(canvas.isMoving());
        send(&canvas, QEvent::MouseButtonRelease, QPointF(400, 225), Qt::RightButton);
        QVERIFY(!canvas.isMoving());
        const QPointF before = canvas.point(0);
        send(&canvas, QEvent::MouseMove, QPointF(450, 260));
        QCOMPARE(canvas.point(0), before);
    }

    // The canvas deletes the snapshot it replaces and its last one, but only in the capture folder.
    void snapshotFiles()
    {
        QTemporaryDir elsewhere;
        const QString a = picture(m_dir, "a.png");
        const QString b = picture(m_dir, "b.png");
        const QString outside = picture(elsewhere, "c.png");
        const QString sneaky = m_dir.path() + "/../" + QFileInfo(elsewhere.path()).fileName() + "/c.png";
        {
            CRuleGoodsMyLabel canvas;
            canvas.initGoodsData(a, QRect(0, 0, 800, 450), nullptr);
            canvas.initGoodsData(a, QRect(0, 0, 800, 450), nullptr); // the same file again: kept
            QVERIFY(QFile::exists(a));
            canvas.initGoodsData(b, QRect(0, 0, 800, 450), nullptr);
            QVERIFY(!QFile::exists(a));
            canvas.initGoodsData(outside, QRect(0, 0, 800, 450), nullptr);
            QVERIFY(!QFile::exists(b));
            canvas.initGoodsData(sneaky, QRect(0, 0, 800, 450), nullptr);
        }
        QVERIFY(QFile::exists(outside));
        const QString last = picture(m_dir, "d.png");
        {
            CRegulationPaintMyLabel canvas;
            canvas.initData(last, QRect(0, 0, 800, 450), nullptr);
        }
        QVERIFY(!QFile::exists(last));
    }
};

KESTO_TEST(TestAnalysisGeometry)

#include "tst_analysisgeometry.moc"
