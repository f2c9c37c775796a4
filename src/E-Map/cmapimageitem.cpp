/*
 * Gives a sub-map's icon its "Map:<name>" label and its own picture, leaving everything else to
 * CMapLabelItem.
 */
#include "E-Map/cmapimageitem.h"

#include "E-Map/cmapfile.h"

#include <QObject>
#include <QPainter>

CMapImageItem::CMapImageItem(const QString& strName, bool bEdit, QGraphicsItem* parent)
    : CMapLabelItem(strName, bEdit, parent)
{
    setLabel(QStringLiteral("%1:%2").arg(QObject::tr("Map"), strName));
}

CMapImageItem::CMapImageItem(tinyxml2::XMLElement* pElement, bool bEdit, QGraphicsItem* parent)
    : CMapLabelItem(pElement, bEdit, parent)
{
    // The base constructor sets no label for a Map element, so "new item" would stay without this
    // call.
    setLabel(QStringLiteral("%1:%2").arg(QObject::tr("Map"), CMapFile::text(pElement, "name")));
}

void CMapImageItem::drawIcon(QPainter* painter)
{
    painter->drawPixmap(iconPosition(), skinPicture(QStringLiteral("/map/map.png")));
}
