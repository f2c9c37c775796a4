#pragma once

#include <QStyledItemDelegate>

class QTreeView;

// Row height and font of the device trees: the view takes the GUI font size, and every row is
// 20 pixels high times the GUI scale.
class CDeviceTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CDeviceTreeDelegate(QTreeView* view, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QTreeView* m_pView;
};
