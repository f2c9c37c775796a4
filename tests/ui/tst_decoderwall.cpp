#include "testregistry.h"
#include "clientsite.h"
#include "itemdragbytes.h"
#include "operatorinput.h"
#include "picturebytes.h"

#include "TavuClient.h"
#include "core/cmainini.h"
#include "decoder/cdecoderitem.h"
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "decoder/eresizefocus.h"
#include "decoder/qtvwallscene.h"
#include "widgets/fancymessagebox.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <ctime>
#include <memory>

namespace {

// CPU time this thread has used, in nanoseconds.
qint64 wallThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

using Roles = QMap<int, QVariant>;

QByteArray recordBytes(const QList<Roles>& records)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    for (const Roles& roles : records)
        stream << 0 << 0 << roles;
    return bytes;
}

QMimeData* dragBytes(const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), bytes);
    return data;
}

QMimeData* dragData(const QList<Roles>& records)
{
    return dragBytes(recordBytes(records));
}

Roles decoderRow(long id, const QString& name, int model = 2)
{
    return {{Qt::UserRole + 2, name},
            {Qt::UserRole + 3, qlonglong(id)},
            {Qt::UserRole + 4, 1},
            {Qt::UserRole + 7, int(Tavu_DevType_Decoder)},
            {Qt::UserRole + 8, model}};
}

Roles cameraChannel(long id, int channel)
{
    return {{Qt::UserRole + 2, QStringLiteral("CH%1").arg(channel + 1)},
            {Qt::UserRole + 3, channel},
            {Qt::UserRole + 4, 2},
            {Qt::UserRole + 6, qlonglong(id)}};
}

void sceneMouse(QGraphicsScene* scene, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setScreenPos(at.toPoint());
    event.setButton(button);
    event.setButtons(held);
    event.setButtonDownScenePos(button, at);
    event.setButtonDownScreenPos(button, at.toPoint());
    QCoreApplication::sendEvent(scene, &event);
}

// A left-button drag on the scene: press, one move per step, release.
void dragOnScene(QGraphicsScene* scene, QPointF from, const QList<QPointF>& steps)
{
    sceneMouse(scene, QEvent::GraphicsSceneMousePress, from, Qt::LeftButton, Qt::LeftButton);
    for (const QPointF& step : steps)
        sceneMouse(scene, QEvent::GraphicsSceneMouseMove, step, Qt::NoButton, Qt::LeftButton);
    sceneMouse(scene, QEvent::GraphicsSceneMouseRelease, steps.isEmpty() ? from : steps.last(), Qt::LeftButton,
          Qt::NoButton);
}

// Drag enter and drop of the data at a wall position; whether the drop was accepted.
bool dropOn(QGraphicsScene* scene, const QMimeData* data, QPointF at)
{
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(data);
    enter.setScenePos(at);
    enter.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    enter.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(scene, &enter);
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(data);
    drop.setScenePos(at);
    drop.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    drop.setProposedAction(Qt::CopyAction);
    drop.setAccepted(false);
    QCoreApplication::sendEvent(scene, &drop);
    return drop.isAccepted();
}

bool dropOn(QGraphicsScene* scene, const QList<Roles>& records, QPointF at)
{
    std::unique_ptr<QMimeData> data(dragData(records));
    return dropOn(scene, data.get(), at);
}

// A drag of the operator's over a point of what a widget shows: the enter and a move at that point,
// as a real drag delivers them to the widget shown there (the move carries what the enter left), then
// the drop when the move was taken, or the leave when it was not.
struct DragOver {
    QWidget* target = nullptr;
    bool accepted = false;                     // the move was taken
    Qt::DropAction came = Qt::IgnoreAction;    // the move's drop action as it came
    Qt::DropAction action = Qt::IgnoreAction;  // and as the move left it
    Qt::DropAction proposed = Qt::IgnoreAction;
};

DragOver dragOver(QWidget* over, const QPoint& pos, const QMimeData* data, bool bDrop)
{
    DragOver result;
    result.target = KestoTest::dropTargetAt(over, pos);
    if (!result.target)
        return result;
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    const QPoint local = result.target->mapFrom(over->window(), over->mapTo(over->window(), pos));
    QDragEnterEvent enter(local, actions, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(result.target, &enter);
    QDragMoveEvent move(local, actions, data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(enter.dropAction());
    move.setAccepted(enter.isAccepted());
    result.came = move.dropAction();
    result.proposed = move.proposedAction();
    QApplication::sendEvent(result.target, &move);
    result.accepted = move.isAccepted();
    result.action = move.dropAction();
    if (bDrop && result.accepted) {
        QDropEvent drop(QPointF(local), actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(result.target, &drop);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(result.target, &leave);
    }
    return result;
}

} // namespace

// The TV wall: its windows' geometry, handles, moves and resizes inside the wall, the drop rules of
// the scene and what clicks and device states do to the windows.
class TstDecoderWall : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTVWallScene> m_scene;
    std::unique_ptr<PREPROGRAM> m_scheme;
    std::unique_ptr<QGraphicsView> m_view;

    // A scheme with one window of decoder 7 at the rectangle, shown on a fresh wall in edit mode.
    CDecoderItem* showWindow(const QRect& rect)
    {
        m_scheme.reset(new PREPROGRAM);
        auto* record = new DECODER_WND;
        record->lDeviceID = 7;
        record->strName = QStringLiteral("Wall Decoder");
        record->rect = rect;
        m_scheme->lstWnd << record;
        m_scene.reset(new QTVWallScene(nullptr));
        m_scene->setSceneRect(0, 0, 2000, 1000);
        m_scene->initScene(m_scheme.get());
        m_scene->setEditable(true);
        return m_scene->window(7);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(CMainIni::GetGuiScale(), 1.0f);
    }

    void cleanupTestCase() { FancyMessageBox::UnInstance(); }

    void cleanup()
    {
        m_view.reset();
        m_scene.reset();
        m_scheme.reset();
        FancyMessageBox::Instance()->setText(QString());
    }

    void windowTakesItsRecord()
    {
        CDecoderItem* item = showWindow(QRect(100, 50, 120, 90));
        QVERIFY(item);
        QCOMPARE(item->type(), int(QGraphicsItem::UserType + 100));
        QCOMPARE(item->pos(), QPointF(100, 50));
        QCOMPARE(item->boundingRect(), QRectF(0, 0, 120, 90));
        QCOMPARE(item->name(), QStringLiteral("Wall Decoder"));
        QCOMPARE(item->fillColor(), CDecoderItem::kOnlineColor);
        QVERIFY(item->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(item->acceptDrops());
        QCOMPARE(item->mimeTypes(), QStringList("application/x-qabstractitemmodeldatalist"));
        // A fresh window is 100 x 80 with 6-unit handles.
        CDecoderItem fresh(QStringLiteral("x"));
        QCOMPARE(fresh.itemWidth(), 100.0);
        QCOMPARE(fresh.itemHeight(), 80.0);
        QCOMPARE(fresh.handleSize(), 6.0);
    }

    void handlePlaces_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("cursor");
        // A window of 120 x 90, handles of 6.
        QTest::newRow("top") << 0 << QPointF(56, 7) << int(Qt::SizeVerCursor);
        QTest::newRow("top right") << 1 << QPointF(107, 7) << int(Qt::SizeBDiagCursor);
        QTest::newRow("right") << 2 << QPointF(107, 41) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom right") << 3 << QPointF(107, 77) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom") << 4 << QPointF(56, 77) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom left") << 5 << QPointF(7, 77) << int(Qt::SizeBDiagCursor);
        QTest::newRow("left") << 6 << QPointF(7, 41) << int(Qt::SizeHorCursor);
        QTest::newRow("top left") << 7 << QPointF(7, 7) << int(Qt::SizeFDiagCursor);
    }

    void handlePlaces()
    {
        QFETCH(int, place);
        QFETCH(QPointF, at);
        QFETCH(int, cursor);
        CDecoderItem* item = showWindow(QRect(0, 0, 120, 90));
        // Made when first shown, in the order 0, 1, 7, 4, 3, 5, 2, 6, and hidden again on request.
        item->showResizeFocus(false);
        QVERIFY(item->handles().isEmpty());
        item->showResizeFocus(true);
        QCOMPARE(item->handles().size(), 8);
        const QList<int> order{0, 1, 7, 4, 3, 5, 2, 6};
        EResizeFocus* handle = item->handles().at(order.indexOf(place));
        QCOMPARE(int(handle->getInHost()), place);
        QCOMPARE(handle->type(), int(QGraphicsItem::UserType + 1));
        QVERIFY(handle->isVisible());
        QCOMPARE(handle->parentItem(), item);
        QCOMPARE(handle->pos(), at);
        QCOMPARE(handle->rect(), QRectF(0, 0, 6, 6));
        QCOMPARE(int(EResizeFocus::cursorOf(handle->getInHost())), cursor);
        item->createResizeFocus();
        QCOMPARE(item->handles().size(), 8);
        item->showResizeFocus(false);
        QVERIFY(!handle->isVisible());
    }

    // The collision test on the ghost after rounding its corners: exactly 0 and 2000 x 1000 are inside.
    void moveStaysInsideTheWall_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("free move") << QRect(500, 500, 100, 80) << QPointF(30, -20) << QPointF(530, 480);
        QTest::newRow("left edge at -6") << QRect(0, 100, 100, 80) << QPointF(-6, 0) << QPointF(-6, 100);
        QTest::newRow("left edge at -7 refused") << QRect(0, 100, 100, 80) << QPointF(-7, 0) << QPointF(0, 100);
        QTest::newRow("top edge at -6") << QRect(100, 0, 100, 80) << QPointF(0, -6) << QPointF(100, -6);
        QTest::newRow("top edge at -7 refused") << QRect(100, 0, 100, 80) << QPointF(0, -7) << QPointF(100, 0);
        QTest::newRow("right edge at 2005") << QRect(1900, 100, 100, 80) << QPointF(5, 0) << QPointF(1905, 100);
        QTest::newRow("right edge at 2006 refused") << QRect(1900, 100, 100, 80) << QPointF(6, 0)
                                                    << QPointF(1900, 100);
        QTest::newRow("bottom edge at 1005") << QRect(100, 920, 100, 80) << QPointF(0, 5) << QPointF(100, 925);
        QTest::newRow("bottom edge at 1006 refused") << QRect(100, 920, 100, 80) << QPointF(0, 6)
                                                     << QPointF(100, 920);
        QTest::newRow("far past the right refused") << QRect(1000, 100, 100, 80) << QPointF(2000, 0)
                                                    << QPointF(1000, 100);
        QTest::newRow("outside window moved fully in")
            << QRect(1950, 980, 100, 80) << QPointF(-200, -200) << QPointF(1750, 780);
        QTest::newRow("outside window moved part way refused")
            << QRect(1950, 980, 100, 80) << QPointF(-10, -10) << QPointF(1950, 980);
    }

    void moveStaysInsideTheWall()
    {
        QFETCH(QRect, start);
        QFETCH(QPointF, delta);
        QFETCH(QPointF, end);
        CDecoderItem* item = showWindow(start);
        const QPointF grab = start.topLeft() + QPointF(50, 40);
        dragOnScene(m_scene.get(), grab, {grab + delta});
        QVERIFY(!item->ghost());
        QCOMPARE(item->pos(), end);
        QCOMPARE(item->record()->rect, QRect(end.toPoint(), start.size()));
        QVERIFY(item->isSelected());
    }

    // A refused step is lost: the ghost stays behind the mouse and does not catch up.
    void refusedStepIsLost()
    {
        CDecoderItem* item = showWindow(QRect(1890, 100, 100, 80));
        dragOnScene(m_scene.get(), QPointF(1940, 140), {QPointF(1990, 140), QPointF(1960, 140)});
        // +50 is refused (the right edge would be 2040), then -30 is taken from there.
        QCOMPARE(item->pos(), QPointF(1860, 100));
    }

    void resize_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<QRect>("result");
        // From a window at (100, 100), 100 x 80.
        QTest::newRow("top left +10 +10") << 7 << QPointF(10, 10) << QRect(110, 110, 90, 70);
        QTest::newRow("bottom right +20 +30") << 3 << QPointF(20, 30) << QRect(100, 100, 120, 110);
        QTest::newRow("top -15") << 0 << QPointF(5, -15) << QRect(100, 85, 100, 95);
        QTest::newRow("right -40") << 2 << QPointF(-40, 9) << QRect(100, 100, 60, 80);
        QTest::newRow("bottom left -10 +10") << 5 << QPointF(-10, 10) << QRect(90, 100, 110, 90);
        QTest::newRow("smallest 32 x 32") << 3 << QPointF(-68, -48) << QRect(100, 100, 32, 32);
        QTest::newRow("smaller refused") << 3 << QPointF(-69, -48) << QRect(100, 100, 100, 80);
        QTest::newRow("past the wall refused") << 7 << QPointF(-120, 0) << QRect(100, 100, 100, 80);
    }

    void resize()
    {
        QFETCH(int, place);
        QFETCH(QPointF, delta);
        QFETCH(QRect, result);
        CDecoderItem* item = showWindow(QRect(100, 100, 100, 80));
        item->showResizeFocus(true);
        EResizeFocus* handle = nullptr;
        for (EResizeFocus* h : item->handles())
            if (int(h->getInHost()) == place)
                handle = h;
        QVERIFY(handle);
        const QPointF grab = handle->mapToScene(QPointF(3, 3));
        dragOnScene(m_scene.get(), grab, {grab + delta});
        QCOMPARE(QRect(item->pos().toPoint(), QSize(int(item->itemWidth()), int(item->itemHeight()))), result);
        QCOMPARE(item->record()->rect, result);
    }

    void viewModeNeitherMovesNorResizes()
    {
        CDecoderItem* item = showWindow(QRect(100, 100, 100, 80));
        m_scene->setEditable(false);
        QVERIFY(!item->isEditable());
        dragOnScene(m_scene.get(), QPointF(150, 140), {QPointF(300, 300)});
        QCOMPARE(item->pos(), QPointF(100, 100));
        QVERIFY(!item->ghost());
        QVERIFY(!item->isSelected());
        QCOMPARE(item->record()->rect, QRect(100, 100, 100, 80));
    }

    void clicksReportTheDecoder_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::newRow("view mode") << false;
        QTest::newRow("edit mode") << true;
    }

    void clicksReportTheDecoder()
    {
        QFETCH(bool, editable);
        showWindow(QRect(100, 100, 100, 80));
        m_scene->setEditable(editable);
        QSignalSpy right(m_scene.get(), &QTVWallScene::rightClicked);
        QSignalSpy twice(m_scene.get(), &QTVWallScene::doubleClicked);
        sceneMouse(m_scene.get(), QEvent::GraphicsSceneMousePress, QPointF(150, 140), Qt::RightButton, Qt::RightButton);
        sceneMouse(m_scene.get(), QEvent::GraphicsSceneMouseRelease, QPointF(150, 140), Qt::RightButton, Qt::NoButton);
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.first().first().value<long>(), 7L);
        sceneMouse(m_scene.get(), QEvent::GraphicsSceneMousePress, QPointF(150, 140), Qt::LeftButton, Qt::LeftButton);
        sceneMouse(m_scene.get(), QEvent::GraphicsSceneMouseRelease, QPointF(150, 140), Qt::LeftButton, Qt::NoButton);
        sceneMouse(m_scene.get(), QEvent::GraphicsSceneMouseDoubleClick, QPointF(150, 140), Qt::LeftButton,
              Qt::LeftButton);
        sceneMouse(m_scene.get(), QEvent::GraphicsSceneMouseRelease, QPointF(150, 140), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(twice.count(), 1);
        QCOMPARE(twice.first().first().value<long>(), 7L);
        QCOMPARE(m_scene->window(7)->pos(), QPointF(100, 100));
    }

    void onlineColours()
    {
        CDecoderItem* item = showWindow(QRect(100, 100, 100, 80));
        m_scene->onDeviceDisconnect(7);
        QCOMPARE(item->fillColor(), CDecoderItem::kOfflineColor);
        m_scene->onDeviceDisconnect(99); // no window: nothing
        m_scene->onDeviceConnect(7);
        QCOMPARE(item->fillColor(), CDecoderItem::kOnlineColor);
        m_scene->onDeviceDisconnect(7);
        m_scene->initScene(m_scheme.get());
        QCOMPARE(m_scene->window(7)->fillColor(), CDecoderItem::kOnlineColor);
    }

    void drops_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QList<Roles>>("records");
        QTest::addColumn<QList<long>>("windows");
        QTest::addColumn<QString>("toast");
        const QList<long> none{7};
        QTest::newRow("decoder from the decoder tree") << true << QList<Roles>{decoderRow(9, "Hall")}
                                                       << QList<long>{7, 9} << QString();
        QTest::newRow("two decoders") << true << QList<Roles>{decoderRow(9, "A"), decoderRow(10, "B")}
                                      << QList<long>{7, 9, 10} << QString();
        QTest::newRow("view mode") << false << QList<Roles>{decoderRow(9, "Hall")} << none << "Not Edit Status!";
        QTest::newRow("decoder already on the wall") << true << QList<Roles>{decoderRow(7, "Again")} << none
                                                     << QString();
        QTest::newRow("decoder from the cameras tree") << true << QList<Roles>{decoderRow(9, "Hall", 3)} << none
                                                       << QString();
        QTest::newRow("camera channel") << true << QList<Roles>{cameraChannel(3, 1)} << none << QString();
        // Pictures beside the roles are stepped over: the tree's icon, and a picture of any size.
        Roles pictured = decoderRow(9, "Hall");
        pictured.insert(Qt::DecorationRole,
                        QIcon(KestoTest::runtimeDir() + QStringLiteral("/skin/default/icons/Group.png")));
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        pictured.insert(Qt::UserRole + 40, picture);
        QTest::newRow("decoder carrying pictures") << true << QList<Roles>{pictured} << QList<long>{7, 9} << QString();
        QTest::newRow("decoder then camera keeps the first")
            << true << QList<Roles>{decoderRow(9, "A"), cameraChannel(3, 1)} << QList<long>{7, 9} << QString();
    }

    void drops()
    {
        QFETCH(bool, editable);
        QFETCH(QList<Roles>, records);
        QFETCH(QList<long>, windows);
        QFETCH(QString, toast);
        showWindow(QRect(500, 500, 100, 80));
        m_scene->setEditable(editable);
        dropOn(m_scene.get(), records, QPointF(100.7, 200.2));
        QList<long> shown;
        for (DECODER_WND* record : m_scheme->lstWnd)
            shown << record->lDeviceID;
        QCOMPARE(shown, windows);
        QCOMPARE(m_scene->windows().size(), windows.size());
        QCOMPARE(FancyMessageBox::Instance()->text(), toast);
        if (windows.size() > 1) {
            DECODER_WND* added = m_scheme->lstWnd.at(1);
            QCOMPARE(added->rect, QRect(100, 200, 100, 80));
            QCOMPARE(added->strName, records.first().value(Qt::UserRole + 2).toString());
            QVERIFY(m_scene->window(added->lDeviceID)->isEditable());
        }
    }

    // A decoder dropped near the corner reaches past the wall as it was dropped.
    void dropNearTheCorner()
    {
        showWindow(QRect(500, 500, 100, 80));
        dropOn(m_scene.get(), {decoderRow(9, "Corner")}, QPointF(1950, 980));
        QCOMPARE(m_scheme->lstWnd.last()->rect, QRect(1950, 980, 100, 80));
    }

    void dragEnterTellsDecodersApart()
    {
        showWindow(QRect(500, 500, 100, 80));
        std::unique_ptr<QMimeData> data(dragData({cameraChannel(3, 0), decoderRow(9, "x")}));
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(data.get());
        QCoreApplication::sendEvent(m_scene.get(), &enter);
        QVERIFY(m_scene->isDecoderDrag()); // the last record decides
        QCOMPARE(enter.dropAction(), Qt::IgnoreAction);
        data.reset(dragData({decoderRow(9, "x"), cameraChannel(3, 0)}));
        enter.setMimeData(data.get());
        QCoreApplication::sendEvent(m_scene.get(), &enter);
        QVERIFY(!m_scene->isDecoderDrag());
    }

    // Drags as the operator moves them over the wall the page shows, by name.
    static QMimeData* namedDrag(const QString& name)
    {
        const QByteArray decoder = recordBytes({decoderRow(9, "Hall")});
        if (name == "decoder")
            return dragBytes(decoder);
        if (name == "decoder from the cameras tree")
            return dragData({decoderRow(9, "Hall", 3)});
        if (name == "camera channel")
            return dragData({cameraChannel(3, 1)});
        if (name == "recorder")
            return dragData({{{Qt::UserRole + 2, QStringLiteral("Yard")},
                              {Qt::UserRole + 3, qlonglong(3)},
                              {Qt::UserRole + 4, 1},
                              {Qt::UserRole + 7, int(Tavu_DevType_NVR)},
                              {Qt::UserRole + 8, 3}}});
        // A decoder's record cut short: its first record cannot be read.
        if (name == "torn decoder")
            return dragBytes(decoder.left(decoder.size() - 3));
        // A decoder's record that also holds a list, whose size cannot be told without building it:
        // the reading ends in the first record, after its device type.
        if (name == "decoder holding a list")
            return dragBytes(KestoTest::dragRecord({{Qt::UserRole + 7, int(Tavu_DevType_Decoder)},
                                                    {Qt::UserRole + 9, QVariantList{1, 2}}})
                             + decoder);
        if (name == "no records")
            return dragBytes(QByteArray());
        auto* data = new QMimeData;
        if (name == "text")
            data->setText(QStringLiteral("Hall"));
        else if (name == "decoder in another format")
            data->setData(QStringLiteral("application/x-kesto-decoders"), decoder);
        return data;
    }

    // A drag over the wall shown as the page shows it (unscaled, in a view) is decided when it
    // enters: a decoder's (whichever tree it comes from) is taken wherever it moves, keeping the
    // drop action it came with; any other drag is left to what lies under it, a window in edit mode
    // taking it and the bare wall not. A drag whose first record cannot be read, or of another
    // format, carries no decoder whatever the drag before it carried. A drop follows a move that
    // was taken: only a decoder from the decoder tree, in edit mode, adds a window.
    void dragMoveOverTheWall_data()
    {
        QTest::addColumn<QString>("before"); // a drag moved over the wall and taken away first
        QTest::addColumn<QString>("drag");
        QTest::addColumn<bool>("overWindow"); // moved over the shown window, else over bare wall
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("decoder");  // the wall's decoder drag after the enter
        QTest::addColumn<bool>("accepted"); // the move taken
        QTest::addColumn<QList<long>>("windows"); // the scheme's windows after the drop
        const QList<long> kept{7};
        const QList<long> added{7, 9};
        const QString none;
        QTest::newRow("decoder over the wall") << none << "decoder" << false << true << true << true << added;
        QTest::newRow("decoder over a window") << none << "decoder" << true << true << true << true << added;
        QTest::newRow("decoder in view mode") << none << "decoder" << false << false << true << true << kept;
        QTest::newRow("decoder from the cameras tree") << none << "decoder from the cameras tree" << false << true
                                                       << true << true << kept;
        QTest::newRow("camera channel over the wall") << none << "camera channel" << false << true << false << false
                                                      << kept;
        QTest::newRow("recorder over the wall") << none << "recorder" << false << true << false << false << kept;
        QTest::newRow("camera channel over a window") << none << "camera channel" << true << true << false << true
                                                      << kept;
        QTest::newRow("camera channel over a window in view mode")
            << none << "camera channel" << true << false << false << false << kept;
        QTest::newRow("text over a window") << none << "text" << true << true << false << true << kept;
        const QStringList undecided{"torn decoder", "decoder holding a list", "no records", "text",
                                    "decoder in another format", "camera channel"};
        for (const QString& drag : undecided) {
            QTest::newRow(qPrintable("decoder, then " + drag))
                << "decoder" << drag << false << true << false << false << kept;
            QTest::newRow(qPrintable(drag + ", then decoder"))
                << drag << "decoder" << false << true << true << true << added;
        }
    }

    void dragMoveOverTheWall()
    {
        QFETCH(QString, before);
        QFETCH(QString, drag);
        QFETCH(bool, overWindow);
        QFETCH(bool, editable);
        QFETCH(bool, accepted);
        QFETCH(QList<long>, windows);
        showWindow(QRect(500, 500, 100, 80));
        m_scene->setEditable(editable);
        m_view.reset(new QGraphicsView(m_scene.get()));
        m_view->resize(800, 700);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get(), kWaitMs));
        m_view->centerOn(400, 350);
        const QPoint wall = m_view->mapFromScene(QPointF(100, 200));
        const QPoint window = m_view->mapFromScene(QPointF(550, 540));
        QVERIFY(m_view->viewport()->rect().contains(wall) && m_view->viewport()->rect().contains(window));
        QCOMPARE(m_view->itemAt(window), m_scene->window(7));
        QVERIFY(!m_view->itemAt(wall));
        if (!before.isEmpty()) {
            std::unique_ptr<QMimeData> first(namedDrag(before));
            const DragOver moved = dragOver(m_view->viewport(), wall, first.get(), false);
            QCOMPARE(moved.target, m_view->viewport());
            QCOMPARE(m_scene->isDecoderDrag(), before == "decoder");
            QCOMPARE(moved.accepted, before == "decoder");
        }
        std::unique_ptr<QMimeData> data(namedDrag(drag));
        const DragOver moved = dragOver(m_view->viewport(), overWindow ? window : wall, data.get(), true);
        QCOMPARE(moved.target, m_view->viewport());
        QTEST(m_scene->isDecoderDrag(), "decoder");
        QCOMPARE(moved.accepted, accepted);
        if (m_scene->isDecoderDrag()) // taken as it came
            QCOMPARE(moved.action, moved.came);
        else if (accepted) // a window took it: the action the drag proposed
            QCOMPARE(moved.action, moved.proposed);
        QList<long> shown;
        for (DECODER_WND* record : m_scheme->lstWnd)
            shown << record->lDeviceID;
        QCOMPARE(shown, windows);
        QCOMPARE(m_scene->windows().size(), windows.size());
        QCOMPARE(FancyMessageBox::Instance()->text(),
                 accepted && !editable ? QStringLiteral("Not Edit Status!") : QString());
    }

    // Drags another program may offer, moved over the wall and dropped on it: a record that claims
    // more than the drag holds, in the name role the wall keeps or in another, ends the reading and
    // asks for no memory (QDataStream reserved what was claimed, or crashed); the records before it
    // stand, and the drag ends there as at its end.
    void claimsEndTheReading_data()
    {
        QTest::addColumn<QByteArray>("claim");
        QTest::addColumn<bool>("last"); // nothing follows it
        for (const int role : {Qt::UserRole + 2, Qt::UserRole + 40})
            for (const auto& claim : KestoTest::dragClaims(role))
                QTest::newRow((claim.first + (role == Qt::UserRole + 2 ? " in the name" : " beside")).constData())
                    << claim.second << false;
        const QByteArray next = recordBytes({decoderRow(10, "Next")});
        QTest::newRow("a record cut short last") << next.left(next.size() - 3) << true;
    }

    void claimsEndTheReading()
    {
        QFETCH(QByteArray, claim);
        QFETCH(bool, last);
        const QByteArray decoder = recordBytes({decoderRow(9, "Hall")});
        showWindow(QRect(500, 500, 100, 80));
        // Moved over the wall alone: no decoder is dragged, and a drop adds nothing.
        std::unique_ptr<QMimeData> data(dragBytes(claim));
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(data.get());
        QCoreApplication::sendEvent(m_scene.get(), &enter);
        QVERIFY(!m_scene->isDecoderDrag());
        dropOn(m_scene.get(), data.get(), QPointF(10, 10));
        QCOMPARE(m_scheme->lstWnd.size(), 1);
        // After a decoder (and before a camera): the decoder is the last record read.
        data.reset(dragBytes(decoder + claim + (last ? QByteArray() : recordBytes({cameraChannel(3, 0)}))));
        enter.setMimeData(data.get());
        QCoreApplication::sendEvent(m_scene.get(), &enter);
        QVERIFY(m_scene->isDecoderDrag());
        // Dropped after a decoder: the decoder's window is added and the drop taken.
        data.reset(dragBytes(decoder + claim + (last ? QByteArray() : recordBytes({decoderRow(11, "Last")}))));
        QVERIFY(dropOn(m_scene.get(), data.get(), QPointF(10, 10)));
        QList<long> shown;
        for (DECODER_WND* record : m_scheme->lstWnd)
            shown << record->lDeviceID;
        QCOMPARE(shown, QList<long>({7, 9}));
        QCOMPARE(m_scene->window(9)->name(), QStringLiteral("Hall"));
    }

    // A decoder's record carrying a picture that states 60000 x 60000 pixels: the picture is stepped
    // over undecoded, and the records after it are read.
    void statedPictureIsSteppedOver()
    {
        showWindow(QRect(500, 500, 100, 80));
        QByteArray pictured = recordBytes({decoderRow(9, "Hall")});
        pictured.replace(8, 4, KestoTest::dragBigEndian(6));
        pictured.insert(12, KestoTest::dragValueRecord(Qt::DecorationRole, QMetaType::QImage,
                                            KestoTest::dragBigEndian(1) + KestoTest::statedPng(60000, 60000))
                                .mid(12));
        std::unique_ptr<QMimeData> data(dragBytes(pictured + recordBytes({cameraChannel(3, 0)})));
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(data.get());
        QCoreApplication::sendEvent(m_scene.get(), &enter);
        QVERIFY(!m_scene->isDecoderDrag()); // the camera, last, was read
        data.reset(dragBytes(pictured + recordBytes({decoderRow(11, "Last")})));
        QVERIFY(dropOn(m_scene.get(), data.get(), QPointF(10, 10)));
        QVERIFY(m_scene->window(9));
        QCOMPARE(m_scene->window(9)->name(), QStringLiteral("Hall"));
        QVERIFY(m_scene->window(11));
    }

    void removeAndClear()
    {
        showWindow(QRect(500, 500, 100, 80));
        dropOn(m_scene.get(), {decoderRow(9, "Hall")}, QPointF(10, 10));
        QVERIFY(!m_scene->removeItem(55));
        QVERIFY(m_scene->removeItem(7));
        QVERIFY(!m_scene->window(7));
        QCOMPARE(m_scheme->lstWnd.size(), 1);
        QCOMPARE(m_scheme->lstWnd.first()->lDeviceID, 9L);
        // Clearing empties the wall but keeps the scheme and its records.
        m_scene->clear();
        QVERIFY(m_scene->windows().isEmpty());
        QCOMPARE(m_scene->currentScheme(), m_scheme.get());
        QCOMPARE(m_scheme->lstWnd.size(), 1);
        // A null scheme leaves the wall as it is.
        m_scene->initScene(m_scheme.get());
        m_scene->initScene(nullptr);
        QCOMPARE(m_scene->windows().size(), 1);
    }

    // Several records of one decoder: the wall shows the last one, keeps every record, and clearing
    // leaves no item in the scene.
    void repeatedDecoderShowsItsLastRecord()
    {
        m_scheme.reset(new PREPROGRAM);
        // Two records of decoder 4 side by side: the second moves into the place of the first when
        // that is taken out, and must go too, or the window comes back with the next load.
        const QList<QPair<long, QRect>> records{{4, QRect(0, 0, 100, 80)},
                                                {4, QRect(0, 100, 100, 80)},
                                                {5, QRect(200, 0, 100, 80)},
                                                {4, QRect(400, 0, 100, 80)}};
        for (const auto& r : records) {
            auto* record = new DECODER_WND;
            record->lDeviceID = r.first;
            record->rect = r.second;
            m_scheme->lstWnd << record;
        }
        m_scene.reset(new QTVWallScene(nullptr));
        m_scene->initScene(m_scheme.get());
        QCOMPARE(m_scene->windows().size(), 2);
        QCOMPARE(m_scene->window(4)->record(), m_scheme->lstWnd.at(3));
        QCOMPARE(m_scene->window(4)->pos(), QPointF(400, 0));
        QCOMPARE(m_scene->items().size(), 2);
        QVERIFY(m_scene->removeItem(4));
        QCOMPARE(m_scheme->lstWnd.size(), 1); // every record of decoder 4 goes with its window
        QCOMPARE(m_scheme->lstWnd.at(0)->lDeviceID, 5L);
        m_scene->initScene(m_scheme.get());
        m_scene->clear();
        QVERIFY(m_scene->items().isEmpty());
    }

    // The wall's item index keeps one depth whatever the number of windows. Left to itself the scene
    // deepens its index with the item count (a cell per window and more at 8,000 windows), so that
    // on a wall of fixed size each window lies in ever more cells: 80,000 windows took minutes.
    void indexDepthStaysWithTheWindows()
    {
        int depth[2] = {0, 0};
        const int counts[2] = {500, 8000};
        for (int k = 0; k < 2; ++k) {
            PREPROGRAM scheme;
            for (int i = 0; i < counts[k]; ++i) {
                auto* record = new DECODER_WND;
                record->lDeviceID = i + 1;
                record->rect = QRect((i * 37) % 1900, (i * 53) % 920, 100, 80);
                scheme.lstWnd << record;
            }
            QTVWallScene scene(nullptr);
            scene.setSceneRect(0, 0, 2000, 1000);
            scene.initScene(&scheme);
            QCOMPARE(scene.itemIndexMethod(), QGraphicsScene::BspTreeIndex);
            // A look-up builds the index.
            QVERIFY(!scene.items(QPointF(1000, 500)).isEmpty());
            depth[k] = scene.bspTreeDepth();
            scene.clear();
        }
        QVERIFY(depth[0] > 0);
        QCOMPARE(depth[1], depth[0]);
    }

    // Showing a crowded wall and clearing it take time in proportion to its windows: 64,000 windows
    // under 64 times as long as 4,000 (16 times when linear), for each of the two steps. The windows
    // crowd into a part of the wall, so that each index cell there lists nearly all of them. The
    // scene shows a window by handling its events after the first look-up has built the index; a
    // window left without a size was then resized, which took it out of every cell it lies in and
    // put it back: 64,000 took seconds (190 times as long). Taking the windows out of the scene one
    // by one when clearing searched those cells too: 64,000 took 180 times as long. Timed in processor
    // time of this thread, the sizes in turns, the fastest of the runs counting.
    void showingAndClearingACrowdedWallStayLinear()
    {
        enum { Events, Clear, Steps };
        struct Wall {
            PREPROGRAM scheme;
            qint64 bestNs[Steps] = {LLONG_MAX, LLONG_MAX};
            explicit Wall(int nWindows)
            {
                for (int i = 0; i < nWindows; ++i) {
                    auto* record = new DECODER_WND;
                    record->lDeviceID = i + 1;
                    record->rect = QRect(900 + (i * 37) % 100, 450 + (i * 53) % 20, 100, 80);
                    scheme.lstWnd << record;
                }
            }
            bool showAndClear()
            {
                QTVWallScene scene(nullptr);
                scene.setSceneRect(0, 0, 2000, 1000);
                scene.initScene(&scheme);
                if (scene.items(QPointF(1000, 500)).isEmpty())
                    return false;
                qint64 start = wallThreadCpuNs();
                QCoreApplication::processEvents();
                bestNs[Events] = qMin(bestNs[Events], wallThreadCpuNs() - start);
                if (scene.items(scene.sceneRect()).size() != scheme.lstWnd.size())
                    return false;
                start = wallThreadCpuNs();
                scene.clear();
                bestNs[Clear] = qMin(bestNs[Clear], wallThreadCpuNs() - start);
                return scene.items().isEmpty() && scene.windows().isEmpty();
            }
        };
        Wall small(4000);
        Wall large(64000);
        const auto linear = [&](int nStep) {
            return large.bestNs[nStep] < 64 * small.bestNs[nStep] + 20 * 1000 * 1000;
        };
        QVERIFY(small.showAndClear());
        // Three runs at least; while a step of the large wall has not yet come inside its bound, up
        // to nine. Processes sharing the cores evict the large wall's memory, which a run of its own
        // does not always escape; a step that grows with the square never comes under the bound,
        // however often it runs.
        for (int run = 0; run < 9 && (run < 3 || !linear(Events) || !linear(Clear)); ++run) {
            QVERIFY(large.showAndClear());
            QVERIFY(small.showAndClear());
        }
        const char* const names[Steps] = {"show", "clear"};
        for (int nStep = 0; nStep < Steps; ++nStep)
            QVERIFY2(linear(nStep), QByteArray(names[nStep]) + ": " + QByteArray::number(large.bestNs[nStep] / 1000)
                                        + " us for 64000 windows against "
                                        + QByteArray::number(small.bestNs[nStep] / 1000) + " us for 4000");
    }

    // Showing a scheme takes time in proportion to its windows: each step of showing a wall of 4n
    // windows (making them, the scene's first look-up, drawing, clearing) takes well under 16 times
    // as long as for n windows. The scene's own index, deepened with the item count on a wall of
    // fixed size, and clearing in key order both grew with the square. What is timed is the CPU time
    // of this thread, which other busy processes do not add to; the two sizes take turns, five runs
    // each, so that a slower stretch of the machine meets both, and the fastest run of each step
    // counts.
    void showingStaysLinear()
    {
        enum { Make, LookUp, Draw, Clear, Steps };
        struct WallOfWindows {
            PREPROGRAM scheme;
            QVector<qint64> best = QVector<qint64>(Steps, LLONG_MAX);
            explicit WallOfWindows(int nWindows)
            {
                for (int i = 0; i < nWindows; ++i) {
                    auto* record = new DECODER_WND;
                    // Ids in the reverse of their places, as a scheme edited over time has them.
                    record->lDeviceID = nWindows - i;
                    record->rect = QRect((i * 37) % 1900, (i * 53) % 920, 100, 80);
                    scheme.lstWnd << record;
                }
            }
            // One showing; false when the scene found no window at the wall's centre.
            bool show()
            {
                QImage picture(500, 250, QImage::Format_RGB32);
                QTVWallScene scene(nullptr);
                scene.setSceneRect(0, 0, 2000, 1000);
                qint64 last = wallThreadCpuNs();
                const auto lap = [this, &last](int nStep) {
                    const qint64 now = wallThreadCpuNs();
                    best[nStep] = qMin(best[nStep], now - last);
                    last = now;
                };
                scene.initScene(&scheme);
                lap(Make);
                if (scene.items(QPointF(1000, 500)).isEmpty())
                    return false;
                lap(LookUp);
                QPainter painter(&picture);
                scene.render(&painter);
                painter.end();
                lap(Draw);
                scene.clear();
                lap(Clear);
                return true;
            }
        };
        WallOfWindows warmUp(500);
        QVERIFY(warmUp.show());
        WallOfWindows small(2000);
        WallOfWindows large(8000);
        for (int run = 0; run < 5; ++run) {
            QVERIFY(small.show());
            QVERIFY(large.show());
        }
        const qint64 slackNs = 50 * 1000 * 1000;
        for (int step = 0; step < Steps; ++step) {
            QVERIFY2(large.best[step] < 8 * small.best[step] + slackNs,
                     QByteArray::number(large.best[step] / 1000) + " us for 8000 windows against "
                         + QByteArray::number(small.best[step] / 1000) + " us for 2000 in step "
                         + QByteArray::number(step));
        }
    }
};

KESTO_TEST_LONG(TstDecoderWall)
#include "tst_decoderwall.moc"
