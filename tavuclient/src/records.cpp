// Recordings of the simulated library: device recordings derived from the device, channel and time
// (so that every search over the same span finds the same files) within what the device could have
// recorded: while its record settings had the channel record, on disks that still hold it, each
// file at the device's time of its moment (a clock set back leaves two files of the same time of
// day, each found); and the local recordings that window recording wrote, kept in the state
// database.
#include "deviceclock.h"
#include "diskstate.h"
#include "pictures.h"
#include "recordhistory.h"
#include "devicerights.h"
#include "simcore.h"
#include "videosession.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tavusim {
namespace {

constexpr time_t kSlotSeconds = 1800; // one device file per half hour at most
constexpr long long kMaxSlots = 100000;
constexpr int kMaxFiles = 1024;

std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The files of a half hour of a channel: the same for every search, another set for the half
// hours of another setting of the device's clock (`seed`), which may show the same time of day.
std::uint64_t slotHash(DeviceKey key, int nChannel, long long slot, qint64 seed)
{
    return mix(mix(static_cast<std::uint64_t>(key) ^ (static_cast<std::uint64_t>(seed) << 20))
               ^ (static_cast<std::uint64_t>(nChannel) << 40) ^ static_cast<std::uint64_t>(slot));
}

char typeLetter(int nType)
{
    switch (nType) {
    case 1: return 'A';
    case 2: return 'M';
    case 4: return 'H';
    default: return 'R';
    }
}

void setName(tagTavu_RecordInfo& rec, const QByteArray& name)
{
    qstrncpy(rec.szFileName, name.constData(), sizeof rec.szFileName);
}

// A file as a search reports it, but for its name: on the device (bRemote) or local, its size in KB.
tagTavu_RecordInfo foundFile(long lDeviceID, int nChannel, bool bRemote, int nType, int nSizeKB, time_t begin,
                             time_t end)
{
    tagTavu_RecordInfo rec;
    std::memset(&rec, 0, sizeof rec);
    rec.lDeviceID = lDeviceID;
    rec.nChannel = nChannel;
    rec.nRemote = bRemote ? 1 : 0;
    rec.nRecordType = nType;
    rec.nFileSize = nSizeKB;
    rec.nBeginTime = begin;
    rec.nEndTime = end;
    return rec;
}

void recordsStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS local_records (id INTEGER PRIMARY KEY AUTOINCREMENT, device INTEGER, "
              "channel INTEGER, window INTEGER, type INTEGER, begin_time INTEGER, end_time INTEGER, "
              "size_kb INTEGER, path TEXT)")
        .exec();
    Statement(core.db(), "CREATE TABLE IF NOT EXISTS library_files (path TEXT PRIMARY KEY)").exec();
}

} // namespace

TAVU_FAMILY("local records", recordsStart, nullptr)

QString fieldText(const char* field, int width)
{
    return QString::fromLocal8Bit(field, static_cast<int>(qstrnlen(field, static_cast<uint>(width))));
}

namespace records {

namespace {

// The times of a half hour as the device names its files: their local date and time of day, the
// local time read once for the half hour (a change of summer time falls on the hour), since every
// reading of local time reads the zone.
class SlotTime
{
public:
    explicit SlotTime(time_t slotBegin) : m_offset(QDateTime::fromSecsSinceEpoch(slotBegin).offsetFromUtc()) {}
    // "yyyy-MM-dd" or "hh.mm.ss" of a time, into text of 16 bytes.
    void date(time_t t, char* text) const
    {
        const QDate d = QDateTime::fromSecsSinceEpoch(t + m_offset, Qt::UTC).date();
        std::snprintf(text, 16, "%04d-%02d-%02d", d.year() % 10000, d.month(), d.day());
    }
    void time(time_t t, char* text) const
    {
        const qint64 s = ((qint64(t) + m_offset) % 86400 + 86400) % 86400;
        std::snprintf(text, 16, "%02d.%02d.%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
    }

private:
    int m_offset;
};

// The record file of a half hour within a span in which the channel recorded onto disks that still
// hold it, when it overlaps [from, to).
void addRecording(long lDeviceID, int nChannel, long long slot, std::uint64_t h, int nType, int nStream,
                  const TimeSpan& recorded, time_t from, time_t to, std::vector<tagTavu_RecordInfo>* out)
{
    if (h % 8 == 0)
        return; // no recording in this half hour
    int recordType = 3;
    switch ((h >> 24) % 16) {
    case 0: recordType = 1; break;
    case 1:
    case 2: recordType = 2; break;
    case 3: recordType = 4; break;
    default: break;
    }
    if (nType != 0 && nType != recordType)
        return;
    const time_t slotBegin = static_cast<time_t>(slot * kSlotSeconds);
    const time_t begin = std::max(recorded.begin, slotBegin + static_cast<time_t>((h >> 8) % 90));
    const time_t end = std::min(recorded.end, slotBegin + kSlotSeconds - static_cast<time_t>((h >> 16) % 60));
    if (begin >= end || end <= from || begin >= to)
        return;
    const int sizeKB = static_cast<int>((end - begin) * (nStream ? 32 : 256));
    tagTavu_RecordInfo rec = foundFile(lDeviceID, nChannel, true, recordType, sizeKB, begin, end);
    const SlotTime local(slotBegin);
    char date[16];
    char started[16];
    char ended[16];
    local.date(begin, date);
    local.time(begin, started);
    local.time(end, ended);
    std::snprintf(rec.szFileName, sizeof rec.szFileName, "/idea0/%s/%03d/%s-%s[%c][@%04x][0].h264", date, nChannel + 1,
                  started, ended, typeLetter(recordType), static_cast<uint>(h & 0xffff));
    out->push_back(rec);
}

} // namespace

std::vector<tagTavu_RecordInfo> deviceRecordings(long lDeviceID, int nChannel, time_t from, time_t to, int nType,
                                                 int nStream, int nMax)
{
    std::vector<tagTavu_RecordInfo> out;
    DeviceState device;
    if (from >= to || nMax <= 0 || !lookupDevice(lDeviceID, &device))
        return out;
    if (isPictureSearch(nType))
        return devicePictures(device, nChannel, from, to, nType, nMax);
    from = std::max<time_t>(from, 0);
    if (from >= to)
        return out;
    // Whole half hours around the span, so that a file comes out the same whatever span finds it.
    const qint64 first = from - from % kSlotSeconds;
    const qint64 last = std::min<qint64>((to - 1) - (to - 1) % kSlotSeconds + kSlotSeconds, first + kSlotSeconds * kMaxSlots);
    const HeldRecordings held = heldRecordings(device, false);
    // A digital channel without a camera that answers has recorded nothing.
    const bool recorded = nChannel < int(held.pictures.size()) && held.pictures[size_t(nChannel)];
    if (held.spans.empty() || !recorded)
        return out;
    const std::vector<RecordSetting> settings = RecordHistory::of(device, nChannel).settingsOf(nChannel);
    // What the disks hold was written up to now on the library's clock, each part at the device's
    // time of its setting of the clock.
    const qint64 now = static_cast<qint64>(Core::instance().now());
    long long walked = 0;
    for (const ClockHistory::Span& part : held.clock.spans(held.spans.front().begin, std::min<qint64>(now, held.spans.back().end))) {
        const qint64 ahead = part.ahead;
        const qint64 begin = std::max(part.begin, first - ahead);
        const qint64 end = std::min(part.end, last - ahead);
        if (begin >= end)
            continue;
        std::vector<TimeSpan> spans = intersectSpans(held.spans, {{time_t(begin), time_t(end)}});
        spans = intersectSpans(spans, recordingSpans(settings, begin, end, held.clock));
        std::vector<tagTavu_RecordInfo> found;
        for (const TimeSpan& library : spans) {
            const TimeSpan span{time_t(library.begin + ahead), time_t(library.end + ahead)};
            const long long firstSlot = static_cast<long long>(std::max(span.begin, from) / kSlotSeconds);
            const long long lastSlot = static_cast<long long>((std::min(span.end, to) - 1) / kSlotSeconds);
            for (long long slot = firstSlot; slot <= lastSlot && walked < kMaxSlots; ++slot, ++walked) {
                if (static_cast<int>(found.size()) >= nMax)
                    break;
                const std::uint64_t h = slotHash(device.nKey, nChannel, slot, part.since);
                addRecording(lDeviceID, nChannel, slot, h, nType, nStream, span, from, to, &found);
            }
        }
        out.insert(out.end(), found.begin(), found.end());
    }
    // In the device's time order: the parts of a clock set back lie among those before.
    std::stable_sort(out.begin(), out.end(), [](const tagTavu_RecordInfo& a, const tagTavu_RecordInfo& b) {
        return a.nBeginTime < b.nBeginTime;
    });
    if (static_cast<int>(out.size()) > nMax)
        out.resize(size_t(nMax));
    return out;
}

long long addLocal(long lDeviceID, int nChannel, int nWndNo, int nType, time_t begin, const QString& path)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement insert(core.db(),
                     "INSERT INTO local_records (device, channel, window, type, begin_time, end_time, size_kb, path) "
                     "VALUES (?, ?, ?, ?, ?, ?, 0, ?)");
    insert.bind(1, static_cast<long long>(lDeviceID))
        .bind(2, nChannel)
        .bind(3, nWndNo)
        .bind(4, nType)
        .bind(5, static_cast<long long>(begin))
        .bind(6, static_cast<long long>(begin))
        .bind(7, path.toUtf8());
    if (!insert.exec())
        return 0;
    noteFile(path);
    return sqlite3_last_insert_rowid(core.db());
}

void updateLocal(long long row, time_t end, int sizeKb)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "UPDATE local_records SET end_time = ?, size_kb = ? WHERE id = ?")
        .bind(1, static_cast<long long>(end))
        .bind(2, sizeKb)
        .bind(3, row)
        .exec();
}

std::vector<tagTavu_RecordInfo> localRecordings(long lDeviceID, int nChannel, int nWndNo, time_t from, time_t to,
                                                int nType, int nMax)
{
    std::vector<tagTavu_RecordInfo> out;
    if (from >= to || nMax <= 0)
        return out;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    const char* sql = nWndNo >= 0
        ? "SELECT device, channel, type, begin_time, end_time, size_kb, path FROM local_records "
          "WHERE window = ? AND begin_time < ? AND end_time >= ? AND (? = 0 OR type = ?) "
          "ORDER BY begin_time, id LIMIT ?"
        : "SELECT device, channel, type, begin_time, end_time, size_kb, path FROM local_records "
          "WHERE device = ? AND channel = ? AND begin_time < ? AND end_time >= ? AND (? = 0 OR type = ?) "
          "ORDER BY begin_time, id LIMIT ?";
    Statement q(core.db(), sql);
    int i = 1;
    if (nWndNo >= 0) {
        q.bind(i++, nWndNo);
    } else {
        q.bind(i++, static_cast<long long>(lDeviceID));
        q.bind(i++, nChannel);
    }
    q.bind(i, static_cast<long long>(to));
    q.bind(i + 1, static_cast<long long>(from));
    q.bind(i + 2, nType);
    q.bind(i + 3, nType);
    q.bind(i + 4, nMax);
    while (q.step()) {
        tagTavu_RecordInfo rec = foundFile(static_cast<long>(q.integer(0)), static_cast<int>(q.integer(1)), false,
                                           static_cast<int>(q.integer(2)), static_cast<int>(q.integer(5)),
                                           static_cast<time_t>(q.integer(3)), static_cast<time_t>(q.integer(4)));
        QByteArray path = QString::fromUtf8(q.text(6)).toLocal8Bit();
        if (path.size() >= static_cast<int>(sizeof rec.szFileName))
            continue; // a path that does not fit would name another file
        setName(rec, path);
        out.push_back(rec);
    }
    return out;
}

void noteFile(const QString& path)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(), "INSERT OR IGNORE INTO library_files (path) VALUES (?)")
        .bind(1, QFileInfo(path).absoluteFilePath().toUtf8())
        .exec();
}

bool isLibraryFile(const QString& path)
{
    QString abs = QFileInfo(path).absoluteFilePath();
    QString original = abs;
    original.replace(QLatin1String(".h265x"), QLatin1String(".h264")); // the page renames finished downloads
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT 1 FROM library_files WHERE path = ? OR path = ?");
    q.bind(1, abs.toUtf8()).bind(2, original.toUtf8());
    return q.step();
}

bool localTimes(const QString& path, time_t* begin, time_t* end, long* lDeviceID, int* nChannel)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT begin_time, end_time, device, channel FROM local_records WHERE path = ? LIMIT 1");
    q.bind(1, QFileInfo(path).absoluteFilePath().toUtf8());
    if (!q.step())
        return false;
    *begin = static_cast<time_t>(q.integer(0));
    *end = static_cast<time_t>(q.integer(1));
    *lDeviceID = static_cast<long>(q.integer(2));
    *nChannel = static_cast<int>(q.integer(3));
    return true;
}

} // namespace records
} // namespace tavusim

using namespace tavusim;

namespace {

int fillLocal(const std::vector<tagTavu_RecordInfo>& found, tagTavu_RecordInfo* pArray, int* pCount)
{
    const int n = static_cast<int>(found.size());
    for (int i = 0; i < n; ++i)
        pArray[i] = found[static_cast<size_t>(i)];
    *pCount = n;
    return n > 0 ? n : Tavu_Result_Unknown;
}

} // namespace

extern "C" {

int Tavu_Client_QueryDeviceRecord(long lDeviceID, int nChannel, time_t tFrom, time_t tTo, int nType, int nValue1,
                                  int nValue2)
{
    Core& core = Core::instance();
    core.logCall(__func__, argList(lDeviceID, nChannel, static_cast<long>(tFrom), static_cast<long>(tTo), nType,
                                   nValue1, nValue2));
    auto nothing = [=](int flag) {
        video::send(Tavu_Msg_Device, Tavu_DevMsg_RecordFound, lDeviceID, nChannel, flag);
    };
    int fixed;
    if (core.takeFixedResult(__func__, &fixed) && fixed <= 0) {
        nothing(fixed);
        return fixed;
    }
    if (lDeviceID <= 0)
        return Tavu_Result_DeviceNotExist;
    // A search of recordings or pictures asks the channel's playback right; a user without it is
    // refused at once, with no answer to wait for.
    const int checked = channelRequestResult(lDeviceID, nChannel, playbackRightResult);
    if (checked == Tavu_Result_NoPower)
        return checked;
    if (checked <= 0) {
        nothing(-1);
        return checked;
    }
    core.post([=] {
        if (!video::running())
            return;
        std::vector<tagTavu_RecordInfo> files =
            records::deviceRecordings(lDeviceID, nChannel, tFrom, tTo, nType, nValue2, kMaxFiles);
        Core& c = Core::instance();
        if (files.empty()) {
            c.deliver(Tavu_Msg_Device, Tavu_DevMsg_RecordFound, lDeviceID, nChannel, -1, nullptr, nullptr, 0);
            return;
        }
        for (const tagTavu_RecordInfo& rec : files) {
            tagTavu_RecordInfo copy = rec;
            c.deliver(Tavu_Msg_Device, Tavu_DevMsg_RecordFound, lDeviceID, nChannel, 1,
                      reinterpret_cast<char*>(&copy), nullptr, sizeof copy);
            if (!video::running())
                return;
        }
        c.deliver(Tavu_Msg_Device, Tavu_DevMsg_RecordFound, lDeviceID, nChannel, -2, nullptr, nullptr, 0);
    });
    return Tavu_Result_Success;
}

int Tavu_Client_QureyLocalRecordByChannel(long lDeviceID, int nChannel, time_t tFrom, time_t tTo, int nType,
                                          tagTavu_RecordInfo* pArray, int* pCount)
{
    TAVU_BEGIN(lDeviceID, nChannel, static_cast<long>(tFrom), static_cast<long>(tTo), nType, pArray, pCount);
    if (!pArray || !pCount || *pCount <= 0)
        return Tavu_Result_InvalidParam;
    const int capacity = std::min(*pCount, kMaxFiles);
    return fillLocal(records::localRecordings(lDeviceID, nChannel, -1, tFrom, tTo, nType, capacity), pArray, pCount);
}

int Tavu_Client_QureyLocalRecordByWnd(int nWndNo, time_t tFrom, time_t tTo, int nType, tagTavu_RecordInfo* pArray,
                                      int* pCount)
{
    TAVU_BEGIN(nWndNo, static_cast<long>(tFrom), static_cast<long>(tTo), nType, pArray, pCount);
    if (!video::validWindow(nWndNo) || !pArray || !pCount || *pCount <= 0)
        return Tavu_Result_InvalidParam;
    const int capacity = std::min(*pCount, kMaxFiles);
    return fillLocal(records::localRecordings(0, 0, nWndNo, tFrom, tTo, nType, capacity), pArray, pCount);
}

} // extern "C"
