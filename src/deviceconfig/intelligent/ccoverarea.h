#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;

// One rectangle over a picture: a green frame with an optional label in its corner, moved by
// dragging its inside and resized by dragging its edges and three of its corners, always inside a
// bound rectangle of the parent.
class CCoverArea : public QWidget
{
    Q_OBJECT

public:
    // The part of the rectangle under the pointer: what a drag there does.
    enum Edge { Inside = 0, Left = 1, Right = 2, Top = 3, Bottom = 4, BottomLeft = 6, BottomRight = 7, TopRight = 8 };
    enum { MinSize = 25 };

    CCoverArea(const QRect& bound, QWidget* parent, const QString& strLabel);

    // Places the rectangle without applying the bound.
    void setArea(const QRect& rect);
    QRect bound() const { return m_rcBound; }
    QString label() const;

    // The part and cursor at a point of the widget.
    int getCursorShape(const QPoint& pt, int* pEdge) const;
    int edge() const { return m_nEdge; }

public slots:
    void onClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void wndMove(QMouseEvent* event);
    void wndResize(QMouseEvent* event);

    bool m_bPressed = false;
    int m_nCursorShape = 0;
    int m_nEdge = Inside;
    QLabel* m_pLabel = nullptr;
    QPoint m_ptPressGlobal;
    QPoint m_ptPressPos;
    QRect m_rcPress;
    QRect m_rcBound;
};
