/*
 * Shows the region polygon of an object rule over the snapshot and hands it back after editing.
 * Loading turns picture coordinates into canvas pixels, painting and hit tests work on those pixel
 * vertices, and ReturnRentDataValue() turns them back into picture coordinates in m_region.
 */
#include "deviceconfig/analysis/cregulationgoodsmylabel.h"

#include "widgets/cpicturespace.h"

#include <QPainter>

#include <cstring>

CRuleGoodsMyLabel::CRuleGoodsMyLabel(QWidget* parent) : CRuleCanvas(parent)
{
    std::memset(&m_region, 0, sizeof m_region);
    // The polygon follows the mouse only while a button is held.
    setMouseTracking(false);
}

void CRuleGoodsMyLabel::initGoodsData(const QString& strPath, const QRect& pictureRect,
                                      const tagTavu_URP_OSC_RULE_PARA_S* pRule)
{
    if (!setPicture(strPath, pictureRect))
        return;
    if (!pRule)
        return;
    m_region = pRule->stRegion;
    m_bShape = true;
    // Set before the loop, which runs to pointCount(); painting and the way back use the same
    // limit.
    setPointCount(m_region.nPointCount);
    // Vertices land on whole pixels.
    for (int i = 0; i < pointCount(); ++i)
        updateGraphCoordinateValue(QPointF(CPictureSpace::toWholePixel(m_region.stPoint[i].sX, mapWidth()),
                                           CPictureSpace::toWholePixel(m_region.stPoint[i].sY, mapHeight())),
                                   i);
    update();
}

void CRuleGoodsMyLabel::updateGraphCoordinateValue(QPointF pos, int nIndex)
{
    CRuleCanvas::updateGraphCoordinateValue(pos, nIndex);
    if (nIndex >= 0 && nIndex < MaxPoints)
        m_handles[nIndex] = QRectF(int(pos.x() - HandleSize / 2), int(pos.y() - HandleSize / 2), HandleSize, HandleSize);
}

bool CRuleGoodsMyLabel::CheckSelect(QPointF pos) const
{
    return insidePolygon(m_points, pointCount(), pos);
}

// The pointer is to the canvas's own block, which the next load overwrites, so the caller has to
// copy it. nPointCount and the entries past pointCount() go back as loaded.
const tagTavu_OSC_REGION_S* CRuleGoodsMyLabel::ReturnRentDataValue()
{
    for (int i = 0; i < pointCount(); ++i) {
        m_region.stPoint[i].sX = short(CPictureSpace::toPicture(m_points[i].x(), mapWidth()));
        m_region.stPoint[i].sY = short(CPictureSpace::toPicture(m_points[i].y(), mapHeight()));
    }
    return &m_region;
}

void CRuleGoodsMyLabel::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before QLabel::paintEvent() runs; a widget takes one
        // active painter at a time.
        QPainter painter(this);
        if (paintPicture(painter)) {
            painter.setPen(QPen(Qt::blue, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            const int n = pointCount();
            // The modulo closes the ring: with n = 4 the last edge runs from vertex 3 to vertex 0.
            // With n = 0 the loop is not entered, so nothing is divided by zero.
            for (int i = 0; i < n; ++i) {
                const QPointF& next = m_points[(i + 1) % n];
                if (qFuzzyCompare(m_points[i].x(), next.x()) && qFuzzyCompare(m_points[i].y(), next.y()))
                    break;
                painter.drawLine(m_points[i], next);
            }
        }
    }
    // The label's own painting (its frame) comes last, over the picture and the polygon.
    QLabel::paintEvent(event);
}
