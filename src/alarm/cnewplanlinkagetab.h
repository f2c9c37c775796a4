#pragma once

#include <QWidget>

class CDeviceTreeWidget;
class QStandardItemModel;
class QTableView;

// A tab of a new alarm plan's linkage ("Channel" and "Alarm Output" are built alike): a checkable
// device tree beside the table of what the plan links, which the plan has no rows for yet.
class CNewPlanLinkageTab : public QWidget
{
    Q_OBJECT

public:
    explicit CNewPlanLinkageTab(QWidget* parent = nullptr);

    QTableView* table() const { return m_pTable; }
    QStandardItemModel* model() const { return m_pModel; }
    CDeviceTreeWidget* tree() const { return m_pTree; }

private:
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    CDeviceTreeWidget* m_pTree = nullptr;
};
