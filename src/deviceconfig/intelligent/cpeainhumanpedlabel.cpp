/*
 * Paints a snapshot with a line or polygon over it and lets the mouse change the shape. initData()
 * turns record coordinates (0 to 8192 across the picture) into label pixels in m_pt; the mouse
 * works on these, and the two Return methods convert back. A moved point is passed to
 * updateGraphCoordinateValue(), which keeps its handle, the arrows and a line's record values in
 * step. initData() has to come first, since the conversions use the rectangle it stores.
 */
#include "deviceconfig/intelligent/cpeainhumanpedlabel.h"

#include "core/cmainini.h"
#include "core/cpicturereader.h"
#include "deviceconfig/analysis/cregulationpaintmylabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

const int kPedLabelPicture = 8192;

} // namespace

// The same Newton square root the rule canvases draw their arrows with.
double dsqrt(double v)
{
    return CRegulationPaintMyLabel::_sqrt(v);
}

CPeaInHumanPedLabel::CPeaInHumanPedLabel(QWidget* parent) : QLabel(parent)
{
    // Moves then arrive with no button held too, which is why mouseMoveEvent() checks its flags
    // before it touches the shape.
    setMouseTracking(true);
}

// 4000 on a width of 800 gives 390.625. The product is made in 64 bits so that it cannot overflow.
double CPeaInHumanPedLabel::toPixel(int nValue, int nSize)
{
    return double(qint64(nValue) * nSize) * 1.0 / kPedLabelPicture;
}

// The reverse of toPixel(), cut towards zero: 390.625 on a width of 800 gives 4000. A size of 0 or
// less gives 0 instead of a division by zero.
short CPeaInHumanPedLabel::toPicture(double dPixel, int nSize)
{
    if (nSize <= 0)
        return 0;
    return short(qint64(dPixel * kPedLabelPicture / nSize));
}

// Points, handles and arrows are cleared whatever follows. An empty path ends the work there, and
// a null rule after the picture and rectangle are stored; mode and count then keep their earlier
// values.
void CPeaInHumanPedLabel::initData(const QString& strPath, const QRect& rect, Tavu_Pellam_IA_PD_RULES_S* pRule)
{
    for (int i = 0; i < MaxPoint; ++i) {
        m_pt[i] = QPointF();
        m_handle[i] = QRectF();
    }
    for (int s = 0; s < 2; ++s)
        m_tip[s] = m_barb1[s] = m_barb2[s] = m_tail[s] = QPointF();
    m_strPath = strPath;
    if (strPath.isEmpty())
        return;
    m_picture = QPixmap::fromImage(CPictureReader::read(strPath));
    m_rect = rect;
    if (!pRule)
        return;
    // Changed in the caller's rule before the copy below, so that both sides hold 2.
    if (pRule->stLine.nLineDirection < 0)
        pRule->stLine.nLineDirection = 2;
    const int w = m_rect.width();
    const int h = m_rect.height();
    if (pRule->nRuleType == Line) {
        m_line = pRule->stLine;
        m_nMode = Line;
        m_nCount = 2;
        // Both ends are worked out before either is stored: the first updateGraphCoordinateValue()
        // writes both ends back to m_line while m_pt[1] is still (0, 0), which would lose sX2 and
        // sY2.
        const QPointF a(float(toPixel(m_line.sX1, w)), float(toPixel(m_line.sY1, h)));
        const QPointF b(float(toPixel(m_line.sX2, w)), float(toPixel(m_line.sY2, h)));
        updateGraphCoordinateValue(a, 0);
        updateGraphCoordinateValue(b, 1);
    } else if (pRule->nRuleType == Area) {
        m_area = pRule->stArea;
        m_nMode = Area;
        // The canvas holds eight points; a larger count from a device is not used as an index.
        m_nCount = std::max(0, std::min(m_area.nPointCount, int(MaxPoint)));
        for (int i = 0; i < m_nCount; ++i) {
            // Corners are cut to whole pixels: 3000 on a width of 800 becomes 292, which reads
            // back as 2990.
            const QPointF p(int(toPixel(m_area.stPoint[i].sX, w)), int(toPixel(m_area.stPoint[i].sY, h)));
            updateGraphCoordinateValue(p, i);
        }
    }
    update();
}

// The arrows stand between the first two points, so a polygon carries them on its first side.
// Swapping the ends turns the arrow to the other side; direction 2 fills both slots.
void CPeaInHumanPedLabel::rebuildArrows()
{
    const int direction = m_nMode == Line ? m_line.nLineDirection : m_area.nAreaDirection;
    switch (direction) {
    case 0: Drawarrows(m_pt[0], m_pt[1], 0); break;
    case 1: Drawarrows(m_pt[1], m_pt[0], 0); break;
    case 2:
        Drawarrows(m_pt[0], m_pt[1], 0);
        Drawarrows(m_pt[1], m_pt[0], 1);
        break;
    default: break;
    }
}

// Takes label pixels and ignores an index outside the array. The mode must already be set, as it
// decides which direction is used and whether m_line is rewritten; a polygon's record values wait
// for ReturnRectDataValue().
void CPeaInHumanPedLabel::updateGraphCoordinateValue(const QPointF& position, int nIndex)
{
    if (nIndex < 0 || nIndex >= MaxPoint)
        return;
    m_pt[nIndex] = position;
    m_handle[nIndex] = QRectF(position.x() - HandleSize / 2, position.y() - HandleSize / 2, HandleSize, HandleSize);
    rebuildArrows();
    if (m_nMode == Line) {
        m_line.sX1 = toPicture(m_pt[0].x(), m_rect.width());
        m_line.sY1 = toPicture(m_pt[0].y(), m_rect.height());
        m_line.sX2 = toPicture(m_pt[1].x(), m_rect.width());
        m_line.sY2 = toPicture(m_pt[1].y(), m_rect.height());
    }
}

// Places an arrow across the middle m of a and b. For a = (400, 0) and b = (400, 440), m is (400,
// 220), s is -1 and t is (370, 220). The tip ends at (385, 220), the barbs at (395, 210) and (395,
// 230) and the tail at (415, 220): direction 0 of a line drawn downwards points left.
void CPeaInHumanPedLabel::Drawarrows(const QPointF& a, const QPointF& b, int nSlot)
{
    const int slot = nSlot & 1;
    const QPointF m((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
    QPointF t;
    QPointF b1;
    QPointF b2;
    // Equal points end here too, so the slope below is never zero or a division by zero.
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
        // (1, -1/k) is at right angles to the line and r is its length, so len / r is the x part
        // of a step of len pixels. For a = (0, 0) and b = (40, 30), k is 0.75, r about 1.67, and
        // 30 pixels become about (-18, 24).
        const double r = dsqrt(1 / double(k2) + 1);
        const double sx = a.y() > b.y() ? 1 : -1;
        const double sy = b.x() > a.x() ? 1 : -1;
        const auto d = [&](double len, double* dx, double* dy) {
            *dx = float(len / r * sx);
            *dy = sy * std::abs(double(qint64(*dx / k)));
        };
        double dx30, dy30, dx20, dy20;
        d(30, &dx30, &dy30);
        d(20, &dx20, &dy20);
        t = m + QPointF(dx30, dy30);
        const QPointF c = m + QPointF(dx20, dy20);
        // The barbs spread 10 pixels each way along the line: for k = 0.75, w is about 8 and the
        // offset (8, 6).
        const double w = float(dsqrt(100 / double(k2 + 1)));
        b1 = c + QPointF(w, w * k);
        b2 = c - QPointF(w, w * k);
    }
    // Halving t and shifting the barbs back by the same amount centres the arrow: 15 pixels on
    // each side of the line instead of 30 on one.
    const QPointF tip = (t + m) / 2;
    m_tip[slot] = tip;
    m_barb1[slot] = b1 + (m - tip);
    m_barb2[slot] = b2 + (m - tip);
    m_tail[slot] = 2 * m - tip;
}

// The result points into the label and changes with the next drag, so a caller that keeps it must
// copy it. Outside Line mode the stored line comes back as it is.
const tagTavu_HumanRuleLine* CPeaInHumanPedLabel::ReturnLineDataValue()
{
    if (m_nMode == Line) {
        m_line.sX1 = toPicture(m_pt[0].x(), m_rect.width());
        m_line.sY1 = toPicture(m_pt[0].y(), m_rect.height());
        m_line.sX2 = toPicture(m_pt[1].x(), m_rect.width());
        m_line.sY2 = toPicture(m_pt[1].y(), m_rect.height());
    }
    return &m_line;
}

// Only the first m_nCount points are refreshed; count and direction are those given to initData().
const tagTavu_HumanRuleArea* CPeaInHumanPedLabel::ReturnRectDataValue()
{
    if (m_nMode == Area) {
        for (int i = 0; i < m_nCount; ++i) {
            m_area.stPoint[i].sX = toPicture(m_pt[i].x(), m_rect.width());
            m_area.stPoint[i].sY = toPicture(m_pt[i].y(), m_rect.height());
        }
    }
    return &m_area;
}

// For a rectangle at (10, 40) of 800 by 450, x from -2 to 798 and y from -8 to 442 pass.
bool CPeaInHumanPedLabel::IsInLabelPicture(const QPointF& p) const
{
    // The point is in label pixels, the rectangle carries the label's place in the dialog.
    const QPointF q = p + QPointF(12, 48);
    return m_rect.x() <= q.x() && q.x() <= m_rect.x() + m_rect.width() && m_rect.y() <= q.y()
           && q.y() <= m_rect.y() + m_rect.height();
}

// Distance in whole pixels to the segment, not to the endless line: the squares tell whether the
// angle at the nearer end is obtuse, and if so the distance to that end counts.
int CPeaInHumanPedLabel::PointToLine(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const auto len = [](double dx, double dy) {
        const double x = double(qint64(dx));
        const double y = double(qint64(dy));
        return std::sqrt(x * x + y * y);
    };
    const double d1 = len(p.x() - a.x(), p.y() - a.y());
    const double d2 = len(p.x() - b.x(), p.y() - b.y());
    const double d3 = len(a.x() - b.x(), a.y() - b.y());
    const auto perpendicular = [&]() -> int {
        if (b.y() == a.y())
            return int(std::abs(p.y() - a.y()));
        if (b.x() == a.x())
            return int(std::abs(p.x() - a.x()));
        const double k = (b.y() - a.y()) / (b.x() - a.x());
        // h is the horizontal gap between p and the line, and the sine turns it into the
        // perpendicular one. For p = (20, 40) and a line from (0, 0) to (40, 30), h = 53.3 - 20 =
        // 33.3, times 0.6 is about 20.
        const double h = std::abs((p.y() - a.y()) / k + a.x() - p.x());
        return int(h * std::sin(std::abs(std::atan(k))));
    };
    if (d1 > d2)
        return d1 * d1 > d2 * d2 + d3 * d3 ? int(d2) : perpendicular();
    return d2 * d2 > d1 * d1 + d3 * d3 ? int(d1) : perpendicular();
}

bool CPeaInHumanPedLabel::CheckSelect(const QPointF& p) const
{
    if (m_nMode == Line)
        return PointToLine(p, m_pt[0], m_pt[1]) <= LineHit;
    if (m_nMode == Area && m_nCount > 0) {
        QPolygonF polygon;
        for (int i = 0; i < m_nCount; ++i)
            polygon << m_pt[i];
        return polygon.containsPoint(p, Qt::OddEvenFill);
    }
    return false;
}

// A press on a handle can set both flags; mouseMoveEvent() tests the handle first, so the point
// wins over the whole shape. Where handles overlap, the highest index is taken, as the loop runs
// on.
void CPeaInHumanPedLabel::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->localPos();
    for (int i = 0; i < m_nCount && i < MaxPoint; ++i) {
        if (m_handle[i].contains(p)) {
            m_bDragging = true;
            m_nSelected = i;
        }
    }
    if (CheckSelect(p)) {
        m_bMoving = true;
        m_last = p;
    }
    QLabel::mousePressEvent(event);
}

void CPeaInHumanPedLabel::mouseMoveEvent(QMouseEvent* event)
{
    // 800 by 450 times the scale is the canvas size set by the dialog, and the two must change
    // together. A cursor past an edge counts as 4 pixels inside it: x = 820 becomes 796 at scale
    // 1.
    const float s = CMainIni::GetGuiScale();
    QPointF p = event->localPos();
    if (p.x() < 0)
        p.setX(4);
    if (p.y() < 0)
        p.setY(4);
    if (p.x() > 800 * s)
        p.setX(796 * s);
    if (p.y() > 450 * s)
        p.setY(446 * s);
    m_current = p;
    if (m_nSelected >= 0 && m_nSelected < MaxPoint && m_bDragging) {
        m_pt[m_nSelected] = m_current;
        // m_bDragging stays set, so the point follows again once the cursor is back.
        if (!IsInLabelPicture(m_current)) {
            m_bMoving = false;
            return;
        }
        updateGraphCoordinateValue(m_current, m_nSelected);
        update();
    } else if (m_bMoving) {
        const QPointF delta = m_current - m_last;
        // A step that would carry any point off the picture ends the move with no point moved,
        // so the shape is never torn apart.
        for (int i = 0; i < m_nCount && i < MaxPoint; ++i) {
            if (!IsInLabelPicture(m_pt[i] + delta)) {
                m_bMoving = false;
                return;
            }
        }
        for (int i = 0; i < m_nCount && i < MaxPoint; ++i)
            updateGraphCoordinateValue(m_pt[i] + delta, i);
        // The next step counts from here; otherwise the distance already covered would be added
        // again.
        m_last = m_current;
        update();
    }
    QLabel::mouseMoveEvent(event);
}

void CPeaInHumanPedLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bMoving = false;
        m_bDragging = false;
    }
    m_nSelected = -1;
    QLabel::mouseReleaseEvent(event);
}

void CPeaInHumanPedLabel::paintEvent(QPaintEvent* event)
{
    if (!m_strPath.isEmpty()) {
        // Confined to this block so that it has ended before QLabel::paintEvent() opens its own
        // painter on the same widget.
        QPainter painter(this);
        if (!m_picture.isNull())
            painter.drawPixmap(rect(), m_picture);
        QPen pen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        painter.setPen(pen);
        if (m_nMode == Line) {
            painter.drawLine(m_pt[0], m_pt[1]);
        } else if (m_nMode == Area) {
            for (int i = 0; i < m_nCount; ++i) {
                const bool last = i == m_nCount - 1;
                // Equal neighbours end the outline: after a clear all points are (0, 0) and no
                // side is drawn. The test on MaxPoint keeps i + 1 inside the array at the eighth
                // corner.
                if (i + 1 < MaxPoint && m_pt[i] == m_pt[i + 1])
                    break;
                painter.drawLine(m_pt[i], last ? m_pt[0] : m_pt[i + 1]);
            }
        }
        if (m_nMode != None) {
            pen.setColor(Qt::yellow);
            painter.setPen(pen);
            const int direction = m_nMode == Line ? m_line.nLineDirection : m_area.nAreaDirection;
            // The second slot is filled for direction 2 only.
            for (int s = 0; s < (direction == 2 ? 2 : 1); ++s) {
                painter.drawLine(m_tail[s], m_tip[s]);
                painter.drawLine(m_tip[s], m_barb1[s]);
                painter.drawLine(m_tip[s], m_barb2[s]);
            }
        }
        if (m_nMode == Line) {
            pen.setColor(Qt::green);
            painter.setPen(pen);
            painter.drawEllipse(m_pt[0], 2, 2);
            pen.setColor(Qt::red);
            painter.setPen(pen);
            painter.drawEllipse(m_pt[1], 2, 2);
        }
        m_last = m_current;
    }
    QLabel::paintEvent(event);
}
