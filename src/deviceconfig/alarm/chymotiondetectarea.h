#pragma once

#include "deviceconfig/alarm/cmotiondetectarea.h"

// The region grid used with human detection: a click toggles one cell, a drag replaces the whole
// selection by the swept rectangle, and the selection is outlined in red instead of filling cells.
// Snapshot files handed to it are left on disk.
class CHYMotionDetectArea : public CMotionDetectArea
{
    Q_OBJECT

public:
    CHYMotionDetectArea(QWidget* parent, int nWidth, int nHeight);

    // The red outline of the selection, (0, 0, 0, 0) when nothing is selected.
    QRect outline() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void DrawGrid(QPainter& painter) override;
};
