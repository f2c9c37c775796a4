/*
 * Turns mouse events into resizing of the window. Moves without a drag find the region under the
 * pointer and set the cursor; a left press on a region records the geometry and the pointer
 * position, and further moves change that recorded rectangle and apply it. The release clears the
 * drag and looks up the region again. The region found by the last move before the press steers
 * the whole drag.
 */
#include "shell/ckestomainbackwidget.h"
#include "core/kestologging.h"

#include "core/cmainini.h"

#include <QDebug>
#include <QMouseEvent>
#include <QTimerEvent>

CKestoMainBackWidget::CKestoMainBackWidget(QWidget* parent, Qt::WindowFlags flags, Kesto_MainWidgetType)
    : QWidget(parent, flags)
    , m_minSize(CMainIni::minimizeSize())
{
    // Without tracking, Qt reports moves only while a button is down, and neither the cursor nor
    // m_nRegion would be up to date before a press.
    setMouseTracking(true);
}

CKestoMainBackWidget::~CKestoMainBackWidget()
{
    // Every main window, of either kind, leaves its size: the last one destroyed decides the size
    // of the next start.
    CMainIni::setLastSize(size());
}

// Edges have no thickness and corners no extent, so each is a line or a point. RegionNone and
// RegionMove fall to the default and give the whole widget.
QRect CKestoMainBackWidget::GetRectByType(int nRegion) const
{
    const int w = width();
    const int h = height();
    switch (nRegion) {
    case RegionLeft:
        return QRect(0, 0, 0, h);
    case RegionRight:
        return QRect(w, 0, 0, h);
    case RegionTop:
        return QRect(0, 0, w, 0);
    case RegionBottom:
        return QRect(0, h, w, 0);
    case RegionTopLeft:
        return QRect(0, 0, 0, 0);
    case RegionBottomLeft:
        return QRect(0, h, 0, 0);
    case RegionTopRight:
        return QRect(w, 0, 0, 0);
    case RegionBottomRight:
        return QRect(w, h, 0, 0);
    default:
        return rect();
    }
}

int CKestoMainBackWidget::IsInRegularRect(QPoint pos) const
{
    // Corners first, so that a corner point wins over the edges that meet in it.
    for (int nRegion = RegionBottomRight; nRegion >= RegionLeft; --nRegion) {
        const QRect line = GetRectByType(nRegion);
        // Both ends count as inside, otherwise a rectangle of zero width could contain nothing.
        // The point (0, 0) lies on the left and top edges too, but the corner, RegionTopLeft, is
        // tried first and returned.
        if (pos.x() >= line.x() && pos.x() <= line.x() + line.width() && pos.y() >= line.y()
            && pos.y() <= line.y() + line.height())
            return nRegion;
    }
    return RegionNone;
}

int CKestoMainBackWidget::setCursorType(int nRegion)
{
    // Regions without a resize direction get the arrow, which also takes back a resize cursor set
    // earlier.
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (nRegion) {
    case RegionMove:
        shape = Qt::SizeAllCursor;
        break;
    case RegionLeft:
    case RegionRight:
        shape = Qt::SizeHorCursor;
        break;
    case RegionTop:
    case RegionBottom:
        shape = Qt::SizeVerCursor;
        break;
    case RegionTopLeft:
    case RegionBottomRight:
        shape = Qt::SizeFDiagCursor;
        break;
    case RegionBottomLeft:
    case RegionTopRight:
        shape = Qt::SizeBDiagCursor;
        break;
    default:
        break;
    }
    setCursor(shape);
    return 1;
}

// Applies the movement since the last step, not since the press: m_ptPress advances at the end, so
// each step adds its own small difference to m_rcDrag.
int CKestoMainBackWidget::selectedMouseMoveFunction(QPoint globalPos, int nRegion)
{
    const int dx = globalPos.x() - m_ptPress.x();
    const int dy = globalPos.y() - m_ptPress.y();
    switch (nRegion) {
    case RegionLeft:
        // With a minimum width of 800 and a current width of 900, dx = 60 leaves 840 and is
        // applied, while dx = 100 would leave exactly 800 and is refused.
        if (m_minSize.width() >= m_rcDrag.width() - dx)
            return 1; // the window would become narrower than allowed: keep measuring from here
        // setLeft moves the left side only and keeps the right one in place, so the width changes
        // by -dx.
        m_rcDrag.setLeft(m_rcDrag.left() + dx);
        setGeometry(m_rcDrag);
        break;
    case RegionRight:
        m_rcDrag.setWidth(m_rcDrag.width() + dx);
        setGeometry(m_rcDrag);
        break;
    case RegionBottom:
        m_rcDrag.setHeight(m_rcDrag.height() + dy);
        setGeometry(m_rcDrag);
        break;
    case RegionBottomLeft:
        // Here too narrow a width holds back only the left side; the height still follows the
        // pointer.
        if (m_minSize.width() < m_rcDrag.width() - dx)
            m_rcDrag.setLeft(m_rcDrag.left() + dx);
        m_rcDrag.setHeight(m_rcDrag.height() + dy);
        setGeometry(m_rcDrag);
        break;
    case RegionBottomRight:
        m_rcDrag.setWidth(m_rcDrag.width() + dx);
        m_rcDrag.setHeight(m_rcDrag.height() + dy);
        setGeometry(m_rcDrag);
        break;
    default:
        break;
    }
    m_ptPress = globalPos;
    return 1;
}

void CKestoMainBackWidget::startTimerEvent()
{
    // The id 0 stands for no timer, so a second call does not start another one that
    // stopTimerEvent could no longer reach.
    if (m_nTimerId == 0)
        m_nTimerId = startTimer(1000, Qt::CoarseTimer);
}

void CKestoMainBackWidget::stopTimerEvent()
{
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
}

void CKestoMainBackWidget::timerEvent(QTimerEvent* event)
{
    // Timers started by others on this object, such as a derived class, go to the base class.
    if (event->timerId() != m_nTimerId) {
        QWidget::timerEvent(event);
        return;
    }
    qCDebug(lcApp) << "timerEvent Main Rect:"
             << "X:" << m_rcDrag.x() << "Y:" << m_rcDrag.y() << "Width:" << m_rcDrag.width()
             << "Height:" << m_rcDrag.height();
    setGeometry(m_rcDrag);
    update();
}

void CKestoMainBackWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Screen coordinates are needed because the window's own origin shifts when its left side
        // is dragged.
        m_ptPress = event->globalPos();
        if (IsInRegularRect(event->pos()) != RegionNone) {
            m_bPressed = true;
            m_ptCurrent = QPoint(0, 0);
            // geometry() and setGeometry() both leave out the window frame, so the recorded
            // rectangle can be applied again without a jump.
            m_rcDrag = geometry();
        }
    } else if (event->button() == Qt::RightButton) {
        m_bRightPressed = true;
    }
    QWidget::mousePressEvent(event);
}

void CKestoMainBackWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_bPressed && m_nRegion > RegionNone) {
        m_ptPress = QPoint(0, 0);
        m_ptCurrent = QPoint(0, 0);
        m_rcDrag = QRect();
        m_bPressed = false;
        // The resize may have moved the edges away from the pointer, so the region and the cursor
        // are worked out afresh.
        m_nRegion = IsInRegularRect(event->pos());
        setCursorType(m_nRegion);
    }
    // A drag ends with the left button in every case; a pressed flag left behind would let later
    // moves without a button resize the window.
    if (event->button() == Qt::LeftButton)
        m_bPressed = false;
    QWidget::mouseReleaseEvent(event);
}

void CKestoMainBackWidget::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag the region is not looked up again; a fast pointer that runs off the edge keeps
    // resizing the same side.
    if (m_bPressed && m_nRegion > RegionNone) {
        m_ptCurrent = event->globalPos();
        selectedMouseMoveFunction(m_ptCurrent, m_nRegion);
    } else {
        m_nRegion = IsInRegularRect(event->pos());
        setCursorType(m_nRegion);
    }
    QWidget::mouseMoveEvent(event);
}
