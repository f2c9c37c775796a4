#pragma once

#include <QGraphicsView>

// A view of the TV wall scene that hands drops straight to the scene.
class QTVWall : public QGraphicsView
{
    Q_OBJECT

public:
    explicit QTVWall(QWidget* parent = nullptr);

protected:
    void dropEvent(QDropEvent* event) override;
};
