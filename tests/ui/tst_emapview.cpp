#include "testregistry.h"
#include "clientsite.h"
#include "mapfixture.h"
#include "fifowatch.h"
#include "picturebytes.h"

#include "E-Map/ceditmapsources.h"
#include "E-Map/cmapimageitem.h"
#include "E-Map/cthumbnail.h"
#include "E-Map/mymimedata.h"
#include "core/cpicturereader.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGraphicsPixmapItem>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

using namespace KestoTest;
using namespace tinyxml2;

namespace {

// Three top-level maps: 1 (shown first) with a camera and a sub-map 4 holding a sub-map 5; 2 and
// 10 each with a camera of channel 1 of the recorder. Device ids are filled in by the test.
const char* const kThreeMaps =
    "<MapInfo><Maps>"
    "<Map id=\"1\" pos=\"0:0\" name=\"Lobby\" image=\"%MAPS%/Lobby.png\">"
    "<Camera id=\"%DVR%_0\" type=\"1\" direction=\"0\" pos=\"100:120\" />"
    "<Map id=\"4\" pos=\"300:200\" name=\"Stairs\" image=\"%MAPS%/Stairs.png\">"
    "<Map id=\"5\" pos=\"10:10\" name=\"Roof\" image=\"%MAPS%/Roof.png\" />"
    "</Map>"
    "</Map>"
    "<Map id=\"2\" pos=\"0:0\" name=\"Yard\" image=\"%MAPS%/Yard.png\">"
    "<Camera id=\"%DVR%_1\" type=\"1\" direction=\"0\" pos=\"50:60\" />"
    "</Map>"
    "<Map id=\"10\" pos=\"0:0\" name=\"Gate\" image=\"%MAPS%/Gate.png\">"
    "<Camera id=\"%DVR%_1\" type=\"1\" direction=\"0\" pos=\"70:80\" />"
    "</Map>"
    "</Maps><NextMap id=\"11\" /></MapInfo>";

const QStringList kPictures{"Lobby.png", "Stairs.png", "Roof.png", "Yard.png", "Gate.png"};

// Sends a drop of a channel key onto the view; a null key drops data of another application, which
// has no "id".
void dropKey(CEMapView* view, const QByteArray& key, QPoint at = QPoint(400, 300))
{
    MyMimeData data;
    QMimeData foreign;
    if (!key.isNull())
        data.setData(QStringLiteral("id"), key);
    QDropEvent drop(at, Qt::MoveAction, key.isNull() ? &foreign : static_cast<QMimeData*>(&data), Qt::LeftButton,
                    Qt::NoModifier);
    drop.ignore();
    // Straight to the view: the application would route drops through its drag manager.
    view->dropEvent(&drop);
}

} // namespace

// The map view with its scenes: reading a map, drops, zoom, alarms, removals and the context menu.
class TstEMapView : public QObject
{
    Q_OBJECT

    ClientSite m_site;
    QByteArray m_dvr;

    QByteArray threeMaps() const { return QByteArray(kThreeMaps).replace("%DVR%", m_dvr); }
    QString key(int channel) const { return QString::fromLatin1(m_dvr) + QLatin1Char('_') + QString::number(channel); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        QVERIFY(m_site.addRecorder() > 0);
        m_dvr = QByteArray::number(qlonglong(m_site.dvr));
    }

    void cleanupTestCase() { m_site.stop(); }

    void cleanup()
    {
        clearToast();
        CSeams::restore(&CSeams::runMenu);
        CSeams::restore(&CSeams::chooseFile);
        CSeams::restore(&CSeams::runDialog);
    }

    // A map's children become points keyed by id: those without id are skipped, a missing pos is
    // 0:0, a pos without ":" counts for both, negative positions stay; sub-maps get scenes at any
    // depth, and the shown map's picture sets the scene with its 500-unit margin.
    void readsMaps()
    {
        MapFixture f;
        const QByteArray content = "<MapInfo><Maps><Map id=\"1\" name=\"A\" image=\"%MAPS%/A.png\">"
                                   "<Camera pos=\"5:5\" />"
                                   "<Camera id=\"" + m_dvr + "_0\" />"
                                   "<Camera id=\"" + m_dvr + "_1\" pos=\"25\" />"
                                   "<Camera id=\"" + m_dvr + "_2\" pos=\"-30:-40\" />"
                                   "<AlarmDev id=\"9\" pos=\"1:2\" />"
                                   "<AlarmDev id=\"9\" pos=\"3:4\" />"
                                   "<Map id=\"2\" pos=\"7:8\" name=\"B\" image=\"%MAPS%/B.png\">"
                                   "<Map id=\"3\" name=\"C\" image=\"%MAPS%/missing.png\"><Camera id=\"1_1\" /></Map>"
                                   "</Map></Map>"
                                   "<Floor id=\"6\" name=\"F\" image=\"%MAPS%/B.png\" />"
                                   "</Maps><NextMap id=\"7\" /></MapInfo>";
        QVERIFY(f.open(content, {"A.png", "B.png"}));
        // Every element after the first map of Maps is a map, whatever its name.
        QCOMPARE(f.view->sceneIds(), (QStringList{"1", "2", "3", "6"}));
        CMapScene* scene = f.scene("1");
        QCOMPARE(f.view->currentScene(), scene);
        QCOMPARE(scene->sceneRect(), QRectF(-500, -500, 1800, 1600));
        QStringList keys{"2", "9", key(0), key(1), key(2)};
        keys.sort();
        QCOMPARE(scene->getItems().keys(), keys);
        QCOMPARE(scene->item(key(0))->pos(), QPointF(0, 0));
        QCOMPARE(scene->item(key(1))->pos(), QPointF(25, 25));
        QCOMPARE(scene->item(key(2))->pos(), QPointF(-30, -40));
        // Two children with one id are both shown; the table holds the later one.
        QCOMPARE(scene->item("9")->pos(), QPointF(3, 4));
        QVERIFY(dynamic_cast<CMapImageItem*>(scene->item("2")));
        QCOMPARE(static_cast<CMapLabelItem*>(scene->item("2"))->text(), QStringLiteral("Map:B"));
        QCOMPARE(f.point("1", key(0))->text(), QStringLiteral("Front DVR:Channel1"));
        QCOMPARE(f.point("1", "9")->text(), QStringLiteral("new item"));
        // A map whose picture does not load still has its scene and points.
        QVERIFY(f.scene("3")->getMapPicture()->isNull());
        QVERIFY(f.scene("3")->item("1_1"));
        QCOMPARE(f.view->center(), QPoint(400, 300));
        QVERIFY(f.scene("2")->isSubMap());
        QCOMPARE(f.scene("1")->getSubScenes(), QStringList{"2"});
        // A sub-map's icon keeps its label when the scene refreshes its points.
        scene->updateItem("2", "x");
        QCOMPARE(static_cast<CMapLabelItem*>(scene->item("2"))->text(), QStringLiteral("Map:B"));

        // A picture loaded again behind the points; a picture that does not load leaves the scene
        // as it was shown, with no picture.
        QVERIFY(makePicture(f.picture("small.png"), 200, 100));
        scene->done(f.picture("small.png"));
        QCOMPARE(scene->sceneRect(), QRectF(-500, -500, 1200, 1100));
        QGraphicsPixmapItem* shown = nullptr;
        for (QGraphicsItem* item : scene->items()) {
            if (auto* pixmap = dynamic_cast<QGraphicsPixmapItem*>(item))
                shown = pixmap;
        }
        QVERIFY(shown);
        QCOMPARE(shown->zValue(), -1.0);
        QCOMPARE(shown->pixmap().size(), QSize(200, 100));
        QVERIFY(!scene->setMapPicture(f.picture("missing.png")));
        QVERIFY(scene->getMapPicture()->isNull());
        QCOMPARE(scene->sceneRect(), QRectF(-500, -500, 1200, 1100));
        QVERIFY(scene->items().contains(shown));
    }

    // Adding an element to a map: what is refused leaves the document as it was.
    void setMapitem_data()
    {
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("added");
        QTest::newRow("camera") << QByteArray("Camera") << QByteArray("77_3") << true << true;
        QTest::newRow("no id") << QByteArray("Camera") << QByteArray() << false << false;
        QTest::newRow("already on the map") << QByteArray("Camera") << QByteArray("%DVR%_0") << false << false;
        QTest::newRow("other tag") << QByteArray("Device") << QByteArray("8") << true << false;
        QTest::newRow("icon of the map itself") << QByteArray("IMG") << QByteArray("1") << false << false;
    }

    void setMapitem()
    {
        QFETCH(QByteArray, tag);
        QFETCH(QByteArray, id);
        QFETCH(bool, result);
        QFETCH(bool, added);
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        CMapScene* scene = f.scene("1");
        const QByteArray before = CXmlFile::toBytes(f.file.document());
        int updates = 0;
        connect(scene, &CMapScene::updateItems, this, [&] { ++updates; });
        XMLElement* element = f.file.document().NewElement(tag.constData());
        if (!id.isNull())
            element->SetAttribute("id", QByteArray(id).replace("%DVR%", m_dvr).constData());
        QCOMPARE(scene->setMapitem(element, -20, 35), result);
        QCOMPARE(updates, result ? 1 : 0);
        const QString key = QString::fromLatin1(element->Attribute("id") ? element->Attribute("id") : "");
        if (added) {
            QStringList order;
            for (const XMLAttribute* a = element->FirstAttribute(); a; a = a->Next())
                order << a->Name();
            QCOMPARE(order, (QStringList{"id", "pos"}));
            QCOMPARE(QByteArray(element->Attribute("pos")), QByteArray("-20:35"));
            QCOMPARE(element->Parent(), static_cast<XMLNode*>(scene->mapElement()));
            QCOMPARE(scene->item(key)->pos(), QPointF(-20, 35));
        } else {
            QCOMPARE(CXmlFile::toBytes(f.file.document()), before);
            f.file.document().DeleteNode(element);
        }
        QVERIFY(scene->setMapitem(nullptr, 0, 0));

        // A scene without map element keeps nothing it would have to append there.
        CMapScene bare(nullptr, false, false);
        XMLElement* loose = f.file.document().NewElement(tag.constData());
        loose->SetAttribute("id", "88_1");
        QCOMPARE(bare.setMapitem(loose, 1, 2), tag != "Camera" && tag != "IMG");
        QVERIFY(bare.getItems().isEmpty());
        f.file.document().DeleteNode(loose);
    }

    // A text point has no element: it is placed, shown in the scene's edit mode and wired, but kept
    // in no table and announced to nobody.
    void textPoint()
    {
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        CMapScene* scene = f.scene("1");
        const QMap<QString, QGraphicsWidget*> before = scene->getItems();
        const QByteArray document = CXmlFile::toBytes(f.file.document());
        int updates = 0;
        connect(scene, &CMapScene::updateItems, this, [&] { ++updates; });
        QSignalSpy clicked(scene, QOverload<>::of(&CMapScene::itemClicked));
        scene->setEditble(true);
        scene->setMapitem(QStringLiteral("Note"), QPoint(-7, 12));
        CMapLabelItem* note = nullptr;
        for (QGraphicsItem* item : scene->items()) {
            auto* label = dynamic_cast<CMapLabelItem*>(item);
            if (label && label->text() == QLatin1String("Note"))
                note = label;
        }
        QVERIFY(note);
        QCOMPARE(note->pos(), QPointF(-7, 12));
        QVERIFY(note->isEditble());
        QVERIFY(note->key().isEmpty());
        QCOMPARE(scene->getItems(), before);
        QCOMPARE(updates, 0);
        QCOMPARE(CXmlFile::toBytes(f.file.document()), document);
        emit note->Clicked();
        QCOMPARE(clicked.count(), 1);
    }

    // Drops: refused outside edit mode and for a channel placed on any map; otherwise a Camera with
    // id, type, direction and pos, reported to the page.
    void dropRules()
    {
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        f.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view, kWaitMs));
        QSignalSpy added(f.view, &CEMapView::addItem);
        QSignalSpy changed(f.view, &CEMapView::mapChanged);
        const QByteArray before = CXmlFile::toBytes(f.file.document());

        dropKey(f.view, m_dvr + "_5");
        QCOMPARE(toast(), QStringLiteral("Not edit mode are not allowed to drag and drop the device"));
        f.view->setEditble(true);
        clearToast();
        dropKey(f.view, m_dvr + "_1"); // on the maps 2 and 10
        QCOMPARE(toast(), QStringLiteral("Channel has been placed!"));
        dropKey(f.view, QByteArray());
        QCOMPARE(added.count(), 0);
        QCOMPARE(CXmlFile::toBytes(f.file.document()), before);

        const QPoint at = f.view->mapFromScene(QPointF(-100, -80));
        dropKey(f.view, m_dvr + "_5", at);
        QCOMPARE(added.count(), 1);
        QCOMPARE(changed.count(), 1);
        const QPoint pos = f.view->mapToScene(at).toPoint();
        QCOMPARE(added.first(), (QVariantList{"1", key(5), pos}));
        XMLElement* camera = f.scene("1")->mapElement()->LastChildElement();
        QStringList order;
        for (const XMLAttribute* a = camera->FirstAttribute(); a; a = a->Next())
            order << QStringLiteral("%1=%2").arg(a->Name(), a->Value());
        QCOMPARE(order, (QStringList{"id=" + key(5), "type=1", "direction=0",
                                     QStringLiteral("pos=%1:%2").arg(pos.x()).arg(pos.y())}));
        QVERIFY(pos.x() < 0 && pos.y() < 0); // the margin left of and above the picture
        // Leaving edit mode saves; the position reads back signed.
        f.view->setEditble(false);
        CMapFile reread;
        QCOMPARE(reread.load(f.path()), CMapFile::Loaded);
        QCOMPARE(CMapFile::readPos(reread.maps()->FirstChildElement("Map")->LastChildElement()), pos);

        // The key is the dropped text as it stands.
        f.view->setEditble(true);
        dropKey(f.view, "door-3", f.view->mapFromScene(QPointF(10, 10)));
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.last().at(1).toString(), QStringLiteral("door-3"));
        QCOMPARE(QByteArray(f.scene("1")->mapElement()->LastChildElement()->Attribute("id")), QByteArray("door-3"));
        // A text is read up to its first zero byte, as every view reads this format: the point
        // reported is the point the file holds.
        dropKey(f.view, QByteArray("gate-7\0tail", 11), f.view->mapFromScene(QPointF(20, 20)));
        QCOMPARE(added.count(), 3);
        QCOMPARE(added.last().at(1).toString(), QStringLiteral("gate-7"));
        QCOMPARE(QByteArray(f.scene("1")->mapElement()->LastChildElement()->Attribute("id")), QByteArray("gate-7"));

        // With no map shown a drop adds nothing; the source is told to remove nothing.
        f.view->clearScene(false);
        MyMimeData data;
        data.setData(QStringLiteral("id"), m_dvr + "_6");
        QDropEvent drop(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.ignore();
        f.view->dropEvent(&drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::IgnoreAction);
        QCOMPARE(added.count(), 3);
    }

    // The zoom step follows the slider, the buttons and the wheel within 1 to 100.
    void zoom_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("step");
        QTest::newRow("notch away") << 50 << 120 << 49;
        QTest::newRow("notch towards") << 50 << -120 << 51;
        QTest::newRow("a third away") << 50 << 40 << 49;
        QTest::newRow("a third towards") << 50 << -40 << 50;
        QTest::newRow("at the top") << 100 << -120 << 100;
        QTest::newRow("at the bottom") << 1 << 120 << 1;
    }

    void zoom()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, step);
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        f.view->zoomSlider()->setValue(start);
        QCOMPARE(f.view->zoomStep(), start);
        QCOMPARE(f.view->transform().m11(), std::pow(1.125, start - 50));
        QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.view->viewport(), &wheel);
        QCOMPARE(f.view->zoomStep(), step);
        QVERIFY(qAbs(f.view->transform().m11() - std::pow(1.125, step - 50)) < 1e-9);
        f.view->on_zoomLarger();
        QCOMPARE(f.view->zoomStep(), qMin(step + 1, 100));
    }

    // Arrows move the centre by 50 without bounds; a map without picture ignores zoom.
    void panAndNoPicture()
    {
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        for (int i = 0; i < 20; ++i)
            f.view->on_moveCenterLeft();
        f.view->on_moveCenterUp();
        QCOMPARE(f.view->center(), QPoint(400 + 1000, 300 + 50));
        f.view->on_moveCenterRight();
        f.view->on_moveCenterDown();
        QCOMPARE(f.view->center(), QPoint(400 + 950, 300));

        MapFixture g;
        QVERIFY(g.open("<MapInfo><Maps><Map id=\"1\" name=\"A\" image=\"%MAPS%/none.png\" /></Maps></MapInfo>", {}));
        QVERIFY(g.view->currentScene());
        g.view->zoomSlider()->setValue(60);
        QCOMPARE(g.view->zoomStep(), 50);
        QVERIFY(!g.view->thumbnail()->hasPicture());
    }

    // A map picture that states more pixels than a picture may have is refused before it is
    // decoded: the map shows no picture and the operator reads why; the other maps are not held up.
    void oversizedPictureIsRefused()
    {
        MapFixture f;
        QDir().mkpath(f.maps());
        QVERIFY(writeBytes(f.picture("huge.png"), statedPng(23000, 23000)));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(f.open("<MapInfo><Maps><Map id=\"1\" name=\"A\" image=\"%MAPS%/huge.png\" />"
                       "<Map id=\"2\" name=\"B\" image=\"%MAPS%/plan.png\" /></Maps></MapInfo>",
                       {"plan.png"}));
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(f.view->currentScene());
        QVERIFY(!f.view->thumbnail()->hasPicture());
        QVERIFY(f.scene("1")->getMapPicture()->isNull());
        QCOMPARE(toast(), CPictureReader::refusal(f.picture("huge.png")));
        QVERIFY(toast().contains("23000"));
        QVERIFY(f.view->switchMapScene(QStringLiteral("2"), QPointF()));
        QVERIFY(f.view->thumbnail()->hasPicture());
    }

    // A map picture that would block or take minutes to decode is not decoded: a FIFO in the
    // picture folder (opening it would wait for a writer) is a picture that does not load; a
    // progressive JPEG of 20,000 scans is refused and the operator reads why.
    void blockingOrCostlyPictureIsNotDecoded()
    {
        MapFixture f;
        QDir().mkpath(f.maps());
        FifoWatch fifo(f.picture("fifo.png"));
        QVERIFY(fifo.isMade());
        QVERIFY(writeBytes(f.picture("scans.jpg"), progressiveJpeg(6000, 6000, 20000)));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(f.open("<MapInfo><Maps><Map id=\"1\" name=\"A\" image=\"%MAPS%/fifo.png\" />"
                       "<Map id=\"2\" name=\"B\" image=\"%MAPS%/scans.jpg\" />"
                       "<Map id=\"3\" name=\"C\" image=\"%MAPS%/plan.png\" /></Maps></MapInfo>",
                       {"plan.png"}));
        QVERIFY(f.scene("1")->getMapPicture()->isNull());
        QVERIFY(f.scene("2")->getMapPicture()->isNull());
        QVERIFY2(toast().contains(QString::number(CPictureReader::MaxScans)), qPrintable(toast()));
        QVERIFY(f.view->switchMapScene(QStringLiteral("3"), QPointF()));
        QVERIFY(f.view->thumbnail()->hasPicture());
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!fifo.blocked());
    }

    // Alarms: ignored in edit mode and for kind -1; a start blinks the point, counts on the map that
    // holds it and brings that map to the front unless the shown map has an alarm of its own; the
    // search goes through map ids as text; an end reaches its point wherever it lies.
    void alarms()
    {
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        CMapLabelItem* lobby = f.point("1", key(0));
        QCOMPARE(f.view->on_emapAlarm(key(0), -1, 1), 0);
        QVERIFY(!lobby->isBlinking());
        f.view->setEditble(true);
        QCOMPARE(f.view->on_emapAlarm(key(0), 1, 1), 0);
        QVERIFY(!lobby->isBlinking());
        f.view->setEditble(false);

        QCOMPARE(f.view->on_emapAlarm(key(0), 1, 1), 0);
        QVERIFY(lobby->isBlinking());
        QCOMPARE(f.scene("1")->alarmCount(), 1);
        // The shown map has an alarm: a point elsewhere neither switches nor blinks.
        QCOMPARE(f.view->on_emapAlarm(key(1), 1, 1), -1);
        QCOMPARE(f.view->currentMapId(), QStringLiteral("1"));
        // The same alarm again is counted once; another kind counts on its own.
        f.view->on_emapAlarm(key(0), 1, 1);
        f.view->on_emapAlarm(key(0), 2, 1);
        QCOMPARE(f.scene("1")->alarmCount(), 2);
        f.view->on_emapAlarm(key(0), 1, 0);
        QVERIFY(!lobby->isEnding());
        f.view->on_emapAlarm(key(0), 2, 0);
        QVERIFY(lobby->isEnding());
        QCOMPARE(f.scene("1")->alarmCount(), 0);

        // Map 10 comes before map 2 in text order.
        QCOMPARE(f.view->on_emapAlarm(key(1), 1, 1), 0);
        QCOMPARE(f.view->currentMapId(), QStringLiteral("10"));
        CMapLabelItem* gate = f.point("10", key(1));
        QVERIFY(gate->isBlinking());
        QCOMPARE(f.scene("10")->alarmCount(), 1);
        // The end, heard while another map is shown, lowers the count of the map that holds it.
        f.view->switchMapScene(QStringLiteral("1"), QPointF());
        QCOMPARE(f.view->on_emapAlarm(key(1), 1, 0), 0);
        QVERIFY(gate->isEnding());
        QCOMPARE(f.scene("10")->alarmCount(), 0);
        QCOMPARE(f.view->currentMapId(), QStringLiteral("1"));

        QCOMPARE(f.view->on_emapAlarm(key(7), 1, 1), -1);
        QCOMPARE(f.view->on_emapAlarm(key(7), 1, 0), 0);
        QCOMPARE(f.view->on_emapAlarm(QString(), 1, 1), 0);
        QCOMPARE(f.view->on_emapAlarm(QString(""), 1, 1), -1);
    }

    // A map shown by an element that names it (the element goes), or made from a new element; a
    // view made from a bare picture shows it in edit mode.
    void elementAndPictureScenes()
    {
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        const QByteArray before = CXmlFile::toBytes(f.file.document());
        QVERIFY(!f.view->switchMapScene(static_cast<XMLElement*>(nullptr)));
        XMLElement* naming = f.file.document().NewElement("Map");
        naming->SetAttribute("id", "2");
        f.view->on_moveCenterLeft();
        QVERIFY(f.view->switchMapScene(naming));
        QCOMPARE(f.view->currentMapId(), QStringLiteral("2"));
        QCOMPARE(f.view->center(), QPoint(400, 300));
        QCOMPARE(CXmlFile::toBytes(f.file.document()), before);

        QVERIFY(makePicture(f.picture("Hut.png"), 300, 200));
        XMLElement* hut = f.file.document().NewElement("Map");
        hut->SetAttribute("id", "20");
        hut->SetAttribute("image", f.picture("Hut.png").toLocal8Bit().constData());
        QVERIFY(f.view->switchMapScene(hut));
        QCOMPARE(f.view->currentMapId(), QStringLiteral("20"));
        QCOMPARE(f.view->center(), QPoint(150, 100));
        QCOMPARE(f.file.maps()->LastChildElement(), hut);
        QVERIFY(f.view->thumbnail()->hasPicture());

        CEMapView picture(f.picture("Hut.png"), nullptr);
        QVERIFY(picture.isEditble());
        QCOMPARE(picture.sceneIds(), QStringList{QString()});
        QVERIFY(picture.currentScene());
        QCOMPARE(picture.center(), QPoint(150, 100));
        CEMapView none(f.picture("none.png"), nullptr);
        QVERIFY(none.sceneIds().isEmpty());
        QVERIFY(!none.currentScene());
    }

    // A removed point takes its alarms with it, so its map's count does not stay raised.
    void removedPointEndsItsAlarms()
    {
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        f.view->on_emapAlarm(key(0), 1, 1);
        QCOMPARE(f.scene("1")->alarmCount(), 1);
        f.view->removeItem(key(0));
        QCOMPARE(f.scene("1")->alarmCount(), 0);
        QVERIFY(!f.scene("1")->item(key(0)));
    }

    // Removing a sub-map icon takes every map below it: scenes, elements and pictures (only inside
    // the picture folder); a top-level map goes the same way.
    void removingMaps()
    {
        MapFixture f;
        QByteArray content = threeMaps();
        const QString outside = f.dir.path() + "/outside.png";
        QVERIFY(makePicture(outside, 20, 20));
        content.replace("%MAPS%/Roof.png", outside.toLocal8Bit());
        QVERIFY(f.open(content, kPictures));
        QSignalSpy removed(f.view, &CEMapView::itemRemove);
        QSignalSpy changed(f.view, &CEMapView::mapChanged);

        f.view->removeItem("4");
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().toString(), QStringLiteral("4"));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(f.view->sceneIds(), (QStringList{"1", "10", "2"}));
        QVERIFY(!QFile::exists(f.picture("Stairs.png")));
        QVERIFY(QFile::exists(outside));
        QVERIFY(!f.file.findMap("4"));
        QVERIFY(!f.file.findMap("5"));
        QCOMPARE(f.view->currentMapId(), QStringLiteral("1"));

        removed.clear();
        f.view->removeScene("1");
        QCOMPARE(removed.count(), 1);
        QCOMPARE(f.view->sceneIds(), (QStringList{"10", "2"}));
        QVERIFY(!f.view->currentScene());
        QVERIFY(!f.view->thumbnail()->hasPicture());
        QVERIFY(!QFile::exists(f.picture("Lobby.png")));
        QVERIFY(QFile::exists(f.picture("Yard.png")));
        QVERIFY(!f.file.findMap("1"));
        // Nothing is shown: the edit button stays off.
        f.view->editButton()->click();
        QVERIFY(!f.view->editButton()->isChecked());
        QCOMPARE(f.view->editButton()->text(), QStringLiteral("Enter the edit mode"));
    }

    // Edit mode is left, and the file saved, when another map is shown; showing the same map saves
    // nothing.
    void switchingSaves()
    {
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        const QByteArray saved = fileBytes(f.path());
        f.view->setEditble(true);
        QCOMPARE(f.view->editButton()->text(), QStringLiteral("Cancel the editor"));
        f.scene("1")->mapElement()->SetAttribute("name", "Hall");
        f.view->setMapScene(QStringLiteral("1"));
        QVERIFY(f.view->isEditble());
        QCOMPARE(fileBytes(f.path()), saved);
        f.view->setMapScene(QStringLiteral("2"));
        QVERIFY(!f.view->isEditble());
        QVERIFY(!f.view->editButton()->isChecked());
        QVERIFY(fileBytes(f.path()).contains("name=\"Hall\""));
        QCOMPARE(f.view->currentMapId(), QStringLiteral("2"));
    }

    // The context menu: none without a map, "Add Map" alone in edit mode, the preview entries in
    // view mode.
    void contextMenu()
    {
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        f.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.view, kWaitMs));
        QStringList entries;
        int menus = 0;
        CSeams::get().runMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
            ++menus;
            entries.clear();
            for (QAction* a : menu->actions())
                entries << a->text();
            return nullptr;
        };
        QTest::mouseClick(f.view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(500, 400));
        QCOMPARE(entries, (QStringList{"Add Map", "Preview", "CloseVideo", "CloseALLPreview"}));
        QCOMPARE(f.view->menuPosition(), QPoint(500, 400));
        f.view->setEditble(true);
        QTest::mouseClick(f.view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(500, 400));
        QCOMPARE(entries, QStringList{"Add Map"});
        f.view->clearScene(false);
        QTest::mouseClick(f.view->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(500, 400));
        QCOMPARE(menus, 2);
    }

    // "Add Map" on the view: cancelling the picture does nothing; a confirmed name is reported with
    // the shown map as parent and the menu place on the map.
    void addSubMap()
    {
        MapFixture f;
        QVERIFY(f.open(threeMaps(), kPictures));
        QSignalSpy asked(f.view, &CEMapView::addMap);
        CSeams::get().chooseFile = [](QWidget*, const QString&, const QString&, const QString&, bool) { return QString(); };
        int dialogs = 0;
        CSeams::get().runDialog = [&](QDialog*) { return ++dialogs, 0; };
        f.view->onAddMap();
        QCOMPARE(dialogs, 0);

        CSeams::get().chooseFile = [](QWidget*, const QString&, const QString&, const QString&, bool) {
            return QStringLiteral("/pics/cellar.png");
        };
        CSeams::get().runDialog = [&](QDialog* dialog) {
            auto* d = qobject_cast<CEditMapSources*>(dialog);
            d->findChild<QLineEdit*>("mapName")->setText("Cellar");
            d->on_btnOK_clicked();
            return d->result();
        };
        f.view->setMenuPosition(QPoint(0, 0));
        f.view->onAddMap();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toString(), QStringLiteral("1"));
        QCOMPARE(asked.first().at(1).toString(), QStringLiteral("/pics/cellar.png"));
        QCOMPARE(asked.first().at(2).toString(), QStringLiteral("Cellar"));
        QCOMPARE(asked.first().at(3).toPoint(), f.view->mapToScene(QPoint(0, 0)).toPoint());
    }
};

KESTO_TEST(TstEMapView)
#include "tst_emapview.moc"
