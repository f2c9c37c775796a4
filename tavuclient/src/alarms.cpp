// Alarms of the simulated site: a timer that raises an alarm on a channel of an online device and
// clears it again after a while. Each alarm is a type 8 message: sub the alarm kind, id the device,
// a the channel, b the alarm time (seconds since 1970), text the state as a number. An alarm starts
// with state 0 and stops with state 1, except an alarm input (kind 1), which starts with 1 and
// stops with 0.
#include "simcore.h"
#include "site.h"

#include "TavuTestControl.h"

#include <atomic>
#include <mutex>

namespace tavusim {
namespace {

std::atomic<int> g_intervalOverride{-1}; // set by the tests; below 0: the site's interval
std::mutex g_alarmMutex;
std::uint64_t g_timerGeneration = 0;
std::uint64_t g_turn = 0;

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
    Core& core = Core::instance();
    core.deliver(Tavu_Msg_Alarm, kind, id, channel, static_cast<int>(core.now()),
                 reinterpret_cast<char*>(static_cast<intptr_t>(state)), nullptr, 0);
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
    if (!online.empty() && !kinds.isEmpty()) {
        const DeviceState& device = online[turn % online.size()];
        int kind = kinds.at(static_cast<int>(turn % static_cast<std::uint64_t>(kinds.size())));
        int channels = device.nChannelNum + device.nExtChannelNum;
        int channel = 0;
        if (kind == Tavu_Alarm_Input)
            channel = device.nAlarmInNum > 0 ? static_cast<int>(turn % static_cast<std::uint64_t>(device.nAlarmInNum)) : 0;
        else if (kind != Tavu_Alarm_DiskFull && kind != Tavu_Alarm_DiskError && channels > 0)
            channel = static_cast<int>((turn * 3) % static_cast<std::uint64_t>(channels));
        long id = device.lDeviceID;
        sendAlarm(id, channel, kind, startState(kind));
        Core::instance().post([id, channel, kind] { sendAlarm(id, channel, kind, stopState(kind)); },
                              Site::instance().alarmDurationMs());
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
}

TAVU_FAMILY(20, alarmsStart, alarmsStop)

} // namespace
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
