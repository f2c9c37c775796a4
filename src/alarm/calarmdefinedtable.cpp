/*
 * Sets up the five columns of the arming table and installs a delegate, owned by the table, that
 * edits the alarm cells by combo box.
 */
#include "alarm/calarmdefinedtable.h"

#include "alarm/calarmdefinedtabledelegate.h"

#include <QHeaderView>

CAlarmDefinedTable::CAlarmDefinedTable(QWidget* parent)
    : QTableWidget(parent)
{
    setColumnCount(5);
    setHorizontalHeaderLabels({"Alarm.Channel", "Alarm.Motion Detect", "Alarm.Video Cover", "Alarm.Video Lose",
                               "Alarm.OuterAlarm"});
    horizontalHeader()->resizeSections(QHeaderView::Stretch);
    setItemDelegate(new CAlarmDefinedTableDelegate(this));
}
