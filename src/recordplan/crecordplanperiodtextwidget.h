#pragma once

#include "widgets/ctimeperiodtextwidget.h"

// The hour axis 0 to 24 over the record-plan week page's weekday bars, in the bars' grid column: the
// toolkit's schedule axis, whose side insets match the bars' margins.
class CRecordPlanPeriodTextWidget : public CTimePeriodTextWidget
{
    Q_OBJECT

public:
    explicit CRecordPlanPeriodTextWidget(QWidget* parent = nullptr);

    // The record plan's labels: the application's default family at 9 points, light, whatever the
    // widget's own font or the GUI scale.
    QFont labelFont() const override;
};
