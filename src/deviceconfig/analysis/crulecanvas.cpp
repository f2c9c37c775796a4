/*
 * Turns mouse events into moves of a shape's points over a snapshot. A press can pick a handle,
 * the whole shape or both; later moves clamp the pointer and pass new positions that lie on the
 * picture to the virtual updateGraphCoordinateValue, where a derived canvas keeps its own data in
 * step. CheckSelect, also left to the derived class, decides which presses pick the shape.
 * setPicture has to come before any mapping or on-picture test, as both read the rectangle it
 * stores.
 */
#include "deviceconfig/analysis/crulecanvas.h"

#include "core/ccapturefile.h"
#include "core/cmainini.h"
#include "core/cpicturereader.h"

#include <QMouseEvent>
#include <QPainter>

CRuleCanvas::CRuleCanvas(QWidget* parent) : QLabel(parent)
{
    // Moves are reported without a pressed button too, so m_currentPos is current when a paint
    // copies it to m_lastPos.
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
    // The handle is centred on the point: at (100, 100) it runs from 85 to 115 both ways.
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
    // The point is in label pixels while the rectangle carries the label's place in its dialog.
    const float margin = 4 * CMainIni::GetGuiScale();
    const QPointF q = pos + QPointF(margin, margin);
    // Both edges count as inside. At scale 1 with a rectangle at (4, 4) of 800 x 450, label
    // positions from 0 to 800 and 0 to 450 pass.
    const QRect& r = m_pictureRect;
    return r.x() <= q.x() && q.x() <= r.x() + r.width() && r.y() <= q.y() && q.y() <= r.y() + r.height();
}

bool CRuleCanvas::insidePolygon(const QPointF* points, int nCount, QPointF pos)
{
    bool inside = false;
    const int n = clampCount(nCount);
    // Each edge joins a vertex to the one before it, starting with the last. An edge counts only
    // when its ends lie on different sides of the point's height, which also keeps the division
    // away from zero.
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
    // The picture is held in memory from here on. The old file goes only if its path differs, or
    // the snapshot just given would be deleted.
    m_picture = QPixmap::fromImage(CPictureReader::read(strPath));
    if (!m_strPicturePath.isEmpty() && m_strPicturePath != strPath)
        CCaptureFile::remove(m_strPicturePath);
    m_strPicturePath = strPath;
    m_pictureRect = pictureRect;
    return true;
}

bool CRuleCanvas::paintPicture(QPainter& painter)
{
    if (m_strPicturePath.isEmpty())
        return false;
    if (!m_picture.isNull())
        painter.drawPixmap(rect(), m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_lastPos = m_currentPos;
    return true;
}

// A pointer beyond an edge is put 4 pixels inside it, not on it: at scale 1, x = -3 becomes 4 and
// x = 805 becomes 796, while x = 2 stays.
QPointF CRuleCanvas::clampToPicture(QPointF pos)
{
    const float s = CMainIni::GetGuiScale();
    if (pos.x() < 0)
        pos.setX(4 * s);
    if (pos.y() < 0)
        pos.setY(4 * s);
    if (pos.x() > 800 * s)
        pos.setX(796 * s);
    if (pos.y() > 450 * s)
        pos.setY(446 * s);
    return pos;
}

void CRuleCanvas::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->localPos();
    // The loop does not stop at the first hit, so where handles overlap the point with the highest
    // index is taken.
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
    QLabel::mousePressEvent(event);
    // The press belongs to the picture: the dialog under it starts no window drag.
    event->accept();
}

void CRuleCanvas::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    m_currentPos = clampToPicture(event->localPos());
    // A press may have set both flags; the drag is tested first, so a point under the pointer wins
    // over the whole shape.
    if (m_nSelected >= 0 && m_nSelected < m_nPointCount && m_bDragging) {
        // The point follows the pointer; off the picture its handle and what hangs on it wait
        // for the next step that is on it.
        m_points[m_nSelected] = m_currentPos;
        if (!IsInLabelPicture(m_currentPos)) {
            m_bMoving = false;
            return;
        }
        updateGraphCoordinateValue(m_currentPos, m_nSelected);
        update();
    } else if (m_bMoving) {
        const QPointF delta = m_currentPos - m_lastPos;
        // All points are tested before any is moved, which keeps the shape's form.
        for (int i = 0; i < m_nPointCount; ++i) {
            if (!IsInLabelPicture(m_points[i] + delta)) {
                m_bMoving = false; // the shape stays whole where it was
                return;
            }
        }
        for (int i = 0; i < m_nPointCount; ++i)
            updateGraphCoordinateValue(m_points[i] + delta, i);
        // The next step is measured from here, otherwise the same distance would be added again.
        m_lastPos = m_currentPos;
        update();
    }
    QLabel::mouseMoveEvent(event);
    event->accept();
}

void CRuleCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bMoving = false;
        m_bDragging = false;
    }
    m_nSelected = -1;
    QLabel::mouseReleaseEvent(event);
    event->accept();
}
