#pragma once

#include <QStyledItemDelegate>

// Draws grey grid lines on the right and bottom edges of each cell under the standard item.
class CTreeGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CTreeGridDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
