#pragma once

#include "TavuClient.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

// What the pointer is over on the plate area canvas, or what is being dragged.
enum PlateMoveDirection {
    PlateMoveDirection_None = 0,
    PlateMoveDirection_Left = 2,
    PlateMoveDirection_Right = 3,
    PlateMoveDirection_Top = 4,
    PlateMoveDirection_Bottom = 5,
    PlateMoveDirection_LeftTop = 6,
    PlateMoveDirection_LeftBottom = 7,
    PlateMoveDirection_RightTop = 8,
    PlateMoveDirection_RightBottom = 9,
    PlateMoveDirection_InLine = 10,
};

// The drawing surface of the plate area set dialog: a snapshot with the plate detection area, the
// gate line across it and the largest and smallest plate standing on the line. The operator moves
// the area's edges and corners and drags the gate line up and down; a step that would leave the
// area no wider or taller than the largest plate, or the plate outside the area, is refused. The
// canvas keeps its own copy of the record and writes back only the area and the gate line.
class CLabelPlateArea : public QLabel
{
    Q_OBJECT

public:
    explicit CLabelPlateArea(QWidget* parent = nullptr);
    ~CLabelPlateArea() override;

    void InitData(tagTavu_PlateDetectCfg* pCfg, QString strPicture);
    void getAreaConfig(tagTavu_PlateDetectCfg* pCfg);

    int IsInMaxLabelRect(QPoint p);
    int IsInArearect(QPoint p);
    int IsInGateLineRect(QPoint p);
    void setCursorType(int nDirection);
    int selectedMouseMoveFunction(QPoint p, int nDirection);
    int setMaxAndMinPlatePoint();

    // The shapes in label pixels, for the dialog and for tests.
    QPoint areaTopLeft() const { return ptAreaTopLeft; }
    QPoint areaBottomRight() const { return ptAreaBottomRight; }
    QPoint gateLineStart() const { return ptGateLineStart; }
    QPoint gateLineEnd() const { return ptGateLineEnd; }
    QPoint maxPlateTopLeft() const { return ptMaxPlateTopLeft; }
    QPoint maxPlateBottomRight() const { return ptMaxPlateBottomRight; }
    QSize maxPlateSize() const { return sizeMaxPlate; }
    QSize minPlateSize() const { return sizeMinPlate; }
    int moveDirection() const { return nMoveDirection; }

public slots:
    void onSetMaxOrMinPlateSize(int nMaxWidth, int nMinWidth);

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeFromRecord();
    QSize plateSize(int nWidth) const;

    tagTavu_PlateDetectCfg* pPlateCfg = nullptr;
    QPoint ptCurrent;
    QPoint ptLast;
    bool bPressed = false;
    int nMoveDirection = PlateMoveDirection_None;
    QString strPicture;
    QPixmap pixPicture;
    QPoint ptAreaTopLeft;
    QPoint ptAreaBottomRight;
    QPoint ptGateLineStart;
    QPoint ptGateLineEnd;
    QPoint ptMaxPlateTopLeft;
    QPoint ptMaxPlateBottomRight;
    QPoint ptMinPlateTopLeft;
    QPoint ptMinPlateBottomRight;
    QSize sizeReference{1280, 720};
    QSize sizeMaxPlate{0, 0};
    QSize sizeMinPlate{0, 0};
    // Shapes moved since the last record: only those are written back, the others go back as the
    // device sent them.
    bool m_bAreaMoved = false;
    bool m_bGateMoved = false;
};
