#pragma once

#include <QStyledItemDelegate>

// Paints a cell that carries a background of its own (a state colour, as the alarm list's processing
// status) in its own colours also under the mouse: the skin's hover colour would paint over them, and
// the state would vanish from the row the operator points at. Other cells are painted as usual.
class CStateCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CStateCellDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
