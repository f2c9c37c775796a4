// Alarms of the simulated site: a timer that raises an alarm on a channel of an online device and
// clears it again after a while, only where the device's settings arm that kind of alarm on that
// channel (alarmsources.cpp). Each alarm is a type 8 message: sub the alarm kind, id the device, a
// the channel, b the alarm time (seconds since 1970, the device's clock), text the state as a number.
// An alarm starts with state 0 and stops with state 1, except an alarm input (kind 1), which starts
// with 1 and stops with 0. While an alarm lasts, the alarm outputs its linkage names are on.
#include "alarms.h"

#include "alarmsources.h"
#include "deviceclock.h"
#include "recordbytes.h"
#include "simcore.h"
#include "site.h"

#include "TavuTestControl.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace tavusim {
namespace {

std::atomic<int> g_intervalOverride{-1}; // set by the tests; below 0: the site's interval
std::mutex g_alarmMutex;
std::uint64_t g_timerGeneration = 0;
std::uint64_t g_turn = 0;

// Alarm outputs switched on by the alarms raised, until a time of the monotonic clock.
struct DrivenOutputs {
    long lDeviceID;
    std::vector<int> outputs;
    std::int64_t untilMs;
};
std::vector<DrivenOutputs> g_driven;

void alarmsTableStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "CREATE TABLE IF NOT EXISTS alarm_out_manual(device INTEGER PRIMARY KEY, value INTEGER)").exec();
}

TAVU_FAMILY("alarm outputs", alarmsTableStart, nullptr)

bool manualAlarmOn(long lDeviceID)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT value FROM alarm_out_manual WHERE device = ?");
    q.bind(1, static_cast<long long>(lDeviceID));
    return q.step() && q.integer(0) != 0;
}

int currentInterval()
{
    int fixed = g_intervalOverride.load();
    return fixed >= 0 ? fixed : Site::instance().alarmIntervalMs();
}

int startState(int kind)
{
    return kind == Tavu_Alarm_Input ? 1 : 0;
}

int stopState(int kind)
{
    return kind == Tavu_Alarm_Input ? 0 : 1;
}

void sendAlarm(long id, int channel, int kind, int state)
{
    Core::instance().deliver(Tavu_Msg_Alarm, kind, id, channel, static_cast<int>(deviceNow(id)),
                             reinterpret_cast<char*>(static_cast<intptr_t>(state)), nullptr, 0);
}

// The first channel (or input) from the turn's one on that the device's settings arm for the kind.
bool pickArmed(const DeviceState& device, int kind, std::uint64_t turn, ArmedAlarm* alarm)
{
    const int count = alarmSourceCount(device, kind);
    if (count <= 0)
        return false;
    const std::uint64_t step = kind == Tavu_Alarm_Input ? 1 : 3;
    const int start = static_cast<int>((turn * step) % static_cast<std::uint64_t>(count));
    for (int i = 0; i < count; ++i)
        if (alarmArmed(device, kind, (start + i) % count, alarm))
            return true;
    return false;
}

void alarmTick(std::uint64_t generation);

void schedule(std::uint64_t generation, int intervalMs)
{
    Core::instance().post([generation] { alarmTick(generation); }, intervalMs);
}

void alarmTick(std::uint64_t generation)
{
    std::uint64_t turn = 0;
    {
        std::lock_guard<std::mutex> lock(g_alarmMutex);
        if (generation != g_timerGeneration)
            return;
        turn = g_turn++;
    }
    int interval = currentInterval();
    if (interval <= 0)
        return;

    std::vector<DeviceState> online;
    for (long id : deviceIds()) {
        DeviceState s;
        if (lookupDevice(id, &s) && s.online)
            online.push_back(s);
    }
    const QList<int> kinds = Site::instance().alarmKinds();
    ArmedAlarm alarm;
    if (!online.empty() && !kinds.isEmpty()) {
        const DeviceState& device = online[turn % online.size()];
        const int kind = kinds.at(static_cast<int>(turn % static_cast<std::uint64_t>(kinds.size())));
        if (pickArmed(device, kind, turn, &alarm)) {
            const long id = device.lDeviceID;
            const int channel = alarm.nChannel;
            const int duration = Site::instance().alarmDurationMs();
            if (!alarm.outputs.empty()) {
                std::lock_guard<std::mutex> lock(g_alarmMutex);
                const std::int64_t now = monotonicMs();
                g_driven.erase(std::remove_if(g_driven.begin(), g_driven.end(),
                                              [now](const DrivenOutputs& d) { return d.untilMs <= now; }),
                               g_driven.end());
                g_driven.push_back({id, alarm.outputs, now + duration + alarm.nOutputDelaySeconds * 1000LL});
            }
            sendAlarm(id, channel, kind, startState(kind));
            Core::instance().post([id, channel, kind] { sendAlarm(id, channel, kind, stopState(kind)); }, duration);
        }
    }
    schedule(generation, interval);
}

void restart()
{
    std::uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(g_alarmMutex);
        generation = ++g_timerGeneration;
    }
    int interval = currentInterval();
    if (interval > 0 && Core::instance().initialised())
        schedule(generation, interval);
}

void alarmsStart()
{
    restart();
}

void alarmsStop()
{
    std::lock_guard<std::mutex> lock(g_alarmMutex);
    ++g_timerGeneration;
    g_driven.clear();
}

TAVU_FAMILY("alarm timer", alarmsStart, alarmsStop)

bool drivenByAlarm(long lDeviceID, int nOutput)
{
    std::lock_guard<std::mutex> lock(g_alarmMutex);
    const std::int64_t now = monotonicMs();
    for (const DrivenOutputs& d : g_driven)
        if (d.lDeviceID == lDeviceID && d.untilMs > now
            && std::find(d.outputs.begin(), d.outputs.end(), nOutput) != d.outputs.end())
            return true;
    return false;
}

} // namespace

void fillAlarmOutputStatus(const DeviceState& device, QByteArray* record)
{
    RecordEdit<tagTavu_AlarmOutConfig> cfg(record);
    if (!cfg)
        return;
    const int outputs = std::max(0, std::min(cfg->nOutputNum, 64));
    const bool manual = manualAlarmOn(device.lDeviceID);
    for (int i = 0; i < outputs; ++i) {
        auto& output = cfg->stOutput[i];
        switch (output.nMode) {
        case 1: // held on
            output.nStatus = 1;
            break;
        case 0: // by the alarms
            output.nStatus = manual || drivenByAlarm(device.lDeviceID, i) ? 1 : 0;
            break;
        default: // closed
            output.nStatus = 0;
            break;
        }
    }
}

void manualAlarmOutput(long lDeviceID, const QByteArray& request)
{
    if (request.size() < 16)
        return;
    int value = 0;
    std::memcpy(&value, request.constData() + 12, sizeof value);
    storeDeviceNumber("INSERT OR REPLACE INTO alarm_out_manual(device, value) VALUES(?, ?)", lDeviceID,
                      value != 0 ? 1 : 0);
}

} // namespace tavusim

// nMs 0 stops the timer; a negative value returns to the site's interval. The setting stays for
// later starts of the library.
void TavuTest_SetAlarmInterval(int nMs)
{
    tavusim::g_intervalOverride.store(nMs < 0 ? -1 : nMs);
    tavusim::restart();
}

void TavuTest_InjectAlarm(long lDeviceID, int nChannel, int nKind, int nState)
{
    tavusim::Core& core = tavusim::Core::instance();
    core.messageValues(Tavu_Msg_Alarm, nKind, lDeviceID, nChannel, static_cast<int>(core.now()), nState, 0, 0);
}
