#include "localconfig/crecordplanrun.h"

#include "core/cgloballogic.h"
#include "localconfig/clocalvolumes.h"
#include "core/kestologging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QTime>

namespace {

QString timeText(long lSeconds)
{
    return QTime(0, 0).addSecs(int(lSeconds)).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

bool CRecordPlanRun::allowed()
{
    // The library is thread-safe: the right is asked on the worker, right before each change.
    return CGlobalLogic::Instance()->isAllowed(CRightsTable::LocalRecord);
}

RecordPlanUnit CRecordPlanRun::libraryPlan(int nWndNo)
{
    RecordPlanUnit plan;
    plan.nWndNo = nWndNo;
    Tavu_Client_GetRecordPlan(nWndNo < 0 ? 0 : nWndNo, &plan);
    // The record names the window it belongs to, whatever the library wrote there.
    plan.nWndNo = nWndNo;
    return plan;
}

RecordPlanUnit& CRecordPlanRun::planOf(std::map<int, RecordPlanUnit>& plans, int nWndNo)
{
    auto it = plans.find(nWndNo);
    if (it == plans.end()) {
        // A window the page holds no plan of starts from a new plan: the whole day, every day.
        RecordPlanUnit plan;
        plan.nWndNo = nWndNo;
        it = plans.emplace(nWndNo, plan).first;
    }
    return it->second;
}

CRecordPlanRun::Result CRecordPlanRun::run(const Snapshot& snapshot)
{
    return snapshot.nMode == RestoreDefault ? restoreDefault(snapshot) : apply(snapshot);
}

QString CRecordPlanRun::sendPlans(std::map<int, RecordPlanUnit>& plans)
{
    for (auto& entry : plans) {
        if (entry.first < 0)
            continue;
        entry.second.nWndNo = entry.first;
        const int result = allowed() ? Tavu_Client_SetRecordPlan(&entry.second) : int(Tavu_Result_NoPower);
        if (result <= 0)
            return QCoreApplication::translate("CRecordSettings", "The record plan of window %1 could not be saved: %2")
                .arg(entry.first + 1)
                .arg(CGlobalLogic::parseError(result));
    }
    return QString();
}

QString CRecordPlanRun::sendSettings(RecordSettings& settings)
{
    const int result = allowed() ? Tavu_Client_SetRecordSettings(&settings) : int(Tavu_Result_NoPower);
    if (result <= 0)
        return QCoreApplication::translate("CRecordSettings", "The storage settings could not be saved: %1").arg(CGlobalLogic::parseError(result));
    return QString();
}

CRecordPlanRun::Result CRecordPlanRun::apply(const Snapshot& snapshot)
{
    Result result;
    result.plans = snapshot.plans;
    QElapsedTimer clock;
    clock.start();

    RecordPlanUnit& current = planOf(result.plans, snapshot.nCurrent);
    current.lBeginTime = snapshot.lBegin;
    current.lEndTime = snapshot.lEnd;
    qCDebug(lcApp) << "begin time = " << timeText(snapshot.lBegin) << snapshot.lBegin << "end time = "
             << timeText(snapshot.lEnd) << snapshot.lEnd << "nCurrent = " << snapshot.nCurrent;

    if (snapshot.nCurrent == AllWindows) {
        for (int w = 0; w < ListedWindows; ++w) {
            RecordPlanUnit& plan = planOf(result.plans, w);
            plan.lBeginTime = snapshot.lBegin;
            plan.lEndTime = snapshot.lEnd;
            plan.bDays[0] = snapshot.bEveryDay;
            for (int d = 0; d < 7; ++d)
                plan.bDays[d + 1] = snapshot.bDays[d];
        }
    }

    RecordSettings settings;
    settings.bOverwrite = snapshot.bOverwrite;
    settings.nReserveSpace = snapshot.nReserveMB;
    settings.nPacketTime = snapshot.nPacketMinutes;
    for (const QString& volume : snapshot.volumes) {
        const int nFree = CLocalVolumes::freeSpaceGiB(volume);
        if (!CLocalVolumes::enoughSpace(nFree, snapshot.nReserveMB)) {
            result.strError = QCoreApplication::translate("CRecordSettings", "disk %1 was not enough free space, the free space must be more than %2GB")
                                  .arg(volume)
                                  .arg(CLocalVolumes::requiredGiB(snapshot.nReserveMB));
            return result;
        }
        settings.lstRecordPath.push_back(volume.toLocal8Bit().toStdString());
    }
    qCDebug(lcApp) << "time1   ==" << clock.elapsed();

    RecordPlanUnit& chosen = planOf(result.plans, snapshot.nCurrent);
    chosen.bRecord = snapshot.bEnable ? 1 : 0;
    chosen.bDays[0] = snapshot.bEveryDay;
    for (int d = 0; d < 7; ++d)
        chosen.bDays[d + 1] = snapshot.bDays[d];
    if (snapshot.nCurrent == AllWindows) {
        for (int w = 0; w < PlanWindows; ++w)
            planOf(result.plans, w).bRecord = chosen.bRecord;
    }
    qCDebug(lcApp) << "time2   ==" << clock.elapsed();

    // The storage settings go before the plans: the library starts a window's recording as soon as
    // its plan asks for it, into the record folders it holds at that moment, so plans sent first
    // would record the windows already playing into the folders of the old settings.
    result.strError = sendSettings(settings);
    qCDebug(lcApp) << "time3   ==" << clock.elapsed();
    if (!result.strError.isEmpty())
        return result;
    result.strError = sendPlans(result.plans);
    qCDebug(lcApp) << "time4   ==" << clock.elapsed();
    result.bOk = result.strError.isEmpty();
    return result;
}

CRecordPlanRun::Result CRecordPlanRun::restoreDefault(const Snapshot& snapshot)
{
    Result result;
    result.plans = snapshot.plans;
    // Every window the library can keep a plan for is cleared, not only those the page has shown.
    for (int w = 0; w < PlanWindows; ++w) {
        RecordPlanUnit& plan = planOf(result.plans, w);
        plan.bRecord = 0;
        plan.nFlag = 0;
        plan.lBeginTime = 0;
        plan.lEndTime = 0;
    }
    result.strError = sendPlans(result.plans);
    if (!result.strError.isEmpty())
        return result;
    RecordSettings settings;
    settings.nReserveSpace = 5000;
    settings.nPacketTime = 60;
    settings.bOverwrite = true;
    result.strError = sendSettings(settings);
    result.bOk = result.strError.isEmpty();
    return result;
}
