/*
 * Draws the standard item first and then a grey right and bottom edge over it.
 */
#include "playback/cpaneldelegate.h"

#include <QPainter>

CPanelDelegate::CPanelDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CPanelDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QPen pen = painter->pen();
    pen.setColor(Qt::gray);
    QStyledItemDelegate::paint(painter, option, index);
    // save and restore keep the grey pen from reaching the next item painted.
    painter->save();
    painter->setPen(pen);
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}
