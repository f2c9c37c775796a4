// The client's own settings pages, opened through their home-page tiles on the simulated site; the
// backup page, which no tile offers, through the page registry.
#include "shotrun.h"

#include "core/cseams.h"
#include "localconfig/calarmconfigwidget.h"
#include "localconfig/calarmpromptconfig.h"
#include "localconfig/cbackupwidget.h"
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

namespace {

// The mounts of a desktop, each in a folder of the run's own: the system volume holding the user's
// video folder, a USB stick, a read-only disc and the kernel's process view (the last two are not
// offered).
QList<CMountedVolume> shotVolumes(const QString& strRoot)
{
    QList<CMountedVolume> volumes;
    for (const char* name : {"system", "usb", "disc", "proc"})
        QDir().mkpath(strRoot + QLatin1Char('/') + QLatin1String(name));
    volumes << CMountedVolume{strRoot + QStringLiteral("/system"), QString(), "ext4", false, true}
            << CMountedVolume{strRoot + QStringLiteral("/usb"), QStringLiteral("USB Backup"), "vfat", false, true}
            << CMountedVolume{strRoot + QStringLiteral("/disc"), QStringLiteral("DVD"), "iso9660", true, true}
            << CMountedVolume{strRoot + QStringLiteral("/proc"), QString(), "proc", false, true};
    return volumes;
}

} // namespace

bool shootRecordSettings(ShotRun& run)
{
    static QTemporaryDir volumes;
    CSeams::get().mountedVolumes = [] { return shotVolumes(volumes.path()); };
    CSeams::get().videoFolder = [] { return volumes.path() + QStringLiteral("/system/home/operator/Videos"); };
    auto* page = qobject_cast<CRecordSettings*>(run.openFunctionTile(FunctionWidget_RecordSettings));
    CSeams::restore(&CSeams::mountedVolumes);
    CSeams::restore(&CSeams::videoFolder);
    if (!page)
        return false;
    ShotRun::pause(300);
    return run.save(run.mainWindow(), QStringLiteral("local-recordsettings"));
}

bool shootRecordSettingsWithoutVolume(ShotRun& run)
{
    // A machine whose every mount is read-only or the kernel's.
    CSeams::get().mountedVolumes = [] {
        return QList<CMountedVolume>{{QStringLiteral("/"), QString(), "ext4", true, true},
                                     {QStringLiteral("/proc"), QString(), "proc", false, true}};
    };
    CRecordSettings page;
    CSeams::restore(&CSeams::mountedVolumes);
    page.resize(1200, 700);
    page.show();
    ShotRun::pause(300);
    return run.save(&page, QStringLiteral("local-recordsettings-novolume"));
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
