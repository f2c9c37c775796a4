/*
 * Keeps a channel row's usual roles in fixed slots and passes the rest to QStandardItem. Reads and
 * writes first map the role to a slot with slotOf(), then consult two bit masks: m_nInBase sends
 * the role to the base class, and m_nSet tells whether the slot holds a value. Both masks must
 * agree with the stored members, so changes after construction go through setData() and store().
 */
#include "models/cchannelitem.h"

#include "models/cmodelmanager.h"

#include <QStandardItemModel>

namespace {

// QStandardItem keeps its flags in this role.
constexpr int kChannelItemFlagsRole = Qt::UserRole - 1;

} // namespace

CChannelItem::CChannelItem(const QIcon& icon, const QString& strText, int nChannel, int nDeviceID)
    : m_strText(strText), m_strToolTip(strText), m_icon(icon)
{
    m_values[Slot_Kind] = CModelManager::Kind_Channel;
    m_values[Slot_IsIPC] = 0;
    m_values[Slot_HasSource] = 1;
    m_values[Slot_ID] = nChannel;
    // For a channel row the online role carries the id of the owning device.
    m_values[Slot_Online] = nDeviceID;
    // Selectable and not editable.
    m_values[Slot_Flags] = int(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    // Stream, vendor, playing and check state stay unset, so data() returns an invalid variant for
    // them rather than 0.
    for (int slot : {Slot_Kind, Slot_IsIPC, Slot_HasSource, Slot_ID, Slot_Online, Slot_Flags, Slot_Text,
                     Slot_ToolTip, Slot_Icon})
        m_nSet |= quint16(1u << slot);
}

int CChannelItem::slotOf(int role)
{
    switch (role) {
    case CModelManager::Role_Kind: return Slot_Kind;
    case CModelManager::Role_ID: return Slot_ID;
    case CModelManager::Role_IsIPC: return Slot_IsIPC;
    case CModelManager::Role_HasSource: return Slot_HasSource;
    case CModelManager::Role_Online: return Slot_Online;
    case CModelManager::Role_Stream: return Slot_Stream;
    case CModelManager::Role_Vendor: return Slot_Vendor;
    case CModelManager::Role_Playing: return Slot_Playing;
    // QStandardItem's flags() and setFlags() go through data() and setData() with this role, so
    // they reach the slot.
    case kChannelItemFlagsRole: return Slot_Flags;
    case Qt::CheckStateRole: return Slot_CheckState;
    case Qt::DisplayRole:
    case Qt::EditRole: return Slot_Text;
    case Qt::ToolTipRole: return Slot_ToolTip;
    case Qt::DecorationRole: return Slot_Icon;
    default: return -1;
    }
}

bool CChannelItem::fits(int slot, const QVariant& value)
{
    // Relies on the enum listing the int slots before IntSlotCount. The type must match exactly: a
    // bool or a 64-bit number does not fit an int slot.
    if (slot < IntSlotCount)
        return value.userType() == QMetaType::Int;
    if (slot == Slot_Icon)
        return value.userType() == QMetaType::QIcon;
    return value.userType() == QMetaType::QString;
}

QVariant CChannelItem::data(int role) const
{
    const int slot = slotOf(role);
    // The negative slot is tested first, as shifting by -1 would be undefined.
    if (slot < 0 || m_nInBase & (1u << slot))
        return QStandardItem::data(role);
    if (!(m_nSet & (1u << slot)))
        return QVariant();
    switch (slot) {
    case Slot_Text: return m_strText;
    case Slot_ToolTip: return m_strToolTip;
    case Slot_Icon: return m_icon;
    default: return m_values[slot];
    }
}

void CChannelItem::store(int slot, const QVariant& value)
{
    if (!value.isValid()) {
        // An int slot keeps its old number, but with its bit cleared data() no longer returns it.
        m_nSet &= quint16(~(1u << slot));
        if (slot == Slot_Text)
            m_strText.clear();
        else if (slot == Slot_ToolTip)
            m_strToolTip.clear();
        else if (slot == Slot_Icon)
            m_icon = QIcon();
        return;
    }
    m_nSet |= quint16(1u << slot);
    switch (slot) {
    case Slot_Text: m_strText = value.toString(); break;
    case Slot_ToolTip: m_strToolTip = value.toString(); break;
    case Slot_Icon: m_icon = value.value<QIcon>(); break;
    default: m_values[slot] = value.toInt(); break;
    }
}

void CChannelItem::setData(const QVariant& value, int role)
{
    const int slot = slotOf(role);
    if (slot < 0 || m_nInBase & (1u << slot)) {
        QStandardItem::setData(value, role);
        return;
    }
    if (value.isValid() && !fits(slot, value)) {
        // A value of another type: QStandardItem keeps the role from now on.
        m_nInBase |= quint16(1u << slot);
        // Drops the row's own copy, so roleData() and data() cannot return a stale value; nothing
        // here clears the m_nInBase bit again.
        store(slot, QVariant());
        QStandardItem::setData(value, role);
        return;
    }
    // As QStandardItem: an unchanged value is no change (a removal always is one).
    const QVariant stored = data(role);
    if (stored.isValid() && value.isValid() && stored.userType() == value.userType() && stored == value)
        return;
    store(slot, value);
    // A row outside a model has nobody to notify.
    if (QStandardItemModel* owner = model()) {
        const QModelIndex at = index();
        // Display and edit role share one slot, so a change of either is reported for both.
        if (slot == Slot_Text)
            emit owner->dataChanged(at, at, QVector<int>{Qt::DisplayRole, Qt::EditRole});
        else
            emit owner->dataChanged(at, at, QVector<int>{role});
    }
}

QStandardItem* CChannelItem::clone() const
{
    // The copy takes slots and masks along but belongs to no model until it is inserted.
    return new CChannelItem(*this);
}

QMap<int, QVariant> CChannelItem::roleData() const
{
    static const int roles[] = {Qt::DisplayRole,          Qt::DecorationRole,         Qt::ToolTipRole,
                                Qt::CheckStateRole,       CModelManager::Role_Kind,   CModelManager::Role_ID,
                                CModelManager::Role_IsIPC, CModelManager::Role_HasSource, CModelManager::Role_Online,
                                CModelManager::Role_Stream, CModelManager::Role_Vendor, CModelManager::Role_Playing};
    QMap<int, QVariant> out;
    for (int role : roles) {
        const int slot = slotOf(role);
        // Roles handed to QStandardItem are left out because the model's own itemData() already
        // lists them.
        if (m_nInBase & (1u << slot) || !(m_nSet & (1u << slot)))
            continue;
        out.insert(role, data(role));
    }
    return out;
}
