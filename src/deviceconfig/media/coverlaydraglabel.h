#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;

// What the overlay labels over a channel snapshot share: a hidden inner label that carries the text
// and the font its width is measured in, and dragging with any button inside the picture area given
// by setArea. The recorded corner is the top-left corner (parent coordinates) at the last placing or
// at the end of the last drag; owners read it outside a drag.
class COverlayDragLabel : public QWidget
{
    Q_OBJECT

public:
    explicit COverlayDragLabel(QWidget* parent = nullptr);

    QPoint recordedCorner() const { return m_corner; }
    bool isDragging() const { return m_bDragging; }
    QString measuredText() const;
    // The box width for the inner label's text: its pixel width rounded down to a multiple of 8,
    // plus 8.
    int labelWidth() const;
    // The drag bounds of the top-left corner: the smallest and largest x and y.
    QRect dragBounds() const { return QRect(QPoint(m_nMinX, m_nMinY), QPoint(m_nMaxX, m_nMaxY)); }

protected:
    QLabel* innerLabel() const { return m_pLabel; }
    // The picture area (parent coordinates) and the box's current size set the drag bounds; the
    // recorded corner becomes the current one.
    void setArea(int nX, int nY, int nW, int nH);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The painting font of the labels.
    static QFont paintFont();

private:
    QLabel* m_pLabel = nullptr;
    QPoint m_corner;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    bool m_bDragging = false;
    int m_nAreaWidth = 0;
    int m_nAreaHeight = 0;
    int m_nMinX = 0;
    int m_nMinY = 0;
    int m_nMaxX = 0;
    int m_nMaxY = 0;
};
