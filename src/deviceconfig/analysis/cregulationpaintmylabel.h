#pragma once

#include "deviceconfig/analysis/crulecanvas.h"

#include "TavuClient.h"

// The drawing surface of the perimeter rule: the cordon line or the alert-area polygon of a rule
// over the snapshot, with the arrow (or both arrows) of the forbidden crossing side. The arrow
// stands at the middle of the line, or of the polygon's first edge, on the right of the travel
// from its first point to its second as seen on the screen.
//
// It edits its own copies of the rule's line and area blocks; the dialog takes them back with
// ReturnLineDataValue and ReturnRectDataValue.
class CRegulationPaintMyLabel : public CRuleCanvas
{
    Q_OBJECT

public:
    enum Mode { None = -1, Line = 0, Area = 1 };

    // One arrow: the shaft from tail to tip and the two barbs at the tip.
    struct Arrow {
        QPointF tip;
        QPointF barb1;
        QPointF barb2;
        QPointF tail;
    };

    explicit CRegulationPaintMyLabel(QWidget* parent = nullptr);

    // Takes the snapshot, the picture rectangle and the rule, and shows the rule's active shape.
    // An empty path only clears the shape; a null rule shows no shape. A negative area direction
    // of the rule becomes 0 (both ways) in the caller's record.
    void initData(const QString& strPath, const QRect& pictureRect, tagTavu_PEA_RULE_S* pRule);

    void updateGraphCoordinateValue(QPointF pos, int nIndex) override;
    bool CheckSelect(QPointF pos) const override;

    // The arrow of the segment from a to b into slot 0 or 1.
    void Drawarrows(QPointF a, QPointF b, int nSlot);
    static Arrow arrowOf(QPointF a, QPointF b);

    // The blocks with the points as they stand, in picture coordinates.
    const tagTavu_PEA_LINE_S* ReturnLineDataValue();
    const tagTavu_PEA_AREA_S* ReturnRectDataValue();

    // Square root by Newton's iteration, as the arrows are built with it.
    static double _sqrt(double v);

    // Distance in whole pixels from p to the segment ab.
    static int PointToLine(QPointF p, QPointF a, QPointF b);

    int mode() const { return m_nMode; }
    Arrow arrow(int nSlot) const { return m_arrows[nSlot == 1 ? 1 : 0]; }
    // Whether the arrow of slot 1 is drawn (a rule both ways).
    bool bothWays() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The snapshot, the shape and its arrows, before the label's own painting.
    void paintShapes();

    tagTavu_PEA_LINE_S m_line;
    tagTavu_PEA_AREA_S m_area;
    int m_nMode = None;
    Arrow m_arrows[2];
};
