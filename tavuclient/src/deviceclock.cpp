#include "deviceclock.h"

#include "netdiag.h"
#include "recordbytes.h"

#include <QDate>
#include <QTime>

#include <cstdlib>
#include <map>
#include <mutex>

namespace tavusim {
namespace {

// A sent time this close to the device's own is the running time a page shows, sent back with the
// other settings: the ticks its clock missed and the part of a second cut off at the read.
constexpr qint64 kSameTimeSeconds = 5;

// The offset of every device whose clock was set, read from the store at the start and kept in step
// with it: every frame asks for its device's time. Lock order: the store, then this.
std::mutex g_clockMutex;
std::map<long, qint64> g_offsets;

void clockStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "CREATE TABLE IF NOT EXISTS device_clocks(device INTEGER PRIMARY KEY, seconds_ahead INTEGER)").exec();
    std::map<long, qint64> offsets;
    Statement q(core.db(), "SELECT device, seconds_ahead FROM device_clocks");
    while (q.step())
        offsets[long(q.integer(0))] = q.integer(1);
    std::lock_guard<std::mutex> clock(g_clockMutex);
    g_offsets.swap(offsets);
}

void clockStop()
{
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_offsets.clear();
}

TAVU_FAMILY("device clocks", clockStart, clockStop)

qint64 offsetOf(long lDeviceID)
{
    std::lock_guard<std::mutex> lock(g_clockMutex);
    auto it = g_offsets.find(lDeviceID);
    return it == g_offsets.end() ? 0 : it->second;
}

void setOffset(long lDeviceID, qint64 offset)
{
    // The store's lock is held until the offset in memory follows the one stored.
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    storeDeviceNumber("INSERT OR REPLACE INTO device_clocks(device, seconds_ahead) VALUES(?, ?)", lDeviceID, offset);
    std::lock_guard<std::mutex> clock(g_clockMutex);
    g_offsets[lDeviceID] = offset;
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

} // namespace

time_t deviceNow(long lDeviceID)
{
    return static_cast<time_t>(static_cast<qint64>(Core::instance().now()) + offsetOf(lDeviceID));
}

QDateTime deviceDateTime(long lDeviceID)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(deviceNow(lDeviceID)));
}

void setDeviceClock(long lDeviceID, time_t tNow)
{
    setOffset(lDeviceID, static_cast<qint64>(tNow) - static_cast<qint64>(Core::instance().now()));
}

void syncDeviceClock(long lDeviceID)
{
    setOffset(lDeviceID, 0);
}

void generalSettingsSaved(long lDeviceID, const QByteArray& record)
{
    if (record.size() != int(sizeof(tagTavu_SystemConfig)))
        return;
    tagTavu_SystemConfig cfg;
    std::memcpy(&cfg, record.constData(), sizeof cfg);
    const QDateTime sent = recordTime(cfg.nYear, cfg.nMonth, cfg.nDay, cfg.nHour, cfg.nMinute, cfg.nSecond);
    if (!sent.isValid())
        return;
    const qint64 t = sent.toSecsSinceEpoch();
    if (std::llabs(t - static_cast<qint64>(deviceNow(lDeviceID))) <= kSameTimeSeconds)
        return;
    setDeviceClock(lDeviceID, static_cast<time_t>(t));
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

} // namespace tavusim
