#pragma once

#include "TavuClient.h"

#include <QWidget>

class QPainter;

// One weekday of a record-plan week painted as three type rows (Normal, Smart alert, Alarm) of 24
// hour cells, each section filled in the colour of its record types. It only paints.
class CRecordPlanTimWeekDayWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CRecordPlanTimWeekDayWidget(int nWeekDay, QWidget* parent = nullptr);

    // Takes a copy of the week and repaints.
    int iniDlg(tagTavu_RecordPlanTime* pPlanTime);
    const tagTavu_RecordPlanTime& planTime() const { return stPlanTime; }

    // The x position of a time of day in seconds, and of an hour boundary.
    int timeX(int nSeconds) const;
    int hourX(int nHour) const;
    int blockTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateWidget(QPainter& painter);
    void paintPeriodTimeBackgroud(QPainter& painter, int nFirstHour, int nEndHour);
    void paintPeriodTimeByType(QPainter& painter, int nRow, int nBeginSec, int nEndSec);
    void paintTimeLine(QPainter& painter);

    int nWeekDay;
    int nSideMargin = 6;
    int nRowHeight;
    tagTavu_RecordPlanTime stPlanTime;
};
