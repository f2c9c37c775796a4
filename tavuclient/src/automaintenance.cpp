// Automatic maintenance of the simulated devices (command 68), on each device's clock: recordings
// older than its days are deleted (diskstate.h), and at its day and hour the device restarts as at a
// reboot, taking up what waits for its start (a restore of defaults, an imported configuration).
// The devices look at it on the library's timer; the reboot comes when the device's clock passes
// the hour's start while the library runs (a clock set into the hour starts it as well, one set past
// the hour leaves it for the next time).
#include "deviceclock.h"
#include "diskstate.h"
#include "netdiag.h"
#include "recordbytes.h"
#include "simcore.h"
#include "storechange.h"

#include "TavuTestControl.h"

#include <QDateTime>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace tavusim {
namespace {

constexpr int kMaintenanceMs = 1000;
std::atomic<int> g_maintenanceOverride{-1}; // set by the tests; below 0: the usual interval
std::mutex g_maintenanceMutex;
std::uint64_t g_maintenanceGeneration = 0;
// Each device's time when the maintenance last looked at it.
std::map<DeviceKey, qint64> g_lastLook;

int maintenanceInterval()
{
    const int fixed = g_maintenanceOverride.load();
    return fixed >= 0 ? fixed : kMaintenanceMs;
}

// Whether the reboot time of the maintenance lies after `before` and at or before `now` (the
// device's times), now being within its hour. Days: 0 never, 1 every day, 2 .. 8 Sunday .. Saturday.
bool rebootDue(const tagTavu_AutoMaintainConfig& cfg, qint64 before, qint64 now)
{
    if (cfg.nRebootDay < 1 || cfg.nRebootDay > 8 || cfg.nRebootHour < 0 || cfg.nRebootHour > 23)
        return false;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(now);
    if (at.time().hour() != cfg.nRebootHour
        || (cfg.nRebootDay != 1 && cfg.nRebootDay != at.date().dayOfWeek() % 7 + 2))
        return false;
    const qint64 due = QDateTime(at.date(), QTime(cfg.nRebootHour, 0)).toSecsSinceEpoch();
    return before < due && due <= now;
}

void scheduleMaintenance(std::uint64_t generation, int interval);

void maintain(std::uint64_t generation)
{
    {
        std::lock_guard<std::mutex> lock(g_maintenanceMutex);
        if (generation != g_maintenanceGeneration)
            return;
    }
    const int interval = maintenanceInterval();
    if (interval <= 0)
        return;
    // Each device once, whatever number of entries reach it; its online entries restart with it.
    std::map<DeviceKey, std::vector<DeviceState>> devices; // online entries first
    for (long id : deviceIds()) {
        DeviceState state;
        if (!lookupDevice(id, &state))
            continue;
        std::vector<DeviceState>& entries = devices[state.nKey];
        entries.insert(state.online ? entries.begin() : entries.end(), state);
    }
    for (const auto& device : devices) {
        const DeviceState& first = device.second.front();
        const qint64 now = static_cast<qint64>(deviceNow(first.lDeviceID));
        qint64 before = 0;
        bool looked = false;
        {
            std::lock_guard<std::mutex> lock(g_maintenanceMutex);
            auto it = g_lastLook.find(device.first);
            looked = it != g_lastLook.end();
            before = looked ? it->second : 0;
            g_lastLook[device.first] = now;
        }
        if (!first.online)
            continue;
        const auto cfg = recordCopy<tagTavu_AutoMaintainConfig>(
            configLoadRecord(first, -1, Tavu_Cfg_AutoMaintain, int(sizeof(tagTavu_AutoMaintainConfig))));
        StoreChange change;
        if (keepDiskMaintenance(change, first, cfg->nDeleteDays))
            change.commit();
        if (looked && rebootDue(*cfg, before, now))
            for (const DeviceState& entry : device.second)
                if (entry.online)
                    restartDevice(entry.lDeviceID);
    }
    scheduleMaintenance(generation, interval);
}

void scheduleMaintenance(std::uint64_t generation, int interval)
{
    Core::instance().post([generation] { maintain(generation); }, interval);
}

void restartMaintenance()
{
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(g_maintenanceMutex);
        generation = ++g_maintenanceGeneration;
    }
    const int interval = maintenanceInterval();
    if (interval > 0 && Core::instance().initialised())
        scheduleMaintenance(generation, interval);
}

void maintenanceStop()
{
    std::lock_guard<std::mutex> lock(g_maintenanceMutex);
    ++g_maintenanceGeneration;
    g_lastLook.clear();
}

TAVU_FAMILY("automatic maintenance", restartMaintenance, maintenanceStop)

} // namespace
} // namespace tavusim

void TavuTest_SetMaintenanceInterval(int nMs)
{
    tavusim::g_maintenanceOverride.store(nMs < 0 ? -1 : nMs);
    tavusim::restartMaintenance();
}
