#include "NetDetect/cstreamdatawidget.h"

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
    return QStringLiteral("%1Kb/s").arg(bUpper ? 2 * unitY() : unitY());
}
