#include "recordplan/crecordplanperiodtextwidget.h"

CRecordPlanPeriodTextWidget::CRecordPlanPeriodTextWidget(QWidget* parent) : CTimePeriodTextWidget(parent)
{
    setObjectName(QStringLiteral("CRecordPlanPeriodTextWidget"));
}
