/*
 * Lets the operator edit a plate detection area and gate line on top of a snapshot. InitData()
 * copies the record and converts its values to label pixels; hovering picks the part under the
 * pointer, and dragging moves it within limits set by the largest plate size. The two plate boxes
 * are not dragged: they are derived from the gate line and follow it. getAreaConfig() converts
 * back only the shapes that were moved. A resize discards the edits, since the shapes are placed
 * from the record again.
 */
#include "deviceconfig/plate/clabelplatearea.h"

#include "core/kestologging.h"
#include "deviceconfig/plate/cplategeometry.h"
#include "core/cpicturereader.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace {

// Compares squared distances, so the reach is 2.5 pixels: an offset of (2, 1) gives 5 and hits,
// while (2, 2) gives 8 and misses.
bool nearPoint(QPoint a, QPoint p)
{
    const double dx = a.x() - p.x();
    const double dy = a.y() - p.y();
    return dx * dx + dy * dy - 6.25 <= 0;
}

} // namespace

CLabelPlateArea::CLabelPlateArea(QWidget* parent)
    : QLabel(parent)
{
    pPlateCfg = new tagTavu_PlateDetectCfg;
    std::memset(pPlateCfg, 0, sizeof *pPlateCfg);
    // Without tracking, move events arrive only while a button is held. The hover step in
    // mouseMoveEvent() sets nMoveDirection, and a press starts a drag only if that is already set.
    setMouseTracking(true);
}

CLabelPlateArea::~CLabelPlateArea()
{
    delete pPlateCfg;
}

// Scales a plate width given for the reference picture to the label and takes a third of it as
// height. On a label half as wide as the reference, 120 becomes a box of 60 by 20.
QSize CLabelPlateArea::plateSize(int nWidth) const
{
    const double w = double(nWidth * width()) / double(sizeReference.width());
    return QSize(int(w), int(w / 3.0));
}

// Loads a record and its snapshot. The label is resized first, because every later step converts
// with the current width and height. A null record changes nothing.
void CLabelPlateArea::InitData(tagTavu_PlateDetectCfg* pCfg, QString strPath)
{
    if (!pCfg)
        return;
    // The widget works on its own copy; edits reach a caller's record only through
    // getAreaConfig().
    std::memcpy(pPlateCfg, pCfg, sizeof *pPlateCfg);
    strPicture = strPath;
    const QImage image = CPictureReader::read(strPath);
    // A snapshot that cannot be read (or is refused for its size) keeps the label's size (the
    // picture stays black).
    if (!image.isNull() && image.width() > 0) {
        // The width is kept and the height follows the picture's proportions: a 1920 by 1080
        // picture on a label 704 wide gives 396. The lower limit of 1 covers extremely flat
        // pictures.
        const int w = width();
        const int h = int(float(w) * (float(image.height()) / float(image.width())));
        setFixedSize(w, std::max(1, h));
    }
    pixPicture = QPixmap::fromImage(image);
    sizeMaxPlate = plateSize(pPlateCfg->nMaxPlateWidth);
    sizeMinPlate = plateSize(pPlateCfg->nMinPlateWidth);
    m_bAreaMoved = m_bGateMoved = false;
    placeFromRecord();
    // Needs both the plate sizes and the gate line, so it comes after they are set.
    setMaxAndMinPlatePoint();
    update();
}

// Derives all pixel positions from the record. The far corner is the converted origin plus the
// converted size, so the record holds width and height, not a second point.
void CLabelPlateArea::placeFromRecord()
{
    const int w = width();
    const int h = height();
    const int x1 = CPlateGeometry::toPixel(pPlateCfg->nAreaX, w);
    const int y1 = CPlateGeometry::toPixel(pPlateCfg->nAreaY, h);
    ptAreaTopLeft = QPoint(x1, y1);
    ptAreaBottomRight = QPoint(x1 + CPlateGeometry::toPixel(pPlateCfg->nAreaWidth, w),
                               y1 + CPlateGeometry::toPixel(pPlateCfg->nAreaHeight, h));
    ptGateLineStart = QPoint(CPlateGeometry::toPixel(pPlateCfg->nGateLineX1, w),
                             CPlateGeometry::toPixel(pPlateCfg->nGateLineY1, h));
    ptGateLineEnd = QPoint(CPlateGeometry::toPixel(pPlateCfg->nGateLineX2, w),
                           CPlateGeometry::toPixel(pPlateCfg->nGateLineY2, h));
}

// Centres both plate boxes on the gate line and stands them on it. For a line from x 100 to 300 at
// y 200, a box of 60 by 20 runs from (170, 180) to (230, 200). Call it after any change of the
// line or the plate sizes.
int CLabelPlateArea::setMaxAndMinPlatePoint()
{
    const int mid = ptGateLineStart.x() + (ptGateLineEnd.x() - ptGateLineStart.x()) / 2;
    auto place = [&](QSize size, QPoint* topLeft, QPoint* bottomRight) {
        *topLeft = QPoint(mid - size.width() / 2, ptGateLineStart.y() - size.height());
        *bottomRight = QPoint(mid - size.width() / 2 + size.width(), ptGateLineStart.y());
    };
    place(sizeMaxPlate, &ptMaxPlateTopLeft, &ptMaxPlateBottomRight);
    place(sizeMinPlate, &ptMinPlateTopLeft, &ptMinPlateBottomRight);
    return 1;
}

// Changes only the boxes and the drag limits. The widths are not written to the record copy, nor
// does getAreaConfig() return them.
void CLabelPlateArea::onSetMaxOrMinPlateSize(int nMaxWidth, int nMinWidth)
{
    sizeMaxPlate = plateSize(nMaxWidth);
    sizeMinPlate = plateSize(nMinWidth);
    setMaxAndMinPlatePoint();
    update();
}

// The ends are tested with the round reach of nearPoint(), the line itself with a band from one
// pixel above to two below. The band uses the start's height alone, so it fits a level line
// running from left to right.
int CLabelPlateArea::IsInGateLineRect(QPoint p)
{
    if (nearPoint(ptGateLineStart, p) || nearPoint(ptGateLineEnd, p))
        return PlateMoveDirection_InLine;
    if (ptGateLineStart.x() <= p.x() && p.x() <= ptGateLineEnd.x() && ptGateLineStart.y() - 1 <= p.y()
        && p.y() <= ptGateLineStart.y() + 2)
        return PlateMoveDirection_InLine;
    return PlateMoveDirection_None;
}

// Corners come before edges because the edge bands run right up to them; tested the other way
// round, a corner would mostly be taken for an edge.
int CLabelPlateArea::IsInArearect(QPoint p)
{
    const int x1 = ptAreaTopLeft.x();
    const int y1 = ptAreaTopLeft.y();
    const int x2 = ptAreaBottomRight.x();
    const int y2 = ptAreaBottomRight.y();
    if (nearPoint(QPoint(x1, y1), p))
        return PlateMoveDirection_LeftTop;
    if (nearPoint(QPoint(x2, y2), p))
        return PlateMoveDirection_RightBottom;
    if (nearPoint(QPoint(x1, y2), p))
        return PlateMoveDirection_LeftBottom;
    if (nearPoint(QPoint(x2, y1), p))
        return PlateMoveDirection_RightTop;
    if (x1 - 1 <= p.x() && p.x() <= x1 + 2 && y1 <= p.y() && p.y() <= y2)
        return PlateMoveDirection_Left;
    if (x2 - 1 <= p.x() && p.x() <= x2 + 2 && y1 <= p.y() && p.y() <= y2)
        return PlateMoveDirection_Right;
    if (x1 <= p.x() && p.x() <= x2 && y1 - 1 <= p.y() && p.y() <= y1 + 2)
        return PlateMoveDirection_Top;
    if (x1 <= p.x() && p.x() <= x2 && y2 - 1 <= p.y() && p.y() <= y2 + 2)
        return PlateMoveDirection_Bottom;
    return PlateMoveDirection_None;
}

// Leaves out a two-pixel rim, so a drag cannot carry a shape onto the outermost pixels;
// mouseMoveEvent() skips positions beyond it.
int CLabelPlateArea::IsInMaxLabelRect(QPoint p)
{
    return (2 <= p.x() && p.x() <= width() - 2 && 2 <= p.y() && p.y() <= height() - 2) ? 1 : 0;
}

void CLabelPlateArea::setCursorType(int nDirection)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (nDirection) {
    case PlateMoveDirection_Left:
    case PlateMoveDirection_Right: shape = Qt::SizeHorCursor; break;
    case PlateMoveDirection_Top:
    case PlateMoveDirection_Bottom: shape = Qt::SizeVerCursor; break;
    case PlateMoveDirection_LeftTop:
    case PlateMoveDirection_RightBottom: shape = Qt::SizeFDiagCursor; break;
    case PlateMoveDirection_LeftBottom:
    case PlateMoveDirection_RightTop: shape = Qt::SizeBDiagCursor; break;
    case PlateMoveDirection_InLine: shape = Qt::OpenHandCursor; break;
    default: break;
    }
    if (cursor().shape() != shape)
        setCursor(shape);
}

// Applies one drag step, measured from the last accepted position. Each direction first checks
// that the result keeps the area larger than the largest plate, and a refused step changes
// nothing. Area moves that shift a vertical side also pull the matching end of the gate line along
// and recentre the plate boxes.
int CLabelPlateArea::selectedMouseMoveFunction(QPoint p, int nDirection)
{
    const int dx = p.x() - ptLast.x();
    const int dy = p.y() - ptLast.y();
    const int wMax = sizeMaxPlate.width();
    const int hMax = sizeMaxPlate.height();
    int& x1 = ptAreaTopLeft.rx();
    int& y1 = ptAreaTopLeft.ry();
    int& x2 = ptAreaBottomRight.rx();
    int& y2 = ptAreaBottomRight.ry();
    // The limits are strict. With x1 = 100, x2 = 300 and a largest plate 60 wide, dx = 150 would
    // leave 50, so the step is refused; dx = 100 leaves 100 and is taken.
    const bool left = x2 - (x1 + dx) > wMax;
    const bool right = (x2 + dx) - x1 > wMax;
    // The top edge must also stay above the largest plate box, which stands on the gate line.
    const bool top = y2 - (y1 + dy) > hMax && y1 + dy < ptMaxPlateTopLeft.y();
    const bool bottom = (y2 + dy) - y1 > hMax;
    bool done = true;
    switch (nDirection) {
    case PlateMoveDirection_Left:
        if ((done = left)) {
            x1 += dx;
            // The end is set to the edge, not shifted by dx, so after the first drag the line
            // starts exactly on the area's side.
            ptGateLineStart.rx() = x1;
            setMaxAndMinPlatePoint();
        }
        break;
    case PlateMoveDirection_Right:
        if ((done = right)) {
            x2 += dx;
            ptGateLineEnd.rx() = x2;
            setMaxAndMinPlatePoint();
        }
        break;
    case PlateMoveDirection_Top:
        if ((done = top))
            y1 += dy;
        break;
    case PlateMoveDirection_Bottom:
        if ((done = bottom))
            y2 += dy;
        break;
    case PlateMoveDirection_LeftTop:
        // A corner needs both of its limits: if either fails, neither coordinate moves, so a
        // corner does not slide along one axis.
        if ((done = left && top)) {
            x1 += dx;
            y1 += dy;
            ptGateLineStart.rx() = x1;
            setMaxAndMinPlatePoint();
        }
        break;
    case PlateMoveDirection_LeftBottom:
        if ((done = left && bottom)) {
            x1 += dx;
            y2 += dy;
            ptGateLineStart.rx() = x1;
            setMaxAndMinPlatePoint();
        }
        break;
    case PlateMoveDirection_RightTop:
        if ((done = right && top)) {
            x2 += dx;
            y1 += dy;
            ptGateLineEnd.rx() = x2;
            setMaxAndMinPlatePoint();
        }
        break;
    case PlateMoveDirection_RightBottom:
        if ((done = right && bottom)) {
            x2 += dx;
            y2 += dy;
            ptGateLineEnd.rx() = x2;
            setMaxAndMinPlatePoint();
        }
        break;
    case PlateMoveDirection_InLine: {
        const int y = ptGateLineStart.y() + dy;
        // The line needs room for the largest plate above it and must stay above the bottom edge.
        // With y1 = 50, y2 = 300 and a plate height of 20, it can lie from 71 to 299. Both ends
        // receive the same height, which levels the line.
        if ((done = y1 < y - hMax && y2 > y)) {
            ptGateLineStart.ry() = y;
            ptGateLineEnd.ry() = y;
            setMaxAndMinPlatePoint();
            qCDebug(lcConfig) << "Mouse Move PlateMoveDirection_InLine" << ptGateLineStart << ptGateLineEnd;
        }
        break;
    }
    default:
        break;
    }
    // ptLast advances only on an accepted step. After a refusal the next offset is still counted
    // from the last accepted point, so the shape does not drift away from the pointer.
    if (done) {
        ptLast = p;
        // These range tests count on the enum order: the eight area directions from Left to
        // RightBottom, with InLine after them. Top and bottom moves leave the gate line alone and
        // so do not mark it as moved.
        if (nDirection >= PlateMoveDirection_Left && nDirection <= PlateMoveDirection_RightBottom)
            m_bAreaMoved = true;
        if (nDirection != PlateMoveDirection_Top && nDirection != PlateMoveDirection_Bottom
            && nDirection >= PlateMoveDirection_Left && nDirection <= PlateMoveDirection_InLine)
            m_bGateMoved = true;
    }
    return 1;
}

// Stores moved shapes in the widget's record, then copies the area and gate line to the caller.
// Shapes that were not dragged keep their exact record values and make no round trip through
// pixels. With a null argument only the widget's own record is updated.
void CLabelPlateArea::getAreaConfig(tagTavu_PlateDetectCfg* pCfg)
{
    const int w = width();
    const int h = height();
    if (m_bAreaMoved) {
        // The edges stay inside the picture whatever the drags left.
        const int x1 = std::clamp(std::min(ptAreaTopLeft.x(), ptAreaBottomRight.x()), 0, w);
        const int x2 = std::clamp(std::max(ptAreaTopLeft.x(), ptAreaBottomRight.x()), 0, w);
        const int y1 = std::clamp(std::min(ptAreaTopLeft.y(), ptAreaBottomRight.y()), 0, h);
        const int y2 = std::clamp(std::max(ptAreaTopLeft.y(), ptAreaBottomRight.y()), 0, h);
        // Position and size are both computed from the clamped edges, so an edge outside the label
        // shortens the stored size as well.
        pPlateCfg->nAreaX = CPlateGeometry::toRecord(x1, w);
        pPlateCfg->nAreaY = CPlateGeometry::toRecord(y1, h);
        pPlateCfg->nAreaWidth = CPlateGeometry::toRecord(x2 - x1, w);
        pPlateCfg->nAreaHeight = CPlateGeometry::toRecord(y2 - y1, h);
    }
    if (m_bGateMoved) {
        pPlateCfg->nGateLineX1 = CPlateGeometry::toRecord(std::clamp(ptGateLineStart.x(), 0, w), w);
        pPlateCfg->nGateLineY1 = CPlateGeometry::toRecord(std::clamp(ptGateLineStart.y(), 0, h), h);
        pPlateCfg->nGateLineX2 = CPlateGeometry::toRecord(std::clamp(ptGateLineEnd.x(), 0, w), w);
        pPlateCfg->nGateLineY2 = CPlateGeometry::toRecord(std::clamp(ptGateLineEnd.y(), 0, h), h);
    }
    if (!pCfg)
        return;
    // Copied field by field so that the caller's other settings in the same record survive.
    pCfg->nGateLineX1 = pPlateCfg->nGateLineX1;
    pCfg->nGateLineY1 = pPlateCfg->nGateLineY1;
    pCfg->nGateLineX2 = pPlateCfg->nGateLineX2;
    pCfg->nGateLineY2 = pPlateCfg->nGateLineY2;
    pCfg->nAreaX = pPlateCfg->nAreaX;
    pCfg->nAreaY = pPlateCfg->nAreaY;
    pCfg->nAreaWidth = pPlateCfg->nAreaWidth;
    pCfg->nAreaHeight = pPlateCfg->nAreaHeight;
}

void CLabelPlateArea::timerEvent(QTimerEvent* event)
{
    QLabel::timerEvent(event);
}

void CLabelPlateArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        ptLast = event->pos();
        qCDebug(lcConfig) << "mouseMoveEvent 1" << ptLast;
        // nMoveDirection comes from the last hover; pressing where nothing was hit starts no drag.
        if (nMoveDirection > 0) {
            bPressed = true;
            ptCurrent = QPoint(0, 0);
        }
    }
    QLabel::mousePressEvent(event);
}

void CLabelPlateArea::mouseMoveEvent(QMouseEvent* event)
{
    // While a drag runs the direction stays fixed, so crossing another edge does not switch to it.
    // Without a drag each move looks up the part under the pointer anew.
    if (bPressed && nMoveDirection > 0) {
        if (!IsInMaxLabelRect(event->pos()))
            return;
        ptCurrent = QPoint(std::clamp(event->pos().x(), 0, width()), std::clamp(event->pos().y(), 0, height()));
        selectedMouseMoveFunction(ptCurrent, nMoveDirection);
        update();
    } else {
        // The gate line is asked first: once its ends lie on the area's sides, both would match
        // there, and the area would otherwise hide the line's handles.
        int code = IsInGateLineRect(event->pos());
        if (code == 0)
            code = IsInArearect(event->pos());
        nMoveDirection = code;
        setCursorType(code);
    }
    QLabel::mouseMoveEvent(event);
}

void CLabelPlateArea::mouseReleaseEvent(QMouseEvent* event)
{
    // nMoveDirection is kept, so a second press at the same spot can start another drag without a
    // move in between.
    if (event->button() == Qt::LeftButton && bPressed && nMoveDirection > 0) {
        ptLast = ptCurrent = QPoint(0, 0);
        bPressed = false;
    }
    QLabel::mouseReleaseEvent(event);
}

// Paints from back to front: picture, area, gate line, plate boxes, then the handles, which have
// to stay visible above the lines.
void CLabelPlateArea::paintEvent(QPaintEvent* event)
{
    qCDebug(lcConfig) << "Painter Line " << ptGateLineStart.x() << ptGateLineStart.y() << ptGateLineEnd.x()
                      << ptGateLineEnd.y();
    QPainter painter(this);
    if (!pixPicture.isNull())
        painter.drawPixmap(0, 0, pixPicture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    else
        painter.fillRect(rect(), Qt::black);
    auto pen = [](QColor color, Qt::PenStyle style = Qt::SolidLine) {
        return QPen(QBrush(color), 1, style, Qt::SquareCap, Qt::BevelJoin);
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(QColor(255, 0, 0)));
    // The size is the plain difference of the corners. A QRect built from two points counts both
    // end pixels, which would draw the right and bottom edges one pixel too far out.
    painter.drawRect(QRect(ptAreaTopLeft, QSize(ptAreaBottomRight.x() - ptAreaTopLeft.x(),
                                                ptAreaBottomRight.y() - ptAreaTopLeft.y())));
    painter.setPen(pen(QColor(255, 240, 0), Qt::DashLine));
    painter.drawLine(ptGateLineStart, ptGateLineEnd);
    painter.setPen(pen(QColor(0, 0, 255)));
    painter.drawRect(QRect(ptMaxPlateTopLeft, QSize(ptMaxPlateBottomRight.x() - ptMaxPlateTopLeft.x(),
                                                    ptMaxPlateBottomRight.y() - ptMaxPlateTopLeft.y())));
    painter.drawRect(QRect(ptMinPlateTopLeft, QSize(ptMinPlateBottomRight.x() - ptMinPlateTopLeft.x(),
                                                    ptMinPlateBottomRight.y() - ptMinPlateTopLeft.y())));
    painter.setPen(pen(QColor(255, 0, 0)));
    painter.setBrush(QColor(255, 0, 0));
    // The dots are centred on the same points that the hit tests pass to nearPoint(), with about
    // the same reach.
    for (QPoint p : {ptAreaTopLeft, QPoint(ptAreaTopLeft.x(), ptAreaBottomRight.y()),
                     QPoint(ptAreaBottomRight.x(), ptAreaTopLeft.y()), ptAreaBottomRight})
        painter.drawEllipse(p.x() - 2, p.y() - 2, 5, 5);
    painter.setPen(pen(QColor(255, 240, 0)));
    painter.setBrush(QColor(255, 240, 0));
    for (QPoint p : {ptGateLineStart, ptGateLineEnd})
        painter.drawEllipse(p.x() - 2, p.y() - 2, 5, 5);
    // The painter has to be finished before QLabel paints, as a widget accepts only one active
    // painter at a time.
    painter.end();
    QLabel::paintEvent(event);
}

void CLabelPlateArea::resizeEvent(QResizeEvent* event)
{
    // The shapes go back to the record's values, which are then no longer edits.
    m_bAreaMoved = m_bGateMoved = false;
    // Pixel positions hold for one label size only. InitData() also passes through here when it
    // changes the size, which is why it copies the record first.
    placeFromRecord();
    update();
    QLabel::resizeEvent(event);
}

void CLabelPlateArea::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
}
