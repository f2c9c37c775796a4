// The record-plan page, which no main-window button opens: made by the registry for its function and
// shown on its own, with channels of the simulated recorder listed, the week of one of them, the disk
// settings, the period dialog and the status strip of a running recorder.
#include "shotrun.h"

#include "core/cseams.h"
#include "recordplan/crecordplandevicesetwidget.h"
#include "recordplan/crecordplanperiodwidget.h"
#include "recordplan/crecordplantimesetwidget.h"
#include "recordplan/crecordplanwidget.h"
#include "shell/cfuncwidgetmanager.h"

#include <QDialog>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>

#include <cstring>

bool shootRecordPlan(ShotRun& run)
{
    auto* page = qobject_cast<CRecordPlanWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_RecordPlan));
    if (!page)
        return false;
    CSeams::get().ask = [](const CQuestion&) { return 0; };
    page->resize(1400, 860);
    page->show();
    ShotRun::pause(500);

    auto* devices = page->findChild<CRecordPlanDeviceSetWidget*>();
    for (int ch = 0; ch < 6; ++ch)
        devices->onAddDeviceToRecordPlan(run.recorder(), ch);
    devices->onBtnSave();
    ShotRun::pause(800);
    bool ok = run.save(page, QStringLiteral("recordplan-devices"));

    page->tabWidget()->setCurrentIndex(1);
    ShotRun::pause(500);
    ok = run.save(page, QStringLiteral("recordplan-disks")) && ok;

    // A week with office hours of normal recording, smart alerts at night and alarms all day.
    tagTavu_RecordPlanTime week;
    std::memset(&week, 0, sizeof week);
    week.lDeviceID = run.recorder();
    week.nChannel = 0;
    for (int day = 0; day < 7; ++day) {
        auto& info = week.stDayInfo[day];
        const bool workday = day > 0 && day < 6;
        info.nCount = 3;
        info.stSection[0] = {4, workday ? 8 * 3600 : 10 * 3600, workday ? 18 * 3600 : 14 * 3600};
        info.stSection[1] = {2, 0, 6 * 3600 + 1800};
        info.stSection[2] = {1, 0, 86399};
    }
    Tavu_Client_AddRecordPlanTime(&week);
    page->tabWidget()->setCurrentIndex(2);
    ShotRun::pause(800);
    ok = run.save(page, QStringLiteral("recordplan-time")) && ok;

    auto* time = page->findChild<CRecordPlanTimeSetWidget*>();
    bool dialogShot = false;
    CSeams::get().runDialog = [&](QDialog* dialog) {
        dialog->show();
        ShotRun::pause(400);
        dialogShot = run.save(dialog, QStringLiteral("recordplan-period"));
        return int(QDialog::Rejected);
    };
    time->onPeriodSetSignalMapper(1);
    CSeams::restore(&CSeams::runDialog);

    // The status strip of a running recorder.
    {
        QSettings ini(CRecordPlanWidget::statusFilePath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("RecordPlan/RunStatus"), 5);
    }
    ShotRun::waitFor([&] { return page->shownRunning(); }, 2000);
    ShotRun::pause(300);
    ok = run.save(page, QStringLiteral("recordplan-running")) && ok;
    {
        QSettings ini(CRecordPlanWidget::statusFilePath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("RecordPlan/RunStatus"), 0);
    }
    CSeams::restore(&CSeams::ask);
    page->hide();
    return ok && dialogShot;
}
