#pragma once

#include "NetDetect/cratechartwidget.h"

// The stream chart: the bit rate of one channel in Kbit/s.
class CStreamDataWidget : public CRateChartWidget
{
    Q_OBJECT

public:
    explicit CStreamDataWidget(QWidget* parent = nullptr);

    void insertData(long nValue);
    QString gridLabel(bool bUpper) const override;
};
