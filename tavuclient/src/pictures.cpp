// Pictures of the simulated devices. Those of the snapshot settings and of the timed snapshot plans
// are derived from the device, channel and time of each (so that every search over the same span
// finds the same files): the settings of each channel are kept with the library's time from which
// they hold (all that decided a moment the disks may still hold), so that a plan switched on takes
// pictures from then on only, whatever the device's clock does after. A channel whose camera stops
// answering is kept with an empty plan from the first look that finds it so: it takes no more. The
// pictures of an alarm's snapshot link are kept as they are taken, each with the library's time and
// the device's of its moment, until the disks no longer hold that moment. Every picture fills the disks as it is taken (diskstate.cpp).
#include "pictures.h"

#include "configdefaults.h"
#include "configstore.h"
#include "digitalchannels.h"
#include "diskstate.h"
#include "netdiag.h"
#include "recordbytes.h"
#include "storechange.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace tavusim {
namespace {

// How often the snapshot settings take a picture while they take them.
const time_t kSnapSeconds = 300;
// A timed snapshot interval below this is taken as this.
const int kShortestInterval = 1;
// What a picture takes on the disks, in MB: some 160 KB (the files measure 60 to 260 KB).
const double kPictureMB = 160.0 / 1024.0;

// Picture types of the record search.
enum {
    kAllPictures = 7,
    kAlarmPicture = 8,
    kDetectionPicture = 9,
    kRegularPicture = 10,
    kManualPicture = 11,
    kAnalysisPicture = 14,
    kEveryPicture = 16,
};

// Normal type bit of a week plan section.
const unsigned kNormalType = 4;

// The default plans of each command by the kind of device, of every channel: a device's plans before
// its first save, asked for by every look at its disks.
std::mutex g_defaultsMutex;
std::map<std::tuple<int, int, int, int>, std::shared_ptr<const std::vector<QByteArray>>> g_defaults;

bool takeOverOldPictures(sqlite3* db);

void picturesStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    sqlite3* db = core.db();
    execSql(db,
            "CREATE TABLE IF NOT EXISTS snapshot_plans(id INTEGER PRIMARY KEY, key INTEGER NOT NULL, "
            "channel INTEGER NOT NULL, command INTEGER NOT NULL, since INTEGER NOT NULL, plan BLOB);"
            "CREATE INDEX IF NOT EXISTS snapshot_plans_of_channel ON snapshot_plans(key, channel, command);"
            "CREATE TABLE IF NOT EXISTS alarm_pictures(id INTEGER PRIMARY KEY, key INTEGER NOT NULL, "
            "channel INTEGER NOT NULL, at INTEGER NOT NULL, shown INTEGER NOT NULL, type INTEGER NOT NULL);"
            "CREATE INDEX IF NOT EXISTS alarm_pictures_by_channel ON alarm_pictures(key, channel, shown);"
            "CREATE INDEX IF NOT EXISTS alarm_pictures_by_time ON alarm_pictures(key, at)");
    inWriteTransaction(db, "the pictures of before stay as they were kept", [db] { return takeOverOldPictures(db); });
}

void picturesStop()
{
    std::lock_guard<std::mutex> lock(g_defaultsMutex);
    g_defaults.clear();
}

TAVU_FAMILY("pictures", picturesStart, picturesStop)

int planSize(int nCommand)
{
    return nCommand == Tavu_Cfg_Snap ? int(sizeof(tagTavu_SnapConfig)) : int(sizeof(tagTavu_SnapScheduleChannel));
}

int recordSize(int nCommand)
{
    return nCommand == Tavu_Cfg_Snap ? planSize(nCommand) : int(sizeof(tagTavu_SnapSchedule));
}

// The part of a record that is a channel's plan: the whole snapshot settings record, or the
// channel's block of the timed snapshot plans.
QByteArray planOf(int nCommand, int nChannel, const QByteArray& record)
{
    if (nCommand == Tavu_Cfg_Snap)
        return record.size() == planSize(nCommand) ? record : QByteArray();
    const int size = planSize(nCommand);
    if (record.size() != int(sizeof(tagTavu_SnapSchedule)) || nChannel < 0 || nChannel >= 64)
        return QByteArray();
    return record.mid(nChannel * size, size);
}

// The plan of each channel (0 to 63) that a device starts with.
std::shared_ptr<const std::vector<QByteArray>> defaultPlans(const DeviceState& device, int nCommand)
{
    const auto key = std::make_tuple(device.nDevType, device.nChannelNum, device.nExtChannelNum, nCommand);
    {
        std::lock_guard<std::mutex> lock(g_defaultsMutex);
        const auto it = g_defaults.find(key);
        if (it != g_defaults.end())
            return it->second;
    }
    auto plans = std::make_shared<std::vector<QByteArray>>();
    const QByteArray all = nCommand == Tavu_Cfg_SnapSchedule
                               ? configDefaultRecord(device, -1, nCommand, recordSize(nCommand))
                               : QByteArray();
    for (int c = 0; c < 64; ++c)
        plans->push_back(planOf(nCommand, c, all.isNull() ? configDefaultRecord(device, c, nCommand, recordSize(nCommand)) : all));
    std::lock_guard<std::mutex> lock(g_defaultsMutex);
    g_defaults[key] = plans;
    return plans;
}

// A plan kept for a channel: the library's time it holds from, and the plan.
using KeptPlan = std::pair<qint64, QByteArray>;

std::vector<KeptPlan> keptPlans(sqlite3* db, DeviceKey key, int nChannel, int nCommand)
{
    std::vector<KeptPlan> out;
    Statement q(db, "SELECT since, plan FROM snapshot_plans WHERE key = ?1 AND channel = ?2 AND command = ?3 ORDER BY id");
    q.bind(1, key).bind(2, nChannel).bind(3, nCommand);
    while (q.step())
        out.emplace_back(q.integer(0), q.blob(1));
    return out;
}

// A step that keeps a channel's plan as holding from `since`, unless it is the one in force. A plan
// of the same second as the last one kept replaces it, so that a second holds one plan.
std::function<bool(sqlite3*)> planStep(DeviceKey key, int nChannel, int nCommand, qint64 since, const QByteArray& plan,
                                       const QByteArray& byDefault)
{
    return [=](sqlite3* db) {
        const std::vector<KeptPlan> kept = keptPlans(db, key, nChannel, nCommand);
        if ((kept.empty() ? byDefault : kept.back().second) == plan)
            return true;
        if (!kept.empty() && kept.back().first == since) {
            const QByteArray& before = kept.size() > 1 ? kept[kept.size() - 2].second : byDefault;
            Statement last(db, before == plan
                                   ? "DELETE FROM snapshot_plans WHERE id = (SELECT MAX(id) FROM snapshot_plans "
                                     "WHERE key = ?1 AND channel = ?2 AND command = ?3)"
                                   : "UPDATE snapshot_plans SET plan = ?4 WHERE id = (SELECT MAX(id) FROM snapshot_plans "
                                     "WHERE key = ?1 AND channel = ?2 AND command = ?3)");
            last.bind(1, key).bind(2, nChannel).bind(3, nCommand);
            if (before != plan)
                last.bindBlob(4, plan.constData(), plan.size());
            return last.exec();
        }
        return Statement(db, "INSERT INTO snapshot_plans(key, channel, command, since, plan) VALUES(?1, ?2, ?3, ?4, ?5)")
            .bind(1, key)
            .bind(2, nChannel)
            .bind(3, nCommand)
            .bind(4, since)
            .bindBlob(5, plan.constData(), plan.size())
            .exec();
    };
}

// The plan a channel has in force: its snapshot settings or its block of the timed plans while its
// camera answers; without a picture (a digital channel whose camera does not answer) an empty plan,
// which takes none.
QByteArray planInForce(const QByteArray& plan, bool hasPicture)
{
    return hasPicture ? plan : QByteArray();
}

// Forgets the plans of a device that no time from `before` (library time) on needs: of each channel's
// plans, those another one kept after them has replaced by then. A plan kept before one of a later
// time (by a clock of the tests set back) holds from that one's time, so it counts as replaced only
// once every plan up to the one replacing it was kept by then.
bool forgetPlansBefore(sqlite3* db, DeviceKey key, qint64 before)
{
    return Statement(db, "DELETE FROM snapshot_plans WHERE key = ?1 AND EXISTS (SELECT 1 FROM snapshot_plans s "
                         "WHERE s.key = ?1 AND s.channel = snapshot_plans.channel "
                         "AND s.command = snapshot_plans.command AND s.id > snapshot_plans.id AND s.since <= ?2 "
                         "AND NOT EXISTS (SELECT 1 FROM snapshot_plans t WHERE t.key = ?1 AND t.channel = s.channel "
                         "AND t.command = s.command AND t.id < s.id AND t.since > ?2))")
        .bind(1, key)
        .bind(2, before)
        .exec();
}

// A plan with the span of library time in which it held.
struct PlanSpan {
    TimeSpan span;
    QByteArray plan;
};

// The plans over [from, to) of library time: the default before the first one kept, each kept one
// until the next (one kept at an earlier time than the one before it, by a clock of the tests set
// back, holds from that one's time).
std::vector<PlanSpan> spansOfPlans(const std::vector<KeptPlan>& kept, const QByteArray& byDefault, qint64 from, qint64 to)
{
    std::vector<PlanSpan> out;
    qint64 begin = from;
    qint64 since = from;
    QByteArray plan = byDefault;
    for (const KeptPlan& k : kept) {
        since = std::max(since, k.first);
        const qint64 end = std::min(since, to);
        if (begin < end)
            out.push_back({{time_t(begin), time_t(end)}, plan});
        begin = std::max(from, since);
        plan = k.second;
    }
    if (begin < to)
        out.push_back({{time_t(begin), time_t(to)}, plan});
    return out;
}

// The plans of a channel over [from, to) of library time. A plan in force that was not kept as it
// changed (a store written before plans were kept, settings restored or imported, the channel's
// camera stopped answering or came back) is kept first, as holding from now.
std::vector<PlanSpan> planSpans(const DeviceState& device, int nChannel, int nCommand, bool hasPicture, qint64 from,
                                qint64 to)
{
    std::vector<KeptPlan> kept;
    {
        Core& core = Core::instance();
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        kept = keptPlans(core.db(), device.nKey, nChannel, nCommand);
    }
    const QByteArray byDefault = defaultPlans(device, nCommand)->at(size_t(nChannel));
    const QByteArray record = planOf(nCommand, nChannel,
                                     configLoadRecord(device, nCommand == Tavu_Cfg_Snap ? nChannel : -1, nCommand,
                                                      recordSize(nCommand)));
    const QByteArray current = planInForce(record, hasPicture);
    if (!record.isEmpty() && current != (kept.empty() ? byDefault : kept.back().second)) {
        const qint64 now = static_cast<qint64>(Core::instance().now());
        StoreChange change;
        change.keep(planStep(device.nKey, nChannel, nCommand, now, current, byDefault));
        keepUnneededHistoryForgotten(change, device);
        if (change.commit()) {
            Core& core = Core::instance();
            std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
            kept = keptPlans(core.db(), device.nKey, nChannel, nCommand);
        }
    }
    return spansOfPlans(kept, byDefault, from, to);
}

// The seconds of the day a section of a week plan spans, [begin, end); its fields as saved, whatever
// their range.
std::pair<qint64, qint64> sectionSeconds(const tagTavu_TimeSection& s)
{
    return {qint64(s.nStartHour) * 3600 + qint64(s.nStartMinute) * 60 + s.nStartSecond,
            qint64(s.nEndHour) * 3600 + qint64(s.nEndMinute) * 60 + s.nEndSecond};
}

// When the snapshot settings take pictures: always in manual mode, in the sections of the normal
// type of its week in automatic mode, never while closed.
RecordTimes snapshotTimes(const tagTavu_SnapConfig& cfg)
{
    RecordTimes out;
    out.mode = cfg.nSnapMode == 1 ? 1 : cfg.nSnapMode == 2 ? 2 : 0;
    if (out.mode != 2)
        return out;
    for (size_t d = 0; d < 7; ++d) {
        std::vector<TimeSpan> sections;
        for (int i = 0; i < 6; ++i) {
            const tagTavu_TimeSection& s = cfg.stSection[d][i];
            if (!(s.bEnable & 1) || !(cfg.nTypeMask[d][i] & kNormalType))
                continue;
            const std::pair<qint64, qint64> seconds = sectionSeconds(s);
            sections.push_back({time_t(std::max<qint64>(0, seconds.first)), time_t(std::min<qint64>(86400, seconds.second))});
        }
        for (const TimeSpan& s : joinSpans(sections))
            out.days[d].emplace_back(int(s.begin), int(s.end));
    }
    return out;
}

// Whether a week of sections takes normal pictures at a time of the device.
bool normalSectionAt(const tagTavu_SnapConfig& cfg, time_t t)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(qint64(t));
    const int day = at.date().dayOfWeek() % 7; // Sunday first
    const int second = at.time().msecsSinceStartOfDay() / 1000;
    for (int i = 0; i < 6; ++i) {
        const tagTavu_TimeSection& s = cfg.stSection[day][i];
        if (!(s.bEnable & 1) || !(cfg.nTypeMask[day][i] & kNormalType))
            continue;
        const std::pair<qint64, qint64> seconds = sectionSeconds(s);
        if (second >= seconds.first && second < seconds.second)
            return true;
    }
    return false;
}

// The seconds of the day at which a timed plan of mode 1 takes the pictures it stores, in order; a
// point at no time of the day takes none.
std::vector<int> storedSeconds(const tagTavu_SnapScheduleChannel& plan)
{
    std::vector<int> seconds;
    for (int i = 0; i < std::max(0, std::min(plan.nPointNum, 256)); ++i) {
        const tagTavu_SnapTimePoint& point = plan.stPoint[i];
        if ((point.bStorage & 1) && point.nHour >= 0 && point.nHour < 24 && point.nMinute >= 0 && point.nMinute < 60
            && point.nSecond >= 0 && point.nSecond < 60)
            seconds.push_back(point.nHour * 3600 + point.nMinute * 60 + point.nSecond);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds;
}

// The device times within [begin, end) of the seconds of each day given.
template <typename Each>
void eachDayAt(const std::vector<int>& seconds, time_t begin, time_t end, Each each)
{
    if (seconds.empty())
        return;
    for (QDate day = QDateTime::fromSecsSinceEpoch(qint64(begin)).date(); day.startOfDay().toSecsSinceEpoch() < qint64(end);
         day = day.addDays(1)) {
        const qint64 start = day.startOfDay().toSecsSinceEpoch();
        for (int second : seconds) {
            const time_t t = time_t(start + second);
            if (t >= begin && t < end && !each(t))
                return;
        }
    }
}

struct Taken {
    time_t at; // the device's time
    int nType;
};

// Whether a search of a type (7 or 16: every type) asks for pictures of another.
bool wanted(int nSearched, int nType)
{
    return nSearched == kAllPictures || nSearched == kEveryPicture || nSearched == nType;
}

// The pictures of the snapshot settings within [begin, end) of the device's time: every kSnapSeconds
// of its clock, always in manual mode, in the sections of the normal type in automatic mode. At most
// nMax in all.
void snapshotPictures(const tagTavu_SnapConfig& cfg, time_t begin, time_t end, int nType, int nMax,
                      std::vector<Taken>* out)
{
    if (cfg.nSnapMode != 1 && cfg.nSnapMode != 2)
        return;
    const int type = cfg.nSnapMode == 1 ? kManualPicture : kRegularPicture;
    if (!wanted(nType, type))
        return;
    for (time_t t = (begin + kSnapSeconds - 1) / kSnapSeconds * kSnapSeconds; t < end && int(out->size()) < nMax;
         t += kSnapSeconds)
        if (cfg.nSnapMode == 1 || normalSectionAt(cfg, t))
            out->push_back({t, type});
}

// The pictures of a timed snapshot plan that go to the device's storage within [begin, end) of its
// time: every interval, or at the times of day marked for storage. At most nMax in all.
void timedPictures(const tagTavu_SnapScheduleChannel& plan, time_t begin, time_t end, int nType, int nMax,
                   std::vector<Taken>* out)
{
    if (!wanted(nType, kRegularPicture))
        return;
    if (plan.nMode == 0 && plan.nStorageInterval > 0) {
        const time_t step = std::max(plan.nStorageInterval, kShortestInterval);
        for (time_t t = (begin + step - 1) / step * step; t < end && int(out->size()) < nMax; t += step)
            out->push_back({t, kRegularPicture});
    } else if (plan.nMode == 1) {
        eachDayAt(storedSeconds(plan), begin, end, [out, nMax](time_t t) {
            out->push_back({t, kRegularPicture});
            return int(out->size()) < nMax;
        });
    }
}

// The picture type of an alarm's pictures, by the alarm's kind.
int alarmPictureType(int nAlarmKind)
{
    switch (nAlarmKind) {
    case Tavu_Alarm_Input:
    case Tavu_Alarm_DiskFull:
    case Tavu_Alarm_DiskError:
        return kAlarmPicture;
    case Tavu_Alarm_VideoAnalyse:
    case Tavu_Alarm_BlurCheck: // a diagnosis of the picture
        return kAnalysisPicture;
    default:
        return kDetectionPicture;
    }
}

bool inSpans(const std::vector<TimeSpan>& spans, qint64 t)
{
    for (const TimeSpan& s : spans)
        if (t >= s.begin && t < s.end)
            return true;
    return false;
}

std::uint64_t pictureHash(DeviceKey key, int nChannel, time_t t)
{
    std::uint64_t x = std::uint64_t(key) * 0x9e3779b97f4a7c15ull ^ (std::uint64_t(nChannel) << 40) ^ std::uint64_t(t);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

tagTavu_RecordInfo pictureFile(const DeviceState& device, int nChannel, const Taken& taken)
{
    const std::uint64_t h = pictureHash(device.nKey, nChannel, taken.at);
    tagTavu_RecordInfo rec;
    std::memset(&rec, 0, sizeof rec);
    rec.lDeviceID = device.lDeviceID;
    rec.nChannel = nChannel;
    rec.nRemote = 1;
    rec.nRecordType = taken.nType;
    rec.nFileSize = 60 + int(h % 200);
    rec.nBeginTime = taken.at;
    rec.nEndTime = taken.at;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(qint64(taken.at));
    const QByteArray name = QStringLiteral("/idea0/%1/%2/%3[P][@%4][%5].jpg")
                                .arg(at.toString(QStringLiteral("yyyy-MM-dd")))
                                .arg(nChannel + 1, 3, 10, QLatin1Char('0'))
                                .arg(at.toString(QStringLiteral("hh.mm.ss")))
                                .arg(uint(h & 0xffff), 4, 16, QLatin1Char('0'))
                                .arg(taken.nType)
                                .toLocal8Bit();
    qstrncpy(rec.szFileName, name.constData(), sizeof rec.szFileName);
    return rec;
}

// A span of library time whose pictures the disks hold, and how far the device's clock ran ahead of
// the library's in it.
struct HeldPart {
    TimeSpan library;
    qint64 ahead;
};

// The parts of what the disks hold, up to now, whose device time lies within [from, to): in the
// device's time order.
std::vector<HeldPart> heldParts(const HeldRecordings& held, time_t from, time_t to)
{
    std::vector<HeldPart> out;
    if (held.spans.empty())
        return out;
    const qint64 now = static_cast<qint64>(Core::instance().now());
    for (const ClockHistory::Span& part : held.clock.spans(held.spans.front().begin, std::min<qint64>(now, held.spans.back().end)))
        for (const TimeSpan& s : intersectSpans(held.spans, {{time_t(part.begin), time_t(part.end)}})) {
            const qint64 begin = std::max<qint64>(s.begin, qint64(from) - part.ahead);
            const qint64 end = std::min<qint64>(s.end, qint64(to) - part.ahead);
            if (begin < end)
                out.push_back({{time_t(begin), time_t(end)}, part.ahead});
        }
    std::stable_sort(out.begin(), out.end(), [](const HeldPart& a, const HeldPart& b) {
        return a.library.begin + a.ahead < b.library.begin + b.ahead;
    });
    return out;
}

// The pictures a plan took within the parts held, in the device's time, at most nMax.
void planPictures(int nCommand, const std::vector<PlanSpan>& plans, const std::vector<HeldPart>& parts, int nType,
                  int nMax, std::vector<Taken>* out)
{
    for (const HeldPart& part : parts)
        for (const PlanSpan& p : plans)
            for (const TimeSpan& s : intersectSpans({part.library}, {p.span})) {
                const time_t begin = time_t(s.begin + part.ahead);
                const time_t end = time_t(s.end + part.ahead);
                if (nCommand == Tavu_Cfg_Snap)
                    snapshotPictures(*recordCopy<tagTavu_SnapConfig>(p.plan), begin, end, nType, nMax, out);
                else
                    timedPictures(*recordCopy<tagTavu_SnapScheduleChannel>(p.plan), begin, end, nType, nMax, out);
            }
}

// The kind of picture an alarm of the device log of before took, by the alarm's kind as the log
// numbers it.
int loggedPictureType(int nLogKind)
{
    switch (nLogKind) {
    case 0: // an alarm input
    case 2: // a manual alarm
    case 7: // the disks
    case 8:
        return kAlarmPicture;
    case 12: // video analysis and its picture diagnoses
        return kAnalysisPicture;
    default:
        return kDetectionPicture;
    }
}

// A store of before kept the plans from the device's time of their save and the pictures of the
// alarms as marks of the device log's entries: both are taken over as kept now, their library time
// the device's less its clock's offset of now.
bool takeOverOldPictures(sqlite3* db)
{
    const char ahead[] = "COALESCE((SELECT c.seconds_ahead FROM clock_settings c WHERE c.device = o.key "
                         "ORDER BY c.since DESC, c.rowid DESC LIMIT 1), 0)";
    const int plans = storeTable(db, "picture_plans");
    if (plans < 0)
        return false;
    if (plans == 1
        && !(execSql(db, (QByteArray("INSERT INTO snapshot_plans(key, channel, command, since, plan) "
                                     "SELECT o.key, o.channel, o.command, o.since - ")
                          + ahead + " , o.plan FROM picture_plans o ORDER BY o.id")
                             .constData())
             && execSql(db, "DROP TABLE picture_plans")))
        return false;
    Statement column(db, "SELECT COUNT(*) FROM pragma_table_info('device_log') WHERE name = 'snaps'");
    if (!column.step())
        return false;
    if (column.integer(0) == 0)
        return true;
    std::vector<std::tuple<DeviceKey, qint64, qint64, int, QByteArray>> old;
    {
        Statement q(db, (QByteArray("SELECT o.key, o.at, o.at - ") + ahead
                         + ", o.sub, o.snaps FROM device_log o WHERE o.snaps IS NOT NULL AND o.main = 4 ORDER BY o.id")
                            .constData());
        while (q.step())
            old.emplace_back(q.integer(0), q.integer(1), q.integer(2), int(q.integer(3)), q.blob(4));
        if (!q.finished())
            return false;
    }
    for (const auto& o : old)
        for (char c : std::get<4>(o))
            if (!Statement(db, "INSERT INTO alarm_pictures(key, channel, at, shown, type) VALUES(?1, ?2, ?3, ?4, ?5)")
                     .bind(1, std::get<0>(o))
                     .bind(2, int(static_cast<unsigned char>(c)))
                     .bind(3, std::get<2>(o))
                     .bind(4, std::get<1>(o))
                     .bind(5, loggedPictureType(std::get<3>(o) % 15))
                     .exec())
                return false;
    return execSql(db, "ALTER TABLE device_log DROP COLUMN snaps");
}

} // namespace

void keepPicturePlan(StoreChange& change, const DeviceState& device, int nChannel, int nCommand,
                     const QByteArray& record)
{
    if (nCommand != Tavu_Cfg_Snap && nCommand != Tavu_Cfg_SnapSchedule)
        return;
    const int channels = std::min(deviceChannelCount(device), 64);
    const bool every = nChannel < 0 || nCommand == Tavu_Cfg_SnapSchedule;
    const qint64 since = static_cast<qint64>(Core::instance().now());
    const std::shared_ptr<const std::vector<QByteArray>> byDefault = defaultPlans(device, nCommand);
    const std::vector<bool> pictures = channelsWithPicture(device, channels);
    for (int c = every ? 0 : nChannel; c < (every ? channels : std::min(nChannel + 1, channels)); ++c) {
        const QByteArray plan = planOf(nCommand, c, record);
        if (!plan.isEmpty())
            change.keep(planStep(device.nKey, c, nCommand, since, planInForce(plan, pictures[size_t(c)]),
                                 byDefault->at(size_t(c))));
    }
    keepUnneededHistoryForgotten(change, device);
}

void keepPicturePlansInForce(StoreChange& change, const DeviceState& device)
{
    change.keep([device](sqlite3* db) {
        const qint64 now = static_cast<qint64>(Core::instance().now());
        const int channels = std::min(deviceChannelCount(device), 64);
        const std::vector<bool> pictures = channelsWithPicture(device, channels);
        for (int command : {Tavu_Cfg_Snap, Tavu_Cfg_SnapSchedule}) {
            const std::shared_ptr<const std::vector<QByteArray>> byDefault = defaultPlans(device, command);
            const QByteArray all = command == Tavu_Cfg_SnapSchedule
                                       ? configLoadRecord(device, -1, command, recordSize(command))
                                       : QByteArray();
            for (int c = 0; c < channels; ++c) {
                const QByteArray current =
                    planOf(command, c, all.isNull() ? configLoadRecord(device, c, command, recordSize(command)) : all);
                if (!current.isEmpty()
                    && !planStep(device.nKey, c, command, now, planInForce(current, pictures[size_t(c)]),
                                 byDefault->at(size_t(c)))(db))
                    return false;
            }
        }
        return true;
    });
    keepUnneededHistoryForgotten(change, device);
}

void keepAlarmPictures(StoreChange& change, const DeviceState& device, int nAlarmKind, const std::vector<int>& channels)
{
    const int count = std::min(deviceChannelCount(device), 64);
    const std::vector<bool> pictures = channelsWithPicture(device, count);
    std::vector<int> taken;
    for (int c : channels)
        if (c >= 0 && c < count && pictures[size_t(c)])
            taken.push_back(c);
    if (taken.empty())
        return;
    const DeviceKey key = device.nKey;
    const qint64 at = static_cast<qint64>(Core::instance().now());
    const qint64 shown = static_cast<qint64>(deviceNow(device.lDeviceID));
    const int type = alarmPictureType(nAlarmKind);
    change.keep([key, taken, at, shown, type](sqlite3* db) {
        for (int c : taken)
            if (!Statement(db, "INSERT INTO alarm_pictures(key, channel, at, shown, type) VALUES(?1, ?2, ?3, ?4, ?5)")
                     .bind(1, key)
                     .bind(2, c)
                     .bind(3, at)
                     .bind(4, shown)
                     .bind(5, type)
                     .exec())
                return false;
        return true;
    });
}

bool isPictureSearch(int nType)
{
    return (nType >= kAllPictures && nType <= kAnalysisPicture) || nType == kEveryPicture;
}

bool isPictureRecord(int nRecordType)
{
    return nRecordType > kAllPictures && nRecordType <= kAnalysisPicture;
}

std::vector<tagTavu_RecordInfo> devicePictures(const DeviceState& device, int nChannel, time_t from, time_t to,
                                               int nType, int nMax)
{
    // What the disks hold up to now is searched, whatever the device's clock shows now (set back, it
    // shows some pictures' times again) and whether the channel's camera answers now.
    std::vector<tagTavu_RecordInfo> out;
    from = std::max<time_t>(from, 0);
    if (from >= to || nMax <= 0 || nChannel < 0 || nChannel >= 64)
        return out;
    const HeldRecordings held = heldRecordings(device, true);
    const std::vector<HeldPart> parts = heldParts(held, from, to);
    if (parts.empty())
        return out;
    std::vector<Taken> taken;
    if (wanted(nType, kRegularPicture) || wanted(nType, kManualPicture)) {
        qint64 first = parts.front().library.begin;
        qint64 last = parts.front().library.end;
        for (const HeldPart& p : parts) {
            first = std::min<qint64>(first, p.library.begin);
            last = std::max<qint64>(last, p.library.end);
        }
        const bool hasPicture = channelHasPicture(device, nChannel);
        for (int command : {Tavu_Cfg_Snap, Tavu_Cfg_SnapSchedule}) {
            std::vector<Taken> byPlan;
            planPictures(command, planSpans(device, nChannel, command, hasPicture, first, last), parts, nType, nMax,
                         &byPlan);
            taken.insert(taken.end(), byPlan.begin(), byPlan.end());
        }
    }
    {
        const qint64 libraryNow = static_cast<qint64>(Core::instance().now());
        Core& core = Core::instance();
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        Statement q(core.db(), "SELECT shown, type, at FROM alarm_pictures WHERE key = ?1 AND channel = ?2 "
                               "AND shown >= ?3 AND shown < ?4 ORDER BY shown, id");
        q.bind(1, device.nKey).bind(2, nChannel).bind(3, qint64(from)).bind(4, qint64(to));
        int found = 0;
        while (found < nMax && q.step()) {
            const int type = int(q.integer(1));
            const qint64 at = q.integer(2);
            if (wanted(nType, type) && at <= libraryNow && inSpans(held.spans, at)) {
                taken.push_back({time_t(q.integer(0)), type});
                ++found;
            }
        }
    }
    std::sort(taken.begin(), taken.end(),
              [](const Taken& a, const Taken& b) { return a.at != b.at ? a.at < b.at : a.nType < b.nType; });
    for (size_t i = 0; i < taken.size() && int(out.size()) < nMax; ++i) {
        // One picture of a kind a second, however many reasons took it.
        if (i > 0 && taken[i].at == taken[i - 1].at && taken[i].nType == taken[i - 1].nType)
            continue;
        out.push_back(pictureFile(device, nChannel, taken[i]));
    }
    return out;
}

std::vector<std::pair<std::vector<TimeSpan>, double>> pictureWrites(const DeviceState& device,
                                                                    const std::vector<bool>& pictures, qint64 from,
                                                                    qint64 to, const ClockHistory& clock)
{
    std::vector<std::pair<std::vector<TimeSpan>, double>> out;
    if (from >= to)
        return out;
    Core& core = Core::instance();
    std::map<std::pair<int, int>, std::vector<KeptPlan>> kept; // by command and channel
    std::vector<TimeSpan> alarms;
    {
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        Statement q(core.db(), "SELECT command, channel, since, plan FROM snapshot_plans WHERE key = ?1 ORDER BY id");
        q.bind(1, device.nKey);
        while (q.step())
            kept[{int(q.integer(0)), int(q.integer(1))}].emplace_back(q.integer(2), q.blob(3));
        Statement a(core.db(), "SELECT at FROM alarm_pictures WHERE key = ?1 AND at >= ?2 AND at < ?3");
        a.bind(1, device.nKey).bind(2, from).bind(3, to);
        while (a.step())
            alarms.push_back({time_t(a.integer(0)), time_t(a.integer(0) + 1)});
    }
    if (!alarms.empty())
        out.emplace_back(std::move(alarms), kPictureMB);
    const int channels = std::min<int>(int(pictures.size()), 64);
    for (int command : {Tavu_Cfg_Snap, Tavu_Cfg_SnapSchedule}) {
        // Channels of the same plans take the same pictures: their plans are gone through once. A
        // channel's kept plans tell when its camera answered (an empty plan while it did not); one
        // without any takes pictures while its camera answers now.
        const std::shared_ptr<const std::vector<QByteArray>> byDefault = defaultPlans(device, command);
        std::map<std::pair<QByteArray, std::vector<KeptPlan>>, int> same;
        for (int c = 0; c < channels; ++c) {
            const std::vector<KeptPlan>& plans = kept[{command, c}];
            if (pictures[size_t(c)] || !plans.empty())
                ++same[{byDefault->at(size_t(c)), plans}];
        }
        for (const auto& group : same) {
            const double rate = group.second * kPictureMB;
            for (const PlanSpan& p : spansOfPlans(group.first.second, group.first.first, from, to)) {
                if (command == Tavu_Cfg_Snap) {
                    const RecordTimes times = snapshotTimes(*recordCopy<tagTavu_SnapConfig>(p.plan));
                    if (times.mode != 0)
                        out.emplace_back(recordingSpans({{p.span.begin, times}}, p.span.begin, p.span.end, clock),
                                         rate / double(kSnapSeconds));
                    continue;
                }
                const auto plan = recordCopy<tagTavu_SnapScheduleChannel>(p.plan);
                if (plan->nMode == 0 && plan->nStorageInterval > 0) {
                    out.emplace_back(std::vector<TimeSpan>{p.span},
                                     rate / double(std::max(plan->nStorageInterval, kShortestInterval)));
                } else if (plan->nMode == 1) {
                    // At the times of day of the device's clock of each moment.
                    const std::vector<int> seconds = storedSeconds(*plan);
                    std::vector<TimeSpan> points;
                    for (const ClockHistory::Span& part : clock.spans(p.span.begin, p.span.end))
                        eachDayAt(seconds, time_t(part.begin + part.ahead), time_t(part.end + part.ahead),
                                  [&points, &part](time_t t) {
                                      points.push_back({time_t(t - part.ahead), time_t(t - part.ahead + 1)});
                                      return true;
                                  });
                    if (!points.empty())
                        out.emplace_back(std::move(points), rate);
                }
            }
        }
    }
    return out;
}

bool forgetPicturesNotHeld(sqlite3* db, DeviceKey key, qint64 oldest, qint64 now)
{
    return Statement(db, oldest ? "DELETE FROM alarm_pictures WHERE key = ?1 AND at < ?2"
                                : "DELETE FROM alarm_pictures WHERE key = ?1 AND at <= ?2")
               .bind(1, key)
               .bind(2, oldest ? oldest : now)
               .exec()
           && forgetPlansBefore(db, key, oldest ? std::min(oldest, now) : now);
}

void keepPicturePlansFrom(StoreChange& change, DeviceKey key, qint64 before)
{
    change.keep([key, before](sqlite3* db) { return forgetPlansBefore(db, key, before); });
}

} // namespace tavusim
