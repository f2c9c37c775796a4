#include "testregistry.h"
#include "clientsite.h"
#include "mapfixture.h"
#include "operatorinput.h"

#include "E-Map/ceditmapsources.h"
#include "E-Map/cmapimageitem.h"
#include "E-Map/cthumbnail.h"
#include "E-Map/mymimedata.h"

#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>

using namespace KestoTest;
using namespace tinyxml2;

// The points of a map, the thumbnail, the add-map dialog and the drag payload.
class TstEMapItems : public QObject
{
    Q_OBJECT

    ClientSite m_site;

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder("Gate") > 0);
    }

    void cleanupTestCase() { m_site.stop(); }

    void cleanup()
    {
        clearToast();
        CSeams::restore(&CSeams::chooseFile);
    }

    // Kind and label come from the element; a camera names its device and channel.
    void labels_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("camera") << QByteArray("Camera") << QByteArray("%DVR%_2") << 1 << "Gate:Channel3";
        QTest::newRow("unknown device") << QByteArray("Camera") << QByteArray("999_0") << 1 << ":Channel1";
        // Read as "%d_%d": each number as far as it goes.
        QTest::newRow("no channel") << QByteArray("Camera") << QByteArray("%DVR%") << 1 << "Gate:Channel1";
        QTest::newRow("more after the channel") << QByteArray("Camera") << QByteArray("%DVR%_2_9") << 1 << "Gate:Channel3";
        QTest::newRow("alarm device") << QByteArray("AlarmDev") << QByteArray("4") << 0 << "new item";
        QTest::newRow("device") << QByteArray("Device") << QByteArray("4") << 1 << "new item";
        QTest::newRow("other") << QByteArray("Door") << QByteArray("4") << -1 << "new item";
    }

    void labels()
    {
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, id);
        QFETCH(int, kind);
        QFETCH(QString, label);
        XMLDocument doc;
        XMLElement* element = doc.NewElement(tag.constData());
        element->SetAttribute("id", id.replace("%DVR%", QByteArray::number(qlonglong(m_site.dvr))).constData());
        CMapLabelItem item(element, false);
        QCOMPARE(item.kind(), kind);
        QCOMPARE(item.text(), label);
        doc.DeleteNode(element);
    }

    // Geometry at scale 1: the plate, icon, text and close button around the point.
    void geometry()
    {
        XMLDocument doc;
        XMLElement* element = doc.NewElement("AlarmDev");
        element->SetAttribute("id", "1");
        CMapLabelItem item(element, false);
        const int w = QFontMetrics(item.font()).horizontalAdvance(item.text());
        QCOMPARE(item.boundingRect(), QRectF(-10, -21, w + 50, 26));
        QCOMPARE(item.iconPosition(), QPoint(-8, -18));
        QCOMPARE(item.textPosition(), QRect(12, -20, w, 21));
        QCOMPARE(item.closeBtnPosition(), QRect(0, 0, 0, 0));
        item.setEditble(true);
        QCOMPARE(item.closeBtnPosition(), QRect(w + 16, -20, 16, 16));
        QVERIFY(item.flags() == QGraphicsItem::ItemIgnoresTransformations);
        doc.DeleteNode(element);
    }

    // Blinking: green first, then red and green; the end turns it white after 3 s; an alarm that
    // begins again within those 3 s keeps it blinking.
    void blinking()
    {
        CMapLabelItem item(QStringLiteral("x"), false);
        QCOMPARE(item.textColor(), int(Qt::white));
        item.start();
        QVERIFY(item.isBlinking());
        QTRY_COMPARE_WITH_TIMEOUT(item.textColor(), int(Qt::green), 1000);
        QTRY_COMPARE_WITH_TIMEOUT(item.textColor(), int(Qt::red), 1000);
        item.stop();
        QVERIFY(item.isEnding());
        item.start();
        QVERIFY(!item.isEnding());
        QTest::qWait(3300);
        QVERIFY(item.isBlinking());
        item.stop();
        item.onTimeOut();
        QVERIFY(!item.isBlinking());
        QVERIFY(!item.isEnding());
        QCOMPARE(item.textColor(), int(Qt::white));
    }

    // The mouse on a point: view mode reports presses and releases; edit mode drags and writes the
    // position (negative too); the close button asks only for removal.
    void mouse()
    {
        MapFixture f;
        const QByteArray dvr = QByteArray::number(qlonglong(m_site.dvr));
        QVERIFY(f.open("<MapInfo><Maps><Map id=\"1\" name=\"A\" image=\"%MAPS%/A.png\">"
                       "<Camera id=\"" + dvr + "_0\" type=\"1\" direction=\"0\" pos=\"100:100\" /></Map></Maps>"
                       "<NextMap id=\"2\" /></MapInfo>",
                       {"A.png"}));
        f.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view, kWaitMs));
        CMapScene* scene = f.scene("1");
        auto* point = f.point("1", QString::fromLatin1(dvr + "_0"));
        QSignalSpy clicked(scene, QOverload<QString>::of(&CMapScene::itemClicked));
        QSignalSpy info(scene, &CMapScene::itemDeviceInfo);
        QSignalSpy moved(scene, &CMapScene::itemChanged);
        QSignalSpy removed(scene, &CMapScene::itemRemove);
        const QPoint at = f.view->mapFromScene(QPointF(105, 90));
        QTest::mouseClick(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(info.count(), 1);
        QCOMPARE(info.first(), (QVariantList{QString::fromLatin1(dvr + "_0"), QPoint(100, 100)}));
        QCOMPARE(moved.count(), 0);
        QCOMPARE(f.view->selectedChannel(), QString::fromLatin1(dvr + "_0"));

        f.view->setEditble(true);
        QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent move(QEvent::MouseMove, at - QPoint(250, 250), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.view->viewport(), &move);
        QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, at - QPoint(250, 250));
        QCOMPARE(moved.count(), 1);
        const QPoint pos = point->pos().toPoint();
        QVERIFY(pos.x() < 0 && pos.y() < 0);
        QCOMPARE(CMapFile::readPos(point->getNodeInfo()), pos);

        // The close button sits right of the label; pressing it removes the point and its element.
        const QRect close = point->closeBtnPosition();
        const QPoint closeAt = f.view->mapFromScene(point->mapToScene(QPointF(close.center())));
        clicked.clear();
        QTest::mousePress(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, closeAt);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!scene->item(QString::fromLatin1(dvr + "_0")));
        QVERIFY(!scene->mapElement()->FirstChildElement("Camera"));
        QTest::mouseRelease(f.view->viewport(), Qt::LeftButton, Qt::NoModifier, closeAt);
    }

    // The thumbnail's frame and dots follow the zoom, the centre and the view's proportions.
    void thumbnail_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QPoint>("frameCorner");
        QTest::addColumn<QPoint>("offset");
        QTest::newRow("zoom 2") << 2.0 << QPoint(400, 300) << QPoint(100, 75) << QPoint(50, 38);
        QTest::newRow("zoom 4") << 4.0 << QPoint(0, 0) << QPoint(50, 37) << QPoint(-25, -18);
        QTest::newRow("zoom below 1") << 0.5 << QPoint(400, 300) << QPoint(200, 150) << QPoint(0, 0);
        QTest::newRow("zoom exactly 1") << 1.0 << QPoint(0, 0) << QPoint(200, 150) << QPoint(-100, -75);
    }

    void thumbnail()
    {
        QFETCH(double, zoom);
        QFETCH(QPoint, centre);
        QFETCH(QPoint, frameCorner);
        QFETCH(QPoint, offset);
        CThumbnail thumb;
        QCOMPARE(thumb.size(), QSize(15, 15));
        thumb.scaled(2.0);
        QCOMPARE(thumb.zoom(), 1.0); // no picture: nothing
        thumb.setPixmap(QPixmap(800, 600));
        thumb.scaled(zoom);
        thumb.translate(centre);
        QCOMPARE(thumb.frame().at(2), frameCorner);
        QCOMPARE(thumb.frameOffset(), offset);
        // A pick on the thumbnail is a scene position.
        QSignalSpy picked(&thumb, &CThumbnail::translateto);
        thumb.toggle()->click();
        QCOMPARE(thumb.size(), QSize(201, 151));
        QTest::mouseClick(&thumb, Qt::LeftButton, Qt::NoModifier, QPoint(100, 75));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toPoint(), QPoint(400, 300));
    }

    // The area keeps the view's proportions: the y ratio follows it, so dots stay on the stretched
    // picture; a null picture resets everything.
    void thumbnailProportions()
    {
        CThumbnail thumb;
        thumb.setPixmap(QPixmap(800, 600));
        thumb.sethwscale(0.5);
        QCOMPARE(thumb.areaHeight(), 100);
        QCOMPARE(thumb.yRatio(), 100.0 / 600);
        CMapLabelItem a(QStringLiteral("a"), false);
        a.setPos(400, 300);
        QMap<QString, QGraphicsWidget*> items{{"a", &a}, {"b", nullptr}};
        thumb.updateItems(items);
        QCOMPARE(thumb.dots(), QList<QPoint>{QPoint(100, 50)});
        QMap<QString, QGraphicsWidget*> none;
        thumb.updateItems(none);
        QVERIFY(thumb.dots().isEmpty());
        thumb.setPixmap(QPixmap());
        QVERIFY(!thumb.hasPicture());
        QCOMPARE(thumb.areaHeight(), 150);
        QVERIFY(thumb.dots().isEmpty());
        QCOMPARE(thumb.size(), QSize(15, 15));
    }

    // The dialog's own checks, as the operator meets them: the name typed into the shown field and
    // OK clicked. Every refused character keeps the dialog open with the toast and the fields as they
    // were; a name at the length limit, and whatever the field takes beyond it, goes to the opener.
    void dialogChecks_data()
    {
        const QString refused = "The name can not contain <>.[]%\"\\/|:*'?!";
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name"); // what the field holds after typing
        QTest::addColumn<QString>("message");
        QTest::newRow("no picture") << "" << "A" << "A" << "The path of picture is empty!";
        QTest::newRow("no name") << "/p/a.png" << "" << "" << "The name of picture is empty!";
        const QList<QPair<const char*, QString>> characters = {
            {"less-than", "<Hall"},         {"greater-than", "Hall>"},     {"full stop", "A.png"},
            {"opening bracket", "[Hall"},   {"closing bracket", "Hall]"},  {"percent sign", "50%"},
            {"double quote", "\"Hall\""},   {"backslash", "Hall\\2"},      {"slash", "Hall/2"},
            {"vertical bar", "A|B"},        {"colon", "A:B"},              {"asterisk", "Hall*"},
            {"apostrophe", "Bob's"},        {"question mark", "Hall?"},
            {"refused as the sixteenth character", "ABCDEFGHIJKLMNO."},
        };
        for (const auto& c : characters)
            QTest::newRow(c.first) << "/p/a.png" << c.second << c.second << refused;
        QTest::newRow("one character") << "/p/a.png" << "A" << "A" << "";
        QTest::newRow("sixteen characters") << "/p/a.png" << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNOP" << "";
        QTest::newRow("a seventeenth is not taken") << "/p/a.png" << "ABCDEFGHIJKLMNOPQ" << "ABCDEFGHIJKLMNOP" << "";
        QTest::newRow("nor a refused seventeenth") << "/p/a.png" << "ABCDEFGHIJKLMNOP?" << "ABCDEFGHIJKLMNOP" << "";
        QTest::newRow("blanks only") << "/p/a.png" << "   " << "   " << "";
        QTest::newRow("other punctuation") << "/p/a.png" << "!#$&()+,;=@^_`{}" << "!#$&()+,;=@^_`{}" << "";
        QTest::newRow("letters beyond ASCII") << "/p/a.png" << QString::fromUtf8("Büro 北 ~") << QString::fromUtf8("Büro 北 ~") << "";
    }

    void dialogChecks()
    {
        QFETCH(QString, path);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, message);
        CEditMapSources dialog;
        QSignalSpy asked(&dialog, &CEditMapSources::addMap);
        dialog.setFile(path);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        auto* nameEdit = dialog.findChild<QLineEdit*>("mapName");
        // Each character as its key gives it (QTest's own typing knows only ASCII keys).
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::Click, nameEdit, c.unicode() < 0x80 ? Qt::Key(QTest::asciiToKey(char(c.unicode()))) : Qt::Key_unknown,
                                QString(c), Qt::NoModifier);
        QCOMPARE(nameEdit->text(), name);
        QPushButton* ok = nullptr;
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                ok = b;
        QVERIFY(ok);
        QVERIFY(clickAt(ok, ok->rect().center()) == ok);
        QCOMPARE(toast(), message);
        if (message.isEmpty()) {
            QCOMPARE(asked.count(), 1);
            QCOMPARE(asked.first().at(0).toString(), path);
            QCOMPARE(asked.first().at(1).toString(), name);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(asked.count(), 0);
            QVERIFY(dialog.isVisible());
            QCOMPARE(nameEdit->text(), name);
            QCOMPARE(dialog.findChild<QLineEdit*>("filepath")->text(), path);
        }
    }

    void dialogRefusedByOpener()
    {
        CEditMapSources dialog;
        QCOMPARE(dialog.size(), QSize(450, 180));
        QCOMPARE(dialog.findChild<QLineEdit*>("mapName")->maxLength(), 16);
        int refusals = 1;
        connect(&dialog, &CEditMapSources::addMap, &dialog, [&] {
            if (refusals-- > 0)
                dialog.onSetAddMapResult(0);
        });
        dialog.setFile("/p/a.png");
        dialog.findChild<QLineEdit*>("mapName")->setText("A");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, kWaitMs));
        // The picture row fits the dialog: its label is not cut, "Browse" ends inside the margin...
        const auto* pictureLabel = dialog.findChild<QLabel*>("label");
        QVERIFY2(pictureLabel->width() >= pictureLabel->sizeHint().width(), qPrintable(QString::number(pictureLabel->width())));
        const QWidget* browse = nullptr;
        for (const QPushButton* b : dialog.findChildren<QPushButton*>("CommonToolButton"))
            if (b->text() == QStringLiteral("Browse"))
                browse = b;
        QVERIFY(browse);
        QVERIFY(browse->geometry().right() < dialog.width() - 20);
        // ... and the path field ends before it (not under it).
        QVERIFY(dialog.findChild<QLineEdit*>("filepath")->geometry().right() < browse->x());
        // A 17th character is not taken.
        auto* nameEdit = dialog.findChild<QLineEdit*>("mapName");
        nameEdit->clear();
        QTest::keyClicks(nameEdit, QStringLiteral("ABCDEFGHIJKLMNOPQ"));
        QCOMPARE(nameEdit->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
        nameEdit->setText("A");
        // The title band is painted, not a window frame: dragging it does not move the dialog.
        const QPoint where = dialog.pos();
        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
        QMouseEvent drag(QEvent::MouseMove, QPoint(140, 60), dialog.mapToGlobal(QPoint(140, 60)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &drag);
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(140, 60));
        QCOMPARE(dialog.pos(), where);
        dialog.on_btnOK_clicked();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.findChild<QLineEdit*>("mapName")->text(), QStringLiteral("A"));
        dialog.on_btnOK_clicked();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Cancelling the browse empties the path.
        CSeams::get().chooseFile = [](QWidget*, const QString&, const QString&, const QString&, bool) { return QString(); };
        dialog.on_browse_clicked();
        QVERIFY(dialog.findChild<QLineEdit*>("filepath")->text().isEmpty());
    }

    void payload()
    {
        MyMimeData data;
        QVERIFY(data.hasFormat("mydata"));
        QVERIFY(data.hasFormat("id"));
        QVERIFY(!data.hasFormat("ID"));
        data.setData("id", "12_0");
        QCOMPARE(data.formats(), QStringList{"id"});
        QCOMPARE(data.data("id"), QByteArray("12_0"));
    }
};

KESTO_TEST(TstEMapItems)
#include "tst_emapitems.moc"
