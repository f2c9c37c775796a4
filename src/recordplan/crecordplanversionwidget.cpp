/*
 * Fills the form once, on construction, from the shared version record and the channel limit;
 * nothing here refreshes it later.
 */
#include "recordplan/crecordplanversionwidget.h"

#include "core/cappversioninfo.h"

CRecordPlanVersionWidget::CRecordPlanVersionWidget(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    const AppVersionRecord* pRecord = CAppVersionInfo::Instance()->recordPlanVersionInfo();
    ui.labelName2->setText(pRecord->strAppName);
    ui.labelMaxSupportChannels2->setText(QString::number(kMaxChannels));
    ui.labelVersion2->setText(pRecord->strVersion);
}
