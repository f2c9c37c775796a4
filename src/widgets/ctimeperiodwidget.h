#pragma once

#include "TavuClient.h"

#include <QList>
#include <QWidget>

namespace Ui {
class CTimePeriodWidget;
}
class CTimePeriodWeekDayWidget;

// A day of a schedule as the week editor exchanges it: six sections, and six type masks.
typedef tagTavu_TimeSection TimeSectionDay[6];
typedef unsigned int TypeMaskDay[6];

// The week editor of record and snapshot schedules: the hour scale, seven weekday bars from Sunday
// to Saturday and the legend of the three record types. It loads and reads back a week as 7 x 6
// time sections plus 7 x 6 type masks.
class CTimePeriodWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTimePeriodWidget(QWidget* parent = nullptr);
    ~CTimePeriodWidget() override;

    CTimePeriodWeekDayWidget* dayWidget(int nDay) const;
    int recordTypeMask() const { return m_nRecordTypeMask; }

public slots:
    void initData(TimeSectionDay* timeSection, TypeMaskDay* typeMask);
    // Reads the week back. A day that cannot be written as sections is left as the caller holds
    // it; the operator is told and the result is false, so the caller must not save.
    bool getData(TimeSectionDay* timeSection, TypeMaskDay* typeMask);
    void initTimeConfig(int nShowCount, int* nBit);
    void setRecTypeMask();

private:
    Ui::CTimePeriodWidget* ui;
    QList<CTimePeriodWeekDayWidget*> m_listWeekDay;
    int m_nRecordTypeMask = 0;
};
