#pragma once

#include <QStandardItemModel>

// The item model of CModelManager's trees and lists. Channel rows (CChannelItem) keep most of their
// roles outside QStandardItem's own store; itemData() lists those too, so that the drag data of a
// tree (the item-model format, built from itemData()) carries a channel row's kind, number and
// device like any other row's roles.
class CDeviceItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CDeviceItemModel(QObject* parent = nullptr);

    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
};
