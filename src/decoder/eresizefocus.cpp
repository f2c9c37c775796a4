/*
 * Places a resize handle on its host item and picks its cursor from the position fixed at
 * construction. A handle starts hidden, and nothing here follows the host, so locateInHost has to
 * be called again after the host changes size.
 */
#include "decoder/eresizefocus.h"

#include <QBrush>
#include <QCursor>

EResizeFocus::EResizeFocus(double dSize, PosInHost pos, QGraphicsItem* host)
    : QGraphicsRectItem(0, 0, dSize, dSize, host), m_pos(pos), m_dSize(dSize)
{
    setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // Without this the item receives no hover events, and hoverEnterEvent would not set the
    // cursor.
    setAcceptHoverEvents(true);
    hide();
}

EResizeFocus::EResizeFocus(PosInHost pos, QGraphicsItem* host) : EResizeFocus(6, pos, host)
{
}

EResizeFocus::~EResizeFocus() = default;

Qt::CursorShape EResizeFocus::cursorOf(PosInHost pos)
{
    switch (pos) {
    case NORTH_MIDDLE:
    case SOUTH_MIDDLE:
        return Qt::SizeVerCursor;
    case NORTH_EAST:
    case SOUTH_WEST:
        return Qt::SizeBDiagCursor;
    case EAST_MIDDLE:
    case WEST_MIDDLE:
        return Qt::SizeHorCursor;
    case SOUTH_EAST:
    case NORTH_WEST:
        return Qt::SizeFDiagCursor;
    }
    return Qt::ArrowCursor;
}

void EResizeFocus::locateInHost()
{
    QGraphicsItem* host = parentItem();
    if (!host)
        return;
    const QRectF r = host->boundingRect();
    // Each outer side keeps a margin of one handle size plus one unit. With s = 6 and w = 100 an
    // east handle spans x = 87 to 93 and a west one 7 to 13.
    const double s = m_dSize;
    const double w = r.width();
    const double h = r.height();
    double x = 0;
    double y = 0;
    switch (m_pos) {
    case NORTH_MIDDLE: x = w / 2 - s / 2 - 1; y = 1 + s; break;
    case NORTH_EAST: x = w - 2 * s - 1; y = 1 + s; break;
    case EAST_MIDDLE: x = w - 2 * s - 1; y = h / 2 - s / 2 - 1; break;
    case SOUTH_EAST: x = w - 2 * s - 1; y = h - 2 * s - 1; break;
    case SOUTH_MIDDLE: x = w / 2 - s / 2 - 1; y = h - 2 * s - 1; break;
    case SOUTH_WEST: x = 1 + s; y = h - 2 * s - 1; break;
    case WEST_MIDDLE: x = 1 + s; y = h / 2 - s / 2 - 1; break;
    case NORTH_WEST: x = 1 + s; y = 1 + s; break;
    }
    setPos(x, y);
}

void EResizeFocus::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(cursorOf(m_pos));
    QGraphicsRectItem::hoverEnterEvent(event);
}

void EResizeFocus::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsRectItem::hoverLeaveEvent(event);
}
