#pragma once

#include <QTableWidget>

// A table of arming choices per channel: the channel and one column for each of four alarm types,
// whose cells are edited with the choice of CAlarmDefinedTableDelegate.
class CAlarmDefinedTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit CAlarmDefinedTable(QWidget* parent = nullptr);
};
