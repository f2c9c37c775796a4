#pragma once

#include "TavuClient.h"

#include <QLabel>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

// The drawing surface of the human detection rule: the channel's snapshot scaled to the label, with
// the rule over it (a cordon line with the arrows of its direction, or a polygon of up to 8 points
// with the arrows on its first edge). The operator drags one point by its handle or the whole
// shape. The canvas keeps its own copies of the rule's line and area and converts between picture
// coordinates (0 to 8192 per axis) and label pixels.
class CPeaInHumanPedLabel : public QLabel
{
    Q_OBJECT

public:
    enum { MaxPoint = 8, HandleSize = 30, LineHit = 4 };
    enum Mode { None = -1, Line = 0, Area = 1 };

    explicit CPeaInHumanPedLabel(QWidget* parent = nullptr);

    // Loads a snapshot path, the picture rectangle (the label's geometry in the dialog) and a rule;
    // an empty path clears the shapes, a null rule keeps them. A negative line direction in the
    // rule is turned into 2 (both ways) in the caller's record.
    void initData(const QString& strPath, const QRect& rect, Tavu_Pellam_IA_PD_RULES_S* pRule);
    void updateGraphCoordinateValue(const QPointF& position, int nIndex);
    void Drawarrows(const QPointF& a, const QPointF& b, int nSlot);
    // The edited blocks (owned by the canvas), brought up to date from the points first.
    const tagTavu_HumanRuleLine* ReturnLineDataValue();
    const tagTavu_HumanRuleArea* ReturnRectDataValue();

    bool IsInLabelPicture(const QPointF& p) const;
    bool CheckSelect(const QPointF& p) const;
    static int PointToLine(const QPointF& p, const QPointF& a, const QPointF& b);

    int mode() const { return m_nMode; }
    int pointCount() const { return m_nCount; }
    QPointF point(int i) const { return (i >= 0 && i < MaxPoint) ? m_pt[i] : QPointF(); }
    QPointF arrowTip(int nSlot) const { return m_tip[nSlot & 1]; }
    QPointF arrowTail(int nSlot) const { return m_tail[nSlot & 1]; }
    // Pixels of a picture coordinate on an axis of that size, and back.
    static double toPixel(int nValue, int nSize);
    static short toPicture(double dPixel, int nSize);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildArrows();

    QPointF m_pt[MaxPoint];
    QPointF m_tip[2];
    QPointF m_barb1[2];
    QPointF m_barb2[2];
    QPointF m_tail[2];
    tagTavu_HumanRuleLine m_line{};
    tagTavu_HumanRuleArea m_area{};
    int m_nMode = None;
    int m_nSelected = -1;
    QPointF m_last;
    QPointF m_current;
    QString m_strPath;
    QRect m_rect;
    QRectF m_handle[MaxPoint];
    bool m_bMoving = false;
    bool m_bDragging = false;
    QPixmap m_picture;
    int m_nCount = 0;
};

// Square root by Newton's iteration, as the arrows are built with it.
double dsqrt(double v);
