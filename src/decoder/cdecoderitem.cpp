/*
 * Draws one window of a decoder wall as a scene item that can be selected, moved and resized, and
 * keeps its record's rectangle in step. A left press puts a dotted ghost outline inside the item,
 * mouse moves change only that ghost, and the release turns the ghost into the item's new place
 * and size and writes it to the record. The ghost lives in item coordinates and is inset by the
 * handle size, so press and release must apply the same margin. Without a record the item still
 * draws, but it saves nothing and emits no clicks.
 */
#include "decoder/cdecoderitem.h"

#include "core/cmainini.h"
#include "decoder/cxmldecoderpreprogrammanager.h"
#include "decoder/eresizefocus.h"

#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

CDecoderItem::CDecoderItem(QGraphicsWidget* parent)
    : QGraphicsWidget(parent),
      m_dWidth(100 * CMainIni::GetGuiScale()),
      m_dHeight(80 * CMainIni::GetGuiScale()),
      m_dHandleSize(6 * CMainIni::GetGuiScale())
{
    init();
}

CDecoderItem::CDecoderItem(const QString& strName, QGraphicsWidget* parent) : CDecoderItem(parent)
{
    m_strName = strName;
}

CDecoderItem::~CDecoderItem() = default;

void CDecoderItem::init()
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
}

// Does nothing once handles exist, so repeated calls never stack a second set of eight on the same
// window.
void CDecoderItem::createResizeFocus()
{
    if (!m_handles.isEmpty())
        return;
    const EResizeFocus::PosInHost order[] = {EResizeFocus::NORTH_MIDDLE, EResizeFocus::NORTH_EAST,
                                             EResizeFocus::NORTH_WEST,   EResizeFocus::SOUTH_MIDDLE,
                                             EResizeFocus::SOUTH_EAST,   EResizeFocus::SOUTH_WEST,
                                             EResizeFocus::EAST_MIDDLE,  EResizeFocus::WEST_MIDDLE};
    for (EResizeFocus::PosInHost pos : order)
        m_handles.append(new EResizeFocus(m_dHandleSize, pos, this));
}

void CDecoderItem::showResizeFocus(bool bShow)
{
    // The handles are made the first time they are shown: a wall of many thousand windows would
    // otherwise hold eight hidden items for each of them.
    if (m_handles.isEmpty()) {
        if (!bShow)
            return;
        createResizeFocus();
    }
    // Handles are placed again on each call, since a finished drag changes the item's size without
    // touching them; the next paint brings them to the new edges.
    for (EResizeFocus* handle : qAsConst(m_handles)) {
        handle->locateInHost();
        handle->setVisible(bShow);
    }
}

void CDecoderItem::initItem(DECODER_WND* pRecord)
{
    if (!pRecord)
        return;
    // The record is kept by pointer and not deleted here: a finished drag writes its rectangle and
    // the click signals read its device id, so it must stay alive as long as the item uses it.
    m_pRecord = pRecord;
    m_strName = pRecord->strName;
    m_nFillColor = kOnlineColor;
    // Must come before the size changes, because the scene still indexes the item under its old
    // bounding rectangle.
    prepareGeometryChange();
    m_dWidth = pRecord->rect.width();
    m_dHeight = pRecord->rect.height();
    // The widget takes the window's place and size at once: a widget left unsized is resized to its
    // size hint when the scene first shows it, and each such move takes the window out of the
    // scene's index cells and puts it back, which on a crowded wall grows with the windows there.
    setGeometry(QRectF(pRecord->rect));
}

QStringList CDecoderItem::mimeTypes() const
{
    return {QStringLiteral("application/x-qabstractitemmodeldatalist")};
}

// The size comes from m_dWidth and m_dHeight, not from the widget's own size: a finished drag sets
// these two and the position but never resizes the widget.
QRectF CDecoderItem::boundingRect() const
{
    return QRectF(0, 0, m_dWidth, m_dHeight);
}

QPainterPath CDecoderItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

// The body without the margin left for the handles: a 100 x 80 item with handles of 6 gives (6, 6,
// 88, 68).
QRectF CDecoderItem::innerRect() const
{
    const double s = m_dHandleSize;
    return QRectF(s, s, m_dWidth - 2 * s, m_dHeight - 2 * s);
}

void CDecoderItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const double s = m_dHandleSize;
    const QRect inner{int(s), int(s), int(m_dWidth - 2 * s), int(m_dHeight - 2 * s)};
    painter->save();
    painter->setPen(QPen(Qt::white));
    painter->fillRect(inner, QColor::fromRgb(m_nFillColor | 0xff000000u));
    painter->drawRect(inner);
    painter->drawText(option->rect, Qt::AlignCenter, m_strName);
    painter->restore();
    // Handle visibility is settled at each paint, so a change of selection or of m_bEditable shows
    // only once the item is repainted.
    showResizeFocus((option->state & QStyle::State_Selected) && m_bEditable);
}

QVariant CDecoderItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    return QGraphicsWidget::itemChange(change, value);
}

void CDecoderItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(m_bEditable ? Qt::SizeAllCursor : Qt::ArrowCursor);
    QGraphicsItem::hoverEnterEvent(event);
}

void CDecoderItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsWidget::hoverLeaveEvent(event);
}

void CDecoderItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    QGraphicsItem::contextMenuEvent(event);
}

// Tells whether the item leaves the wall; other windows are not looked at. Corners are rounded to
// whole pixels first, and an edge exactly on kWallWidth or kWallHeight still counts as inside. A
// null item collides with nothing.
bool CDecoderItem::handleCollisions(QGraphicsItem* pItem) const
{
    if (!pItem)
        return false;
    const QRectF r = pItem->sceneBoundingRect();
    const QPoint tl = r.topLeft().toPoint();
    const QPoint tr = r.topRight().toPoint();
    const QPoint bl = r.bottomLeft().toPoint();
    const QPoint br = r.bottomRight().toPoint();
    return tl.x() < 0 || tl.y() < 0 || tr.y() < 0 || tr.x() > kWallWidth || bl.x() < 0 || bl.y() > kWallHeight
           || br.x() > kWallWidth || br.y() > kWallHeight;
}

void CDecoderItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Returning without ignoring the event leaves it accepted, so the item still receives the
    // release that a right click is reported on.
    if (!m_bEditable || event->button() != Qt::LeftButton)
        return;
    m_pPressedHandle = nullptr;
    m_nDragMode = Move;
    if (scene()) {
        QGraphicsItem* top = scene()->itemAt(event->scenePos(), QTransform());
        if (auto* handle = qgraphicsitem_cast<EResizeFocus*>(top)) {
            m_pPressedHandle = handle;
            m_nDragMode = Resize;
        }
    }
    m_lastPos = event->scenePos();
    // Drops a ghost left by a press whose release never reached the left-button branch.
    delete m_pGhost;
    m_pGhost = new QGraphicsRectItem(innerRect(), this);
    QPen pen = m_pGhost->pen();
    pen.setColor(Qt::white);
    pen.setStyle(Qt::DotLine);
    m_pGhost->setPen(pen);
    if (m_nDragMode == Move)
        QGraphicsItem::mousePressEvent(event);
}

void CDecoderItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class is not called: with ItemIsMovable set it would move the item itself, and the
    // ghost, its child, along with it.
    if (!m_bEditable || !(event->buttons() & Qt::LeftButton) || !m_pGhost)
        return;
    const QRectF previous = m_pGhost->rect();
    if (m_nDragMode == Resize && m_pPressedHandle) {
        // Resizing starts from the untouched inner rectangle each time, with m_lastPos still at
        // the press point. Dragging the west handle by 10 turns (6, 6, 88, 68) into (16, 6, 78,
        // 68), so the right edge stays at 94.
        QRectF r = innerRect();
        double x = r.x(), y = r.y(), w = r.width(), h = r.height();
        const double dx = event->scenePos().x() - m_lastPos.x();
        const double dy = event->scenePos().y() - m_lastPos.y();
        switch (m_pPressedHandle->getInHost()) {
        case EResizeFocus::NORTH_MIDDLE: y += dy; h -= dy; break;
        case EResizeFocus::NORTH_EAST: y += dy; w += dx; h -= dy; break;
        case EResizeFocus::EAST_MIDDLE: w += dx; break;
        case EResizeFocus::SOUTH_EAST: w += dx; h += dy; break;
        case EResizeFocus::SOUTH_MIDDLE: h += dy; break;
        case EResizeFocus::SOUTH_WEST: x += dx; w -= dx; h += dy; break;
        case EResizeFocus::WEST_MIDDLE: x += dx; w -= dx; break;
        case EResizeFocus::NORTH_WEST: x += dx; y += dy; w -= dx; h -= dy; break;
        }
        const double minimum = 20 * CMainIni::GetGuiScale();
        // Below the minimum the ghost keeps its last accepted size.
        if (w < minimum || h < minimum)
            return;
        m_pGhost->setRect(x, y, w, h);
    } else {
        const QPointF delta = event->scenePos() - m_lastPos;
        // Moving adds up small steps, so the reference point advances; otherwise earlier steps
        // would be counted again.
        m_lastPos = event->scenePos();
        m_pGhost->setRect(previous.translated(delta));
    }
    if (handleCollisions(m_pGhost))
        m_pGhost->setRect(previous);
}

void CDecoderItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bEditable && event->button() == Qt::LeftButton) {
        if (!m_pGhost)
            return;
        QRect covered;
        // The old area is taken before the geometry changes, so that what a shrunken window
        // uncovers can be repainted.
        if (m_nDragMode == Resize)
            covered = mapToScene(boundingRect()).boundingRect().toRect();
        const QRectF ghost = m_pGhost->rect();
        const double s = m_dHandleSize;
        prepareGeometryChange();
        // The margin goes back on: a ghost of (16, 6, 78, 68) with handles of 6 gives a 90 x 80
        // item, shifted right by 10.
        m_dWidth = ghost.width() + 2 * s;
        m_dHeight = ghost.height() + 2 * s;
        setPos(mapToScene(ghost.topLeft() - QPointF(s, s)));
        delete m_pGhost;
        m_pGhost = nullptr;
        if (m_nDragMode == Resize && scene())
            scene()->update(covered);
        // The record holds whole pixels, so fractions are cut off here while the item keeps them.
        if (m_pRecord)
            m_pRecord->rect.setRect(int(pos().x()), int(pos().y()), int(m_dWidth), int(m_dHeight));
        m_pPressedHandle = nullptr;
        return;
    }
    if (event->button() == Qt::RightButton && m_pRecord)
        emit rightClicked(m_pRecord->lDeviceID);
}

void CDecoderItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // The base handler calls mousePressEvent, which is this class's own: on an editable item a
    // left double click makes a ghost too, and the following release clears it.
    QGraphicsItem::mouseDoubleClickEvent(event);
    if (m_pRecord)
        emit doubleClicked(m_pRecord->lDeviceID);
}

void CDecoderItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    event->setAccepted(m_bEditable);
}

void CDecoderItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}
