#include "widgets/cstatecelldelegate.h"

#include <QBrush>

CStateCellDelegate::CStateCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void CStateCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem own(option);
    // The style sheet's hover rule applies to a cell painted as under the mouse.
    if (index.data(Qt::BackgroundRole).canConvert<QBrush>())
        own.state &= ~QStyle::State_MouseOver;
    QStyledItemDelegate::paint(painter, own, index);
}
