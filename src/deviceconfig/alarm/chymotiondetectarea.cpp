/*
 * Turns the inherited grid into a single-rectangle editor that works on the base class's cell
 * array. A press lets the base find the cell and toggles it at once; a drag then rebuilds the
 * selection between that cell and the pointer. Painting still starts in the base paintEvent, which
 * calls the DrawGrid override here.
 */
#include "deviceconfig/alarm/chymotiondetectarea.h"

#include <QMouseEvent>
#include <QPainter>

CHYMotionDetectArea::CHYMotionDetectArea(QWidget* parent, int nWidth, int nHeight)
    : CMotionDetectArea(parent, nWidth, nHeight)
{
    // Both places in the base class that delete snapshot files test this flag.
    m_bOwnsFiles = false;
}

QRect CHYMotionDetectArea::outline() const
{
    // The first selected cell anchors the outline; the selected cells of its row give the width and
    // those of its column the height.
    int anchorRow = -1;
    int anchorCol = -1;
    QRect box;
    for (int i = 0; i < m_nRows; ++i) {
        for (int j = 0; j < m_nCols; ++j) {
            if (!m_nValue[i][j])
                continue;
            const QRect cell = cellRect(i, j);
            if (anchorRow < 0) {
                anchorRow = i;
                anchorCol = j;
                // Starts with no extent, because the anchor cell adds its own width and height
                // below. Three selected cells of 40 pixels in the anchor row give a width of 120.
                box = QRect(cell.x(), cell.y(), 0, 0);
            }
            if (i == anchorRow)
                box.setWidth(box.width() + cell.width());
            if (j == anchorCol)
                box.setHeight(box.height() + cell.height());
        }
    }
    return anchorRow < 0 ? QRect(0, 0, 0, 0) : box;
}

void CHYMotionDetectArea::mousePressEvent(QMouseEvent* event)
{
    CMotionDetectArea::mousePressEvent(event);
    // The base press sets row and column to -1 together, so testing the row is enough.
    if (m_nPressRow >= 0)
        m_nValue[m_nPressRow][m_nPressCol] = m_nValue[m_nPressRow][m_nPressCol] ? 0 : 1;
    update();
}

void CHYMotionDetectArea::mouseMoveEvent(QMouseEvent* event)
{
    m_bMoved = true;
    if (m_nPressRow < 0 || !farEnough(event->pos()))
        return;
    m_ptLast = event->pos();
    const int row = hitRow(event->pos().y());
    const int col = hitCol(event->pos().x());
    if (row < 0 || col < 0)
        return;
    // Clears the full array, not just the rows and columns in use, before the new rectangle is
    // set.
    for (int i = 0; i < MaxCells; ++i)
        for (int j = 0; j < MaxCells; ++j)
            m_nValue[i][j] = 0;
    for (int i = std::min(row, m_nPressRow); i <= std::max(row, m_nPressRow); ++i) {
        for (int j = std::min(col, m_nPressCol); j <= std::max(col, m_nPressCol); ++j) {
            m_nValue[i][j] = 1;
            m_bFlag[i][j] = false;
        }
    }
    update();
}

// Replaces the base handler, which would toggle the clicked cell a second time and undo the press.
void CHYMotionDetectArea::mouseReleaseEvent(QMouseEvent*)
{
    update();
}

void CHYMotionDetectArea::DrawGrid(QPainter& painter)
{
    const QRect box = outline();
    if (box.isEmpty())
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawRect(box);
}
