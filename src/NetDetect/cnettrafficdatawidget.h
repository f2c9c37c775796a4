#pragma once

#include "NetDetect/cratechartwidget.h"

// The traffic chart: the receive rate (orange) and the send rate (green) of a device, in bit/s,
// drawn in Kbit/s.
class CNetTrafficDataWidget : public CRateChartWidget
{
    Q_OBJECT

public:
    explicit CNetTrafficDataWidget(QWidget* parent = nullptr);

    void insertData(long nReceive, long nSend);
    QString gridLabel(bool bUpper) const override;
};
