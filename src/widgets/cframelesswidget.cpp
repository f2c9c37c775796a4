/*
 * Lets the user drag and resize a widget inside fixed bounds. Before a press, mouse moves choose a
 * cursor shape and a hit region from the position; a left press stores the position and geometry,
 * and further moves shift or resize from those stored values until the release. m_nCursorShape
 * decides between moving and resizing, and m_nHitRegion says which sides follow the cursor.
 */
#include "widgets/cframelesswidget.h"

#include "core/cstylemanager.h"

#include <QMouseEvent>
#include <QToolButton>

CFramelessWidget::CFramelessWidget(QRect bounds, QWidget* parent, bool withClose)
    : QWidget(parent)
    , m_rcBounds(bounds)
{
    // Without tracking, moves would arrive only with a button held, and the hover step in
    // mouseMoveEvent() would have nothing to work on.
    setMouseTracking(true);
    if (withClose) {
        m_pCloseButton = new QToolButton(this);
        m_pCloseButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pCloseButton->setFixedSize(20, 20);
        m_pCloseButton->setStyleSheet(
            QStringLiteral("QToolButton{border:0px;border-image:url(%1/buttons/sys_cls.png)}")
                .arg(CStyleManager::styleDir()));
        connect(m_pCloseButton, &QToolButton::clicked, this, &CFramelessWidget::onClose);
    }
    setGeometry(bounds.x(), bounds.y(), 100, 100);
}

CFramelessWidget::~CFramelessWidget()
{
    delete m_pCloseButton;
}

// Besides returning the shape it records m_nHitRegion, because the shape alone is ambiguous: left
// and right share one, as do bottom left and top right. The sides are tested without their
// corners; the top left corner matches no test and counts as inside, so dragging it moves the
// widget.
Qt::CursorShape CFramelessWidget::getCursorShape(QPoint pos)
{
    const int x = pos.x();
    const int y = pos.y();
    const int w = width();
    const int h = height();
    if ((x <= kEdge || x >= w - kEdge) && y >= kEdge && y <= h - kEdge) {
        m_nHitRegion = x <= kEdge ? HitLeft : HitRight;
        return Qt::SizeHorCursor;
    }
    if ((y <= kEdge || y >= h - kEdge) && x >= kEdge && x <= w - kEdge) {
        m_nHitRegion = y <= kEdge ? HitTop : HitBottom;
        return Qt::SizeVerCursor;
    }
    if (x >= w - kEdge && y >= h - kEdge) {
        m_nHitRegion = HitBottomRight;
        return Qt::SizeFDiagCursor;
    }
    if (x <= kEdge && y >= h - kEdge) {
        m_nHitRegion = HitBottomLeft;
        return Qt::SizeBDiagCursor;
    }
    if (x >= w - kEdge && y <= kEdge) {
        m_nHitRegion = HitTopRight;
        return Qt::SizeBDiagCursor;
    }
    m_nHitRegion = HitInside;
    return Qt::SizeAllCursor;
}

void CFramelessWidget::wndMove(QMouseEvent* event)
{
    const QPoint d = event->globalPos() - m_pressGlobalPos;
    // Measured from the press and not from the last move, so a cursor that overshoots the bounds
    // and comes back finds the widget in the same place under it.
    QPoint pos = m_pressPos + d;
    if (pos.x() < m_rcBounds.left())
        pos.setX(m_rcBounds.left());
    if (pos.y() < m_rcBounds.top())
        pos.setY(m_rcBounds.top());
    // QRect::right() is left + width - 1, so bounds from 0 with width 500 stop a widget 100 wide
    // at x = 399. For a widget wider than the bounds this check overrides the left one.
    if (pos.x() + width() > m_rcBounds.right())
        pos.setX(m_rcBounds.right() - width());
    if (pos.y() + height() > m_rcBounds.bottom())
        pos.setY(m_rcBounds.bottom() - height());
    move(pos);
}

void CFramelessWidget::wndResize(QMouseEvent* event)
{
    const QPoint d = event->globalPos() - m_pressGlobalPos;
    const QRect& g = m_pressGeometry;
    const QRect& b = m_rcBounds;
    int x = g.x();
    int y = g.y();
    int w = g.width();
    int h = g.height();

    // Left edge: the left side follows the cursor, stopping at the bounds and 25 pixels before the
    // right side as it stood at the press.
    auto resizeLeft = [&] {
        // A widget at x = 100 and 200 wide, dragged by 30, gets x = 130 and a width of 170, so its
        // right side stays.
        x = g.x() + d.x();
        bool bRaised = false;
        if (x < b.left()) {
            x = b.left();
            bRaised = true;
        }
        if (x > g.right() - kMinSize)
            x = g.right() - kMinSize;
        // Once x has stopped at the bound, the width must stop too. For a widget at x = 100 and
        // 200 wide, bounds from 0 and a drag of -120, g.width() - d.x() would give 320 and push
        // the right side out; measured from the bound it is 299.
        w = bRaised ? g.right() - b.left() : g.width() - d.x();
        if (w < kMinSize)
            w = kMinSize;
    };
    auto resizeRight = [&] {
        w = g.width() + d.x();
        if (g.x() + w > b.right())
            w = b.right() - g.x();
        // The minimum is applied last and wins over the bounds.
        if (w < kMinSize)
            w = kMinSize;
    };
    auto resizeTop = [&] {
        y = g.y() + d.y();
        bool bRaised = false;
        if (y < b.top()) {
            y = b.top();
            bRaised = true;
        }
        if (y > g.bottom() - kMinSize)
            y = g.bottom() - kMinSize;
        h = bRaised ? g.bottom() - b.top() : g.height() - d.y();
        if (h < kMinSize)
            h = kMinSize;
    };
    auto resizeBottom = [&] {
        h = g.height() + d.y();
        if (g.y() + h > b.bottom())
            h = b.bottom() - g.y();
        if (h < kMinSize)
            h = kMinSize;
    };

    switch (m_nHitRegion) {
    case HitLeft: resizeLeft(); break;
    case HitRight: resizeRight(); break;
    case HitTop: resizeTop(); break;
    case HitBottom: resizeBottom(); break;
    case HitBottomLeft: resizeLeft(); resizeBottom(); break;
    case HitBottomRight: resizeRight(); resizeBottom(); break;
    case HitTopRight: resizeTop(); resizeRight(); break;
    default: return; // the inside and the top-left corner resize nothing
    }
    setGeometry(x, y, w, h);
}

void CFramelessWidget::onClose()
{
    close();
}

void CFramelessWidget::mousePressEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_bPressed = true;
    m_pressPos = pos();
    m_pressGlobalPos = event->globalPos();
    m_pressGeometry = geometry();
    QWidget::mousePressEvent(event);
}

void CFramelessWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    setCursor(Qt::ArrowCursor);
    m_nCursorShape = Qt::ArrowCursor;
    m_pressGeometry = geometry();
    QWidget::mouseReleaseEvent(event);
}

void CFramelessWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPressed) {
        // Neither shape nor region is recomputed during a drag, so a resize goes on even when the
        // cursor leaves the edge it began on.
        m_nCursorShape = getCursorShape(event->pos());
        setCursor(Qt::CursorShape(m_nCursorShape));
        return;
    }
    if (m_nCursorShape == Qt::SizeAllCursor)
        wndMove(event);
    else
        wndResize(event);
    QWidget::mouseMoveEvent(event);
}

void CFramelessWidget::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void CFramelessWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The button sits in the top left corner, which is no resize region.
    if (m_pCloseButton)
        m_pCloseButton->move(0, 0);
}
