/*
 * Draws a frame over its parent and lets the mouse move or resize it within a bound rectangle. A
 * hover stores the part under the pointer and its cursor, and a press freezes the geometry and the
 * pointer position. Later moves go to wndMove or wndResize, which work from those frozen values
 * until the release. The bound and the geometry are in the parent's coordinates, the drag distance
 * in global ones.
 */
#include "deviceconfig/intelligent/ccoverarea.h"

#include "core/cmainini.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

CCoverArea::CCoverArea(const QRect& bound, QWidget* parent, const QString& strLabel) : QWidget(parent), m_rcBound(bound)
{
    // Without tracking, moves arrive only while a button is down, and no part would be picked
    // before the press.
    setMouseTracking(true);
    setObjectName(QStringLiteral("CCoverArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The label is not added to the layout; resizeEvent places it.
    m_pLabel = new QLabel(strLabel, this);
    m_pLabel->setStyleSheet(QStringLiteral("QLabel{background:transparent;}"));
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(bound.left(), bound.top(), scaled(100), scaled(100));
}

void CCoverArea::setArea(const QRect& rect)
{
    setGeometry(rect);
}

QString CCoverArea::label() const
{
    return m_pLabel->text();
}

void CCoverArea::onClose()
{
    close();
}

int CCoverArea::getCursorShape(const QPoint& pt, int* pEdge) const
{
    const double m = 3.0 * CMainIni::GetGuiScale();
    const int w = width();
    const int h = height();
    const bool l = pt.x() <= m;
    const bool r = pt.x() >= w - m;
    const bool t = pt.y() <= m;
    const bool b = pt.y() >= h - m;
    int edge = Inside;
    int shape = Qt::SizeAllCursor;
    // Sides are tested before corners and need the other axis clear of the margin. At scale 1 and
    // width 100, x up to 3 is left and x from 97 is right. The top left corner fits no branch and
    // stays Inside, so a drag there moves the rectangle.
    if ((l || r) && pt.y() >= m && pt.y() <= h - m) {
        edge = l ? Left : Right;
        shape = Qt::SizeHorCursor;
    } else if ((t || b) && pt.x() >= m && pt.x() <= w - m) {
        edge = t ? Top : Bottom;
        shape = Qt::SizeVerCursor;
    } else if (r && b) {
        edge = BottomRight;
        shape = Qt::SizeFDiagCursor;
    } else if ((l && b) || (r && t)) {
        edge = (l && b) ? BottomLeft : TopRight;
        shape = Qt::SizeBDiagCursor;
    }
    if (pEdge)
        *pEdge = edge;
    return shape;
}

void CCoverArea::mousePressEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // The drag acts on the part of the last hover: the press itself does not look again.
    m_bPressed = true;
    m_ptPressPos = pos();
    // Global, because the widget itself moves during the drag and would shift local coordinates
    // under the pointer.
    m_ptPressGlobal = event->globalPos();
    m_rcPress = geometry();
    QWidget::mousePressEvent(event);
}

void CCoverArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPressed) {
        m_nCursorShape = getCursorShape(event->pos(), &m_nEdge);
        setCursor(Qt::CursorShape(m_nCursorShape));
    } else if (m_nCursorShape == Qt::SizeAllCursor) {
        wndMove(event);
    } else {
        wndResize(event);
    }
    QWidget::mouseMoveEvent(event);
}

void CCoverArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    setCursor(Qt::ArrowCursor);
    m_nCursorShape = 0;
    m_rcPress = geometry();
    QWidget::mouseReleaseEvent(event);
}

void CCoverArea::leaveEvent(QEvent* event)
{
    // Only the visible cursor changes; the stored shape and part stay as they were.
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void CCoverArea::resizeEvent(QResizeEvent* event)
{
    m_pLabel->move(scaled(2), scaled(2));
    QWidget::resizeEvent(event);
}

void CCoverArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setPen(QColor(0, 240, 0, 255));
    const int w = width();
    const int h = height();
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    QWidget::paintEvent(event);
}

void CCoverArea::wndMove(QMouseEvent* event)
{
    // Measured from the press, not the last event, so clamped steps do not add up to an offset
    // from the pointer.
    QPoint p = m_ptPressPos + (event->globalPos() - m_ptPressGlobal);
    const QRect& bd = m_rcBound;
    if (p.x() < bd.left())
        p.setX(bd.left());
    if (p.y() < bd.top())
        p.setY(bd.top());
    // QRect::right() is left + width - 1: a bound 630 wide from x 10 ends at 639, and a rectangle
    // 100 wide stops at x 539.
    if (p.x() + width() > bd.right())
        p.setX(bd.right() - width());
    if (p.y() + height() > bd.bottom())
        p.setY(bd.bottom() - height());
    move(p);
}

void CCoverArea::wndResize(QMouseEvent* event)
{
    const QPoint d = event->globalPos() - m_ptPressGlobal;
    const QRect& g = m_rcPress;
    const QRect& bd = m_rcBound;
    int left = g.left();
    int top = g.top();
    int width = g.width();
    int height = g.height();
    // The left edge takes the drag and the width gives it back. From left 100 and width 100 (right
    // 199), a drag of 90 gives 190 and 10, which the minimum turns into 174 and 25.
    const auto resizeLeft = [&] {
        left = g.left() + d.x();
        width = g.width() - d.x();
        if (left < bd.left()) {
            left = bd.left();
            width = g.right() - bd.left();
        }
        if (left > g.right() - MinSize)
            left = g.right() - MinSize;
        if (width < MinSize)
            width = MinSize;
    };
    const auto resizeRight = [&] {
        width = g.width() + d.x();
        if (g.left() + width > bd.right())
            width = bd.right() - g.left();
        // Applied after the bound, so the minimum size wins where the two conflict.
        if (width < MinSize)
            width = MinSize;
    };
    const auto resizeTop = [&] {
        top = g.top() + d.y();
        height = g.height() - d.y();
        if (top < bd.top()) {
            top = bd.top();
            height = g.bottom() - bd.top();
        }
        if (height < MinSize)
            height = MinSize;
        if (top > g.bottom() - MinSize)
            top = g.bottom() - MinSize;
    };
    const auto resizeBottom = [&] {
        height = g.height() + d.y();
        if (g.top() + height > bd.bottom())
            height = bd.bottom() - g.top();
        if (height < MinSize)
            height = MinSize;
    };
    switch (m_nEdge) {
    case Left: resizeLeft(); break;
    case Right: resizeRight(); break;
    case Top: resizeTop(); break;
    case Bottom: resizeBottom(); break;
    // A corner is two independent steps, one per axis, so their order does not matter.
    case BottomLeft: resizeLeft(); resizeBottom(); break;
    case BottomRight: resizeRight(); resizeBottom(); break;
    case TopRight: resizeTop(); resizeRight(); break;
    default: return;
    }
    setGeometry(left, top, width, height);
}
