#pragma once

#include <QWidget>

class CDeviceTreeWidget;
class QStandardItemModel;
class QTableView;

// The "Channel" tab of a new alarm plan's linkage: a checkable device tree beside the table of
// linked channels, which the plan has no rows for yet.
class CNewPlanLinkageChannel : public QWidget
{
    Q_OBJECT

public:
    explicit CNewPlanLinkageChannel(QWidget* parent = nullptr);

    QTableView* table() const { return m_pTable; }
    QStandardItemModel* model() const { return m_pModel; }
    CDeviceTreeWidget* tree() const { return m_pTree; }

private:
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    CDeviceTreeWidget* m_pTree = nullptr;
};
