/*
 * Adds a grid to an item view by stroking two edges of a cell before the stock delegate paints the
 * item on top.
 */
#include "widgets/ctreegriddelegate.h"

#include <QPainter>

CTreeGridDelegate::CTreeGridDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CTreeGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The saved state keeps the grey pen away from the base painting below.
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::gray);
    painter->setPen(pen);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

QSize CTreeGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A base hint of 40 x 16 becomes 42 x 22.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(2, 6);
}
