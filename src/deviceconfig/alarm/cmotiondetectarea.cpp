/*
 * Keeps a cell selection in a fixed array and draws it over a picture scaled to the widget.
 * SetGridRowCol derives the cell size that cellRect and farEnough use. A press stores the start
 * cell and arms a flag for every cell, a move inverts the armed cells between start and pointer,
 * and a release without a move toggles the start cell. Derived grids share this state and replace
 * the mouse handlers or DrawGrid.
 */
#include "deviceconfig/alarm/cmotiondetectarea.h"

#include "core/cstylemanager.h"
#include "core/cpicturereader.h"
#include "widgets/fancymessagebox.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <cstring>

CMotionDetectArea::CMotionDetectArea(QWidget* parent, int nWidth, int nHeight) : QWidget(parent)
{
    setFixedSize(nWidth, nHeight);
    std::memset(m_nValue, 0, sizeof m_nValue);
    std::memset(m_bFlag, 0, sizeof m_bFlag);
    m_area = QRect(0, 0, nWidth, nHeight);
    // Must follow m_area, whose size is divided into cells here.
    SetGridRowCol(short(m_nRows), short(m_nCols));
}

CMotionDetectArea::~CMotionDetectArea()
{
    if (m_bOwnsFiles && !m_strPath.isEmpty())
        QFile::remove(m_strPath);
}

void CMotionDetectArea::SetBackImgFile(const QString& strPath)
{
    QString refusal;
    m_picture = QPixmap::fromImage(CPictureReader::read(strPath, &refusal));
    if (!refusal.isEmpty())
        FancyMessageBox::showMessage(refusal);
    // The previous snapshot file goes, even when the new picture came to the same path: the
    // picture is loaded by now, and the grid keeps no file it was handed.
    if (m_bOwnsFiles && !m_strPath.isEmpty())
        QFile::remove(m_strPath);
    m_strPath = strPath;
    update();
}

int CMotionDetectArea::SetGridRowCol(short nRows, short nCols)
{
    // A refused size leaves the previous grid in force.
    if (nRows < 1 || nRows > MaxCells || nCols < 1 || nCols > MaxCells)
        return 0;
    m_nRows = nRows;
    m_nCols = nCols;
    m_nGridWidth = m_area.width();
    m_nGridHeight = m_area.height();
    // Integer division may leave pixels over; cellRect gives them to the last column and row. A
    // width of 650 with 16 columns makes cells of 40 and a last one of 50.
    m_nCellWidth = m_nGridWidth / nCols;
    m_nCellHeight = m_nGridHeight / nRows;
    return 1;
}

void CMotionDetectArea::SetGridValue(int nRow, int nCol, int nValue)
{
    // The check is against the array, not the current grid, so a value outside the visible rows or
    // columns is stored but not drawn.
    if (nRow >= 0 && nRow < MaxCells && nCol >= 0 && nCol < MaxCells)
        m_nValue[nRow][nCol] = nValue;
}

int CMotionDetectArea::GetGridValue(long nRow, long nCol) const
{
    if (nRow < 0 || nRow >= MaxCells || nCol < 0 || nCol >= MaxCells)
        return 0;
    return m_nValue[nRow][nCol];
}

QRect CMotionDetectArea::cellRect(int nRow, int nCol) const
{
    const int x = nCol * m_nCellWidth;
    const int y = nRow * m_nCellHeight;
    const int w = nCol == m_nCols - 1 ? m_nGridWidth - x : m_nCellWidth;
    const int h = nRow == m_nRows - 1 ? m_nGridHeight - y : m_nCellHeight;
    return QRect(x, y, w, h);
}

// Both edges count, and the first match wins: with rows of 40 pixels, y = 40 is still row 0 and y
// = 41 is row 1. The last row reaches to the full height, remainder included.
int CMotionDetectArea::hitRow(int nY) const
{
    const int h = m_area.height() / m_nRows;
    for (int i = 0; i < m_nRows; ++i) {
        const int bottom = i == m_nRows - 1 ? m_area.height() : h * (i + 1);
        if (h * i <= nY && nY <= bottom)
            return i;
    }
    return -1;
}

int CMotionDetectArea::hitCol(int nX) const
{
    const int w = m_area.width() / m_nCols;
    for (int j = 0; j < m_nCols; ++j) {
        const int right = j == m_nCols - 1 ? m_area.width() : w * (j + 1);
        if (w * j <= nX && nX <= right)
            return j;
    }
    return -1;
}

// One axis is enough, and the distance must exceed a cell: with 40-pixel cells, 40 is ignored and
// 41 counts. Small moves add up, since m_ptLast advances only when a move is processed.
bool CMotionDetectArea::farEnough(const QPoint& pt) const
{
    return std::abs(pt.x() - m_ptLast.x()) > m_nCellWidth || std::abs(pt.y() - m_ptLast.y()) > m_nCellHeight;
}

void CMotionDetectArea::mousePressEvent(QMouseEvent* event)
{
    m_ptLast = event->pos();
    m_bMoved = false;
    m_nPressRow = hitRow(event->pos().y());
    m_nPressCol = hitCol(event->pos().x());
    // A point outside on either axis voids both, so the other handlers need to test only the row.
    if (m_nPressRow < 0 || m_nPressCol < 0)
        m_nPressRow = m_nPressCol = -1;
    // Arms every cell for the new drag.
    for (auto& row : m_bFlag)
        for (bool& flag : row)
            flag = true;
}

void CMotionDetectArea::mouseMoveEvent(QMouseEvent* event)
{
    m_bMoved = true;
    if (m_nPressRow < 0 || !farEnough(event->pos()))
        return;
    m_ptLast = event->pos();
    const int row = hitRow(event->pos().y());
    const int col = hitCol(event->pos().x());
    if (row < 0 || col < 0)
        return;
    for (int i = std::min(row, m_nPressRow); i <= std::max(row, m_nPressRow); ++i) {
        for (int j = std::min(col, m_nPressCol); j <= std::max(col, m_nPressCol); ++j) {
            // Each processed move goes over the whole rectangle again; without the flag, cells
            // would flip back and forth. A cell swept once stays inverted even if the pointer
            // returns.
            if (m_bFlag[i][j]) {
                m_nValue[i][j] = m_nValue[i][j] ? 0 : 1;
                m_bFlag[i][j] = false;
            }
        }
    }
    update();
}

void CMotionDetectArea::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_bMoved && m_nPressRow >= 0)
        m_nValue[m_nPressRow][m_nPressCol] = m_nValue[m_nPressRow][m_nPressCol] ? 0 : 1;
    update();
}

void CMotionDetectArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The picture goes first, so that the grid lies on top of it.
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(0, 0, m_area.width(), m_area.height()), m_picture);
    DrawGrid(painter);
    QWidget::paintEvent(event);
}

void CMotionDetectArea::DrawGrid(QPainter& painter)
{
    const QColor clear = CStyleManager::color(36);
    painter.setPen(QPen(Qt::white, 3));
    for (int i = 0; i < m_nRows; ++i) {
        for (int j = 0; j < m_nCols; ++j) {
            const QRect cell = cellRect(i, j);
            if (!m_nValue[i][j])
                painter.fillRect(cell, clear);
            // The painter has no brush by default, so this adds only the border.
            painter.drawRect(cell);
        }
    }
}
