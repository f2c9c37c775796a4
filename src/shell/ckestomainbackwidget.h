#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

// The kind of a main window: the one the start-up makes, or one made from a tab moved out of another
// window.
enum Kesto_MainWidgetType {
    MainWidgetType_Main = 0,
    Kesto_SubMainWidget = 1,
};

// The frame under every main window: resizing by dragging an edge or a corner, the resize cursors,
// and the window size remembered for the next start. The window's kind is taken but not used here.
class CKestoMainBackWidget : public QWidget
{
    Q_OBJECT

public:
    // Edges and corners of the window, each a line or a point of the window's own rectangle.
    enum Region {
        RegionNone = 0,
        RegionMove = 1,
        RegionLeft = 2,
        RegionRight = 3,
        RegionTop = 4,
        RegionBottom = 5,
        RegionTopLeft = 6,
        RegionBottomLeft = 7,
        RegionTopRight = 8,
        RegionBottomRight = 9,
    };

    CKestoMainBackWidget(QWidget* parent, Qt::WindowFlags flags, Kesto_MainWidgetType type);
    ~CKestoMainBackWidget() override;

    QRect GetRectByType(int nRegion) const;
    int IsInRegularRect(QPoint pos) const;
    int setCursorType(int nRegion);
    int selectedMouseMoveFunction(QPoint globalPos, int nRegion);
    void startTimerEvent();
    void stopTimerEvent();

    int currentRegion() const { return m_nRegion; }
    bool isResizing() const { return m_bPressed; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_ptCurrent;
    QPoint m_ptPress;
    QSize m_minSize;
    bool m_bPressed = false;
    bool m_bRightPressed = false;
    int m_nRegion = RegionNone;
    QRect m_rcDrag;
    int m_nTimerId = 0;
};
