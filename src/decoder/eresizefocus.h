#pragma once

#include <QGraphicsRectItem>

// One of the eight square handles by which a wall window is resized in edit mode: a black square of
// its own size, child of its window, placed one unit inside the window's painted rectangle and
// showing the resize cursor of its place while hovered.
class EResizeFocus : public QGraphicsRectItem
{
public:
    enum PosInHost {
        NORTH_MIDDLE = 0,
        NORTH_EAST = 1,
        EAST_MIDDLE = 2,
        SOUTH_EAST = 3,
        SOUTH_MIDDLE = 4,
        SOUTH_WEST = 5,
        WEST_MIDDLE = 6,
        NORTH_WEST = 7,
    };
    enum { Type = QGraphicsItem::UserType + 1 };

    EResizeFocus(double dSize, PosInHost pos, QGraphicsItem* host);
    EResizeFocus(PosInHost pos, QGraphicsItem* host);
    ~EResizeFocus() override;

    int type() const override { return Type; }
    // Moves the handle to its place on the host's bounding rectangle.
    void locateInHost();
    PosInHost getInHost() const { return m_pos; }
    double size() const { return m_dSize; }
    // The cursor the handle shows while hovered.
    static Qt::CursorShape cursorOf(PosInHost pos);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    PosInHost m_pos;
    double m_dSize;
};
