#pragma once

#include <QWidget>

class CDeviceTreeWidget;
class QComboBox;
class QStandardItemModel;
class QTableView;

// The "Source" step of a new alarm plan: the alarm type and the channels ticked in the checkable
// device tree, listed in a table that is rebuilt on every tick.
class CNewPlanSource : public QWidget
{
    Q_OBJECT

public:
    explicit CNewPlanSource(QWidget* parent = nullptr);

    QComboBox* alarmTypeCombo() const { return m_pCombo; }
    QTableView* table() const { return m_pTable; }
    QStandardItemModel* model() const { return m_pModel; }
    CDeviceTreeWidget* tree() const { return m_pTree; }
    QString alarmTypeText() const { return m_strAlarmType; }

public slots:
    void onchangedAlarmType(int nIndex);
    void onclearSourcetable();
    void onchangedChannelCheck(long lDeviceID, int nChannel);

private:
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QComboBox* m_pCombo = nullptr;
    CDeviceTreeWidget* m_pTree = nullptr;
    QString m_strAlarmType;
};
