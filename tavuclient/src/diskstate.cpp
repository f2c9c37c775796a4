#include "diskstate.h"

#include "configstore.h"
#include "deviceclock.h"
#include "netdiag.h"
#include "recordbytes.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>

namespace tavusim {
namespace {

const int kStorageSize = int(sizeof(tagTavu_StorageInfo));
// What a channel writes: its main stream at 2 Mbit/s while it records (as the record files found
// for it measure), and a few snapshots of some 160 KB every half hour.
constexpr double kRecordMBPerSecond = 0.25;
constexpr double kPictureMBPerSecond = 0.000133;

void disksStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "CREATE TABLE IF NOT EXISTS disk_since(device INTEGER PRIMARY KEY, since INTEGER)").exec();
}

TAVU_FAMILY("disks", disksStart, nullptr)

void setSince(long lDeviceID, time_t since)
{
    storeDeviceNumber("INSERT OR REPLACE INTO disk_since(device, since) VALUES(?, ?)", lDeviceID,
                      static_cast<long long>(since));
}

// A time of a disk record, 0 when it names none.
time_t timeOf(const tagTavu_StorageTime& t)
{
    const QDate date(t.nYear, t.nMonth, t.nDay);
    const QTime time(t.nHour, t.nMinute, t.nSecond);
    if (t.nYear <= 0 || !date.isValid() || !time.isValid())
        return 0;
    return static_cast<time_t>(QDateTime(date, time).toSecsSinceEpoch());
}

void setTime(tagTavu_StorageTime* out, time_t t)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(t));
    out->nYear = when.date().year();
    out->nMonth = when.date().month();
    out->nDay = when.date().day();
    out->nHour = when.time().hour();
    out->nMinute = when.time().minute();
    out->nSecond = when.time().second();
}

// How much a device writes over time: the spans in which some of its channels write, each with the
// number of channels writing, and what one channel writes per second.
class Writing
{
public:
    Writing(const std::vector<std::vector<TimeSpan>>& channels, double rate) : m_rate(rate)
    {
        std::map<time_t, int> changes;
        for (const std::vector<TimeSpan>& spans : channels)
            for (const TimeSpan& s : spans) {
                ++changes[s.begin];
                --changes[s.end];
            }
        int writers = 0;
        time_t at = 0;
        for (const auto& change : changes) {
            if (writers > 0 && change.first > at)
                m_spans.push_back({at, change.first, writers});
            writers += change.second;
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
    time_t reached(double x) const
    {
        double sum = 0;
        for (const Span& s : m_spans) {
            const double w = amount(s);
            if (sum + w >= x)
                return s.begin + static_cast<time_t>(std::llround((x - sum) / (m_rate * s.writers)));
            sum += w;
        }
        return m_spans.empty() ? 0 : m_spans.back().end;
    }

    // The time at which the writes went past x megabytes (0 <= x < total).
    time_t passed(double x) const
    {
        double sum = 0;
        for (const Span& s : m_spans) {
            const double w = amount(s);
            if (sum + w > x)
                return s.begin + static_cast<time_t>(std::floor(std::max(0.0, x - sum) / (m_rate * s.writers)));
            sum += w;
        }
        return m_spans.empty() ? 0 : m_spans.back().end;
    }

private:
    struct Span {
        time_t begin;
        time_t end;
        int writers;
    };

    double amount(const Span& s) const { return m_rate * s.writers * double(s.end - s.begin); }

    double m_rate;
    std::vector<Span> m_spans;
};

// Fills partitions one after the other with what was written since the record held: each one's free
// space, first recording (when it had none) and last recording. Once all are full, overwriting
// moves every partition's recordings on by the time written since; otherwise the writing stopped.
void fillPartitions(const std::vector<tagTavu_PartitionInfo*>& parts, const Writing& writing, bool overwrite)
{
    double capacity = 0;
    for (tagTavu_PartitionInfo* p : parts)
        capacity += std::max(0, p->nFreeSize);
    const double total = writing.total();
    if (total <= 0)
        return;
    const double kept = std::min(total, capacity);
    double start = 0;
    for (tagTavu_PartitionInfo* p : parts) {
        const double room = std::max(0, p->nFreeSize);
        const double used = std::min(room, kept - start);
        if (used > 0) {
            p->nFreeSize = static_cast<int>(room - std::floor(used));
            if (!timeOf(p->stFirstRecord))
                setTime(&p->stFirstRecord, writing.passed(start));
            setTime(&p->stLastRecord, writing.reached(start + used));
        }
        start += room;
    }
    if (!overwrite || total <= capacity)
        return;
    const time_t full = capacity > 0 ? writing.reached(capacity) : writing.passed(0);
    const time_t last = writing.reached(total);
    const time_t moved = last - full;
    for (tagTavu_PartitionInfo* p : parts) {
        const time_t first = timeOf(p->stFirstRecord);
        const time_t end = timeOf(p->stLastRecord);
        if (!first || !end)
            continue;
        setTime(&p->stFirstRecord, std::min(first + moved, last));
        setTime(&p->stLastRecord, std::min(end + moved, last));
    }
}

// The partitions of a record that can be used, in the device's order; types as given.
std::vector<tagTavu_PartitionInfo*> partitionsOf(tagTavu_StorageInfo* info, std::initializer_list<int> types)
{
    std::vector<tagTavu_PartitionInfo*> out;
    const int disks = std::max(0, std::min(info->nDiskNum, 8));
    for (int d = 0; d < disks; ++d) {
        tagTavu_DiskInfo& disk = info->stDisk[d];
        const int parts = std::max(0, std::min(disk.nPartitionNum, 4));
        for (int i = 0; i < parts; ++i) {
            tagTavu_PartitionInfo& p = disk.stPartition[i];
            if (p.nStatus == 0 && std::find(types.begin(), types.end(), p.nType) != types.end())
                out.push_back(&p);
        }
    }
    return out;
}

// Carries out the disk operation of a storage record on the disks it describes; the operation
// itself is cleared.
void applyStorageOperation(QByteArray* record)
{
    RecordEdit<tagTavu_StorageInfo> info(record);
    if (!info)
        return;
    tagTavu_StorageOperation& op = info->stOperation;
    const int disks = std::max(0, std::min(info->nDiskNum, 8));
    // A record that names no disk of its own carries no operation: it is kept as it came.
    if (op.nDiskIndex < 0 || op.nDiskIndex >= disks)
        return;
    tagTavu_DiskInfo& disk = info->stDisk[op.nDiskIndex];
    const int parts = std::max(0, std::min(disk.nPartitionNum, 4));
    const bool onePart = op.nPartitionIndex >= 0 && op.nPartitionIndex < parts;
    switch (op.nOperation) {
    case Tavu_StorageOp_SetType:
        if (onePart
            && (op.nNewType == Tavu_Partition_ReadWrite || op.nNewType == Tavu_Partition_ReadOnly
                || op.nNewType == Tavu_Partition_Redundant || op.nNewType == Tavu_Partition_Snapshot))
            disk.stPartition[op.nPartitionIndex].nType = op.nNewType;
        break;
    case Tavu_StorageOp_Recover:
        if (onePart)
            disk.stPartition[op.nPartitionIndex].nStatus = 0;
        break;
    case Tavu_StorageOp_Partition: { // a record and a picture part
        long long total = 0;
        for (int i = 0; i < parts; ++i)
            total += disk.stPartition[i].nTotalSize;
        if (op.nRecordSize < 0 || op.nPictureSize < 0 || static_cast<long long>(op.nRecordSize) + op.nPictureSize > total)
            break;
        std::memset(disk.stPartition, 0, sizeof disk.stPartition);
        disk.nPartitionNum = 0;
        for (const auto& part : {std::make_pair(int(Tavu_Partition_ReadWrite), op.nRecordSize),
                                 std::make_pair(int(Tavu_Partition_Snapshot), op.nPictureSize)}) {
            if (part.second <= 0)
                continue;
            tagTavu_PartitionInfo& p = disk.stPartition[disk.nPartitionNum++];
            p.nType = part.first;
            p.nTotalSize = part.second;
            p.nFreeSize = part.second;
        }
        break;
    }
    case Tavu_StorageOp_Format: // empty, no recordings: the first one comes with the next write
        for (int i = 0; i < parts; ++i) {
            tagTavu_PartitionInfo& p = disk.stPartition[i];
            if (!onePart || i == op.nPartitionIndex) {
                p.nFreeSize = p.nTotalSize;
                p.nStatus = 0;
                std::memset(&p.stFirstRecord, 0, sizeof p.stFirstRecord);
                std::memset(&p.stLastRecord, 0, sizeof p.stLastRecord);
            }
        }
        break;
    default:
        break;
    }
    std::memset(&op, 0, sizeof op);
}

} // namespace

time_t disksSince(long lDeviceID)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT since FROM disk_since WHERE device = ?");
    q.bind(1, static_cast<long long>(lDeviceID));
    if (q.step())
        return static_cast<time_t>(q.integer(0));
    const time_t now = deviceNow(lDeviceID);
    setSince(lDeviceID, now);
    return now;
}

QByteArray liveDisks(const DeviceState& device)
{
    const long id = device.lDeviceID;
    time_t since = 0;
    QByteArray record;
    {
        // The record and the time it holds from, taken together.
        std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
        since = disksSince(id);
        record = configKeptRecord(device, -1, Tavu_Cfg_Storage, kStorageSize);
    }
    const time_t now = deviceNow(id);
    if (now <= since)
        return record;
    const QByteArray general = configLoadRecord(device, -1, Tavu_Cfg_SystemGeneral, int(sizeof(tagTavu_SystemConfig)));
    tagTavu_SystemConfig settings;
    std::memcpy(&settings, general.constData(), sizeof settings);
    const bool overwrite = settings.nOverWrite != 0;

    std::vector<std::vector<TimeSpan>> recording;
    std::vector<std::vector<TimeSpan>> snapshots;
    for (int channel = 0; channel < deviceChannelCount(device); ++channel) {
        recording.push_back(recordingSpans(device, channel, since, now));
        snapshots.push_back({{since, now}});
    }
    {
        RecordEdit<tagTavu_StorageInfo> info(&record); // written back as it ends
        if (info) {
            fillPartitions(partitionsOf(info.get(), {Tavu_Partition_ReadWrite}), Writing(recording, kRecordMBPerSecond),
                 overwrite);
            fillPartitions(partitionsOf(info.get(), {Tavu_Partition_Snapshot}), Writing(snapshots, kPictureMBPerSecond),
                 overwrite);
        }
    }
    return record;
}

void saveDisks(const DeviceState& device, int nChannel, const QByteArray& record)
{
    QByteArray disks = record;
    applyStorageOperation(&disks);
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    configStoreRecord(device.lDeviceID, nChannel, Tavu_Cfg_Storage, disks);
    setSince(device.lDeviceID, deviceNow(device.lDeviceID));
}

std::vector<TimeSpan> heldSpans(const DeviceState& device, bool bPictures)
{
    QByteArray record = liveDisks(device);
    RecordEdit<tagTavu_StorageInfo> info(&record);
    if (!info)
        return {};
    std::vector<tagTavu_PartitionInfo*> parts;
    if (bPictures)
        parts = partitionsOf(info.get(), {Tavu_Partition_Snapshot});
    // Without a snapshot partition pictures are kept with the recordings.
    if (parts.empty())
        parts = partitionsOf(info.get(),
                             {Tavu_Partition_ReadWrite, Tavu_Partition_ReadOnly, Tavu_Partition_Redundant});
    std::vector<TimeSpan> spans;
    for (const tagTavu_PartitionInfo* p : parts) {
        const time_t first = timeOf(p->stFirstRecord);
        const time_t last = timeOf(p->stLastRecord);
        if (first && last > first)
            spans.push_back({first, last});
    }
    return joinSpans(spans);
}

bool recordDisksFull(const DeviceState& device)
{
    QByteArray record = liveDisks(device);
    RecordEdit<tagTavu_StorageInfo> info(&record);
    if (!info)
        return false;
    const std::vector<tagTavu_PartitionInfo*> parts = partitionsOf(info.get(), {Tavu_Partition_ReadWrite});
    return !parts.empty()
           && std::all_of(parts.begin(), parts.end(), [](const tagTavu_PartitionInfo* p) { return p->nFreeSize <= 0; });
}

bool diskError(const DeviceState& device)
{
    // A partition's state is as the disks were kept: the recording since moves only their space.
    QByteArray record = configKeptRecord(device, -1, Tavu_Cfg_Storage, kStorageSize);
    RecordEdit<tagTavu_StorageInfo> info(&record);
    if (!info)
        return false;
    const int disks = std::max(0, std::min(info->nDiskNum, 8));
    for (int d = 0; d < disks; ++d) {
        const tagTavu_DiskInfo& disk = info->stDisk[d];
        for (int i = 0; i < std::max(0, std::min(disk.nPartitionNum, 4)); ++i)
            if (disk.stPartition[i].nStatus != 0)
                return true;
    }
    return false;
}

} // namespace tavusim
