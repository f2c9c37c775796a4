// Pictures of the simulated devices, derived from the device, channel and time of each (so that every
// search over the same span finds the same files): taken where the snapshot settings, the timed
// snapshot plan or an alarm's snapshot link had the device take them. The settings of each channel
// are kept with the device time from which they hold (the newest few of each channel), so that a
// plan switched on takes pictures from then on only.
#include "pictures.h"

#include "configdefaults.h"
#include "configstore.h"
#include "deviceclock.h"
#include "devicelog.h"
#include "digitalchannels.h"
#include "diskstate.h"
#include "netdiag.h"
#include "recordbytes.h"
#include "recordhistory.h"
#include "storechange.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>

namespace tavusim {
namespace {

// Settings of a channel kept, the newest ones.
const int kKeptPlans = 16;
// How often the snapshot settings take a picture while they take them.
const time_t kSnapSeconds = 300;
// A timed snapshot interval below this is taken as this.
const int kShortestInterval = 1;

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

void picturesStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    execSql(core.db(),
            "CREATE TABLE IF NOT EXISTS picture_plans(id INTEGER PRIMARY KEY, key INTEGER NOT NULL, "
            "channel INTEGER NOT NULL, command INTEGER NOT NULL, since INTEGER NOT NULL, plan BLOB);"
            "CREATE INDEX IF NOT EXISTS picture_plans_of_channel ON picture_plans(key, channel, command)");
}

TAVU_FAMILY("pictures", picturesStart, nullptr)

int planSize(int nCommand)
{
    return nCommand == Tavu_Cfg_Snap ? int(sizeof(tagTavu_SnapConfig)) : int(sizeof(tagTavu_SnapScheduleChannel));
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

// The record of a command the device starts with, of which planOf takes a channel's plan.
QByteArray defaultRecord(const DeviceState& device, int nChannel, int nCommand)
{
    const int size = nCommand == Tavu_Cfg_Snap ? planSize(nCommand) : int(sizeof(tagTavu_SnapSchedule));
    return configDefaultRecord(device, nChannel, nCommand, size);
}

// The plans kept for a channel, in the order kept: the device time each holds from, and the plan.
struct KeptPlan {
    time_t since;
    QByteArray plan;
};
std::vector<KeptPlan> keptPlans(sqlite3* db, DeviceKey key, int nChannel, int nCommand)
{
    std::vector<KeptPlan> out;
    Statement q(db, "SELECT since, plan FROM picture_plans WHERE key = ?1 AND channel = ?2 AND command = ?3 ORDER BY id");
    q.bind(1, key).bind(2, nChannel).bind(3, nCommand);
    while (q.step())
        out.push_back({time_t(q.integer(0)), q.blob(1)});
    return out;
}

// A step that keeps a channel's plan as holding from `since`, unless it is the one in force.
std::function<bool(sqlite3*)> planStep(DeviceKey key, int nChannel, int nCommand, time_t since, const QByteArray& plan,
                                       const QByteArray& byDefault)
{
    return [=](sqlite3* db) {
        const std::vector<KeptPlan> kept = keptPlans(db, key, nChannel, nCommand);
        if ((kept.empty() ? byDefault : kept.back().plan) == plan)
            return true;
        if (!Statement(db, "INSERT INTO picture_plans(key, channel, command, since, plan) VALUES(?1, ?2, ?3, ?4, ?5)")
                 .bind(1, key)
                 .bind(2, nChannel)
                 .bind(3, nCommand)
                 .bind(4, qint64(since))
                 .bindBlob(5, plan.constData(), plan.size())
                 .exec())
            return false;
        return Statement(db, "DELETE FROM picture_plans WHERE key = ?1 AND channel = ?2 AND command = ?3 AND id <= "
                             "(SELECT id FROM picture_plans WHERE key = ?1 AND channel = ?2 AND command = ?3 "
                             "ORDER BY id DESC LIMIT 1 OFFSET ?4)")
            .bind(1, key)
            .bind(2, nChannel)
            .bind(3, nCommand)
            .bind(4, kKeptPlans)
            .exec();
    };
}

// A plan with the span of device time in which it held.
struct PlanSpan {
    TimeSpan span;
    QByteArray plan;
};

// The plans of a channel over [from, to): the device's default before the first one kept, each
// kept one until the next. A plan in force that was not kept as it changed (a store written before
// plans were kept, settings restored or imported) is kept first, as holding from now.
std::vector<PlanSpan> planSpans(const DeviceState& device, int nChannel, int nCommand, time_t from, time_t to)
{
    std::vector<KeptPlan> kept;
    {
        Core& core = Core::instance();
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        kept = keptPlans(core.db(), device.nKey, nChannel, nCommand);
    }
    const QByteArray byDefault = planOf(nCommand, nChannel, defaultRecord(device, nChannel, nCommand));
    const int size = nCommand == Tavu_Cfg_Snap ? planSize(nCommand) : int(sizeof(tagTavu_SnapSchedule));
    const QByteArray current =
        planOf(nCommand, nChannel, configLoadRecord(device, nCommand == Tavu_Cfg_Snap ? nChannel : -1, nCommand, size));
    if (!current.isEmpty() && current != (kept.empty() ? byDefault : kept.back().plan)) {
        const time_t now = deviceNow(device.lDeviceID);
        StoreChange change;
        change.keep(planStep(device.nKey, nChannel, nCommand, now, current, byDefault));
        if (change.commit())
            kept.push_back({now, current});
    }
    std::vector<PlanSpan> out;
    time_t begin = from;
    QByteArray plan = byDefault;
    for (const KeptPlan& k : kept) {
        const time_t end = std::min(k.since, to);
        if (begin < end)
            out.push_back({{begin, end}, plan});
        begin = std::max(from, k.since);
        plan = k.plan;
    }
    if (begin < to)
        out.push_back({{begin, to}, plan});
    return out;
}

// Whether a week of sections takes normal pictures at a time.
bool normalSectionAt(const tagTavu_SnapConfig& cfg, time_t t)
{
    const QDateTime at = QDateTime::fromSecsSinceEpoch(qint64(t));
    const int day = at.date().dayOfWeek() % 7; // Sunday first
    const int second = at.time().msecsSinceStartOfDay() / 1000;
    for (int i = 0; i < 6; ++i) {
        const tagTavu_TimeSection& s = cfg.stSection[day][i];
        if (!(s.bEnable & 1) || !(cfg.nTypeMask[day][i] & kNormalType))
            continue;
        const int begin = s.nStartHour * 3600 + s.nStartMinute * 60 + s.nStartSecond;
        const int end = s.nEndHour * 3600 + s.nEndMinute * 60 + s.nEndSecond;
        if (second >= begin && second < end)
            return true;
    }
    return false;
}

struct Taken {
    time_t at;
    int nType;
};

// Whether a search of a type (7 or 16: every type) asks for pictures of another.
bool wanted(int nSearched, int nType)
{
    return nSearched == kAllPictures || nSearched == kEveryPicture || nSearched == nType;
}

// The pictures of the snapshot settings within the spans: every kSnapSeconds of the device's clock,
// always in manual mode, in the sections of the normal type in automatic mode.
void snapshotPictures(const std::vector<PlanSpan>& plans, const std::vector<TimeSpan>& held, int nType, int nMax,
                      std::vector<Taken>* out)
{
    int found = 0;
    for (const PlanSpan& p : plans) {
        const auto cfg = recordCopy<tagTavu_SnapConfig>(p.plan);
        if (cfg->nSnapMode != 1 && cfg->nSnapMode != 2)
            continue;
        for (const TimeSpan& s : intersectSpans({p.span}, held)) {
            for (time_t t = (s.begin + kSnapSeconds - 1) / kSnapSeconds * kSnapSeconds; t < s.end && found < nMax;
                 t += kSnapSeconds) {
                const int type = cfg->nSnapMode == 1 ? kManualPicture : kRegularPicture;
                if (wanted(nType, type) && (cfg->nSnapMode == 1 || normalSectionAt(*cfg, t))) {
                    out->push_back({t, type});
                    ++found;
                }
            }
        }
    }
}

// The pictures of the timed snapshot plan that go to the device's storage: every interval, or at
// the times of day marked for storage.
void timedPictures(const std::vector<PlanSpan>& plans, const std::vector<TimeSpan>& held, int nType, int nMax,
                   std::vector<Taken>* out)
{
    if (!wanted(nType, kRegularPicture))
        return;
    int found = 0;
    for (const PlanSpan& p : plans) {
        const auto plan = recordCopy<tagTavu_SnapScheduleChannel>(p.plan);
        for (const TimeSpan& s : intersectSpans({p.span}, held)) {
            if (plan->nMode == 0 && plan->nStorageInterval > 0) {
                const time_t step = std::max(plan->nStorageInterval, kShortestInterval);
                for (time_t t = (s.begin + step - 1) / step * step; t < s.end && found < nMax; t += step, ++found)
                    out->push_back({t, kRegularPicture});
            } else if (plan->nMode == 1) {
                std::vector<int> seconds;
                for (int i = 0; i < std::max(0, std::min(plan->nPointNum, 256)); ++i) {
                    const tagTavu_SnapTimePoint& point = plan->stPoint[i];
                    if (point.bStorage & 1)
                        seconds.push_back(point.nHour * 3600 + point.nMinute * 60 + point.nSecond);
                }
                std::sort(seconds.begin(), seconds.end());
                for (QDate day = QDateTime::fromSecsSinceEpoch(qint64(s.begin)).date();
                     found < nMax && day.startOfDay().toSecsSinceEpoch() < qint64(s.end); day = day.addDays(1)) {
                    const qint64 start = day.startOfDay().toSecsSinceEpoch();
                    for (int second : seconds) {
                        const time_t t = time_t(start + second);
                        if (t >= s.begin && t < s.end && found < nMax) {
                            out->push_back({t, kRegularPicture});
                            ++found;
                        }
                    }
                }
            }
        }
    }
}

// The picture type of an alarm's picture, by the alarm's kind as the log numbers it.
int alarmPictureType(int nLogKind)
{
    switch (nLogKind) {
    case 0:  // an alarm input
    case 2:  // a manual alarm
    case 7:  // the disks
    case 8:
        return kAlarmPicture;
    case 12: // video analysis and its picture diagnoses
        return kAnalysisPicture;
    default:
        return kDetectionPicture;
    }
}

bool inHeld(const std::vector<TimeSpan>& held, time_t t)
{
    for (const TimeSpan& s : held)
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

} // namespace

void keepPicturePlan(StoreChange& change, const DeviceState& device, int nChannel, int nCommand,
                     const QByteArray& record)
{
    if (nCommand != Tavu_Cfg_Snap && nCommand != Tavu_Cfg_SnapSchedule)
        return;
    const int channels = std::min(deviceChannelCount(device), 64);
    const bool every = nChannel < 0 || nCommand == Tavu_Cfg_SnapSchedule;
    const time_t since = deviceNow(device.lDeviceID);
    // The defaults of every channel are one record of the timed plans, a record per channel of the
    // snapshot settings.
    QByteArray byDefault;
    for (int c = every ? 0 : nChannel; c < (every ? channels : nChannel + 1); ++c) {
        const QByteArray plan = planOf(nCommand, c, record);
        if (plan.isEmpty())
            continue;
        if (byDefault.isEmpty() || nCommand == Tavu_Cfg_Snap)
            byDefault = defaultRecord(device, c, nCommand);
        change.keep(planStep(device.nKey, c, nCommand, since, plan, planOf(nCommand, c, byDefault)));
    }
}

bool isPictureSearch(int nType)
{
    return (nType >= kAllPictures && nType <= kAnalysisPicture) || nType == kEveryPicture;
}

namespace {

// The spans of device time whose pictures the disks hold: what they kept in library time, each part
// at the device's time of its setting of the clock.
std::vector<TimeSpan> heldPictureSpans(const DeviceState& device)
{
    const HeldRecordings held = heldRecordings(device, true);
    std::vector<TimeSpan> out;
    if (held.spans.empty())
        return out;
    const qint64 now = static_cast<qint64>(Core::instance().now());
    for (const ClockHistory::Span& part : held.clock.spans(held.spans.front().begin, std::min<qint64>(now, held.spans.back().end)))
        for (const TimeSpan& s : intersectSpans(held.spans, {{time_t(part.begin), time_t(part.end)}}))
            out.push_back({time_t(s.begin + part.ahead), time_t(s.end + part.ahead)});
    return joinSpans(out);
}

} // namespace

std::vector<tagTavu_RecordInfo> devicePictures(const DeviceState& device, int nChannel, time_t from, time_t to,
                                               int nType, int nMax)
{
    std::vector<tagTavu_RecordInfo> out;
    const time_t now = deviceNow(device.lDeviceID);
    from = std::max<time_t>(from, 0);
    to = std::min<time_t>(to, now + 1);
    if (from >= to || nMax <= 0 || nChannel < 0 || !channelHasPicture(device, nChannel))
        return out;
    const std::vector<TimeSpan> held = intersectSpans(heldPictureSpans(device), {{from, to}});
    if (held.empty())
        return out;
    std::vector<Taken> taken;
    if (wanted(nType, kRegularPicture) || wanted(nType, kManualPicture)) {
        snapshotPictures(planSpans(device, nChannel, Tavu_Cfg_Snap, from, to), held, nType, nMax, &taken);
        timedPictures(planSpans(device, nChannel, Tavu_Cfg_SnapSchedule, from, to), held, nType, nMax, &taken);
    }
    for (const LoggedSnapshot& s : loggedSnapshots(device.nKey, nChannel, from, to))
        if (inHeld(held, s.at) && wanted(nType, alarmPictureType(s.nLogKind)))
            taken.push_back({s.at, alarmPictureType(s.nLogKind)});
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

} // namespace tavusim
