#include "deviceconfig/analysis/crulecanvas.h"

#include "core/ccapturefile.h"
#include "core/cpicturereader.h"

#include <QMouseEvent>
#include <QPainter>

CRuleCanvas::CRuleCanvas(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
}

CRuleCanvas::~CRuleCanvas()
{
    if (!m_strPicturePath.isEmpty())
        CCaptureFile::remove(m_strPicturePath);
}

QPointF CRuleCanvas::point(int nIndex) const
{
    return nIndex >= 0 && nIndex < MaxPoints ? m_points[nIndex] : QPointF();
}

QRectF CRuleCanvas::handle(int nIndex) const
{
    return nIndex >= 0 && nIndex < MaxPoints ? m_handles[nIndex] : QRectF();
}

int CRuleCanvas::clampCount(int nCount)
{
    return nCount < 0 ? 0 : (nCount > MaxPoints ? int(MaxPoints) : nCount);
}

void CRuleCanvas::setPoint(int nIndex, QPointF pos)
{
    if (nIndex < 0 || nIndex >= MaxPoints)
        return;
    m_points[nIndex] = pos;
    m_handles[nIndex] = QRectF(pos.x() - HandleSize / 2, pos.y() - HandleSize / 2, HandleSize, HandleSize);
}

void CRuleCanvas::resetPoints()
{
    for (int i = 0; i < MaxPoints; ++i) {
        m_points[i] = QPointF();
        m_handles[i] = QRectF();
    }
}

void CRuleCanvas::updateGraphCoordinateValue(QPointF pos, int nIndex)
{
    setPoint(nIndex, pos);
}

bool CRuleCanvas::IsInLabelPicture(QPointF pos) const
{
    return pos.x() >= 0 && pos.y() >= 0 && pos.x() <= width() && pos.y() <= height();
}

bool CRuleCanvas::insidePolygon(const QPointF* points, int nCount, QPointF pos)
{
    bool inside = false;
    const int n = clampCount(nCount);
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const QPointF& a = points[i];
        const QPointF& b = points[j];
        if ((a.y() > pos.y()) != (b.y() > pos.y())
            && pos.x() < (b.x() - a.x()) * (pos.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

bool CRuleCanvas::setPicture(const QString& strPath, const QRect& pictureRect)
{
    if (strPath.isEmpty())
        return false;
    m_picture = QPixmap::fromImage(CPictureReader::read(strPath));
    if (!m_strPicturePath.isEmpty() && m_strPicturePath != strPath)
        CCaptureFile::remove(m_strPicturePath);
    m_strPicturePath = strPath;
    m_pictureRect = pictureRect;
    return true;
}

int CRuleCanvas::mapWidth() const
{
    return m_pictureRect.width() > 0 ? m_pictureRect.width() : width();
}

int CRuleCanvas::mapHeight() const
{
    return m_pictureRect.height() > 0 ? m_pictureRect.height() : height();
}

bool CRuleCanvas::paintPicture(QPainter& painter)
{
    if (m_strPicturePath.isEmpty())
        return false;
    if (!m_picture.isNull())
        painter.drawPixmap(rect(), m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return true;
}

QPointF CRuleCanvas::clampToLabel(QPointF pos) const
{
    return QPointF(qBound(0.0, pos.x(), qreal(width())), qBound(0.0, pos.y(), qreal(height())));
}

void CRuleCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->localPos();
    for (int i = 0; i < m_nPointCount; ++i) {
        if (m_handles[i].contains(pos)) {
            m_nSelected = i;
            m_bDragging = true;
        }
    }
    if (CheckSelect(pos)) {
        m_bMoving = true;
        m_lastPos = pos;
    }
    // The press belongs to the picture: the dialog under it starts no window drag.
    event->accept();
}

void CRuleCanvas::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF current = clampToLabel(event->localPos());
    if (m_bDragging && m_nSelected >= 0 && m_nSelected < m_nPointCount) {
        if (!IsInLabelPicture(current))
            return; // the point stays where it was last accepted
        updateGraphCoordinateValue(current, m_nSelected);
        update();
        return;
    }
    if (!m_bMoving)
        return;
    const QPointF delta = current - m_lastPos;
    for (int i = 0; i < m_nPointCount; ++i) {
        if (!IsInLabelPicture(m_points[i] + delta))
            return; // the whole shape stays; the move goes on from here
    }
    for (int i = 0; i < m_nPointCount; ++i)
        updateGraphCoordinateValue(m_points[i] + delta, i);
    m_lastPos = current;
    update();
}

void CRuleCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    m_bMoving = false;
    m_bDragging = false;
    m_nSelected = -1;
    event->accept();
}
