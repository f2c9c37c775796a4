#include "recordhistory.h"

#include "configstore.h"
#include "diskstate.h"
#include "netdiag.h"
#include "recordbytes.h"
#include "storechange.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace tavusim {
namespace {

const int kRecordSettingSize = int(sizeof(tagTavu_RecordConfig));
// Week plans are walked day by day over at most this many days before the end of a span.
constexpr qint64 kMaxPlanDays = 4000;

bool createHistoryTable(sqlite3* db)
{
    return execSql(db, "CREATE TABLE IF NOT EXISTS record_setting_history(device INTEGER, channel INTEGER, since INTEGER, "
                       "times BLOB); "
                       "CREATE INDEX IF NOT EXISTS record_setting_history_channel ON record_setting_history(device, channel)");
}

void historyStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    createHistoryTable(core.db());
}

TAVU_FAMILY("record history", historyStart, nullptr)

// The days of the local time of the tests' machine, each found once in a computation: a conversion
// of local time reads the time zone every time.
class LocalDays
{
public:
    struct Day {
        QDate date;
        qint64 start;
        qint64 end;
    };

    // The day time t lies in.
    Day dayOf(qint64 t)
    {
        auto it = std::upper_bound(m_days.begin(), m_days.end(), t, [](qint64 time, const Day& d) { return time < d.start; });
        if (it != m_days.begin() && t < std::prev(it)->end)
            return *std::prev(it);
        const QDate date = QDateTime::fromSecsSinceEpoch(t).date();
        const Day day{date, date.startOfDay().toSecsSinceEpoch(), date.addDays(1).startOfDay().toSecsSinceEpoch()};
        m_days.insert(it, day);
        return day;
    }

private:
    std::vector<Day> m_days; // in time order
};

// The spans within [from, to) of device time in which one setting has the channel record.
void addDeviceTimeSpans(const RecordTimes& times, qint64 from, qint64 to, qint64 ahead, LocalDays* days,
                        std::vector<TimeSpan>* out)
{
    if (from >= to || times.mode == 0)
        return;
    if (times.mode == 1) {
        out->push_back({time_t(from - ahead), time_t(to - ahead)});
        return;
    }
    for (LocalDays::Day day = days->dayOf(std::max(from, to - kMaxPlanDays * 86400)); day.start < to;
         day = days->dayOf(day.end)) {
        for (const std::pair<int, int>& s : times.days[size_t(day.date.dayOfWeek() % 7)]) { // Sunday first
            const qint64 b = std::max(from, day.start + s.first);
            const qint64 e = std::min({to, day.end, day.start + s.second});
            if (b < e)
                out->push_back({time_t(b - ahead), time_t(e - ahead)});
        }
    }
}

bool insertSetting(sqlite3* db, DeviceKey key, int channel, qint64 since, const QByteArray& times)
{
    return Statement(db, "INSERT INTO record_setting_history(device, channel, since, times) VALUES(?1, ?2, ?3, ?4)")
        .bind(1, key)
        .bind(2, channel)
        .bind(3, since)
        .bindBlob(4, times.constData(), times.size())
        .exec();
}

// The rows that say what the channels given that are not in the history yet had until now
// (`before`, each channel's): one for every channel when the device has no history yet and all its
// channels had the same.
std::vector<std::pair<int, RecordTimes>> baseRows(const DeviceState& device, const RecordHistory& history,
                                                  const std::vector<int>& channels,
                                                  const std::function<RecordTimes(int)>& before)
{
    std::vector<std::pair<int, RecordTimes>> base;
    for (int c : channels)
        if (!history.covers(c))
            base.emplace_back(c, before(c));
    if (history.empty() && int(base.size()) == deviceChannelCount(device)
        && std::all_of(base.begin(), base.end(), [&base](const auto& b) { return b.second == base.front().second; }))
        base = {{-1, base.front().second}};
    return base;
}

void keepBaseRows(StoreChange& change, DeviceKey key, const std::vector<std::pair<int, RecordTimes>>& base)
{
    if (base.empty())
        return;
    change.keep([key, base](sqlite3* db) {
        for (const auto& b : base)
            if (!insertSetting(db, key, b.first, 0, b.second.bytes()))
                return false;
        return true;
    });
}

RecordTimes storedRecordTimes(const DeviceState& device, int nChannel)
{
    return RecordTimes::of(configLoadRecord(device, nChannel, Tavu_Cfg_Record, kRecordSettingSize));
}

// Keeps the settings `after` gives channels (-1: every channel) from now on, as few rows as say them:
// one for every channel when every channel takes the same. A channel not in the history yet first
// gets what it had until then (`before`) as its setting of all earlier times. A setting a channel
// already has adds nothing; a row replaces one of the same second for the same channels.
void keepSettings(StoreChange& change, const DeviceState& device, const std::map<int, RecordTimes>& after,
                  const std::function<RecordTimes(int)>& before)
{
    const RecordHistory history = RecordHistory::of(device);
    const int channels = deviceChannelCount(device);
    const auto current = [&](int c) { return history.covers(c) ? history.currentOf(c) : before(c); };
    const auto all = after.find(-1);
    std::map<int, RecordTimes> rows;
    std::vector<int> reached; // the channels the rows reach
    if (all != after.end()) {
        bool changes = false;
        for (int c = 0; c < channels && !changes; ++c)
            changes = current(c) != all->second;
        if (changes)
            rows[-1] = all->second;
    } else {
        for (const auto& a : after)
            if (a.first >= 0 && a.first < channels && current(a.first) != a.second)
                rows[a.first] = a.second;
        const bool same = int(after.size()) == channels
                          && std::all_of(after.begin(), after.end(),
                                         [&after](const auto& a) { return a.second == after.begin()->second; });
        if (!rows.empty() && same)
            rows = {{-1, after.begin()->second}};
    }
    if (rows.empty())
        return;
    if (rows.count(-1))
        for (int c = 0; c < channels; ++c)
            reached.push_back(c);
    else
        for (const auto& r : rows)
            reached.push_back(r.first);
    const DeviceKey key = device.nKey;
    keepBaseRows(change, key, baseRows(device, history, reached, before));
    const qint64 now = static_cast<qint64>(Core::instance().now());
    std::vector<std::pair<int, QByteArray>> kept;
    for (const auto& r : rows)
        kept.emplace_back(r.first, r.second.bytes());
    change.keep([key, kept, now](sqlite3* db) {
        for (const auto& row : kept) {
            // A row for every channel replaces every row of the same second, one of a channel its own.
            if (!Statement(db, "DELETE FROM record_setting_history WHERE device = ?1 AND since = ?2 "
                               "AND (?3 < 0 OR channel = ?3)")
                     .bind(1, key)
                     .bind(2, now)
                     .bind(3, row.first)
                     .exec()
                || !insertSetting(db, key, row.first, now, row.second))
                return false;
        }
        return true;
    });
    keepUnneededHistoryForgotten(change, device);
}

} // namespace

RecordTimes RecordTimes::of(const QByteArray& record)
{
    RecordTimes out;
    if (record.size() != kRecordSettingSize)
        return out;
    const auto cfg = recordCopy<tagTavu_RecordConfig>(record);
    out.mode = cfg->nRecordMode == 1 || cfg->nRecordMode == 2 ? cfg->nRecordMode : 0;
    if (out.mode != 2)
        return out;
    for (size_t d = 0; d < 7; ++d) {
        std::vector<TimeSpan> sections;
        for (const tagTavu_TimeSection& s : cfg->stSection[d]) {
            if (!(s.bEnable & 1))
                continue;
            const qint64 begin = qint64(s.nStartHour) * 3600 + qint64(s.nStartMinute) * 60 + s.nStartSecond;
            const qint64 end = qint64(s.nEndHour) * 3600 + qint64(s.nEndMinute) * 60 + s.nEndSecond;
            sections.push_back({time_t(std::max<qint64>(0, begin)), time_t(std::min<qint64>(86400, end))});
        }
        for (const TimeSpan& s : joinSpans(sections))
            out.days[d].emplace_back(int(s.begin), int(s.end));
    }
    return out;
}

// As kept: the mode's byte; in automatic mode for each day the number of its sections and each
// section's first and end second of the day.
QByteArray RecordTimes::bytes() const
{
    QByteArray out(1, char(mode));
    if (mode == 2)
        for (const auto& day : days) {
            out.append(char(day.size()));
            for (const auto& section : day) {
                const qint32 seconds[2] = {section.first, section.second};
                out.append(reinterpret_cast<const char*>(seconds), int(sizeof seconds));
            }
        }
    return out;
}

RecordTimes RecordTimes::fromBytes(const QByteArray& bytes)
{
    RecordTimes out;
    if (bytes.isEmpty())
        return out;
    out.mode = bytes.at(0);
    int at = 1;
    if (out.mode == 2)
        for (auto& day : out.days) {
            const int count = at < bytes.size() ? quint8(bytes.at(at)) : -1;
            ++at;
            if (count < 0 || at + count * 8 > bytes.size())
                return RecordTimes();
            for (int i = 0; i < count; ++i, at += 8) {
                qint32 seconds[2];
                std::memcpy(seconds, bytes.constData() + at, sizeof seconds);
                day.emplace_back(seconds[0], seconds[1]);
            }
        }
    return out;
}

RecordHistory RecordHistory::of(const DeviceState& device, int nChannel)
{
    RecordHistory out;
    out.m_device = device;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), nChannel < 0 ? "SELECT channel, since, times FROM record_setting_history WHERE device = ?1 ORDER BY rowid"
                                        : "SELECT channel, since, times FROM record_setting_history WHERE device = ?1 "
                                          "AND channel IN (?2, -1) ORDER BY rowid");
    q.bind(1, device.nKey).bind(2, nChannel);
    while (q.step())
        out.m_rows.push_back({int(q.integer(0)), q.integer(1), RecordTimes::fromBytes(q.blob(2))});
    return out;
}

std::vector<RecordSetting> RecordHistory::settingsOf(int nChannel) const
{
    std::vector<RecordSetting> out;
    for (const Row& row : m_rows) {
        if (row.channel != nChannel && row.channel != -1)
            continue;
        // A save made at an earlier time of the library's clock than the one before it (a clock of
        // the tests set back) counts from that one's time.
        const qint64 since = out.empty() ? row.since : std::max(row.since, out.back().since);
        out.push_back({since, row.times});
    }
    if (out.empty())
        out.push_back({0, storedRecordTimes(m_device, nChannel)});
    return out;
}

bool RecordHistory::covers(int nChannel) const
{
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [nChannel](const Row& row) { return row.channel == nChannel || row.channel == -1; });
}

RecordTimes RecordHistory::currentOf(int nChannel) const
{
    for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row)
        if (row->channel == nChannel || row->channel == -1)
            return row->times;
    return storedRecordTimes(m_device, nChannel);
}

std::vector<std::pair<std::vector<RecordSetting>, std::vector<int>>> RecordHistory::sameSettings(qint64 from) const
{
    // A channel's settings from `from` on (the one in effect then and those after it) as the rows
    // that say them and the times they took effect: channels of the same rows are grouped.
    using Rows = std::vector<std::pair<size_t, qint64>>;
    std::map<Rows, std::vector<int>> byRows;
    std::vector<std::pair<RecordTimes, std::vector<int>>> byStored; // the channels no row reached
    const int channels = deviceChannelCount(m_device);
    for (int c = 0; c < channels; ++c) {
        Rows rows;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (m_rows[i].channel != c && m_rows[i].channel != -1)
                continue;
            const qint64 since = rows.empty() ? m_rows[i].since : std::max(m_rows[i].since, rows.back().second);
            if (since <= from)
                rows.clear();
            rows.emplace_back(i, since);
        }
        if (!rows.empty()) {
            byRows[rows].push_back(c);
            continue;
        }
        const RecordTimes stored = storedRecordTimes(m_device, c);
        auto same = std::find_if(byStored.begin(), byStored.end(), [&stored](const auto& g) { return g.first == stored; });
        if (same == byStored.end())
            byStored.push_back({stored, {c}});
        else
            same->second.push_back(c);
    }
    std::vector<std::pair<std::vector<RecordSetting>, std::vector<int>>> out;
    for (const auto& group : byRows) {
        std::vector<RecordSetting> settings;
        for (const auto& row : group.first)
            settings.push_back({row.second, m_rows[row.first].times});
        settings.front().since = std::min(settings.front().since, from);
        out.push_back({std::move(settings), group.second});
    }
    for (const auto& group : byStored)
        out.push_back({{{std::min<qint64>(0, from), group.first}}, group.second});
    return out;
}

std::vector<TimeSpan> recordingSpans(const std::vector<RecordSetting>& settings, qint64 from, qint64 to,
                                     const ClockHistory& clock)
{
    std::vector<TimeSpan> out;
    LocalDays days;
    for (size_t i = 0; i < settings.size(); ++i) {
        const qint64 begin = i == 0 ? from : std::max<qint64>(from, settings[i].since);
        const qint64 end = i + 1 < settings.size() ? std::min<qint64>(to, settings[i + 1].since) : to;
        if (begin >= end)
            continue;
        // The week plan is the device's week: each span of its clock's setting on its own.
        for (const ClockHistory::Span& s : clock.spans(begin, end))
            addDeviceTimeSpans(settings[i].times, s.begin + s.ahead, s.end + s.ahead, s.ahead, &days, &out);
    }
    return joinSpans(out);
}

void keepRecordSettings(StoreChange& change, const DeviceState& device, int nChannel, const QByteArray& record)
{
    if (record.size() != kRecordSettingSize)
        return;
    keepSettings(change, device, {{nChannel < 0 ? -1 : nChannel, RecordTimes::of(record)}},
                 [&device](int c) { return storedRecordTimes(device, c); });
}

void keepReplacedRecordSettings(StoreChange& change, const DeviceState& device, int nChannel,
                                const QByteArray& before, const QByteArray& after)
{
    if (before.size() != kRecordSettingSize || after.size() != kRecordSettingSize || nChannel < 0)
        return;
    const RecordTimes was = RecordTimes::of(before);
    keepSettings(change, device, {{nChannel, RecordTimes::of(after)}}, [was](int) { return was; });
}

void keepReplacedRecordSettings(StoreChange& change, const DeviceState& device, const std::vector<QByteArray>& before,
                                const std::vector<QByteArray>& after)
{
    std::map<int, RecordTimes> times;
    std::vector<RecordTimes> was;
    for (size_t c = 0; c < before.size() && c < after.size(); ++c) {
        if (before[c].size() != kRecordSettingSize || after[c].size() != kRecordSettingSize)
            return;
        was.push_back(RecordTimes::of(before[c]));
        times[int(c)] = RecordTimes::of(after[c]);
    }
    keepSettings(change, device, times, [&was](int c) { return c < int(was.size()) ? was[size_t(c)] : RecordTimes(); });
}

void noteReplacedRecordSettings(const DeviceState& device, int nChannel, const QByteArray& before,
                                const QByteArray& after)
{
    StoreChange change;
    keepReplacedRecordSettings(change, device, nChannel, before, after);
    if (!change.empty())
        change.commit();
}

void keepRecordSettingsUntilNow(StoreChange& change, const DeviceState& device)
{
    const RecordHistory history = RecordHistory::of(device);
    if (!history.empty())
        return;
    std::vector<int> channels;
    for (int c = 0; c < deviceChannelCount(device); ++c)
        channels.push_back(c);
    keepBaseRows(change, device.nKey,
                 baseRows(device, history, channels, [&device](int c) { return storedRecordTimes(device, c); }));
}

void keepRecordSettingsFrom(StoreChange& change, DeviceKey key, qint64 before)
{
    change.keep([key, before](sqlite3* db) {
        // Of the settings made up to that time, the last of each channel (or of every channel, when
        // none of the channel's own came after it) still says what the channel did then.
        std::vector<std::pair<long long, int>> rows; // rowid, channel; in the order kept
        {
            Statement q(db, "SELECT rowid, channel FROM record_setting_history WHERE device = ?1 AND since <= ?2 ORDER BY rowid");
            q.bind(1, key).bind(2, before);
            while (q.step())
                rows.emplace_back(q.integer(0), int(q.integer(1)));
            if (!q.finished())
                return false;
        }
        std::map<int, size_t> lastOfChannel; // -1: the last row for every channel
        for (size_t i = 0; i < rows.size(); ++i)
            lastOfChannel[rows[i].second] = i;
        std::set<size_t> needed;
        const auto all = lastOfChannel.find(-1);
        for (const auto& last : lastOfChannel) {
            // A channel's own row before the last row for every channel is replaced by that one.
            if (last.first >= 0 && all != lastOfChannel.end() && last.second < all->second)
                continue;
            needed.insert(last.second);
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            if (needed.count(i))
                continue;
            if (!Statement(db, "DELETE FROM record_setting_history WHERE rowid = ?1").bind(1, rows[i].first).exec())
                return false;
        }
        return true;
    });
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

bool takeOverRecordHistory(sqlite3* db)
{
    bool ok = createHistoryTable(db);
    const int old = ok ? storeTable(db, "record_history") : -1;
    if (old != 1)
        return old == 0;
    // Of the entries of one device the one saved last; its rows in the order kept, each save's time
    // of the device made the library's by the clock's offset the store kept.
    struct OldRow {
        long long key;
        int channel;
        qint64 since;
        QByteArray record;
    };
    std::vector<OldRow> rows;
    {
        Statement q(db, "SELECT k.key, h.channel, h.since, h.data, "
                        "  COALESCE((SELECT c.seconds_ahead FROM clock_settings c WHERE c.device = k.key "
                        "            ORDER BY c.rowid DESC LIMIT 1), 0) "
                        "FROM record_history h JOIN temp.entry_keys k ON k.entry = h.device "
                        "WHERE h.device = (SELECT h2.device FROM record_history h2 JOIN temp.entry_keys k2 "
                        "                  ON k2.entry = h2.device WHERE k2.key = k.key ORDER BY h2.rowid DESC LIMIT 1) "
                        "ORDER BY h.rowid");
        while (q.step()) {
            const qint64 since = q.integer(2);
            rows.push_back({q.integer(0), int(q.integer(1)), since > 0 ? since - q.integer(4) : 0, q.blob(3)});
        }
        if (!q.finished())
            return false;
    }
    // Saves that changed nothing of when a channel records are left out, and a save replaces the one
    // of the same channel in the same second.
    std::map<std::pair<long long, int>, std::vector<RecordSetting>> kept;
    for (const OldRow& row : rows) {
        std::vector<RecordSetting>& settings = kept[{row.key, row.channel}];
        const RecordTimes times = RecordTimes::of(row.record);
        if (!settings.empty() && settings.back().times == times)
            continue;
        if (!settings.empty() && settings.back().since == row.since)
            settings.pop_back();
        if (settings.empty() || settings.back().times != times)
            settings.push_back({row.since, times});
    }
    for (const auto& channel : kept)
        for (const RecordSetting& setting : channel.second)
            if (!insertSetting(db, channel.first.first, channel.first.second, setting.since, setting.times.bytes()))
                return false;
    return execSql(db, "DROP TABLE record_history");
}

} // namespace tavusim
