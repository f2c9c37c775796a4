#pragma once

#include <QStyledItemDelegate>

// Draws a progress bar and the percentage in a cell. The progress is read from Qt::UserRole in
// thousandths (0 to 1000; -1000 marks a failed transfer), the cell text from Qt::EditRole.
class CItemProcessbarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CItemProcessbarDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
