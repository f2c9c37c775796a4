#pragma once

#include "deviceconfig/analysis/crulecanvas.h"

#include "TavuClient.h"

// The drawing surface of an object rule: the region polygon of one rule over the snapshot. It
// edits its own copy of the rule's 40-byte region block; the dialog takes it back with
// ReturnRentDataValue.
class CRuleGoodsMyLabel : public CRuleCanvas
{
    Q_OBJECT

public:
    explicit CRuleGoodsMyLabel(QWidget* parent = nullptr);

    // Takes the snapshot, the picture rectangle and an object rule, and shows its region. An empty
    // path changes nothing; a null rule keeps the current polygon (and the picture is not redrawn).
    void initGoodsData(const QString& strPath, const QRect& pictureRect, const tagTavu_URP_OSC_RULE_PARA_S* pRule);

    // The handle of a vertex starts on a whole pixel.
    void updateGraphCoordinateValue(QPointF pos, int nIndex) override;
    bool CheckSelect(QPointF pos) const override;
    // The region block with the vertices as they stand, in picture coordinates.
    const tagTavu_OSC_REGION_S* ReturnRentDataValue();
    // Whether a region was loaded over a snapshot.
    bool hasShape() const { return m_bShape; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    tagTavu_OSC_REGION_S m_region;
    bool m_bShape = false;
};
