/*
 * Sets up the rate chart for one series already in Kbit/s, its unit starting at 200 and growing in
 * multiples of 200.
 */
#include "NetDetect/cstreamdatawidget.h"

#include "core/csaturated.h"

CStreamDataWidget::CStreamDataWidget(QWidget* parent)
    : CRateChartWidget(parent, 1, 200, 200, 200, false)
{
}

void CStreamDataWidget::insertData(long nValue)
{
    insertSamples({nValue});
}

QString CStreamDataWidget::gridLabel(bool bUpper) const
{
    return QStringLiteral("%1Kb/s").arg(bUpper ? CSaturated::multiply(2, unitY()) : unitY());
}
