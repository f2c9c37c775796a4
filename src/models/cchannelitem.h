#pragma once

#include <QIcon>
#include <QMap>
#include <QStandardItem>
#include <QString>
#include <QVariant>

// A channel row of the device trees. A site of thousands of devices makes a row per channel in
// each tree at every connection, and QStandardItem keeps each role in a list of its own that is
// grown, and a list of changed roles that is made, on every setData(). The roles a channel row has
// (text, tooltip, icon, check state, flags, kind, number, owning device, online, stream, vendor,
// playing) live here in fixed places instead, in a small object that the allocator hands out
// quickly; any other role, and a value of another type than the row's own (a text for a number,
// a pixmap for the icon), is kept by QStandardItem.
//
// These roles read and change through data() and setData() as on any item, and a change made
// through setData() is reported by the model as QStandardItem reports it (dataChanged() of the row
// with the changed roles, hence itemChanged()). QStandardItemModel's own itemData() does not see
// them: the models of CModelManager are CDeviceItemModel, whose itemData() adds roleData(), so that
// a channel row dragged from a tree carries its roles. setItemData() does not reach them (the device
// trees do not use it).
class CChannelItem : public QStandardItem
{
public:
    CChannelItem(const QIcon& icon, const QString& strText, int nChannel, int nDeviceID);

    int type() const override { return UserType + 1; }
    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;
    QStandardItem* clone() const override;
    // Every role this row holds in its own places, by role, as itemData() would list them.
    QMap<int, QVariant> roleData() const;

private:
    enum Slot {
        Slot_Kind,
        Slot_ID,
        Slot_IsIPC,
        Slot_HasSource,
        Slot_Online,
        Slot_Stream,
        Slot_Vendor,
        Slot_Playing,
        Slot_Flags,
        Slot_CheckState,
        IntSlotCount,
        Slot_Text = IntSlotCount,
        Slot_ToolTip,
        Slot_Icon,
        SlotCount
    };
    // The place of a role kept here, or -1.
    static int slotOf(int role);
    // Whether a value of this type is kept in the slot.
    static bool fits(int slot, const QVariant& value);
    void store(int slot, const QVariant& value);

    QString m_strText;
    QString m_strToolTip;
    QIcon m_icon;
    int m_values[IntSlotCount] = {};
    quint16 m_nSet = 0;    // slots holding a value
    quint16 m_nInBase = 0; // slots whose role QStandardItem keeps
};
