#pragma once

#include "E-Map/cmaplabelitem.h"

// The icon of a sub-map on its parent map: a map picture and the label "Map:<name>".
class CMapImageItem : public CMapLabelItem
{
public:
    CMapImageItem(const QString& strName, bool bEdit, QGraphicsItem* parent = nullptr);
    CMapImageItem(tinyxml2::XMLElement* pElement, bool bEdit, QGraphicsItem* parent = nullptr);
    void drawIcon(QPainter* painter) override;
};
