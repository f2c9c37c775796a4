/*
 * Completes the base model's role map with the roles a channel row stores itself.
 */
#include "models/cdeviceitemmodel.h"

#include "models/cchannelitem.h"

CDeviceItemModel::CDeviceItemModel(QObject* parent) : QStandardItemModel(parent)
{
}

QMap<int, QVariant> CDeviceItemModel::itemData(const QModelIndex& index) const
{
    QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
    // An invalid index yields a null item, and the cast then skips the merge.
    if (const auto* channel = dynamic_cast<const CChannelItem*>(itemFromIndex(index))) {
        const QMap<int, QVariant> own = channel->roleData();
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            roles.insert(it.key(), it.value());
    }
    return roles;
}
