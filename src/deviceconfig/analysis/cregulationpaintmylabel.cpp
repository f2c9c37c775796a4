/*
 * Keeps a perimeter rule in two forms: points in label pixels, which are drawn and dragged, and a
 * line or area block in picture coordinates. initData sets the picture first, because the mapping
 * needs its rectangle, then places the points of the active shape. Loading and the base class's
 * mouse handling both place points through updateGraphCoordinateValue, which rebuilds the arrows
 * and, for a line, the block. A polygon's vertices go back into its block only when
 * ReturnRectDataValue is called. Painting uses the points and the arrows already worked out.
 */
#include "deviceconfig/analysis/cregulationpaintmylabel.h"

#include "widgets/cpicturespace.h"

#include <QPainter>

#include <cmath>
#include <cstring>

CRegulationPaintMyLabel::CRegulationPaintMyLabel(QWidget* parent) : CRuleCanvas(parent)
{
    // Zeroed blocks give the Return functions defined contents even before a rule is loaded.
    std::memset(&m_line, 0, sizeof m_line);
    std::memset(&m_area, 0, sizeof m_area);
}

void CRegulationPaintMyLabel::initData(const QString& strPath, const QRect& pictureRect, tagTavu_PEA_RULE_S* pRule)
{
    resetPoints();
    m_arrows[0] = m_arrows[1] = Arrow();
    if (!setPicture(strPath, pictureRect) || !pRule)
        return;
    // The correction precedes the copy into m_area below, so the canvas works with 0 as well; a
    // negative value would match no case of the arrow switch.
    if (pRule->stArea.nAreaDirection < 0)
        pRule->stArea.nAreaDirection = 0;
    const int w = mapWidth();
    const int h = mapHeight();
    // The line flag alone decides: with it set, the area block is not looked at.
    if (pRule->bLineEnable != 0) {
        m_line = pRule->stLine;
        m_nMode = Line;
        setPointCount(2);
        // Both ends are mapped before either is placed: placing a point writes both back. Line ends
        // keep their fraction of a pixel.
        const tagTavu_PEA_LINE_ENTRY_S e = m_line.stLineEntry[0];
        const QPointF first(float(CPictureSpace::toPixel(e.sX1, w)), float(CPictureSpace::toPixel(e.sY1, h)));
        const QPointF second(float(CPictureSpace::toPixel(e.sX2, w)), float(CPictureSpace::toPixel(e.sY2, h)));
        // The second end is placed without a write-back, so that updating the first end already
        // computes its arrow and coordinates from the real second end and not from the (0, 0) left
        // by resetPoints.
        setPoint(1, second);
        updateGraphCoordinateValue(first, 0);
        updateGraphCoordinateValue(second, 1);
    } else {
        m_area = pRule->stArea;
        m_nMode = Area;
        // setPointCount cuts the count to 0..8, and the loop uses the cut count, not the one in
        // the block.
        setPointCount(m_area.nPointCount);
        // Vertices land on whole pixels.
        for (int i = 0; i < pointCount(); ++i)
            updateGraphCoordinateValue(QPointF(CPictureSpace::toWholePixel(m_area.stPoint[i].sX, w),
                                               CPictureSpace::toWholePixel(m_area.stPoint[i].sY, h)),
                                       i);
    }
    update();
}

// The two blocks code "both ways" differently: 1 in a line entry, 0 in an area.
bool CRegulationPaintMyLabel::bothWays() const
{
    if (m_nMode == Line)
        return m_line.stLineEntry[0].nLineDirection == 1;
    return m_nMode == Area && m_area.nAreaDirection == 0;
}

void CRegulationPaintMyLabel::updateGraphCoordinateValue(QPointF pos, int nIndex)
{
    // An index outside the canvas is ignored here; the steps below then only recompute from
    // unchanged points. The arrows depend on points 0 and 1 alone, yet are rebuilt whichever point
    // moves.
    setPoint(nIndex, pos);
    if (m_nMode == Line) {
        if (m_line.stLineEntry[0].nLineDirection == 1) {
            // Swapping the ends turns the travel round, so the arrow in slot 1 points to the
            // opposite side from the one in slot 0.
            Drawarrows(m_points[0], m_points[1], 0);
            Drawarrows(m_points[1], m_points[0], 1);
        } else {
            // Each line direction other than 1 gives this same arrow, so the side a one-way line
            // shows follows from the order of its two ends.
            Drawarrows(m_points[0], m_points[1], 0);
        }
        tagTavu_PEA_LINE_ENTRY_S& e = m_line.stLineEntry[0];
        e.sX1 = short(CPictureSpace::toPicture(m_points[0].x(), mapWidth()));
        e.sY1 = short(CPictureSpace::toPicture(m_points[0].y(), mapHeight()));
        e.sX2 = short(CPictureSpace::toPicture(m_points[1].x(), mapWidth()));
        e.sY2 = short(CPictureSpace::toPicture(m_points[1].y(), mapHeight()));
    } else if (m_nMode == Area) {
        switch (m_area.nAreaDirection) {
        case 0:
            Drawarrows(m_points[0], m_points[1], 0);
            Drawarrows(m_points[1], m_points[0], 1);
            break;
        case 1:
            Drawarrows(m_points[0], m_points[1], 0);
            break;
        case 2:
            // An area keeps its vertex order; direction 2 shows the other side by swapping the
            // ends for the arrow only.
            Drawarrows(m_points[1], m_points[0], 0);
            break;
        default:
            break;
        }
    }
}

double CRegulationPaintMyLabel::_sqrt(double v)
{
    // Zero has to leave here, since the first step would otherwise divide 0 by 0.
    if (v <= 0)
        return 0;
    // Half the value is the first guess: for v = 4 it is 2, the next step gives (2 + 4 / 2) / 2 =
    // 2, and the loop ends at once.
    double x = v / 2;
    // Newton's steps until two values agree; a bounded count guards against a two-value cycle.
    for (int i = 0; i < 100; ++i) {
        const double next = (x + v / x) / 2;
        if (next == x)
            break;
        x = next;
    }
    return x;
}

// Builds the arrow with its foot on the midpoint, then slides it back by half its shaft so that it
// straddles the segment. For a = (0, 0), b = (100, 0), M is (50, 0) and T is (50, 30); the result
// has its tip at (50, 15), its tail at (50, -15) and its barbs at (40, 5) and (60, 5).
CRegulationPaintMyLabel::Arrow CRegulationPaintMyLabel::arrowOf(QPointF a, QPointF b)
{
    // T is the tip of a 30-pixel shaft from the midpoint M, perpendicular to ab on the right of
    // the travel a -> b (y grows downwards); the barbs end 10 pixels back, 10 pixels to each side.
    const QPointF m((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    QPointF t;
    QPointF b1;
    QPointF b2;
    // Vertical and horizontal segments are handled apart because the general branch divides by the
    // x difference and by the slope. Two equal points also land here and get an arrow pointing
    // left.
    if (a.x() == b.x()) {
        const double s = a.y() > b.y() ? 1 : -1;
        t = m + QPointF(30 * s, 0);
        b1 = m + QPointF(20 * s, -10);
        b2 = m + QPointF(20 * s, 10);
    } else if (a.y() == b.y()) {
        const double s = b.x() > a.x() ? 1 : -1;
        t = m + QPointF(0, 30 * s);
        b1 = m + QPointF(-10, 20 * s);
        b2 = m + QPointF(10, 20 * s);
    } else {
        const float k = float((a.y() - b.y()) * 1.0 / (a.x() - b.x()));
        const float k2 = k * k;
        // The perpendicular has slope -1 / k, so a step of dx along it is dx * sqrt(1 / k2 + 1)
        // long; dividing a length by r gives its horizontal part. With k = 1 and length 30 that is
        // about 21.2, and the vertical part is cut to 21 whole pixels.
        const double r = _sqrt(1 / double(k2) + 1);
        const double sx = a.y() > b.y() ? 1 : -1;
        const double sy = b.x() > a.x() ? 1 : -1;
        const auto offset = [&](double len) {
            const double dx = float(len / r * sx);
            return QPointF(dx, sy * std::fabs(double(qint64(dx / k))));
        };
        t = m + offset(30);
        const QPointF c = m + offset(20);
        // The horizontal part of a 10-pixel step along the segment itself: for k = 1 it is
        // sqrt(100 / 2), about 7.07, and w * k is the vertical part.
        const double w = float(_sqrt(100 / double(k2 + 1)));
        b1 = c + QPointF(w, w * k);
        b2 = c - QPointF(w, w * k);
    }
    Arrow arrow;
    arrow.tip = (t + m) / 2;
    const QPointF shift = m - arrow.tip;
    arrow.barb1 = b1 + shift;
    arrow.barb2 = b2 + shift;
    // The tail mirrors the tip through M, which centres the shaft on the segment.
    arrow.tail = 2 * m - arrow.tip;
    return arrow;
}

// Only stores the geometry; paintShapes draws it later. Slots other than 0 and 1 are ignored.
void CRegulationPaintMyLabel::Drawarrows(QPointF a, QPointF b, int nSlot)
{
    if (nSlot == 0 || nSlot == 1)
        m_arrows[nSlot] = arrowOf(a, b);
}

const tagTavu_PEA_LINE_S* CRegulationPaintMyLabel::ReturnLineDataValue()
{
    if (m_nMode == Line) {
        // Both ends are written again from the points, because a drag off the picture moves the
        // point without passing through updateGraphCoordinateValue.
        tagTavu_PEA_LINE_ENTRY_S& e = m_line.stLineEntry[0];
        e.sX1 = short(CPictureSpace::toPicture(m_points[0].x(), mapWidth()));
        e.sY1 = short(CPictureSpace::toPicture(m_points[0].y(), mapHeight()));
        e.sX2 = short(CPictureSpace::toPicture(m_points[1].x(), mapWidth()));
        e.sY2 = short(CPictureSpace::toPicture(m_points[1].y(), mapHeight()));
    }
    return &m_line;
}

const tagTavu_PEA_AREA_S* CRegulationPaintMyLabel::ReturnRectDataValue()
{
    if (m_nMode == Area) {
        // Only the coordinates of the vertices in use are refreshed; the count and the direction
        // stay as loaded.
        for (int i = 0; i < pointCount(); ++i) {
            m_area.stPoint[i].sX = short(CPictureSpace::toPicture(m_points[i].x(), mapWidth()));
            m_area.stPoint[i].sY = short(CPictureSpace::toPicture(m_points[i].y(), mapHeight()));
        }
    }
    return &m_area;
}

int CRegulationPaintMyLabel::PointToLine(QPointF p, QPointF a, QPointF b)
{
    auto length = [](QPointF u, QPointF v) {
        const double dx = int(u.x() - v.x());
        const double dy = int(u.y() - v.y());
        return std::sqrt(dx * dx + dy * dy);
    };
    const double d1 = length(p, a);
    const double d2 = length(p, b);
    // The sides are compared as in the law of cosines: an obtuse angle at an end means that p lies
    // beyond it. With a = (0, 0), b = (100, 0), p = (110, 0), 12100 > 100 + 10000, so the result
    // is 10.
    const double d3 = length(a, b);
    // Beyond an end the nearest end counts.
    if (d1 > d2 && d1 * d1 > d2 * d2 + d3 * d3)
        return int(d2);
    if (d1 <= d2 && d2 * d2 > d1 * d1 + d3 * d3)
        return int(d1);
    if (b.y() == a.y())
        return int(std::fabs(p.y() - a.y()));
    if (b.x() == a.x())
        return int(std::fabs(p.x() - a.x()));
    // h is the horizontal gap from p to the line, and the sine of the slope angle turns it into
    // the perpendicular distance. For a slope of 1 and p 10 pixels aside, 10 * 0.707 is cut to 7.
    const double k = (b.y() - a.y()) / (b.x() - a.x());
    const double h = std::fabs((p.y() - a.y()) / k + a.x() - p.x());
    return int(h * std::sin(std::fabs(std::atan(k))));
}

bool CRegulationPaintMyLabel::CheckSelect(QPointF pos) const
{
    if (m_nMode == Line) {
        // The distance is already cut to whole pixels, so anything nearer than 5 pixels still
        // picks the line.
        if (PointToLine(pos, m_points[0], m_points[1]) > 4)
            return false;
        // One entry with nLineFlag 0 is enough to make the line movable; with none, only its end
        // handles can be dragged.
        for (const tagTavu_PEA_LINE_ENTRY_S& e : m_line.stLineEntry)
            if (e.nLineFlag == 0)
                return true;
        return false;
    }
    if (m_nMode == Area)
        return insidePolygon(m_points, pointCount(), pos);
    return false;
}

void CRegulationPaintMyLabel::paintEvent(QPaintEvent* event)
{
    // The painter lives inside paintShapes and ends with it, since the label opens its own painter
    // on the same widget afterwards and a widget takes one at a time.
    paintShapes();
    // The label's own painting comes last, over the picture and the shapes.
    QLabel::paintEvent(event);
}

void CRegulationPaintMyLabel::paintShapes()
{
    QPainter painter(this);
    // paintPicture is called first, so the snapshot appears even when there is no shape, and no
    // shape is drawn without a snapshot path.
    if (paintPicture(painter) && m_nMode != None) {
        QPen pen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        if (m_nMode == Line) {
            painter.drawLine(m_points[0], m_points[1]);
        } else {
            // An edge whose start equals the next entry ends the outline; after the last vertex
            // that entry is the first one beyond the polygon, so a last vertex at (0, 0) leaves
            // the polygon open.
            const int n = pointCount();
            for (int i = 0; i < n; ++i) {
                const QPointF next = i + 1 < MaxPoints ? m_points[i + 1] : QPointF();
                if (m_points[i] == next)
                    break;
                painter.drawLine(m_points[i], i + 1 < n ? next : m_points[0]);
            }
        }
        pen.setColor(Qt::yellow);
        painter.setPen(pen);
        // Slot 1 may still hold an arrow from an earlier direction, so bothWays decides whether it
        // is drawn.
        for (int slot = 0; slot < (bothWays() ? 2 : 1); ++slot) {
            const Arrow& a = m_arrows[slot];
            painter.drawLine(a.tail, a.tip);
            painter.drawLine(a.tip, a.barb1);
            painter.drawLine(a.tip, a.barb2);
        }
    }
}
