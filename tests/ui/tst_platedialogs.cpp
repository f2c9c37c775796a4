#include "testregistry.h"

#include "clientsite.h"
#include "deviceconfig/intelligent/cfacedetectselectareaconfig.h"
#include "deviceconfig/plate/clabelplatearea.h"
#include "deviceconfig/plate/clprconfig.h"
#include "deviceconfig/plate/clprplateareasetdialog.h"
#include "deviceconfig/plate/cplategeometry.h"
#include "deviceconfig/plate/cplateprefixtable.h"
#include "widgets/ccheckcombox.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstring>

using namespace KestoTest;

namespace {

tagTavu_PlateDetectCfg plate(int province, int city, int max, int min)
{
    tagTavu_PlateDetectCfg cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.nProvince = province;
    cfg.nCity = city;
    cfg.nMaxPlateWidth = max;
    cfg.nMinPlateWidth = min;
    return cfg;
}

// A record whose every byte is its offset's low byte plus one, with valid prefix and widths.
tagTavu_PlateDetectCfg patterned()
{
    tagTavu_PlateDetectCfg cfg;
    auto* p = reinterpret_cast<unsigned char*>(&cfg);
    for (size_t i = 0; i < sizeof cfg; ++i)
        p[i] = static_cast<unsigned char>(i + 1);
    cfg.nProvince = 6;
    cfg.nCity = 3;
    cfg.nMaxPlateWidth = 200;
    cfg.nMinPlateWidth = 90;
    return cfg;
}

QByteArray bytes(const tagTavu_PlateDetectCfg& cfg)
{
    return QByteArray(reinterpret_cast<const char*>(&cfg), int(sizeof cfg));
}

void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

// The plate prefix table and the two plate dialogs with the canvas of the second.
class TestPlateDialogs : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    QTemporaryDir m_dir;
    QString m_picture; // a 1920 x 1080 snapshot

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start(false));
        QImage image(1920, 1080, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        m_picture = m_dir.path() + "/snap.jpg";
        QVERIFY(image.save(m_picture));
        CSeams::get().runDialog = [](QDialog* dialog) {
            dialog->show();
            return 0;
        };
    }

    void cleanupTestCase() { m_site.stop(); }

    void init() { clearToast(); }

    void prefixRestoreAndStore_data()
    {
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("city");
        QTest::addColumn<QString>("provinceText");
        QTest::addColumn<QString>("cityText");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("storedProvince");
        QTest::addColumn<int>("storedCity");
        QTest::addRow("first") << 0 << 0 << "北京市_京" << "北京市_A" << "京A" << 0 << 0;
        QTest::addRow("shanghai S") << 2 << 16 << "上海市_沪" << "崇明、长兴、横沙三岛, 不准上陆地_S" << "沪S" << 2 << 16;
        QTest::addRow("beijing E") << 0 << 4 << "北京市_京" << "北京市_E" << "京E" << 0 << 4;
        QTest::addRow("trailing space") << 11 << 12 << "黑龙江省_黑" << "黑河地区行 _N" << "黑N" << 11 << 12;
        QTest::addRow("last offered province") << 30 << 3 << "宁夏回族自治区_宁" << "固原行署_D" << "宁D" << 30 << 3;
        QTest::addRow("first code not offered") << 31 << 0 << "北京市_京" << "北京市_A" << "京A" << 31 << 0;
        // Numbers the choice cannot show are kept as they came.
        QTest::addRow("letter not used") << 1 << 23 << "天津市_津" << "天津市_A" << "津A" << 1 << 23;
        QTest::addRow("military code") << 35 << 0 << "北京市_京" << "北京市_A" << "京A" << 35 << 0;
        QTest::addRow("negative") << -3 << 2 << "北京市_京" << "北京市_C" << "京C" << -3 << 2;
    }

    void prefixRestoreAndStore()
    {
        QFETCH(int, province);
        QFETCH(int, city);
        QComboBox provinces;
        QComboBox cities;
        QLabel label;
        CPlatePrefixTable table(&provinces, &cities, &label, nullptr);
        QCOMPARE(provinces.count(), 31);
        table.restore(province, city);
        QTEST(provinces.currentText(), "provinceText");
        QTEST(cities.currentText(), "cityText");
        QTEST(label.text(), "prefix");
        int p = -1, c = -1;
        QVERIFY(table.store(&p, &c));
        QTEST(p, "storedProvince");
        QTEST(c, "storedCity");
    }

    // The operator's own choice is stored even where the record's numbers could not be shown.
    void prefixChoiceReplacesUnknown()
    {
        QComboBox provinces;
        QComboBox cities;
        QLabel label;
        CPlatePrefixTable table(&provinces, &cities, &label, nullptr);
        table.restore(1, 23);
        emit cities.activated(0);
        int p = -1, c = -1;
        QVERIFY(table.store(&p, &c));
        QCOMPARE(p, 1);
        QCOMPARE(c, 0);
        // Military and embassy codes have their one city of letter A.
        ProvincePlateCodeInfo entries[Province_Count];
        CPlatePrefixTable::initLicensePlateLetterCode_Short(entries);
        QCOMPARE(entries[41].nCityCount, 1);
        QCOMPARE(QString::fromUtf8(entries[41].stCity[0].szCityName), QStringLiteral("大使馆"));
        QCOMPARE(entries[6].nCityCount, 20);
        QCOMPARE(entries[2].stCity[4].nLetterIndex, 16);
    }

    void widthRule_data()
    {
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("min");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("middle") << "200" << "80" << true;
        QTest::addRow("equal") << "120" << "120" << true;
        QTest::addRow("bounds") << "250" << "50" << true;
        QTest::addRow("max above") << "300" << "100" << false;
        QTest::addRow("min below") << "160" << "49" << false;
        QTest::addRow("min above max") << "100" << "101" << false;
        QTest::addRow("empty") << "" << "100" << false;
        QTest::addRow("text") << "1a0" << "100" << false;
    }

    // Each width 50 to 250 and the smallest not above the largest: equal widths pass in the plate
    // filter dialog, the area dialog refuses them. A refused OK shows the toast, closes the dialog
    // and leaves the record's widths and prefix unchanged.
    void widthRule()
    {
        QFETCH(QString, max);
        QFETCH(QString, min);
        QFETCH(bool, accepted);
        {
            QLineEdit maxEdit(max);
            QLineEdit minEdit(min);
            int m = 0, n = 0;
            QCOMPARE(CPlateGeometry::readWidths(&maxEdit, &minEdit, &m, &n, CPlateGeometry::MinBelowMax),
                     accepted && max != min);
        }
        CLPRConfig dialog;
        tagTavu_PlateDetectCfg in = plate(2, 16, 200, 80);
        dialog.initPlateInfo(&in, QString());
        dialog.show();
        dialog.maxWidthEdit()->setText(max);
        dialog.minWidthEdit()->setText(min);
        dialog.provinceCombo()->setCurrentIndex(5);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        tagTavu_PlateDetectCfg out;
        dialog.getPlateInfo(&out);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        if (accepted) {
            QCOMPARE(out.nProvince, 5);
            QCOMPARE(out.nMaxPlateWidth, max.toInt());
            QCOMPARE(out.nMinPlateWidth, min.toInt());
            QCOMPARE(toast(), QString());
        } else {
            QCOMPARE(bytes(out), bytes(in));
            QCOMPARE(toast(), QStringLiteral("MaxWidth or MinWidth error."));
        }
    }

    // OK on a record left alone gives back every byte as it came.
    void lprConfigKeepsTheRecord()
    {
        CLPRConfig dialog;
        QCOMPARE(dialog.provinceCombo()->currentText(), QStringLiteral("北京市_京"));
        QCOMPARE(dialog.maxWidthEdit()->text(), QStringLiteral("160"));
        QCOMPARE(dialog.minWidthEdit()->text(), QStringLiteral("100"));
        tagTavu_PlateDetectCfg in = patterned();
        dialog.initPlateInfo(&in, m_picture);
        dialog.show();
        QCOMPARE(dialog.prefixLabel()->text(), QStringLiteral("粤D"));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        tagTavu_PlateDetectCfg out;
        dialog.getPlateInfo(&out);
        QCOMPARE(bytes(out), bytes(in));
    }

    // A drag is put in order, kept inside the picture and stored only with OK (also when the
    // widths are refused); Cancel drops it and closes as accepted; a short release leaves the drag
    // under way.
    void lprConfigDrag()
    {
        CLPRConfig dialog;
        tagTavu_PlateDetectCfg in = plate(0, 0, 200, 80);
        dialog.initPlateInfo(&in, m_picture);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        QLabel* label = dialog.pictureLabel();
        QCOMPARE(label->size(), QSize(540, 303));
        const QPoint origin = label->geometry().topLeft();

        // Right to left and up, ending beyond the picture: ordered and clamped.
        mouse(&dialog, QEvent::MouseButtonPress, origin + QPoint(324, 180));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(600, 30));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(54, 30));
        mouse(&dialog, QEvent::MouseButtonRelease, origin + QPoint(54, 30));
        QCOMPARE(dialog.pendingArea(), QRect(819, 811, 4096, 4055));
        tagTavu_PlateDetectCfg out;
        dialog.getPlateInfo(&out);
        QCOMPARE(out.nAreaWidth, 0); // not before OK

        // Cancel drops the drag and closes the dialog as accepted.
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.getPlateInfo(&out);
        QCOMPARE(out.nAreaWidth, 0);

        dialog.show();
        // A press one pixel below the picture starts no drag.
        mouse(&dialog, QEvent::MouseButtonPress, origin + QPoint(100, label->height() + 1));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(300, 200));
        mouse(&dialog, QEvent::MouseButtonRelease, origin + QPoint(300, 200));
        QVERIFY(dialog.pendingArea().isNull());
        // A release 4 pixels away both ways stores nothing and leaves the drag under way: the next
        // press, even outside the picture, only moves the anchor, and a release 5 pixels from it
        // stores.
        mouse(&dialog, QEvent::MouseButtonPress, origin + QPoint(100, 100));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(104, 104));
        mouse(&dialog, QEvent::MouseButtonRelease, origin + QPoint(104, 104));
        QVERIFY(dialog.pendingArea().isNull());
        mouse(&dialog, QEvent::MouseButtonPress, origin + QPoint(200, label->height() + 5));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(205, 200));
        mouse(&dialog, QEvent::MouseButtonRelease, origin + QPoint(205, 200));
        QVERIFY(!dialog.pendingArea().isNull());
        // Refused widths: the dragged rectangle is kept all the same.
        dialog.maxWidthEdit()->setText(QStringLiteral("300"));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        dialog.getPlateInfo(&out);
        QCOMPARE(out.nAreaX, CPlateGeometry::toRecord(200, label->width()));
        QCOMPARE(out.nMaxPlateWidth, 200);
        dialog.show();
        dialog.maxWidthEdit()->setText(QStringLiteral("200"));

        // A drag past the right edge stops at the picture's edge: 8192 at most.
        mouse(&dialog, QEvent::MouseButtonPress, origin + QPoint(270, 0));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(560, 303));
        mouse(&dialog, QEvent::MouseButtonRelease, origin + QPoint(560, 303));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        dialog.getPlateInfo(&out);
        QCOMPARE(out.nAreaX, 4096);
        QCOMPARE(out.nAreaX + out.nAreaWidth, 8192);
        QCOMPARE(out.nAreaY + out.nAreaHeight, 8192);
    }

    // The face area dialog drags as the plate settings dialog does: the rectangle is stored when the
    // drag ends, a press below the picture starts nothing, a short release leaves the drag under
    // way; OK keeps the rectangle, Cancel puts back the one it was shown with, both close accepted.
    void faceAreaDialog()
    {
        CFaceDetectSelectAreaConfig dialog;
        QCOMPARE(dialog.okButton()->objectName(), QStringLiteral("toolButtonOK"));
        QCOMPARE(dialog.cancelButton()->objectName(), QStringLiteral("toolButtonCancel"));
        const tagTavu_FaceRect first{100, 200, 3000, 4000};
        dialog.initFaceInfo(&first, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        // No snapshot yet: no picture, no timer, the label as the layout made it.
        QLabel* label = dialog.pictureLabel();
        QVERIFY(!dialog.timerRunning());
        QCOMPARE(label->width(), dialog.width());
        const int shownWidth = label->width();
        dialog.initFaceInfo(nullptr, m_picture);
        QVERIFY(dialog.timerRunning());
        QCOMPARE(label->size(), QSize(shownWidth, int(float(shownWidth) * (1080.0f / 1920.0f))));
        tagTavu_FaceRect out{};
        dialog.getFaceInfo(&out);
        QCOMPARE(out.nWidth, 3000); // a null rectangle keeps the one held
        const QPoint origin = label->geometry().topLeft();

        mouse(&dialog, QEvent::MouseButtonPress, origin + QPoint(100, label->height() + 1));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(300, 100));
        mouse(&dialog, QEvent::MouseButtonRelease, origin + QPoint(300, 100));
        QVERIFY(!dialog.isPressed());
        mouse(&dialog, QEvent::MouseButtonPress, origin + QPoint(100, 100));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(104, 104));
        mouse(&dialog, QEvent::MouseButtonRelease, origin + QPoint(104, 104));
        QVERIFY(dialog.isPressed());
        dialog.getFaceInfo(&out);
        QCOMPARE(out.nX, 100);
        mouse(&dialog, QEvent::MouseButtonPress, origin + QPoint(200, 50));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(205, 100));
        mouse(&dialog, QEvent::MouseButtonRelease, origin + QPoint(205, 100));
        QVERIFY(!dialog.isPressed());
        dialog.getFaceInfo(&out);
        QCOMPARE(out.nX, CPlateGeometry::toRecord(200, label->width()));
        QCOMPARE(out.nY, CPlateGeometry::toRecord(50, label->height()));
        // Sizes convert as sizes: the 50 pixels of height, not the difference of the two edges.
        QCOMPARE(out.nHeight, CPlateGeometry::toRecord(100 - 50, label->height()));

        // Cancel: the rectangle it was shown with.
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        dialog.getFaceInfo(&out);
        QCOMPARE(out.nX, 100);
        QCOMPARE(out.nWidth, 3000);

        // Shown again: OK keeps the new drag.
        dialog.show();
        mouse(&dialog, QEvent::MouseButtonPress, origin + QPoint(54, 30));
        mouse(&dialog, QEvent::MouseMove, origin + QPoint(324, 180));
        mouse(&dialog, QEvent::MouseButtonRelease, origin + QPoint(324, 180));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        dialog.getFaceInfo(&out);
        QCOMPARE(out.nX, CPlateGeometry::toRecord(54, label->width()));
        QCOMPARE(out.nWidth, CPlateGeometry::toRecord(324 - 54, label->width()));
    }

    // An unreadable snapshot divides by nothing and leaves the picture area as it was.
    void lprConfigUnreadableSnapshot()
    {
        CLPRConfig dialog;
        tagTavu_PlateDetectCfg in = plate(0, 0, 200, 80);
        dialog.initPlateInfo(&in, m_dir.path() + "/missing.jpg");
        dialog.show();
        QCOMPARE(dialog.pictureLabel()->size(), QSize(540, 360));
        CLabelPlateArea canvas;
        canvas.setFixedSize(640, 360);
        in.nAreaWidth = 8192;
        canvas.InitData(&in, m_dir.path() + "/missing.jpg");
        QCOMPARE(canvas.size(), QSize(640, 360));
        QCOMPARE(canvas.areaBottomRight().x(), 640);
    }

    // Placement of the canvas from a record and back.
    void canvasPlacement()
    {
        CLabelPlateArea canvas;
        canvas.setFixedSize(640, 360);
        tagTavu_PlateDetectCfg cfg = plate(0, 0, 160, 100);
        cfg.nAreaWidth = 8192;
        cfg.nAreaHeight = 8192;
        cfg.nGateLineX2 = 8192;
        cfg.nGateLineY1 = cfg.nGateLineY2 = 4096;
        canvas.InitData(&cfg, m_picture);
        QCOMPARE(canvas.size(), QSize(640, 360));
        QCOMPARE(canvas.areaTopLeft(), QPoint(0, 0));
        QCOMPARE(canvas.areaBottomRight(), QPoint(640, 360));
        QCOMPARE(canvas.maxPlateSize(), QSize(80, 26));
        QCOMPARE(canvas.maxPlateTopLeft(), QPoint(280, 154));
        QCOMPARE(canvas.maxPlateBottomRight(), QPoint(360, 180));
        tagTavu_PlateDetectCfg out = patterned();
        const tagTavu_PlateDetectCfg before = out;
        canvas.getAreaConfig(&out);
        // Nothing was moved: the shapes go back as they came, the other bytes are untouched.
        QCOMPARE(out.nAreaX, 0);
        QCOMPARE(out.nAreaWidth, 8192);
        QCOMPARE(out.nGateLineY1, 4096);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&out) + 48, 108),
                 QByteArray(reinterpret_cast<const char*>(&before) + 48, 108));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&out), 16),
                 QByteArray(reinterpret_cast<const char*>(&before), 16));
    }

    void canvasSteps_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("shapes"); // "x1,y1,x2,y2 gate sx,sy,ex,ey"
        // Area 100,100 to 400,300; gate line at y 250 from 100 to 400; max plate 80 x 26.
        QTest::addRow("left in") << 2 << QPoint(100, 200) << QPoint(150, 200) << true << "150,100,400,300 150,250,400,250";
        QTest::addRow("left too narrow") << 2 << QPoint(100, 200) << QPoint(350, 200) << false << "100,100,400,300 100,250,400,250";
        QTest::addRow("left exactly max") << 2 << QPoint(100, 200) << QPoint(320, 200) << false << "100,100,400,300 100,250,400,250";
        QTest::addRow("right out") << 3 << QPoint(400, 200) << QPoint(450, 200) << true << "100,100,450,300 100,250,450,250";
        QTest::addRow("top down") << 4 << QPoint(250, 100) << QPoint(250, 150) << true << "100,150,400,300 100,250,400,250";
        QTest::addRow("top below plate") << 4 << QPoint(250, 100) << QPoint(250, 230) << false << "100,100,400,300 100,250,400,250";
        QTest::addRow("bottom up over line") << 5 << QPoint(250, 300) << QPoint(250, 200) << true << "100,100,400,200 100,250,400,250";
        QTest::addRow("bottom too short") << 5 << QPoint(250, 300) << QPoint(250, 120) << false << "100,100,400,300 100,250,400,250";
        QTest::addRow("corner top left") << 6 << QPoint(100, 100) << QPoint(120, 130) << true << "120,130,400,300 120,250,400,250";
        QTest::addRow("corner bottom right") << 9 << QPoint(400, 300) << QPoint(380, 320) << true << "100,100,380,320 100,250,380,250";
        QTest::addRow("line up") << 10 << QPoint(250, 250) << QPoint(250, 200) << true << "100,100,400,300 100,200,400,200";
        QTest::addRow("line to top") << 10 << QPoint(250, 250) << QPoint(250, 120) << false << "100,100,400,300 100,250,400,250";
        QTest::addRow("line to bottom") << 10 << QPoint(250, 250) << QPoint(250, 300) << false << "100,100,400,300 100,250,400,250";
    }

    // One drag step per direction: done or refused by the table's conditions.
    void canvasSteps()
    {
        QFETCH(int, direction);
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, to);
        QFETCH(bool, done);
        CLabelPlateArea canvas;
        canvas.setFixedSize(640, 360);
        tagTavu_PlateDetectCfg cfg = plate(0, 0, 160, 100);
        cfg.nAreaX = CPlateGeometry::toRecord(100, 640) + 1;
        cfg.nAreaY = CPlateGeometry::toRecord(100, 360) + 1;
        cfg.nAreaWidth = CPlateGeometry::toRecord(300, 640) + 1;
        cfg.nAreaHeight = CPlateGeometry::toRecord(200, 360) + 1;
        cfg.nGateLineX1 = cfg.nAreaX;
        cfg.nGateLineX2 = CPlateGeometry::toRecord(400, 640) + 1;
        cfg.nGateLineY1 = cfg.nGateLineY2 = CPlateGeometry::toRecord(250, 360) + 1;
        canvas.InitData(&cfg, m_picture);
        QCOMPARE(canvas.areaTopLeft(), QPoint(100, 100));
        QCOMPARE(canvas.gateLineStart(), QPoint(100, 250));
        canvas.show();
        mouse(&canvas, QEvent::MouseMove, anchor, Qt::NoButton);
        QCOMPARE(canvas.moveDirection(), direction);
        mouse(&canvas, QEvent::MouseButtonPress, anchor);
        mouse(&canvas, QEvent::MouseMove, to);
        mouse(&canvas, QEvent::MouseButtonRelease, to);
        const QString shapes = QStringLiteral("%1,%2,%3,%4 %5,%6,%7,%8")
                                   .arg(canvas.areaTopLeft().x())
                                   .arg(canvas.areaTopLeft().y())
                                   .arg(canvas.areaBottomRight().x())
                                   .arg(canvas.areaBottomRight().y())
                                   .arg(canvas.gateLineStart().x())
                                   .arg(canvas.gateLineStart().y())
                                   .arg(canvas.gateLineEnd().x())
                                   .arg(canvas.gateLineEnd().y());
        QTEST(shapes, "shapes");
        // The plate boxes stand on the gate line, centred on it.
        QCOMPARE(canvas.maxPlateBottomRight().y(), canvas.gateLineStart().y());
        tagTavu_PlateDetectCfg out = cfg;
        canvas.getAreaConfig(&out);
        QCOMPARE(out.nAreaX == cfg.nAreaX && out.nAreaY == cfg.nAreaY && out.nAreaWidth == cfg.nAreaWidth
                     && out.nAreaHeight == cfg.nAreaHeight && out.nGateLineY1 == cfg.nGateLineY1,
                 !done);
        QVERIFY(out.nAreaX >= 0 && out.nAreaX + out.nAreaWidth <= 8192);
        QVERIFY(out.nAreaY >= 0 && out.nAreaY + out.nAreaHeight <= 8192);
    }

    // A resize before saving puts the area and gate line back to the record's values (which then go
    // back unchanged); the plate boxes keep their pixels.
    void canvasResizeDropsEdits()
    {
        CLabelPlateArea canvas;
        canvas.setFixedSize(640, 360);
        tagTavu_PlateDetectCfg cfg = plate(0, 0, 160, 100);
        cfg.nAreaX = 1001;
        cfg.nAreaY = 1001;
        cfg.nAreaWidth = 6001;
        cfg.nAreaHeight = 6001;
        cfg.nGateLineX1 = 1001;
        cfg.nGateLineX2 = 7002;
        cfg.nGateLineY1 = cfg.nGateLineY2 = 5001;
        canvas.InitData(&cfg, m_picture);
        canvas.show();
        const QPoint left(canvas.areaTopLeft().x(), 200);
        mouse(&canvas, QEvent::MouseMove, left, Qt::NoButton);
        QCOMPARE(canvas.moveDirection(), 2);
        mouse(&canvas, QEvent::MouseButtonPress, left);
        mouse(&canvas, QEvent::MouseMove, left + QPoint(30, 0));
        mouse(&canvas, QEvent::MouseButtonRelease, left + QPoint(30, 0));
        QCOMPARE(canvas.areaTopLeft().x(), left.x() + 30);
        const QPoint plate = canvas.maxPlateTopLeft();
        canvas.setFixedSize(320, 180);
        QCOMPARE(canvas.areaTopLeft(), QPoint(CPlateGeometry::toPixel(1001, 320), CPlateGeometry::toPixel(1001, 180)));
        QCOMPARE(canvas.gateLineStart().x(), CPlateGeometry::toPixel(1001, 320));
        QCOMPARE(canvas.maxPlateTopLeft(), plate);
        tagTavu_PlateDetectCfg out = cfg;
        canvas.getAreaConfig(&out);
        QCOMPARE(out.nAreaX, 1001);
        QCOMPARE(out.nAreaWidth, 6001);
        QCOMPARE(out.nGateLineX1, 1001);
        QCOMPARE(out.nGateLineY2, 5001);

        // A record handed over again (same size, no resize) drops the edits too.
        const QPoint again(canvas.areaTopLeft().x(), 100);
        mouse(&canvas, QEvent::MouseMove, again, Qt::NoButton);
        mouse(&canvas, QEvent::MouseButtonPress, again);
        mouse(&canvas, QEvent::MouseMove, again + QPoint(20, 0));
        mouse(&canvas, QEvent::MouseButtonRelease, again + QPoint(20, 0));
        QCOMPARE(canvas.areaTopLeft().x(), again.x() + 20);
        const QSize before = canvas.size();
        canvas.InitData(&cfg, m_picture);
        QCOMPARE(canvas.size(), before);
        out = cfg;
        canvas.getAreaConfig(&out);
        QCOMPARE(out.nAreaX, 1001);
        QCOMPARE(out.nGateLineX1, 1001);
    }

    void masks_data()
    {
        QTest::addColumn<int>("plateType");
        QTest::addColumn<int>("brand");
        QTest::addColumn<QString>("ticked");
        QTest::addRow("individuality") << 0x80 << 0 << "Plate Individuality";
        QTest::addRow("brands 0 and 23") << 0 << int(0x00800001) << "Unknown,Chery";
        QTest::addRow("blue yellow toyota") << 0x0A << 2 << "Plate Blue,Plate Yellow,Toyota";
    }

    // Masks tick their items and come back as the same bits; bits no item stands for are kept.
    void masks()
    {
        QFETCH(int, plateType);
        QFETCH(int, brand);
        QFETCH(QString, ticked);
        CLPRPlateAreaSetDialog dialog;
        dialog.setCheckComboBoxSelectInfo(dialog.plateTypeCombo(), plateType);
        dialog.setCheckComboBoxSelectInfo(dialog.brandCombo(), brand);
        QStringList names;
        for (CCheckCombox* box : {dialog.plateTypeCombo(), dialog.brandCombo()})
            for (int i = 0; i < box->count(); ++i)
                if (box->isItemChecked(i))
                    names << box->itemText(i);
        QCOMPARE(names.join(','), ticked);
        QCOMPARE(dialog.getCheckComboBoxSelectInfo(dialog.plateTypeCombo()), plateType);
        QCOMPARE(dialog.getCheckComboBoxSelectInfo(dialog.brandCombo()), brand);
    }

    // The plate area dialog on the camera: OK waits for the record, the gate line is laid across
    // the area after the get, a record saved unedited goes back otherwise byte for byte (the bits of
    // the army plates and the unused colour and size bits too), and OK closes only when the camera
    // took it.
    void areaDialogOnTheCamera()
    {
        if (!m_site.ipc)
            m_site.ipc = m_site.addDevice("192.168.1.21", "parking camera", 1, 2);
        QVERIFY(m_site.ipc > 0);
        // The camera holds a record with bytes everywhere.
        tagTavu_LPRAreaSetConfig stored;
        auto* p = reinterpret_cast<unsigned char*>(&stored);
        for (size_t i = 0; i < sizeof stored; ++i)
            p[i] = static_cast<unsigned char>(i * 7 + 3);
        stored.stPlate = patterned();
        stored.stPlate.byVehicleColorMask = 0xE5;
        stored.stPlate.byVehicleSizeMask = 0xF6;
        stored.stPlate.nVehicleBrandMask = int(0xFF000003);
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfigByFunction", 1);
        QVERIFY(Tavu_Client_SetDeviceConfigByFunction(m_site.ipc, 0, 12, reinterpret_cast<char*>(&stored), 0, 0,
                                                      nullptr) > 0);
        settle();

        CLPRPlateAreaSetDialog dialog;
        dialog.initData(m_site.ipc, 0);
        dialog.initPlateInfo(nullptr, m_picture);
        QVERIFY(!dialog.okButton()->isEnabled());
        dialog.show();
        settle();
        QCOMPARE(toast(), QStringLiteral("Get Area Set Config Success"));
        QVERIFY(dialog.okButton()->isEnabled());
        QCOMPARE(dialog.canvas()->size(), QSize(640, 360));
        // The form's names; four of its widgets are hidden.
        for (const char* name : {"labelProvince", "label_2", "labelLicensePlatePrefix", "labelPlateType",
                                 "labelVehicleBrondType", "labelVehicleSizeType", "labelVehicleColorType", "label",
                                 "label_3"})
            QVERIFY2(dialog.findChild<QLabel*>(name), name);
        for (const char* name : {"checkBoxEnable", "labellabelPlateColor", "comboBoxPlateColorType", "toolButtonApply"}) {
            QWidget* w = dialog.findChild<QWidget*>(name);
            QVERIFY2(w && w->isHidden(), name);
        }
        for (const char* name : {"gridLayout_3", "gridLayout_2", "gridLayout"})
            QVERIFY2(dialog.findChild<QGridLayout*>(name), name);

        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfigByFunction", 1);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        settle();
        QCOMPARE(toast(), QStringLiteral("Set Area Set Config Success"));
        QVERIFY(!dialog.isVisible());
        tagTavu_LPRAreaSetConfig expected = stored;
        tagTavu_PlateDetectCfg& line = expected.stPlate;
        QVERIFY(line.nGateLineX1 != line.nAreaX); // the device sent other x values
        line.nGateLineX1 = line.nAreaX;
        line.nGateLineX2 = int(unsigned(line.nAreaX) + unsigned(line.nAreaWidth));
        line.nGateLineY1 = line.nGateLineY2;
        CPlateFunctionClientProbe probe(m_site.ipc, 0, 12, int(sizeof stored));
        QCOMPARE(probe.read(), QByteArray(reinterpret_cast<const char*>(&expected), int(sizeof expected)));

        // Widths out of range, or a minimum not below the maximum, are refused before anything is
        // sent.
        for (const auto& widths : {qMakePair(QStringLiteral("251"), QStringLiteral("100")),
                                   qMakePair(QStringLiteral("120"), QStringLiteral("120"))}) {
            clearToast();
            dialog.show();
            settle();
            dialog.maxWidthEdit()->setText(widths.first);
            dialog.minWidthEdit()->setText(widths.second);
            TavuTest_RecordCalls(true);
            TavuTest_TakeCalls();
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
            QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction").isEmpty());
            TavuTest_RecordCalls(false);
            QCOMPARE(toast(), QStringLiteral("MaxWidth or MinWidth error."));
            QVERIFY(dialog.isVisible());
            dialog.hide();
        }
    }

    // Answers the camera gives with result 0 to requests it accepted: a failed get leaves the form
    // and OK waiting; a failed set keeps the dialog open with the edits for another OK.
    void areaDialogZeroAnswers()
    {
        if (!m_site.ipc)
            m_site.ipc = m_site.addDevice("192.168.1.21", "parking camera", 1, 2);
        QVERIFY(m_site.ipc > 0);
        CLPRPlateAreaSetDialog dialog;
        dialog.initData(m_site.ipc, 0);
        TavuTest_FixNextAnswer("Tavu_Client_GetDeviceConfigByFunction", 0);
        dialog.show();
        settle();
        QCOMPARE(toast(), QStringLiteral("Get Area Set Config Failed"));
        QVERIFY(!dialog.okButton()->isEnabled());
        QCOMPARE(dialog.maxWidthEdit()->text(), QStringLiteral("160"));

        dialog.hide();
        dialog.show();
        settle();
        QCOMPARE(toast(), QStringLiteral("Get Area Set Config Success"));
        dialog.maxWidthEdit()->setText("240");
        dialog.minWidthEdit()->setText("60");
        clearToast();
        TavuTest_FixNextAnswer("Tavu_Client_SetDeviceConfigByFunction", 0);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        settle();
        QCOMPARE(toast(), QStringLiteral("Set Area Set Config Failed"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.maxWidthEdit()->text(), QStringLiteral("240"));
        TavuTest_FixNextResult("Tavu_Client_SetDeviceConfigByFunction", 1);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        settle();
        QCOMPARE(toast(), QStringLiteral("Set Area Set Config Success"));
        QVERIFY(!dialog.isVisible());

        // The grid leaves room for the painted title only; Cancel closes with nothing sent.
        dialog.show();
        settle();
        QCOMPARE(dialog.layout()->contentsMargins(), QMargins(0, 50, 0, 10));
        TavuTest_RecordCalls(true);
        TavuTest_TakeCalls();
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        QVERIFY(callsOf(TavuTest_TakeCalls(), "Tavu_Client_SetDeviceConfigByFunction").isEmpty());
        TavuTest_RecordCalls(false);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

private:
    // Reads what the camera holds for a function, through the bridge.
    struct CPlateFunctionClientProbe {
        long device;
        int channel;
        int function;
        int size;
        CPlateFunctionClientProbe(long d, int c, int f, int s) : device(d), channel(c), function(f), size(s) {}
        QByteArray read() const
        {
            CGlobalLogic* logic = CGlobalLogic::Instance();
            const quint64 id = logic->requestPlateFunction(false, device, channel, function, QByteArray(size, '\0'));
            settle();
            CGlobalLogic::PlateAnswer answer;
            return id && logic->takePlateAnswer(id, &answer) ? answer.record : QByteArray();
        }
    };
};

KESTO_TEST(TestPlateDialogs)
#include "tst_platedialogs.moc"
