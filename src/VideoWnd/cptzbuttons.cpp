/*
 * Builds a round direction pad from buttons that all have the size of the pad and lie on top of
 * each other, each masked to its own sector. The constructor computes points on two circles,
 * createSector turns them into a mask and a stored polygon, and paintEvent draws those same
 * polygons, so the picture and the clickable area agree. A click on a sector leaves through the
 * pad's own clicked signal with the values the button sent. Sectors must be created clockwise from
 * the top, because painting derives each arrow's direction from its index.
 */
#include "VideoWnd/cptzbuttons.h"

#include "VideoWnd/ccommandbutton.h"
#include "core/cmainini.h"
#include "VideoWnd/videowndtypes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <cmath>

namespace {
const int kPointCount = 8; // points per half circle; the pad uses 16 points 22.5 degrees apart
} // namespace

QSize CPTZButtons::padSizeForZoom(int nZoomMultiple)
{
    static const QSize sizes[] = {QSize(94, 91), QSize(116, 116), QSize(140, 140), QSize(164, 164),
                                  QSize(188, 188)};
    // A zoom step outside the table is clamped: -1 gives the first size and 7 the last, 188 by
    // 188.
    return sizes[qBound(0, nZoomMultiple, 4)];
}

CPTZButtons::CPTZButtons(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PtzButtons"));
    m_padSize = padSizeForZoom(CMainIni::GetZoomMultiple());
    const float scale = CMainIni::GetGuiScale();
    m_nOuterRadius = static_cast<int>(46 * scale);
    m_nInnerRadius = static_cast<int>(20 * scale);
    setFixedSize(m_padSize);

    QPoint outer[2 * kPointCount];
    QPoint inner[2 * kPointCount];
    // Both radii must be set before this, as the two circles share a centre at (outer radius,
    // outer radius). At scale 1 that is (46, 46).
    getPointFormCircle(m_nOuterRadius, kPointCount, outer);
    getPointFormCircle(m_nInnerRadius, kPointCount, inner);

    // The order of these calls matters: createSector appends to m_sectors, and paintEvent turns
    // entry i by i times 45 degrees. Swapping two calls would keep the commands right but draw the
    // wrong arrows.
    m_pTop = createButtonTop(outer, inner);
    m_pTopRight = createButtonTopRight(outer, inner);
    m_pRight = createButtonRight(outer, inner);
    m_pBottomRight = createButtonBottomRight(outer, inner);
    m_pBottom = createButtonBottom(outer, inner);
    m_pBottomLeft = createButtonBottomLeft(outer, inner);
    m_pLeft = createButtonLeft(outer, inner);
    m_pTopLeft = createButtonTopLeft(outer, inner);
    m_pCenter = createButtonCenter(inner);
}

// Computes one quarter of the circle and mirrors it into the other three. nCount must be even and
// pPoints must hold 2 * nCount entries. With 8, entries 0, 4, 8 and 12 are up, right, down and
// left. Entries 1 to 3 and 9 to 11 run clockwise, while 5 to 7 and 13 to 15 run anticlockwise
// because they are mirror images. For radius 46 around (46, 46), entry 2 is (79, 13) and its
// mirror, entry 6, is (79, 79).
void CPTZButtons::getPointFormCircle(double dRadius, int nCount, QPoint* pPoints)
{
    if (!pPoints || nCount < 2)
        return;
    const double step = 3.1415927 / nCount;
    const int h = nCount / 2;
    const int c = m_nOuterRadius;
    double a = 0;
    for (int j = 0; j < h; ++j, a += step) {
        if (j == 0)
            continue;
        const int x = static_cast<int>(std::lround(dRadius * std::sin(a)));
        const int y = static_cast<int>(std::lround(dRadius * std::cos(a)));
        pPoints[j] = QPoint(c + x, c - y);
        pPoints[j + h] = QPoint(c + x, c + y);
        pPoints[j + 2 * h] = QPoint(c - x, c + y);
        pPoints[j + 3 * h] = QPoint(c - x, c - y);
    }
    // The four axis points are set directly, since mirroring angle 0 would give the same point
    // twice.
    pPoints[0] = QPoint(c, static_cast<int>(c - dRadius));
    pPoints[h] = QPoint(static_cast<int>(c + dRadius), c);
    pPoints[2 * h] = QPoint(c, static_cast<int>(c + dRadius));
    pPoints[3 * h] = QPoint(static_cast<int>(c - dRadius), c);
}

// Each sector is the hexagon of three outer points and, in reverse order, three inner points.
CCommandButton* CPTZButtons::createSector(QPoint* pOuter, QPoint* pInner, const int (&outer)[3],
                                          const int (&inner)[3], int nCommand)
{
    // The inner points go in reverse so that the outline runs out along one side and back along
    // the other without crossing itself.
    QPolygon polygon;
    for (int i : outer)
        polygon << pOuter[i];
    for (int i : inner)
        polygon << pInner[i];
    QRegion region(polygon, Qt::OddEvenFill);
    CCommandButton* pButton = createButton(region, nCommand);
    m_sectors.append(qMakePair(pButton, polygon));
    // The pad, not the button, picks the fill from isDown(), so it has to repaint on both press
    // and release.
    connect(pButton, &CCommandButton::pressed, this, QOverload<>::of(&QWidget::update));
    connect(pButton, &CCommandButton::released, this, QOverload<>::of(&QWidget::update));
    return pButton;
}

CCommandButton* CPTZButtons::createButtonTop(QPoint* pOuter, QPoint* pInner)
{
    return createSector(pOuter, pInner, {13, 0, 1}, {1, 0, 13}, PTZ_UP);
}

CCommandButton* CPTZButtons::createButtonTopRight(QPoint* pOuter, QPoint* pInner)
{
    return createSector(pOuter, pInner, {1, 2, 3}, {3, 2, 1}, PTZ_RIGHT_UP);
}

// The sector spans 67.5 to 112.5 degrees clockwise from up. Its lower corner is point 7, not 5,
// because that quarter is stored from the bottom upwards.
CCommandButton* CPTZButtons::createButtonRight(QPoint* pOuter, QPoint* pInner)
{
    return createSector(pOuter, pInner, {3, 4, 7}, {7, 4, 3}, PTZ_RIGHT);
}

CCommandButton* CPTZButtons::createButtonBottomRight(QPoint* pOuter, QPoint* pInner)
{
    return createSector(pOuter, pInner, {7, 6, 5}, {5, 6, 7}, PTZ_RIGHT_DOWN);
}

CCommandButton* CPTZButtons::createButtonBottom(QPoint* pOuter, QPoint* pInner)
{
    return createSector(pOuter, pInner, {5, 8, 9}, {9, 8, 5}, PTZ_DOWN);
}

CCommandButton* CPTZButtons::createButtonBottomLeft(QPoint* pOuter, QPoint* pInner)
{
    return createSector(pOuter, pInner, {9, 10, 11}, {11, 10, 9}, PTZ_LEFT_DOWN);
}

CCommandButton* CPTZButtons::createButtonLeft(QPoint* pOuter, QPoint* pInner)
{
    return createSector(pOuter, pInner, {11, 12, 15}, {15, 12, 11}, PTZ_LEFT);
}

CCommandButton* CPTZButtons::createButtonTopLeft(QPoint* pOuter, QPoint* pInner)
{
    return createSector(pOuter, pInner, {13, 14, 15}, {15, 14, 13}, PTZ_LEFT_UP);
}

CCommandButton* CPTZButtons::createButtonCenter(QPoint* pInner)
{
    // The inner points in clockwise order (two quarters are stored backwards).
    static const int order[] = {0, 1, 2, 3, 4, 7, 6, 5, 8, 9, 10, 11, 12, 15, 14, 13};
    QPolygon polygon;
    for (int i : order)
        polygon << pInner[i];
    QRegion region(polygon, Qt::OddEvenFill);
    m_centerPolygon = polygon;
    // createButton needs a command, but the disabled button does not react to the mouse, so this
    // PTZ_UP is not sent by a click on the hub. The hub stays out of m_sectors and so gets no
    // arrow.
    CCommandButton* pButton = createButton(region, PTZ_UP);
    pButton->setEnabled(false);
    return pButton;
}

CCommandButton* CPTZButtons::createButton(QRegion& region, int nCommand)
{
    CCommandButton* pButton = new CCommandButton(this);
    pButton->setObjectName(QStringLiteral("PtzButtons"));
    // With the full pad size at position (0, 0), button and pad share coordinates, so the polygon
    // serves as mask and as drawing without being shifted. The mask lets presses outside the
    // sector through to the button that covers them.
    pButton->setFixedSize(m_padSize);
    pButton->setMask(region);
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setCommand(nCommand);
    connect(pButton, QOverload<int, int>::of(&CCommandButton::clicked), this, &CPTZButtons::clicked);
    return pButton;
}

void CPTZButtons::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = isEnabled() ? QColor(0x3a, 0x43, 0x50) : QColor(0x5a, 0x5e, 0x63);
    const QColor held(0x1f, 0x6f, 0xb2);
    const QColor edge(0x1b, 0x20, 0x26);
    const QPointF centre(m_nOuterRadius, m_nOuterRadius);
    // Arrows sit halfway between the circles. Radii 46 and 20 give a distance of 33 from the
    // centre and a size unit of 5.2.
    const double arrowRadius = (m_nOuterRadius + m_nInnerRadius) / 2.0;
    const double arrowSize = (m_nOuterRadius - m_nInnerRadius) / 5.0;
    // Sectors are built clockwise from the top, 45 degrees apart.
    for (int i = 0; i < m_sectors.size(); ++i) {
        const auto& sector = m_sectors.at(i);
        painter.setPen(QPen(edge, 1.5));
        painter.setBrush(sector.first->isDown() ? held : base);
        painter.drawPolygon(sector.second);

        const double angle = i * 3.1415927 / 4; // clockwise from up
        // The y axis points down, so up is (0, -1). For i = 2 the angle is 90 degrees and dir is
        // (1, 0), which puts the middle of the right arrow at (79, 46); side is dir turned by a
        // right angle.
        const QPointF dir(std::sin(angle), -std::cos(angle));
        const QPointF side(-dir.y(), dir.x());
        const QPointF mid = centre + dir * arrowRadius;
        // An arrow with a shaft: a bare triangle turned by 45 degrees reads as pointing at one of
        // its base corners, so the diagonal arrows seemed to point inwards.
        const QPointF head = mid + dir * (0.2 * arrowSize);
        QPolygonF arrow;
        arrow << mid + dir * (1.2 * arrowSize) << head + side * (0.8 * arrowSize) << head + side * (0.3 * arrowSize)
              << mid - dir * (1.0 * arrowSize) + side * (0.3 * arrowSize)
              << mid - dir * (1.0 * arrowSize) - side * (0.3 * arrowSize) << head - side * (0.3 * arrowSize)
              << head - side * (0.8 * arrowSize);
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? Qt::white : QColor(0xa0, 0xa4, 0xa8));
        painter.drawPolygon(arrow);
    }
    // The hub comes last, over the inner edges of the sectors, and keeps one colour whether the
    // pad is enabled or not.
    painter.setPen(QPen(edge, 1.5));
    painter.setBrush(QColor(0x2a, 0x30, 0x38));
    painter.drawPolygon(m_centerPolygon);
}
