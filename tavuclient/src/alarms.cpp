// Alarms of the simulated site: a timer that, every interval, raises on the online devices the next
// of the alarms their settings arm (alarmsources.cpp), one alarm of the whole site at a time, going
// round every armed source of every online device (device by device in the order they were added,
// each device's alarms kind by kind in the site's order, each kind's channels in theirs), and clears
// each again after a while. At the site's 20 s that is three alarms a minute, and the shipped site's
// every armed source comes up within half an hour. Each alarm is a type 8 message to every added
// device of it: sub the alarm kind, id the device, a the channel, b the alarm time (seconds since
// 1970, the device's clock), text the state as a number. An alarm starts with state 0 and stops with
// state 1, except an alarm input (kind 1), which starts with 1 and stops with 0. The device logs
// each start and stop; while an alarm lasts, the alarm outputs its linkage names are on, and at its
// start the device takes the pictures its linkage asks for.
#include "alarms.h"

#include "alarmsources.h"
#include "devicelog.h"
#include "deviceclock.h"
#include "pictures.h"
#include "recordbytes.h"
#include "simcore.h"
#include "site.h"
#include "storechange.h"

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

// Where the round of the site stands: the device that raised the alarm last (its key, and the id it
// was first added under, which orders the devices) and the place of that alarm (the kind's position
// in the site's list, the channel).
using Place = std::pair<int, int>;
struct Round {
    bool started = false;
    DeviceKey key = 0;
    long firstId = 0;
    Place place;
};
Round g_round;

// Alarm outputs switched on by the alarms raised, until a time of the monotonic clock.
struct DrivenOutputs {
    DeviceKey key;
    std::vector<int> outputs;
    std::int64_t untilMs;
};
std::vector<DrivenOutputs> g_driven;

bool createTable(sqlite3* db)
{
    return execSql(db, "CREATE TABLE IF NOT EXISTS manual_alarm_output(key INTEGER PRIMARY KEY, value INTEGER)");
}

void alarmOutputsStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    createTable(core.db());
}

TAVU_FAMILY("alarm outputs", alarmOutputsStart, nullptr)

bool manualAlarmOn(DeviceKey key)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT value FROM manual_alarm_output WHERE key = ?1");
    q.bind(1, key);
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

// An online device as every added device of it sees it: its state and the ids of those devices.
struct OnlineDevice {
    DeviceState state;
    std::vector<long> ids;
};

void sendAlarm(const OnlineDevice& device, int channel, int kind, int state)
{
    for (long id : device.ids)
        Core::instance().deliver(Tavu_Msg_Alarm, kind, id, channel, static_cast<int>(deviceNow(id)),
                                 reinterpret_cast<char*>(static_cast<intptr_t>(state)), nullptr, 0);
}

// The alarm starts: the device logs it (with the pictures its linkage takes), drives its outputs
// and tells every added device of it; it stops after durationMs.
void raise(const OnlineDevice& device, const ArmedAlarm& alarm, int durationMs)
{
    const DeviceKey key = device.state.nKey;
    const int kind = alarm.nKind;
    const int channel = alarm.nChannel;
    if (!alarm.outputs.empty()) {
        std::lock_guard<std::mutex> lock(g_alarmMutex);
        const std::int64_t now = monotonicMs();
        g_driven.erase(std::remove_if(g_driven.begin(), g_driven.end(),
                                      [now](const DrivenOutputs& d) { return d.untilMs <= now; }),
                       g_driven.end());
        g_driven.push_back({key, alarm.outputs, now + durationMs + alarm.nOutputDelaySeconds * 1000LL});
    }
    StoreChange change;
    keepDeviceLog(change, device.state, alarmLog(kind, channel, true));
    keepAlarmPictures(change, device.state, kind, alarm.snapChannels);
    change.commit();
    sendAlarm(device, channel, kind, startState(kind));
    Core::instance().post(
        [device, kind, channel] {
            writeDeviceLog(device.state, alarmLog(kind, channel, false));
            sendAlarm(device, channel, kind, stopState(kind));
        },
        durationMs);
}

// The online devices, each once however many added devices reach it, in the order first added.
std::vector<OnlineDevice> onlineDevices()
{
    std::vector<OnlineDevice> out;
    for (long id : deviceIds()) {
        DeviceState s;
        if (!lookupDevice(id, &s) || !s.online)
            continue;
        auto same = std::find_if(out.begin(), out.end(), [&s](const OnlineDevice& d) { return d.state.nKey == s.nKey; });
        if (same != out.end())
            same->ids.push_back(id);
        else
            out.push_back({s, {id}});
    }
    return out;
}

// The next alarm of the site's round: after the one raised last on the same device, else the first of
// the devices added after it (going round to the first added). False when no online device arms one.
bool nextAlarm(const std::vector<OnlineDevice>& devices, const QList<int>& kinds, size_t* device, ArmedAlarm* alarm)
{
    if (devices.empty())
        return false;
    Round round;
    {
        std::lock_guard<std::mutex> lock(g_alarmMutex);
        round = g_round;
    }
    size_t first = 0;
    bool afterPlace = false;
    if (round.started) {
        const auto same = std::find_if(devices.begin(), devices.end(),
                                       [&round](const OnlineDevice& d) { return d.state.nKey == round.key; });
        if (same != devices.end()) {
            first = size_t(same - devices.begin());
            afterPlace = true;
        } else {
            const auto later = std::find_if(devices.begin(), devices.end(),
                                            [&round](const OnlineDevice& d) { return d.ids.front() > round.firstId; });
            first = later != devices.end() ? size_t(later - devices.begin()) : 0;
        }
    }
    // Every device once; the one that raised last once more from its start when no other arms one.
    const size_t turns = devices.size() + (afterPlace ? 1 : 0);
    for (size_t i = 0; i < turns; ++i) {
        const size_t d = (first + i) % devices.size();
        const Place after = i == 0 && afterPlace ? round.place : Place(-1, -1);
        if (!nextArmedAlarm(devices[d].state, kinds, after.first, after.second, alarm))
            continue;
        std::lock_guard<std::mutex> lock(g_alarmMutex);
        g_round = {true, devices[d].state.nKey, devices[d].ids.front(), Place(kinds.indexOf(alarm->nKind), alarm->nChannel)};
        *device = d;
        return true;
    }
    return false;
}

void alarmTick(std::uint64_t generation);

void schedule(std::uint64_t generation, int intervalMs)
{
    Core::instance().post([generation] { alarmTick(generation); }, intervalMs);
}

// The turns the timer has run since the library started.
std::atomic<long long> g_turns{0};

void alarmTick(std::uint64_t generation)
{
    {
        std::lock_guard<std::mutex> lock(g_alarmMutex);
        if (generation != g_timerGeneration)
            return;
    }
    const int interval = currentInterval();
    if (interval <= 0)
        return;
    // An alarm lasts the site's time, but no longer than an interval: it is over before the next
    // alarm comes.
    const int duration = std::min(Site::instance().alarmDurationMs(), interval);
    const std::vector<OnlineDevice> devices = onlineDevices();
    size_t device = 0;
    ArmedAlarm alarm;
    if (nextAlarm(devices, Site::instance().alarmKinds(), &device, &alarm))
        raise(devices[device], alarm, duration);
    ++g_turns;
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
    g_turns.store(0);
    restart();
}

void alarmsStop()
{
    std::lock_guard<std::mutex> lock(g_alarmMutex);
    ++g_timerGeneration;
    g_driven.clear();
    g_round = Round();
}

TAVU_FAMILY("alarm timer", alarmsStart, alarmsStop)

bool drivenByAlarm(DeviceKey key, int nOutput)
{
    std::lock_guard<std::mutex> lock(g_alarmMutex);
    const std::int64_t now = monotonicMs();
    for (const DrivenOutputs& d : g_driven)
        if (d.key == key && d.untilMs > now && std::find(d.outputs.begin(), d.outputs.end(), nOutput) != d.outputs.end())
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
    const bool manual = manualAlarmOn(device.nKey);
    for (int i = 0; i < outputs; ++i) {
        auto& output = cfg->stOutput[i];
        switch (output.nMode) {
        case 1: // held on
            output.nStatus = 1;
            break;
        case 0: // by the alarms
            output.nStatus = manual || drivenByAlarm(device.nKey, i) ? 1 : 0;
            break;
        default: // closed
            output.nStatus = 0;
            break;
        }
    }
}

bool keepManualAlarmOutput(StoreChange& change, const DeviceState& device, const QByteArray& request)
{
    if (request.size() < 16)
        return false;
    int value = 0;
    std::memcpy(&value, request.constData() + 12, sizeof value);
    const DeviceKey key = device.nKey;
    change.keep([key, value](sqlite3* db) {
        return Statement(db, "INSERT OR REPLACE INTO manual_alarm_output(key, value) VALUES(?1, ?2)")
            .bind(1, key)
            .bind(2, value != 0 ? 1 : 0)
            .exec();
    });
    keepDeviceLog(change, device, manualAlarmLog(device, value != 0));
    return true;
}

bool manualAlarmOutput(const DeviceState& device, const QByteArray& request)
{
    StoreChange change;
    return keepManualAlarmOutput(change, device, request) && change.commit();
}

void endManualAlarmOutput(StoreChange& change, const DeviceState& device)
{
    const DeviceKey key = device.nKey;
    change.keep([key](sqlite3* db) {
        return Statement(db, "DELETE FROM manual_alarm_output WHERE key = ?1").bind(1, key).exec();
    });
}

bool takeOverAlarmOutputs(sqlite3* db)
{
    if (storeTable(db, "alarm_out_manual") != 1)
        return true;
    // What the new table holds was set since; of two old entries of one device the one added last
    // (the higher id) wins.
    return createTable(db)
           && execSql(db, "INSERT OR IGNORE INTO manual_alarm_output(key, value) SELECT k.key, o.value "
                          "FROM alarm_out_manual o JOIN temp.entry_keys k ON k.entry = o.device ORDER BY o.device DESC")
           && execSql(db, "DROP TABLE alarm_out_manual");
}

} // namespace tavusim

// nMs 0 stops the timer; a negative value returns to the site's interval. The setting stays for
// later starts of the library.
void TavuTest_SetAlarmInterval(int nMs)
{
    tavusim::g_intervalOverride.store(nMs < 0 ? -1 : nMs);
    tavusim::restart();
}

int TavuTest_SiteAlarmInterval()
{
    return tavusim::Site::instance().alarmIntervalMs();
}

// The device raises the alarm as it comes: it logs it, and the message goes through the callback.
void TavuTest_InjectAlarm(long lDeviceID, int nChannel, int nKind, int nState)
{
    tavusim::Core& core = tavusim::Core::instance();
    tavusim::DeviceState device;
    if (tavusim::lookupDevice(lDeviceID, &device)) {
        const bool start = nKind == Tavu_Alarm_Input ? nState != 0 : nState == 0;
        tavusim::writeDeviceLog(device, tavusim::alarmLog(nKind, nChannel, start));
    }
    core.messageValues(Tavu_Msg_Alarm, nKind, lDeviceID, nChannel, static_cast<int>(core.now()), nState, 0, 0);
}

long long TavuTest_AlarmTurns()
{
    return tavusim::g_turns.load();
}
