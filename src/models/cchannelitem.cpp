#include "models/cchannelitem.h"

#include "models/cmodelmanager.h"

#include <QStandardItemModel>

namespace {

// QStandardItem keeps its flags in this role.
constexpr int kChannelItemFlagsRole = Qt::UserRole - 1;

} // namespace

CChannelItem::CChannelItem(const QIcon& icon, const QString& strText, int nChannel, int nDeviceID)
{
    m_values[slotOf(Qt::DisplayRole)] = strText;
    m_values[slotOf(Qt::ToolTipRole)] = strText;
    m_values[slotOf(Qt::DecorationRole)] = icon;
    m_values[slotOf(CModelManager::Role_Kind)] = int(CModelManager::Kind_Channel);
    m_values[slotOf(CModelManager::Role_IsIPC)] = 0;
    m_values[slotOf(CModelManager::Role_HasSource)] = 1;
    m_values[slotOf(CModelManager::Role_ID)] = nChannel;
    m_values[slotOf(CModelManager::Role_Online)] = nDeviceID;
    // Selectable and not editable.
    m_values[slotOf(kChannelItemFlagsRole)] =
        int(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
}

int CChannelItem::slotOf(int role)
{
    switch (role) {
    case CModelManager::Role_Kind:
        return 0;
    case CModelManager::Role_ID:
        return 1;
    case CModelManager::Role_IsIPC:
        return 2;
    case CModelManager::Role_HasSource:
        return 3;
    case CModelManager::Role_Online:
        return 4;
    case CModelManager::Role_Stream:
        return 5;
    case CModelManager::Role_Vendor:
        return 6;
    case CModelManager::Role_Playing:
        return 7;
    case kChannelItemFlagsRole:
        return 8;
    case Qt::DisplayRole:
    case Qt::EditRole:
        return 9;
    case Qt::DecorationRole:
        return 10;
    case Qt::ToolTipRole:
        return 11;
    case Qt::CheckStateRole:
        return 12;
    default:
        return -1;
    }
}

QVariant CChannelItem::data(int role) const
{
    const int slot = slotOf(role);
    return slot >= 0 ? m_values[slot] : QStandardItem::data(role);
}

void CChannelItem::setData(const QVariant& value, int role)
{
    const int slot = slotOf(role);
    if (slot < 0) {
        QStandardItem::setData(value, role);
        return;
    }
    QVariant& stored = m_values[slot];
    // As QStandardItem: an unchanged value is no change.
    if (stored.isValid() && value.isValid() && stored.userType() == value.userType() && stored == value)
        return;
    if (!stored.isValid() && !value.isValid())
        return;
    stored = value;
    if (QStandardItemModel* owner = model()) {
        const QModelIndex at = index();
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            emit owner->dataChanged(at, at, QVector<int>{Qt::DisplayRole, Qt::EditRole});
        else
            emit owner->dataChanged(at, at, QVector<int>{role});
    }
}

QStandardItem* CChannelItem::clone() const
{
    return new CChannelItem(*this);
}
