#pragma once

#include <QWidget>

class CDeviceTreeWidget;
class QStandardItemModel;
class QTableView;

// The "Alarm Output" tab of a new alarm plan's linkage: a checkable device tree beside the table
// of linked alarm outputs, which the plan has no rows for yet.
class CNewPlanLinkageAlarmOutput : public QWidget
{
    Q_OBJECT

public:
    explicit CNewPlanLinkageAlarmOutput(QWidget* parent = nullptr);

    QTableView* table() const { return m_pTable; }
    QStandardItemModel* model() const { return m_pModel; }
    CDeviceTreeWidget* tree() const { return m_pTree; }

private:
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    CDeviceTreeWidget* m_pTree = nullptr;
};
