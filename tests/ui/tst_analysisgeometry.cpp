// The picture-space mapping of the rule editors, and their drawing canvases: arrows, distances,
// hit tests, gestures and the snapshot files they own.
#include "testregistry.h"

#include "core/ccapturefile.h"
#include "deviceconfig/analysis/cregulationgoodsmylabel.h"
#include "deviceconfig/analysis/cregulationpaintmylabel.h"
#include "deviceconfig/analysis/cregulationpolygon.h"
#include "deviceconfig/intelligent/cpeainhumanpedlabel.h"
#include "widgets/cpicturespace.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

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

// One of the three rule canvases, loaded with a polygon (picture coordinates) over a snapshot
// laid in the picture rectangle.
struct PolygonCanvas {
    std::unique_ptr<QLabel> label;
    std::function<QPointF(int)> point;
};

PolygonCanvas polygonCanvas(const QString& kind, const QString& path, const QRect& rect, const QVector<QPoint>& points)
{
    PolygonCanvas c;
    if (kind == QLatin1String("object")) {
        auto* canvas = new CRuleGoodsMyLabel;
        tagTavu_URP_OSC_RULE_PARA_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.stRegion.nPointCount = points.size();
        for (int i = 0; i < points.size(); ++i) {
            rule.stRegion.stPoint[i].sX = short(points[i].x());
            rule.stRegion.stPoint[i].sY = short(points[i].y());
        }
        canvas->initGoodsData(path, rect, &rule);
        c.point = [canvas](int i) { return canvas->point(i); };
        c.label.reset(canvas);
    } else if (kind == QLatin1String("perimeter")) {
        auto* canvas = new CRegulationPaintMyLabel;
        tagTavu_PEA_RULE_S rule = areaRule(points);
        canvas->initData(path, rect, &rule);
        c.point = [canvas](int i) { return canvas->point(i); };
        c.label.reset(canvas);
    } else {
        auto* canvas = new CPeaInHumanPedLabel;
        Tavu_Pellam_IA_PD_RULES_S rule{};
        rule.nRuleType = 1;
        rule.stArea.nPointCount = points.size();
        for (int i = 0; i < points.size(); ++i) {
            rule.stArea.stPoint[i].sX = short(points[i].x());
            rule.stArea.stPoint[i].sY = short(points[i].y());
        }
        canvas->initData(path, rect, &rule);
        c.point = [canvas](int i) { return canvas->point(i); };
        c.label.reset(canvas);
    }
    c.label->setFixedSize(rect.size());
    c.label->show();
    return c;
}

void addCanvasKinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("object rule") << QStringLiteral("object");
    QTest::newRow("perimeter rule") << QStringLiteral("perimeter");
    QTest::newRow("human rule") << QStringLiteral("human");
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

    // Picture to pixels keeps the fraction; pixels to picture cuts toward zero.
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
        QTest::newRow("pixel 3 of 800 is cut, not rounded") << 3.0 << 800 << 30;
        QTest::newRow("pixel 2 of 800") << 2.0 << 800 << 20;
        QTest::newRow("last pixel of 450") << 450.0 << 450 << 8192;
        QTest::newRow("fraction of a pixel") << 0.09 << 800 << 0;
        QTest::newRow("no picture size") << 10.0 << 0 << 0;
    }
    void pixelsToPicture()
    {
        QFETCH(double, pixel);
        QFETCH(int, size);
        QFETCH(int, value);
        QCOMPARE(CPictureSpace::toPicture(pixel, size), value);
        QCOMPARE(int(CPeaInHumanPedLabel::toPicture(pixel, size)), value);
    }

    // Rectangles of shelter areas: laid out and read back in whole numbers cut toward zero.
    void rectangles()
    {
        const QRect area(20, 45, 500, 350);
        QCOMPARE(CPictureSpace::toPixelRect(100, 0, 983, 1872, area), QRect(26, 45, 59, 79));
        QCOMPARE(CPictureSpace::toPixelRect(8192, 8192, 8192, 8192, area), QRect(520, 395, 500, 350));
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
                                       << QVector<int>{3000, 6025, 3000, 2148, 5181, 2148, 5181, 6025};
        QTest::newRow("perimeter square") << 4 << int(CRegulationPolygon::PerimeterStart)
                                          << QVector<int>{3000, 2148, 5181, 2148, 5181, 6025, 3000, 6025};
        QTest::newRow("perimeter triangle") << 3 << int(CRegulationPolygon::PerimeterStart)
                                            << QVector<int>{3317, 1729, 5632, 4077, 3328, 6444};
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

    // The arrows of both canvas families are built with this root: exact to the last bits over the
    // range the arrow slopes give, and 0 for nothing to take a root of.
    void squareRoot_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("negative") << -4.0;
        QTest::newRow("zero") << 0.0;
        QTest::newRow("tiny slope") << 1e-6;
        QTest::newRow("one") << 1.0;
        QTest::newRow("two") << 2.0;
        QTest::newRow("1 + 1/k^2 for k = 3") << 1.0 + 1.0 / 9;
        QTest::newRow("100 / (k^2 + 1), steep") << 100.0 / (1e6 + 1);
        QTest::newRow("large") << 1e12;
    }
    void squareRoot()
    {
        QFETCH(double, value);
        const double expected = value > 0 ? std::sqrt(value) : 0.0;
        for (double got : {CRegulationPaintMyLabel::_sqrt(value), dsqrt(value)}) {
            if (expected == 0)
                QCOMPARE(got, 0.0);
            else
                QVERIFY2(qAbs(got - expected) <= expected * 1e-12, qPrintable(QString::number(got, 'g', 17)));
        }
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
    // count above 8 is cut to 8. Vertices land on whole pixels (4097 of 800 on 400), line ends
    // keep their fraction.
    void areaLoadIsBounded()
    {
        CRegulationPaintMyLabel canvas;
        canvas.setFixedSize(800, 450);
        tagTavu_PEA_RULE_S rule = areaRule({{4097, 1000}, {3000, 1000}, {3000, 3000}}, -1);
        rule.stArea.nPointCount = 200;
        canvas.initData(picture(m_dir, "area.png"), QRect(0, 0, 800, 450), &rule);
        QCOMPARE(rule.stArea.nAreaDirection, 0);
        QCOMPARE(canvas.pointCount(), 8);
        QVERIFY(canvas.bothWays());
        QCOMPARE(canvas.point(0), QPointF(400, 54));
        QCOMPARE(int(canvas.ReturnRectDataValue()->stPoint[0].sX), 4096);

        tagTavu_PEA_RULE_S line = lineRule(4097, 0, 4097, 8000, 0);
        canvas.initData(picture(m_dir, "area.png"), QRect(0, 0, 800, 450), &line);
        QCOMPARE(canvas.point(0).x(), 400.09765625);
        QCOMPARE(int(canvas.ReturnLineDataValue()->stLineEntry[0].sX1), 4097);
    }

    // Dragging a vertex moves it and its stored value (cut toward zero).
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
        QVERIFY(!canvas.hasMouseTracking()); // the polygon follows the mouse only with a button held
        QCOMPARE(canvas.point(0), QPointF(200, 112));
        // A press 15 pixels off on both axes hits the handle; 16 does not.
        QVERIFY(canvas.handle(0).contains(QPointF(215, 127)));
        QVERIFY(!canvas.handle(0).contains(QPointF(216, 128)));

        drag(&canvas, QPointF(205, 115), QPointF(100, 50));
        QCOMPARE(canvas.point(0), QPointF(100, 50));
        QVERIFY(!canvas.isDragging() && !canvas.isMoving() && canvas.selectedPoint() == -1);
        const tagTavu_OSC_REGION_S* region = canvas.ReturnRentDataValue();
        QCOMPARE(int(region->stPoint[0].sX), 1024);
        QCOMPARE(int(region->stPoint[0].sY), 910);
        QCOMPARE(int(region->stPoint[1].sX), 6144); // the others as they came

        // Past the picture's edge the pointer is held 4 pixels inside it.
        drag(&canvas, QPointF(100, 50), QPointF(-40, -30));
        QCOMPARE(canvas.point(0), QPointF(4, 4));
        QCOMPARE(int(canvas.ReturnRentDataValue()->stPoint[0].sX), 40);
    }

    // The picture test with the rectangle the object dialog passes (the label at (10, 40)): a
    // point is on the picture from x = 6 and y = 36 on; right and bottom the pointer's bounds decide.
    void pictureTest_data()
    {
        QTest::addColumn<QPointF>("p");
        QTest::addColumn<bool>("on");
        QTest::newRow("first accepted") << QPointF(6, 36) << true;
        QTest::newRow("one left of it") << QPointF(5, 36) << false;
        QTest::newRow("one above it") << QPointF(6, 35) << false;
        QTest::newRow("far corner") << QPointF(806, 486) << true;
        QTest::newRow("past the far corner") << QPointF(806, 487) << false;
    }
    void pictureTest()
    {
        QFETCH(QPointF, p);
        QFETCH(bool, on);
        CRuleGoodsMyLabel canvas;
        canvas.initGoodsData(picture(m_dir, "test.png"), QRect(10, 40, 800, 450), nullptr);
        QCOMPARE(canvas.IsInLabelPicture(p), on);
    }

    // A drag into the band the picture test refuses: the vertex follows the pointer (and is what
    // is stored), its handle stays at the last accepted place; the pointer is held to 796 on the right.
    void dragIntoTheRefusedBand()
    {
        CRuleGoodsMyLabel canvas;
        canvas.setFixedSize(800, 450);
        canvas.show();
        tagTavu_URP_OSC_RULE_PARA_S rule;
        std::memset(&rule, 0, sizeof rule);
        rule.stRegion.nPointCount = 3;
        const int xy[6] = {4096, 4096, 6144, 4096, 4096, 6144};
        for (int i = 0; i < 3; ++i) {
            rule.stRegion.stPoint[i].sX = short(xy[2 * i]);
            rule.stRegion.stPoint[i].sY = short(xy[2 * i + 1]);
        }
        canvas.initGoodsData(picture(m_dir, "band.png"), QRect(10, 40, 800, 450), &rule);
        send(&canvas, QEvent::MouseButtonPress, QPointF(400, 225));
        send(&canvas, QEvent::MouseMove, QPointF(300, 100));
        const QRectF handle = canvas.handle(0);
        send(&canvas, QEvent::MouseMove, QPointF(300, 20));
        QCOMPARE(canvas.point(0), QPointF(300, 20));
        QCOMPARE(canvas.handle(0), handle);
        QVERIFY(canvas.isDragging());
        send(&canvas, QEvent::MouseMove, QPointF(805, 100));
        QCOMPARE(canvas.point(0), QPointF(796, 100));
        QCOMPARE(canvas.handle(0).center(), QPointF(796, 100));
        send(&canvas, QEvent::MouseMove, QPointF(300, 20));
        send(&canvas, QEvent::MouseButtonRelease, QPointF(300, 20));
        QCOMPARE(int(canvas.ReturnRentDataValue()->stPoint[0].sY), 364);
    }

    // A whole-shape move that would carry a vertex off the picture moves none and ends the move:
    // the shape stays whole, on every canvas.
    void shapeMoveStaysWhole_data() { addCanvasKinds(); }
    void shapeMoveStaysWhole()
    {
        QFETCH(QString, kind);
        const QRect rect(0, 0, 800, 450);
        PolygonCanvas c = polygonCanvas(kind, picture(m_dir, "move.png"), rect, {{4096, 1024}, {7800, 4096}, {4096, 7168}});
        const QPointF before[3] = {c.point(0), c.point(1), c.point(2)};
        const QPointF inside(600, 225);
        send(c.label.get(), QEvent::MouseButtonPress, inside);
        send(c.label.get(), QEvent::MouseMove, inside + QPointF(60, 0)); // vertex 1 off the right
        for (int i = 0; i < 3; ++i)
            QCOMPARE(c.point(i), before[i]);
        send(c.label.get(), QEvent::MouseMove, inside - QPointF(100, 0)); // the move has ended
        for (int i = 0; i < 3; ++i)
            QCOMPARE(c.point(i), before[i]);
        send(c.label.get(), QEvent::MouseButtonRelease, inside - QPointF(100, 0));

        drag(c.label.get(), inside, inside - QPointF(100, 0));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(c.point(i), before[i] - QPointF(100, 0));
    }

    // A polygon whose last vertex lies at (0, 0) is drawn open: the closing edge is left out
    // while the others are drawn.
    void lastVertexAtOriginLeavesThePolygonOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("perimeter rule") << QStringLiteral("perimeter");
        QTest::newRow("human rule") << QStringLiteral("human");
    }
    void lastVertexAtOriginLeavesThePolygonOpen()
    {
        QFETCH(QString, kind);
        PolygonCanvas c = polygonCanvas(kind, picture(m_dir, "open.png"), QRect(0, 0, 800, 450), {{4096, 4096}, {8192, 4096}, {0, 0}});
        const QImage shot = c.label->grab().toImage();
        const auto blueNear = [&shot](QPoint p) {
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (shot.pixelColor(p + QPoint(dx, dy)) == QColor(Qt::blue))
                        return true;
            return false;
        };
        QVERIFY(blueNear(QPoint(400, 112))); // the edge from the second vertex to the last
        QVERIFY(!blueNear(QPoint(200, 112))); // no edge back to the first
    }

    // The label's own painting (here its frame) comes over the snapshot, not under it.
    void labelPaintedOverThePicture_data() { addCanvasKinds(); }
    void labelPaintedOverThePicture()
    {
        QFETCH(QString, kind);
        PolygonCanvas c = polygonCanvas(kind, picture(m_dir, "frame.png"), QRect(0, 0, 800, 450),
                                        {{2048, 2048}, {6144, 2048}, {6144, 6144}});
        c.label->setFrameStyle(QFrame::Box | QFrame::Plain);
        c.label->setLineWidth(3);
        QPalette palette = c.label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        c.label->setPalette(palette);
        const QImage shot = c.label->grab().toImage();
        QCOMPARE(shot.pixelColor(1, 200), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(100, 100), QColor(Qt::darkGreen));
    }

    // Only a left release ends a shape move: after a right press and release inside the shape it
    // follows the pointer until a left release.
    void rightReleaseLeavesTheMoveArmed_data() { addCanvasKinds(); }
    void rightReleaseLeavesTheMoveArmed()
    {
        QFETCH(QString, kind);
        PolygonCanvas c = polygonCanvas(kind, picture(m_dir, "release.png"), QRect(0, 0, 800, 450),
                                        {{2048, 2048}, {6144, 2048}, {6144, 6144}, {2048, 6144}});
        const QPointF before = c.point(0);
        send(c.label.get(), QEvent::MouseButtonPress, QPointF(400, 225), Qt::RightButton);
        send(c.label.get(), QEvent::MouseButtonRelease, QPointF(400, 225), Qt::RightButton);
        send(c.label.get(), QEvent::MouseMove, QPointF(450, 260));
        QCOMPARE(c.point(0), before + QPointF(50, 35));
        send(c.label.get(), QEvent::MouseButtonRelease, QPointF(450, 260), Qt::LeftButton);
        send(c.label.get(), QEvent::MouseMove, QPointF(500, 300));
        QCOMPARE(c.point(0), before + QPointF(50, 35));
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
