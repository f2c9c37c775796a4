#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class QToolButton;

// A rectangle that the operator moves and resizes with the mouse inside a given area of its parent
// (a region over a picture). The cursor shows what a press would do; dragging never leaves the area
// and resizing never goes below 25 x 25 pixels. It may carry a small close button in its top-left
// corner. Sizes here are plain pixels; the look comes from subclasses.
class CFramelessWidget : public QWidget
{
    Q_OBJECT

public:
    // The part of the rectangle under the cursor. The top-left corner (5) is never produced: there
    // the rectangle moves.
    enum HitRegion {
        HitInside = 0,
        HitLeft = 1,
        HitRight = 2,
        HitTop = 3,
        HitBottom = 4,
        HitTopLeft = 5,
        HitBottomLeft = 6,
        HitBottomRight = 7,
        HitTopRight = 8
    };

    CFramelessWidget(QRect bounds, QWidget* parent = nullptr, bool withClose = false);
    ~CFramelessWidget() override;

    // The hover test: sets the hit region and returns the cursor shape for a point in widget
    // coordinates.
    Qt::CursorShape getCursorShape(QPoint pos);
    void wndMove(QMouseEvent* event);
    void wndResize(QMouseEvent* event);

    int hitRegion() const { return m_nHitRegion; }
    QRect bounds() const { return m_rcBounds; }
    QToolButton* closeButton() const { return m_pCloseButton; }

    static constexpr int kEdge = 3;
    static constexpr int kMinSize = 25;

public slots:
    void onClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_pCloseButton = nullptr;
    bool m_bPressed = false;
    int m_nCursorShape = Qt::ArrowCursor;
    int m_nHitRegion = HitInside;
    QPoint m_pressGlobalPos;
    QPoint m_pressPos;
    QRect m_pressGeometry;
    QRect m_rcBounds;
};
