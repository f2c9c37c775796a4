#include "deviceclock.h"

#include "diskstate.h"
#include "netdiag.h"
#include "recordbytes.h"
#include "storechange.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>

namespace tavusim {
namespace {

// A sent time this close to the device's own is the running time a page shows, sent back with the
// other settings: the ticks its clock missed and the part of a second cut off at the read.
constexpr qint64 kSameTimeSeconds = 5;

// The settings of every device's clock, read from the store at the start and again after every
// change kept: every frame asks for its device's time. Lock order: the store, then this.
std::mutex g_clockMutex;
std::map<DeviceKey, std::vector<ClockSetting>> g_clocks;

bool createClockTable(sqlite3* db)
{
    return execSql(db, "CREATE TABLE IF NOT EXISTS clock_settings(device INTEGER, since INTEGER, seconds_ahead INTEGER, "
                       "PRIMARY KEY(device, since))");
}

// The settings kept for one device (every device: key 0), in the order they were made.
std::map<DeviceKey, std::vector<ClockSetting>> readClockSettings(DeviceKey key)
{
    std::map<DeviceKey, std::vector<ClockSetting>> out;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), key ? "SELECT device, since, seconds_ahead FROM clock_settings WHERE device = ?1 ORDER BY rowid"
                               : "SELECT device, since, seconds_ahead FROM clock_settings ORDER BY rowid");
    if (key)
        q.bind(1, key);
    while (q.step())
        out[q.integer(0)].push_back({q.integer(1), q.integer(2)});
    return out;
}

void reloadClock(DeviceKey key)
{
    std::map<DeviceKey, std::vector<ClockSetting>> read = readClockSettings(key);
    std::lock_guard<std::mutex> lock(g_clockMutex);
    if (read.empty())
        g_clocks.erase(key);
    else
        g_clocks[key] = std::move(read[key]);
}

bool hasTable(sqlite3* db, const char* name, bool* ok);

void clockStart()
{
    Core& core = Core::instance();
    {
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        createClockTable(core.db());
    }
    std::map<DeviceKey, std::vector<ClockSetting>> read = readClockSettings(0);
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_clocks.swap(read);
}

void clockStop()
{
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_clocks.clear();
}

TAVU_FAMILY("device clocks", clockStart, clockStop)

qint64 aheadNow(DeviceKey key)
{
    std::lock_guard<std::mutex> lock(g_clockMutex);
    auto it = g_clocks.find(key);
    return it == g_clocks.end() || it->second.empty() ? 0 : it->second.back().ahead;
}

// The device's clock runs `ahead` of the library's from now on, once the change is kept; a clock
// already there keeps its setting.
void keepClockAhead(StoreChange& change, const DeviceState& device, qint64 ahead)
{
    const DeviceKey key = device.nKey;
    if (aheadNow(key) == ahead)
        return;
    const qint64 now = static_cast<qint64>(Core::instance().now());
    change.keep([key, now, ahead](sqlite3* db) {
        return Statement(db, "INSERT OR REPLACE INTO clock_settings(device, since, seconds_ahead) VALUES(?1, ?2, ?3)")
            .bind(1, key)
            .bind(2, now)
            .bind(3, ahead)
            .exec();
    });
    keepUnneededHistoryForgotten(change, device);
    change.then([key] { reloadClock(key); });
}

// The time a date and a time of day of a record name; invalid when they name none.
QDateTime recordTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond)
{
    const QDate date(nYear, nMonth, nDay);
    const QTime time(nHour, nMinute, nSecond);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

bool hasTable(sqlite3* db, const char* name, bool* ok)
{
    const int found = storeTable(db, name);
    *ok = found >= 0;
    return found == 1;
}

} // namespace

ClockHistory::ClockHistory(std::vector<ClockSetting> settings) : m_settings(std::move(settings))
{
    for (size_t i = 1; i < m_settings.size(); ++i)
        m_settings[i].since = std::max(m_settings[i].since, m_settings[i - 1].since);
}

qint64 ClockHistory::aheadAt(qint64 t) const
{
    // The last setting made at t or before (of settings made at the same time, the later one).
    auto it = std::upper_bound(m_settings.begin(), m_settings.end(), t,
                               [](qint64 time, const ClockSetting& s) { return time < s.since; });
    return it == m_settings.begin() ? 0 : std::prev(it)->ahead;
}

std::vector<ClockHistory::Span> ClockHistory::spans(qint64 from, qint64 to) const
{
    std::vector<Span> out;
    qint64 begin = from;
    qint64 ahead = 0;
    qint64 since = 0;
    for (const ClockSetting& s : m_settings) {
        if (s.since > begin) {
            if (s.since >= to)
                break;
            out.push_back({begin, s.since, ahead, since});
            begin = s.since;
        }
        ahead = s.ahead;
        since = s.since;
    }
    if (begin < to)
        out.push_back({begin, to, ahead, since});
    return out;
}

time_t deviceNow(long lDeviceID)
{
    const DeviceKey key = deviceKeyOf(lDeviceID);
    return static_cast<time_t>(static_cast<qint64>(Core::instance().now()) + (key ? aheadNow(key) : 0));
}

QDateTime deviceDateTime(long lDeviceID)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(deviceNow(lDeviceID)));
}

ClockHistory clockHistory(DeviceKey key)
{
    std::lock_guard<std::mutex> lock(g_clockMutex);
    auto it = g_clocks.find(key);
    return it == g_clocks.end() ? ClockHistory() : ClockHistory(it->second);
}

time_t keepGeneralSettingsTime(StoreChange& change, const DeviceState& device, const QByteArray& record)
{
    if (record.size() != int(sizeof(tagTavu_SystemConfig)))
        return 0;
    const auto cfg = recordCopy<tagTavu_SystemConfig>(record);
    const QDateTime sent = recordTime(cfg->nYear, cfg->nMonth, cfg->nDay, cfg->nHour, cfg->nMinute, cfg->nSecond);
    if (!sent.isValid())
        return 0;
    const qint64 t = sent.toSecsSinceEpoch();
    const qint64 now = static_cast<qint64>(Core::instance().now());
    if (std::llabs(t - (now + aheadNow(device.nKey))) <= kSameTimeSeconds)
        return 0;
    keepClockAhead(change, device, t - now);
    return static_cast<time_t>(t);
}

void keepClockSync(StoreChange& change, const DeviceState& device)
{
    keepClockAhead(change, device, 0);
}

void keepClockSettingsFrom(StoreChange& change, DeviceKey key, qint64 before)
{
    // Every setting made up to that time but the last: the device's time from then on is that one's.
    change.keep([key, before](sqlite3* db) {
        return Statement(db, "DELETE FROM clock_settings WHERE device = ?1 AND rowid IN (SELECT rowid FROM "
                             "clock_settings WHERE device = ?1 AND since <= ?2 ORDER BY since DESC, rowid DESC "
                             "LIMIT -1 OFFSET 1)")
            .bind(1, key)
            .bind(2, before)
            .exec();
    });
    change.then([key] { reloadClock(key); });
}

void fillDeviceTime(const DeviceState& device, int nCommand, QByteArray* record)
{
    const QDateTime now = deviceDateTime(device.lDeviceID);
    const QDate date = now.date();
    const QTime time = now.time();
    if (nCommand == Tavu_Cfg_SystemGeneral) {
        RecordEdit<tagTavu_SystemConfig> cfg(record);
        if (!cfg)
            return;
        cfg->nYear = date.year();
        cfg->nMonth = date.month();
        cfg->nDay = date.day();
        cfg->nHour = time.hour();
        cfg->nMinute = time.minute();
        cfg->nSecond = time.second();
        return;
    }
    if (nCommand != Tavu_Cfg_ChannelTitle || record->size() < int(sizeof(tagTavu_ChannelTitleConfig)))
        return;
    // The overlay draws the time in the formats of the general settings.
    const QByteArray general =
        configLoadRecord(device, -1, Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig)));
    tagTavu_SystemConfig formats;
    std::memcpy(&formats, general.constData(), sizeof formats);
    // The overlay record is over a megabyte: only its clock fields are written.
    auto putInt = [record](size_t offset, int value) {
        record->replace(int(offset), int(sizeof value), reinterpret_cast<const char*>(&value), int(sizeof value));
    };
    using Overlay = tagTavu_ChannelTitleConfig;
    putInt(offsetof(Overlay, nYear), date.year());
    putInt(offsetof(Overlay, nMonth), date.month());
    putInt(offsetof(Overlay, nDay), date.day());
    putInt(offsetof(Overlay, nWeekDay), date.dayOfWeek() % 7);
    putInt(offsetof(Overlay, nHour), time.hour());
    putInt(offsetof(Overlay, nMinute), time.minute());
    putInt(offsetof(Overlay, nSecond), time.second());
    putInt(offsetof(Overlay, nDateFormat), formats.nDateFormat);
    putInt(offsetof(Overlay, nDateSeparator), formats.nDateSeparator);
    putInt(offsetof(Overlay, nTimeFormat), formats.nTimeFormat);
}

bool takeOverClocks(sqlite3* db)
{
    bool ok = createClockTable(db);
    if (!ok || !hasTable(db, "device_clocks", &ok))
        return ok;
    // The old offsets held for every time the device's recordings show: from the start.
    return Statement(db, "INSERT OR REPLACE INTO clock_settings(device, since, seconds_ahead) SELECT k.key, 0, "
                         "c.seconds_ahead FROM device_clocks c JOIN temp.entry_keys k ON k.entry = c.device "
                         "ORDER BY c.rowid")
               .exec()
           && execSql(db, "DROP TABLE device_clocks");
}

} // namespace tavusim
