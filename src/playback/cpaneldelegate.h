#pragma once

#include <QStyledItemDelegate>

// Paints list items as usual and adds grey grid lines on their right and bottom edges.
class CPanelDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CPanelDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
