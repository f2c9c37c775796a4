#include "diskstate.h"

#include "configstore.h"
#include "digitalchannels.h"
#include "netdiag.h"
#include "pictures.h"
#include "recordbytes.h"
#include "storechange.h"

#include "TavuTestControl.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>

namespace tavusim {
namespace {

// What a channel writes: its main stream at 2 Mbit/s while it records (as the record files found
// for it measure). Its pictures write what they take (pictures.h).
constexpr double kRecordMBPerSecond = 0.25;
// The automatic deletion takes whole files: half an hour of recordings at least.
constexpr qint64 kDeletedAtOnce = 1800;
// Disks kept longer ago than this are kept again as they stand by the maintenance, so that their
// state never needs more than a day of the record history to follow.
constexpr qint64 kKeptAtMost = 86400;

// One partition: sizes in MB, its recordings from `first` to `last` (library time; 0: none).
struct Partition {
    int type = Tavu_Partition_ReadWrite;
    int total = 0;
    int free = 0;
    int status = 0;
    qint64 first = 0;
    qint64 last = 0;
};
struct Disk {
    int number = 0;
    std::vector<Partition> partitions;
};
struct Disks {
    bool snapshotType = true; // partitions can be given the snapshot type
    bool operations = true;   // disk operations are allowed
    std::vector<Disk> disks;
};

QByteArray disksBytes(const Disks& disks)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << quint8(1) << disks.snapshotType << disks.operations << quint8(disks.disks.size());
    for (const Disk& d : disks.disks) {
        s << qint32(d.number) << quint8(d.partitions.size());
        for (const Partition& p : d.partitions)
            s << qint32(p.type) << qint32(p.total) << qint32(p.free) << qint32(p.status) << qint64(p.first)
              << qint64(p.last);
    }
    return out;
}

bool disksFromBytes(const QByteArray& bytes, Disks* out)
{
    QDataStream s(bytes);
    quint8 version = 0;
    quint8 count = 0;
    s >> version >> out->snapshotType >> out->operations >> count;
    if (version != 1)
        return false;
    out->disks.resize(std::min<size_t>(count, 8));
    for (Disk& d : out->disks) {
        qint32 number = 0;
        quint8 parts = 0;
        s >> number >> parts;
        d.number = number;
        d.partitions.resize(std::min<size_t>(parts, 4));
        for (Partition& p : d.partitions) {
            qint32 type = 0;
            qint32 total = 0;
            qint32 free = 0;
            qint32 status = 0;
            s >> type >> total >> free >> status >> p.first >> p.last;
            p.type = type;
            p.total = total;
            p.free = free;
            p.status = status;
        }
    }
    return s.status() == QDataStream::Ok;
}

// A time of a disk record (the device's), 0 when it names none.
qint64 storageSeconds(const tagTavu_StorageTime& t)
{
    const QDate date(t.nYear, t.nMonth, t.nDay);
    const QTime time(t.nHour, t.nMinute, t.nSecond);
    if (t.nYear <= 0 || !date.isValid() || !time.isValid())
        return 0;
    return QDateTime(date, time).toSecsSinceEpoch();
}

void putStorageTime(tagTavu_StorageTime* out, qint64 t)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(t);
    out->nYear = when.date().year();
    out->nMonth = when.date().month();
    out->nDay = when.date().day();
    out->nHour = when.time().hour();
    out->nMinute = when.time().minute();
    out->nSecond = when.time().second();
}

// The disks as a device has them when they are first looked at (at library time `look`): a recorder
// has a 2 TB disk split into a record and a snapshot part that hold 78 days, and an empty 1 TB disk;
// a camera a 32 GB SD card that holds 9 days. The first recordings are of 08:00 of their day.
Disks firstDisks(const DeviceState& device, qint64 look, const ClockHistory& clock)
{
    const qint64 ahead = clock.aheadAt(look);
    const QDate today = QDateTime::fromSecsSinceEpoch(look + ahead).date();
    auto partition = [&](int type, int total, int free, int days) {
        Partition p;
        p.type = type;
        p.total = total;
        p.free = free;
        if (total != free) {
            p.first = QDateTime(today.addDays(-days), QTime(8, 0, 0)).toSecsSinceEpoch() - ahead;
            p.last = look;
        }
        return p;
    };
    Disks out;
    if (isCamera(device)) {
        out.disks = {{0, {partition(Tavu_Partition_ReadWrite, 30436, 12210, 9)}}};
    } else {
        out.disks = {{0,
                      {partition(Tavu_Partition_ReadWrite, 1805824, 402117, 78),
                       partition(Tavu_Partition_Snapshot, 102400, 88064, 78)}},
                     {1, {partition(Tavu_Partition_ReadWrite, 953344, 953344, 0)}}};
    }
    return out;
}

// Disks as a disk record describes them, its times the device's, `ahead` of the library's clock.
Disks disksOfRecord(const tagTavu_StorageInfo& info, qint64 ahead)
{
    Disks out;
    out.snapshotType = info.bSnapshotDisk & 1;
    out.operations = info.bOperationsAllowed & 1;
    for (int d = 0; d < std::max(0, std::min(info.nDiskNum, 8)); ++d) {
        Disk disk;
        disk.number = info.stDisk[d].nDiskNo;
        for (int i = 0; i < std::max(0, std::min(info.stDisk[d].nPartitionNum, 4)); ++i) {
            const tagTavu_PartitionInfo& p = info.stDisk[d].stPartition[i];
            Partition part;
            part.type = p.nType;
            part.total = p.nTotalSize;
            part.free = p.nFreeSize;
            part.status = p.nStatus;
            const qint64 first = storageSeconds(p.stFirstRecord);
            const qint64 last = storageSeconds(p.stLastRecord);
            if (first && last) {
                part.first = first - ahead;
                part.last = last - ahead;
            }
            disk.partitions.push_back(part);
        }
        out.disks.push_back(disk);
    }
    return out;
}

// The disk record of disks, their times shown in the device's time of their moment.
QByteArray recordOfDisks(const Disks& disks, const ClockHistory& clock)
{
    QByteArray record(int(sizeof(tagTavu_StorageInfo)), '\0');
    RecordEdit<tagTavu_StorageInfo> info(&record);
    info->bSnapshotDisk = disks.snapshotType ? 1 : 0;
    info->bOperationsAllowed = disks.operations ? 1 : 0;
    info->nDiskNum = int(disks.disks.size());
    for (size_t d = 0; d < disks.disks.size(); ++d) {
        tagTavu_DiskInfo& disk = info->stDisk[d];
        disk.nDiskNo = disks.disks[d].number;
        disk.nPartitionNum = int(disks.disks[d].partitions.size());
        for (size_t i = 0; i < disks.disks[d].partitions.size(); ++i) {
            const Partition& p = disks.disks[d].partitions[i];
            tagTavu_PartitionInfo& out = disk.stPartition[i];
            out.nType = p.type;
            out.nTotalSize = p.total;
            out.nFreeSize = p.free;
            out.nStatus = p.status;
            if (p.first) {
                putStorageTime(&out.stFirstRecord, clock.deviceTime(p.first));
                putStorageTime(&out.stLastRecord, clock.deviceTime(p.last));
            }
        }
    }
    return record;
}

// How much a device writes over time: the spans in which it writes, each with the megabytes it
// writes per second then.
class Writing
{
public:
    // Spans of writing, each list's spans written at its rate (MB a second), added up where they meet.
    explicit Writing(const std::vector<std::pair<std::vector<TimeSpan>, double>>& writers)
    {
        std::map<qint64, double> changes;
        for (const auto& w : writers)
            for (const TimeSpan& s : w.first)
                if (s.begin < s.end && w.second > 0) {
                    changes[s.begin] += w.second;
                    changes[s.end] -= w.second;
                }
        double rate = 0;
        qint64 at = 0;
        for (const auto& change : changes) {
            if (rate > kNoRate && change.first > at)
                m_spans.push_back({at, change.first, rate});
            rate += change.second;
            at = change.first;
        }
    }

    // Megabytes written in all.
    double total() const
    {
        double sum = 0;
        for (const Span& s : m_spans)
            sum += amount(s);
        return sum;
    }

    // The time at which the writes reached x megabytes (0 < x <= total).
    qint64 reached(double x) const
    {
        double sum = 0;
        for (const Span& s : m_spans) {
            const double w = amount(s);
            if (sum + w >= x)
                return s.begin + std::llround((x - sum) / s.rate);
            sum += w;
        }
        return m_spans.empty() ? 0 : m_spans.back().end;
    }

    // The time at which the writes went past x megabytes (0 <= x < total).
    qint64 passed(double x) const
    {
        double sum = 0;
        for (const Span& s : m_spans) {
            const double w = amount(s);
            if (sum + w > x)
                return s.begin + qint64(std::floor(std::max(0.0, x - sum) / s.rate));
            sum += w;
        }
        return m_spans.empty() ? 0 : m_spans.back().end;
    }

private:
    // Below this the rates added and taken away again leave nothing written.
    static constexpr double kNoRate = 1e-9;

    struct Span {
        qint64 begin;
        qint64 end;
        double rate;
    };

    static double amount(const Span& s) { return s.rate * double(s.end - s.begin); }

    std::vector<Span> m_spans;
};

// Fills partitions one after the other with what was written: each one's free space, first
// recording (when it had none) and last recording. Once all are full, overwriting moves every
// partition's recordings on by the time written since; otherwise the writing stopped.
void fillPartitions(const std::vector<Partition*>& parts, const Writing& writing, bool overwrite)
{
    double capacity = 0;
    for (const Partition* p : parts)
        capacity += std::max(0, p->free);
    const double total = writing.total();
    if (total <= 0)
        return;
    const double kept = std::min(total, capacity);
    double start = 0;
    for (Partition* p : parts) {
        const double room = std::max(0, p->free);
        const double used = std::min(room, kept - start);
        if (used > 0) {
            p->free = static_cast<int>(room - std::floor(used));
            if (!p->first)
                p->first = writing.passed(start);
            p->last = writing.reached(start + used);
        }
        start += room;
    }
    if (!overwrite || total <= capacity)
        return;
    const qint64 full = capacity > 0 ? writing.reached(capacity) : writing.passed(0);
    const qint64 last = writing.reached(total);
    const qint64 moved = last - full;
    for (Partition* p : parts) {
        if (!p->first || !p->last)
            continue;
        p->first = std::min(p->first + moved, last);
        p->last = std::min(p->last + moved, last);
    }
}

// The partitions that can be used, in the device's order; types as given.
std::vector<Partition*> usablePartitions(Disks* disks, std::initializer_list<int> types)
{
    std::vector<Partition*> out;
    for (Disk& disk : disks->disks)
        for (Partition& p : disk.partitions)
            if (p.status == 0 && std::find(types.begin(), types.end(), p.type) != types.end())
                out.push_back(&p);
    return out;
}

// Carries out the disk operation of a disk record on the disks; false when it names none of them.
bool applyDiskOperation(const tagTavu_StorageOperation& op, Disks* disks)
{
    if (op.nDiskIndex < 0 || op.nDiskIndex >= int(disks->disks.size()))
        return false;
    Disk& disk = disks->disks[size_t(op.nDiskIndex)];
    const int parts = int(disk.partitions.size());
    const bool onePart = op.nPartitionIndex >= 0 && op.nPartitionIndex < parts;
    switch (op.nOperation) {
    case Tavu_StorageOp_SetType:
        if (onePart
            && (op.nNewType == Tavu_Partition_ReadWrite || op.nNewType == Tavu_Partition_ReadOnly
                || op.nNewType == Tavu_Partition_Redundant || op.nNewType == Tavu_Partition_Snapshot))
            disk.partitions[size_t(op.nPartitionIndex)].type = op.nNewType;
        return true;
    case Tavu_StorageOp_Recover:
        if (onePart)
            disk.partitions[size_t(op.nPartitionIndex)].status = 0;
        return true;
    case Tavu_StorageOp_Partition: { // a record and a picture part
        long long total = 0;
        for (const Partition& p : disk.partitions)
            total += p.total;
        if (op.nRecordSize < 0 || op.nPictureSize < 0 || static_cast<long long>(op.nRecordSize) + op.nPictureSize > total)
            return true;
        disk.partitions.clear();
        for (const auto& part : {std::make_pair(int(Tavu_Partition_ReadWrite), op.nRecordSize),
                                 std::make_pair(int(Tavu_Partition_Snapshot), op.nPictureSize)}) {
            if (part.second <= 0)
                continue;
            Partition p;
            p.type = part.first;
            p.total = part.second;
            p.free = part.second;
            disk.partitions.push_back(p);
        }
        return true;
    }
    case Tavu_StorageOp_Format: // empty, no recordings: the first one comes with the next write
        for (int i = 0; i < parts; ++i) {
            Partition& p = disk.partitions[size_t(i)];
            if (!onePart || i == op.nPartitionIndex) {
                p.free = p.total;
                p.status = 0;
                p.first = 0;
                p.last = 0;
            }
        }
        return true;
    default:
        return true;
    }
}

// The oldest time whose recordings the disks hold (0 when they hold none).
qint64 oldestRecording(const Disks& disks)
{
    qint64 oldest = 0;
    for (const Disk& d : disks.disks)
        for (const Partition& p : d.partitions)
            if (p.first && (!oldest || p.first < oldest))
                oldest = p.first;
    return oldest;
}

// The disks as kept and the library time from which that holds.
struct KeptDisks {
    qint64 since = 0;
    Disks disks;
};

bool createDisksTable(sqlite3* db)
{
    // data: the disks as kept; none for the disks the device had when they were first looked at.
    return execSql(db, "CREATE TABLE IF NOT EXISTS device_disks(device INTEGER PRIMARY KEY, since INTEGER, data BLOB)");
}

void disksStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    createDisksTable(core.db());
}

TAVU_FAMILY("disks", disksStart, nullptr)

KeptDisks keptDisks(const DeviceState& device, const ClockHistory& clock)
{
    KeptDisks out;
    bool found = false;
    QByteArray data;
    {
        Core& core = Core::instance();
        std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
        Statement q(core.db(), "SELECT since, data FROM device_disks WHERE device = ?1");
        q.bind(1, device.nKey);
        if (q.step()) {
            found = true;
            out.since = q.integer(0);
            data = q.blob(1);
        }
    }
    if (!found) {
        // The first look at the disks: what the device has from then on follows from it, and from
        // the record settings its channels have then.
        out.since = static_cast<qint64>(Core::instance().now());
        const DeviceKey key = device.nKey;
        const qint64 look = out.since;
        StoreChange change;
        change.keep([key, look](sqlite3* db) {
            return Statement(db, "INSERT OR IGNORE INTO device_disks(device, since) VALUES(?1, ?2)").bind(1, key).bind(2, look).exec();
        });
        keepRecordSettingsUntilNow(change, device);
        change.commit();
    }
    if (data.isEmpty() || !disksFromBytes(data, &out.disks))
        out.disks = firstDisks(device, out.since, clock);
    return out;
}

// The disks as they stand now: as kept, and what the device wrote onto them since.
struct DiskView {
    qint64 since = 0;
    qint64 now = 0;
    Disks disks;
    ClockHistory clock;
    std::vector<bool> pictures; // of each channel: whether it has pictures to record
};

DiskView liveView(const DeviceState& device)
{
    // One state of the store from the disks kept to what was written since: no change comes between.
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    DiskView view;
    view.clock = clockHistory(device.nKey);
    const KeptDisks kept = keptDisks(device, view.clock);
    view.since = kept.since;
    view.disks = kept.disks;
    view.now = static_cast<qint64>(Core::instance().now());
    const int channels = deviceChannelCount(device);
    view.pictures = channelsWithPicture(device, channels);
    if (view.now <= view.since)
        return view;
    const auto general =
        recordCopy<tagTavu_SystemConfig>(configLoadRecord(device, -1, Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig))));
    const bool overwrite = general->nOverWrite != 0;

    // Channels of the same settings write alike: their spans are made once.
    const std::vector<bool>& pictures = view.pictures;
    std::vector<std::pair<std::vector<TimeSpan>, double>> recording;
    for (const auto& group : RecordHistory::of(device).sameSettings(view.since)) {
        const int writers = int(std::count_if(group.second.begin(), group.second.end(),
                                              [&pictures](int c) { return pictures[size_t(c)]; }));
        if (writers > 0)
            recording.emplace_back(recordingSpans(group.first, view.since, view.now, view.clock),
                                   writers * kRecordMBPerSecond);
    }
    // The pictures taken go to the snapshot partitions, or with the recordings where there are none.
    auto taken = pictureWrites(device, pictures, view.since, view.now, view.clock);
    const std::vector<Partition*> snapshots = usablePartitions(&view.disks, {Tavu_Partition_Snapshot});
    if (snapshots.empty())
        recording.insert(recording.end(), taken.begin(), taken.end());
    else
        fillPartitions(snapshots, Writing(taken), overwrite);
    fillPartitions(usablePartitions(&view.disks, {Tavu_Partition_ReadWrite}), Writing(recording), overwrite);
    return view;
}

// The partitions that hold the pictures: the snapshot partitions, or those of the recordings where
// there are none.
std::vector<Partition*> picturePartitions(Disks* disks)
{
    std::vector<Partition*> parts = usablePartitions(disks, {Tavu_Partition_Snapshot});
    if (parts.empty())
        parts = usablePartitions(disks, {Tavu_Partition_ReadWrite, Tavu_Partition_ReadOnly, Tavu_Partition_Redundant});
    return parts;
}

// The oldest time whose pictures the disks hold (0 when they hold none).
qint64 oldestPicture(Disks* disks)
{
    qint64 oldest = 0;
    for (const Partition* p : picturePartitions(disks))
        if (p->first && (!oldest || p->first < oldest))
            oldest = p->first;
    return oldest;
}

// Keeps, inside a change's transaction, the disks as they are from now on, with what the history
// needs no more and the pictures they no longer hold forgotten.
bool storeDisks(sqlite3* db, const DeviceState& device, DiskView view)
{
    const DeviceKey key = device.nKey;
    const QByteArray data = disksBytes(view.disks);
    if (!Statement(db, "INSERT OR REPLACE INTO device_disks(device, since, data) VALUES(?1, ?2, ?3)")
             .bind(1, key)
             .bind(2, view.now)
             .bindBlob(3, data.constData(), data.size())
             .exec())
        return false;
    if (!forgetPicturesNotHeld(db, key, oldestPicture(&view.disks), view.now))
        return false;
    const qint64 oldest = oldestRecording(view.disks);
    const qint64 needed = oldest ? std::min(oldest, view.now) : view.now;
    StoreChange forget;
    keepRecordSettingsFrom(forget, key, needed);
    keepClockSettingsFrom(forget, key, needed);
    return forget.commit();
}

// Deletes what was recorded before library time t: a partition all older is emptied, one partly
// older frees the share of its space those recordings took.
void deleteBefore(Disks* disks, qint64 t)
{
    for (Disk& d : disks->disks)
        for (Partition& p : d.partitions) {
            if (!p.first || p.first >= t)
                continue;
            if (p.last <= t) {
                p.free = p.total;
                p.first = 0;
                p.last = 0;
                continue;
            }
            const double used = std::max(0, p.total - p.free);
            const double freed = used * double(t - p.first) / double(p.last - p.first);
            p.free = std::min(p.total, p.free + int(std::floor(freed)));
            p.first = t;
        }
}

// Of the recordings from `oldest` on, oldest written first, where the first one lies whose device
// time is not before `deviceTime` (now when there is none).
qint64 firstNotBefore(const ClockHistory& clock, qint64 oldest, qint64 now, qint64 deviceTime)
{
    for (const ClockHistory::Span& s : clock.spans(oldest, now)) {
        if (s.begin + s.ahead >= deviceTime)
            return s.begin;
        if (s.end + s.ahead > deviceTime)
            return deviceTime - s.ahead;
    }
    return now;
}

} // namespace

QByteArray liveDisks(const DeviceState& device)
{
    const DiskView view = liveView(device);
    return recordOfDisks(view.disks, view.clock);
}

void keepDiskOperation(StoreChange& change, const DeviceState& device, int, const QByteArray& record)
{
    if (record.size() != int(sizeof(tagTavu_StorageInfo)))
        return;
    const tagTavu_StorageOperation op = recordCopy<tagTavu_StorageInfo>(record)->stOperation;
    // Carried out on the disks as this change finds them: what a change kept meanwhile (the automatic
    // deletion, another operation) stays done.
    change.keep([device, op](sqlite3* db) {
        DiskView view = liveView(device);
        return !applyDiskOperation(op, &view.disks) || storeDisks(db, device, view);
    });
}

namespace {

// The automatic deletion carried out on the disks of a view; whether they are to be kept again (a
// deletion, or disks kept longer ago than kKeptAtMost).
bool maintained(DiskView* view, int nDeleteDays)
{
    bool deleted = false;
    const qint64 oldest = oldestRecording(view->disks);
    if (nDeleteDays > 0 && oldest) {
        const qint64 deviceNow = view->clock.deviceTime(view->now);
        const qint64 from = firstNotBefore(view->clock, oldest, view->now, deviceNow - qint64(nDeleteDays) * 86400);
        if (from - oldest >= kDeletedAtOnce) {
            deleteBefore(&view->disks, from);
            deleted = true;
        }
    }
    return deleted || view->now - view->since >= kKeptAtMost;
}

} // namespace

bool keepDiskMaintenance(StoreChange& change, const DeviceState& device, int nDeleteDays)
{
    DiskView view = liveView(device);
    if (!maintained(&view, nDeleteDays))
        return false;
    // Carried out again on the disks as the change finds them: a format or an operation kept since
    // the look stays done.
    change.keep([device, nDeleteDays](sqlite3* db) {
        DiskView now = liveView(device);
        return !maintained(&now, nDeleteDays) || storeDisks(db, device, now);
    });
    return true;
}

void keepUnneededHistoryForgotten(StoreChange& change, const DeviceState& device)
{
    DiskView view = liveView(device);
    const qint64 oldest = oldestRecording(view.disks);
    const qint64 needed = oldest ? std::min(oldest, view.since) : view.since;
    keepRecordSettingsFrom(change, device.nKey, needed);
    keepClockSettingsFrom(change, device.nKey, needed);
    // The pictures written since the disks were kept follow the plans of that time as well.
    const qint64 oldestHeld = oldestPicture(&view.disks);
    keepPicturePlansFrom(change, device.nKey, oldestHeld ? std::min(oldestHeld, view.since) : view.since);
}

HeldRecordings heldRecordings(const DeviceState& device, bool bPictures)
{
    DiskView view = liveView(device);
    const std::vector<Partition*> parts =
        bPictures ? picturePartitions(&view.disks)
                  : usablePartitions(&view.disks, {Tavu_Partition_ReadWrite, Tavu_Partition_ReadOnly, Tavu_Partition_Redundant});
    HeldRecordings out;
    for (const Partition* p : parts)
        if (p->first && p->last > p->first)
            out.spans.push_back({time_t(p->first), time_t(p->last)});
    out.spans = joinSpans(out.spans);
    out.clock = view.clock;
    out.pictures = view.pictures;
    return out;
}

bool recordDisksFull(const DeviceState& device)
{
    DiskView view = liveView(device);
    const std::vector<Partition*> parts = usablePartitions(&view.disks, {Tavu_Partition_ReadWrite});
    return !parts.empty() && std::all_of(parts.begin(), parts.end(), [](const Partition* p) { return p->free <= 0; });
}

bool diskError(const DeviceState& device)
{
    // A partition's state is as the disks were kept: the recording since moves only their space.
    const KeptDisks kept = keptDisks(device, clockHistory(device.nKey));
    for (const Disk& d : kept.disks.disks)
        for (const Partition& p : d.partitions)
            if (p.status != 0)
                return true;
    return false;
}

bool takeOverDisks(sqlite3* db)
{
    if (!createDisksTable(db))
        return false;
    auto hasTable = [db](const char* name, bool* ok) {
        const int found = storeTable(db, name);
        *ok = *ok && found >= 0;
        return found == 1;
    };
    bool ok = true;
    const bool since = hasTable("disk_since", &ok);
    const bool records = hasTable("config_records", &ok);
    if (!ok || !since)
        return ok && (!records || execSql(db, "DELETE FROM config_records WHERE command = 36"));
    // Of the entries of a device the one whose disks were kept last: the time they held from and the
    // disk record of then, both the device's time, made the library's by the clock's offset.
    struct Old {
        long long key;
        qint64 since;
        qint64 ahead;
        QByteArray record;
    };
    std::vector<Old> old;
    {
        Statement q(db, "SELECT k.key, s.since, s.device, COALESCE((SELECT c.seconds_ahead FROM clock_settings c "
                        "WHERE c.device = k.key ORDER BY c.rowid DESC LIMIT 1), 0) "
                        "FROM disk_since s JOIN temp.entry_keys k ON k.entry = s.device "
                        "WHERE s.rowid = (SELECT s2.rowid FROM disk_since s2 JOIN temp.entry_keys k2 "
                        "                 ON k2.entry = s2.device WHERE k2.key = k.key ORDER BY s2.rowid DESC LIMIT 1)");
        while (q.step()) {
            Old o{q.integer(0), q.integer(1), q.integer(3), QByteArray()};
            if (records) {
                Statement r(db, "SELECT data FROM config_records WHERE command = 36 AND device IN (?1, ?2) "
                                "ORDER BY rowid DESC LIMIT 1");
                r.bind(1, q.integer(2)).bind(2, o.key);
                if (r.step())
                    o.record = r.blob(0);
                else if (!r.finished())
                    return false;
            }
            old.push_back(o);
        }
        if (!q.finished())
            return false;
    }
    for (const Old& o : old) {
        Statement put(db, "INSERT OR REPLACE INTO device_disks(device, since, data) VALUES(?1, ?2, ?3)");
        put.bind(1, o.key).bind(2, o.since - o.ahead);
        if (o.record.size() == int(sizeof(tagTavu_StorageInfo))) {
            const QByteArray data = disksBytes(disksOfRecord(*recordCopy<tagTavu_StorageInfo>(o.record), o.ahead));
            put.bindBlob(3, data.constData(), data.size());
        }
        if (!put.exec())
            return false;
    }
    return (!records || execSql(db, "DELETE FROM config_records WHERE command = 36")) && execSql(db, "DROP TABLE disk_since");
}

} // namespace tavusim

void TavuTest_SetDisks(long lDeviceID, const QByteArray& record)
{
    using namespace tavusim;
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device) || record.size() != int(sizeof(tagTavu_StorageInfo)))
        return;
    const ClockHistory clock = clockHistory(device.nKey);
    const qint64 now = static_cast<qint64>(Core::instance().now());
    const QByteArray data = disksBytes(disksOfRecord(*recordCopy<tagTavu_StorageInfo>(record), clock.aheadAt(now)));
    StoreChange change;
    change.keep([&device, now, &data](sqlite3* db) {
        return Statement(db, "INSERT OR REPLACE INTO device_disks(device, since, data) VALUES(?1, ?2, ?3)")
            .bind(1, device.nKey)
            .bind(2, now)
            .bindBlob(3, data.constData(), data.size())
            .exec();
    });
    change.commit();
}
