#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

// The motion region grid drawn over a snapshot: a click toggles one cell, a drag inverts the swept
// rectangle (each cell at most once per drag). Selected cells let the picture show through, clear
// cells are filled with the skin's region colour. Rows and columns are 1 to 32, the width of the
// device's row masks.
class CMotionDetectArea : public QWidget
{
    Q_OBJECT

public:
    enum { MaxCells = 32 };

    CMotionDetectArea(QWidget* parent, int nWidth, int nHeight);
    ~CMotionDetectArea() override;

    // Loads the picture behind the grid. The grid owns its snapshot files: a file it showed before
    // is deleted when another one replaces it, and the current one when the grid goes.
    virtual void SetBackImgFile(const QString& strPath);
    // 1 when both counts are in 1..32 (the grid takes them and works out its cell size), else 0.
    int SetGridRowCol(short nRows, short nCols);
    void SetGridValue(int nRow, int nCol, int nValue);
    int GetGridValue(long nRow, long nCol) const;
    int rows() const { return m_nRows; }
    int cols() const { return m_nCols; }
    QRect cellRect(int nRow, int nCol) const;
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    virtual void DrawGrid(QPainter& painter);

    // Row and column of a point of the area, -1 outside.
    int hitRow(int nY) const;
    int hitCol(int nX) const;
    // Whether a move is far enough from the last processed point to count (more than one cell).
    bool farEnough(const QPoint& pt) const;

    int m_nRows = 12;
    int m_nCols = 16;
    int m_nValue[MaxCells][MaxCells];
    bool m_bFlag[MaxCells][MaxCells];
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    int m_nGridWidth = 0;
    int m_nGridHeight = 0;
    QRect m_area;
    int m_nPressRow = -1;
    int m_nPressCol = -1;
    QPoint m_ptLast;
    bool m_bMoved = false;
    bool m_bOwnsFiles = true;
    QPixmap m_picture;
    QString m_strPath;
};
