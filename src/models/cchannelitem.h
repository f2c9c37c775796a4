#pragma once

#include <QStandardItem>
#include <QVariant>

// A channel row of the device trees. A site of thousands of devices makes a row per channel in
// each tree at every connection, and QStandardItem keeps each role in a list of its own that is
// grown, and a list of changed roles that is made, on every setData(): the roles a channel row has
// (text, tooltip, icon, check state, flags, kind, number, owning device, online, stream, vendor,
// playing, ...) live here in fixed places instead; any other role is kept by QStandardItem.
//
// These roles read and change through data() and setData() as on any item, and a change made
// through setData() is reported by the model as QStandardItem reports it (dataChanged() of the row
// with the changed role, hence itemChanged()). The model's itemData() and setItemData() do not see
// them (the device trees use neither).
class CChannelItem : public QStandardItem
{
public:
    CChannelItem(const QIcon& icon, const QString& strText, int nChannel, int nDeviceID);

    int type() const override { return UserType + 1; }
    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;
    QStandardItem* clone() const override;

private:
    // The place of a role kept here, or -1.
    static int slotOf(int role);

    enum { SlotCount = 13 };
    QVariant m_values[SlotCount];
};
