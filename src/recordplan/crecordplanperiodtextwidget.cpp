/*
 * Prepares the hour axis for the page's layout and overrides its label font, taking only the
 * family from the application's font.
 */
#include "recordplan/crecordplanperiodtextwidget.h"

#include <QGuiApplication>

CRecordPlanPeriodTextWidget::CRecordPlanPeriodTextWidget(QWidget* parent) : CTimePeriodTextWidget(parent)
{
    setObjectName(QStringLiteral("CRecordPlanPeriodTextWidget"));
    setWindowTitle(QStringLiteral("CRecordPlanPeriodTextWidget"));
    resize(400, 300);
}

QFont CRecordPlanPeriodTextWidget::labelFont() const
{
    return QFont(QGuiApplication::font().family(), 9, QFont::Light);
}
