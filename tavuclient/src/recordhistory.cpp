#include "recordhistory.h"

#include "configstore.h"
#include "deviceclock.h"
#include "digitalchannels.h"
#include "netdiag.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace tavusim {
namespace {

const int kRecordSize = int(sizeof(tagTavu_RecordConfig));
// Week plans are walked day by day over at most this many days before the end of a span.
constexpr qint64 kMaxPlanDays = 4000;

void historyStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS record_history(device INTEGER, channel INTEGER, since INTEGER, data BLOB)")
        .exec();
}

TAVU_FAMILY("record history", historyStart, nullptr)

bool hasHistory(long lDeviceID, int nChannel)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT 1 FROM record_history WHERE device = ? AND channel = ? LIMIT 1");
    q.bind(1, static_cast<long long>(lDeviceID)).bind(2, nChannel);
    return q.step();
}

void addHistory(long lDeviceID, int nChannel, qint64 since, const QByteArray& record)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "INSERT INTO record_history(device, channel, since, data) VALUES(?, ?, ?, ?)")
        .bind(1, static_cast<long long>(lDeviceID))
        .bind(2, nChannel)
        .bind(3, static_cast<long long>(since))
        .bindBlob(4, record.constData(), record.size())
        .exec();
}

struct Setting {
    qint64 since;
    QByteArray record;
};

// The channel's settings in the order they were saved, each from its time on; a save made after the
// device's clock was set back counts from the time of the save before it.
std::vector<Setting> settingsOf(const DeviceState& device, int nChannel)
{
    std::vector<Setting> out;
    {
        Core& core = Core::instance();
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        Statement q(core.db(), "SELECT since, data FROM record_history WHERE device = ? AND channel = ? ORDER BY rowid");
        q.bind(1, static_cast<long long>(device.lDeviceID)).bind(2, nChannel);
        while (q.step()) {
            const qint64 since = out.empty() ? q.integer(0) : std::max<qint64>(q.integer(0), out.back().since);
            out.push_back({since, q.blob(1)});
        }
    }
    if (out.empty())
        out.push_back({0, configLoadRecord(device, nChannel, Tavu_Cfg_Record, kRecordSize)});
    return out;
}

// The spans within [from, to) in which one record setting has the channel record.
void addSettingSpans(const QByteArray& data, qint64 from, qint64 to, std::vector<TimeSpan>* out)
{
    if (from >= to || data.size() != kRecordSize)
        return;
    tagTavu_RecordConfig cfg;
    std::memcpy(&cfg, data.constData(), sizeof cfg);
    if (cfg.nRecordMode == 1) {
        out->push_back({time_t(from), time_t(to)});
        return;
    }
    if (cfg.nRecordMode != 2)
        return;
    QDate day = QDateTime::fromSecsSinceEpoch(std::max(from, to - kMaxPlanDays * 86400)).date();
    for (;;) {
        const qint64 dayStart = day.startOfDay().toSecsSinceEpoch();
        if (dayStart >= to)
            break;
        const qint64 dayEnd = day.addDays(1).startOfDay().toSecsSinceEpoch();
        const int weekday = day.dayOfWeek() % 7; // Sunday first
        std::vector<TimeSpan> sections;
        for (const tagTavu_TimeSection& s : cfg.stSection[weekday]) {
            if (!(s.bEnable & 1))
                continue;
            const qint64 begin = qint64(s.nStartHour) * 3600 + qint64(s.nStartMinute) * 60 + s.nStartSecond;
            const qint64 end = qint64(s.nEndHour) * 3600 + qint64(s.nEndMinute) * 60 + s.nEndSecond;
            const qint64 b = std::max(from, dayStart + std::max<qint64>(0, begin));
            const qint64 e = std::min({to, dayEnd, dayStart + std::min<qint64>(86400, end)});
            if (b < e)
                sections.push_back({time_t(b), time_t(e)});
        }
        for (const TimeSpan& s : joinSpans(sections))
            out->push_back(s);
        day = day.addDays(1);
    }
}

} // namespace

void noteRecordSettings(const DeviceState& device, int nChannel, const QByteArray& record)
{
    if (record.size() != kRecordSize)
        return;
    const qint64 now = static_cast<qint64>(deviceNow(device.lDeviceID));
    const int first = nChannel < 0 ? 0 : nChannel;
    const int last = nChannel < 0 ? deviceChannelCount(device) - 1 : nChannel;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    for (int channel = first; channel <= last; ++channel) {
        if (!hasHistory(device.lDeviceID, channel))
            addHistory(device.lDeviceID, channel, 0, configLoadRecord(device, channel, Tavu_Cfg_Record, kRecordSize));
        addHistory(device.lDeviceID, channel, now, record);
    }
}

void noteReplacedRecordSettings(const DeviceState& device, int nChannel, const QByteArray& before,
                                const QByteArray& after)
{
    if (before.size() != kRecordSize || after.size() != kRecordSize || before == after)
        return;
    const qint64 now = static_cast<qint64>(deviceNow(device.lDeviceID));
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    if (!hasHistory(device.lDeviceID, nChannel))
        addHistory(device.lDeviceID, nChannel, 0, before);
    addHistory(device.lDeviceID, nChannel, now, after);
}

std::vector<TimeSpan> recordingSpans(const DeviceState& device, int nChannel, time_t from, time_t to)
{
    std::vector<TimeSpan> out;
    // A digital channel without a camera that answers has nothing to record.
    if (from >= to || !channelHasPicture(device, nChannel))
        return out;
    const std::vector<Setting> settings = settingsOf(device, nChannel);
    for (size_t i = 0; i < settings.size(); ++i) {
        const qint64 begin = std::max<qint64>(from, settings[i].since);
        const qint64 end = i + 1 < settings.size() ? std::min<qint64>(to, settings[i + 1].since) : qint64(to);
        addSettingSpans(settings[i].record, begin, end, &out);
    }
    return joinSpans(out);
}

std::vector<TimeSpan> joinSpans(std::vector<TimeSpan> spans)
{
    std::sort(spans.begin(), spans.end(), [](const TimeSpan& a, const TimeSpan& b) { return a.begin < b.begin; });
    std::vector<TimeSpan> out;
    for (const TimeSpan& s : spans) {
        if (s.begin >= s.end)
            continue;
        if (!out.empty() && s.begin <= out.back().end)
            out.back().end = std::max(out.back().end, s.end);
        else
            out.push_back(s);
    }
    return out;
}

std::vector<TimeSpan> intersectSpans(const std::vector<TimeSpan>& a, const std::vector<TimeSpan>& b)
{
    std::vector<TimeSpan> out;
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const time_t begin = std::max(a[i].begin, b[j].begin);
        const time_t end = std::min(a[i].end, b[j].end);
        if (begin < end)
            out.push_back({begin, end});
        if (a[i].end < b[j].end)
            ++i;
        else
            ++j;
    }
    return out;
}

} // namespace tavusim
