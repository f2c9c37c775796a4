// The client's own settings pages, opened through their home-page tiles on the simulated site; the
// backup page, which no tile offers, through the page registry.
#include "shotrun.h"

#include "localconfig/calarmconfigwidget.h"
#include "localconfig/calarmpromptconfig.h"
#include "localconfig/cbackupwidget.h"
#include "localconfig/clocalvolumes.h"
#include "localconfig/crecordsettings.h"
#include "localconfig/csystemconfigwidget.h"
#include "shell/cfuncwidgetmanager.h"
#include "shell/ckestomainwidget.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

bool shootSystemConfig(ShotRun& run)
{
    if (!qobject_cast<CSystemConfigWidget*>(run.openFunctionTile(FunctionWidget_SystemConfig)))
        return false;
    ShotRun::pause(300);
    return run.save(run.mainWindow(), QStringLiteral("local-systemconfig"));
}

bool shootAlarmConfig(ShotRun& run)
{
    if (!qobject_cast<CAlarmConfigWidget*>(run.openFunctionTile(FunctionWidget_AlarmConfig)))
        return false;
    ShotRun::pause(300);
    return run.save(run.mainWindow(), QStringLiteral("local-alarmconfig"));
}

bool shootRecordSettings(ShotRun& run)
{
    // Two volumes to choose from, in a folder of the run's own.
    static QTemporaryDir volumes;
    for (const char* name : {"Disk1", "USB Backup"})
        QDir().mkpath(volumes.path() + QLatin1Char('/') + QLatin1String(name));
    CLocalVolumes::setRoot(volumes.path());
    auto* page = qobject_cast<CRecordSettings*>(run.openFunctionTile(FunctionWidget_RecordSettings));
    if (!page)
        return false;
    ShotRun::pause(300);
    return run.save(run.mainWindow(), QStringLiteral("local-recordsettings"));
}

bool shootBackup(ShotRun& run)
{
    auto* page = qobject_cast<CBackupWidget*>(CFuncWidgetManager::Instance()->getFuncWidget(FunctionWidget_Backup));
    if (!page)
        return false;
    page->resize(1200, 700);
    page->backupPathEdit()->setText(QStringLiteral("/home/operator/backup"));
    page->recordFileEdit()->setText(QStringLiteral("/home/operator/records/gate.h265"));
    page->show();
    ShotRun::pause(300);
    const bool ok = run.save(page, QStringLiteral("local-backup"));
    page->hide();
    return ok;
}

bool shootAlarmPrompt(ShotRun& run)
{
    CAlarmPromptConfig widget;
    widget.resize(800, 520);
    widget.pathField(1)->setText(QStringLiteral("/home/operator/sounds/motion.wav"));
    widget.show();
    ShotRun::pause(300);
    return run.save(&widget, QStringLiteral("local-alarmprompt"));
}
