/*
 * Feeds receive and send rate pairs to the shared rate chart and words its grid labels.
 */
#include "NetDetect/cnettrafficdatawidget.h"

#include "core/csaturated.h"

CNetTrafficDataWidget::CNetTrafficDataWidget(QWidget* parent)
    : CRateChartWidget(parent, 2, 2400, 800, 800, true)
{
}

void CNetTrafficDataWidget::insertData(long nReceive, long nSend)
{
    insertSamples({nReceive, nSend});
}

QString CNetTrafficDataWidget::gridLabel(bool bUpper) const
{
    const qint64 unit = unitY();
    // With a unit of 100 the labels read 200Kbits/s(25KB/s) and 100Kbits/s(12KB/s): the division
    // truncates.
    return bUpper ? QStringLiteral("%1Kbits/s(%2KB/s)").arg(CSaturated::multiply(2, unit)).arg(unit / 4)
                  : QStringLiteral("%1Kbits/s(%2KB/s)").arg(unit).arg(unit / 8);
}
