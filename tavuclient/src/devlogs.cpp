// Device logs: each simulated device writes an entry every 17 minutes, of a rotating kind, at times
// that depend only on the device id, so that any span can be listed without storing entries.
// Clearing a device's log hides every entry up to the moment of the clear (kept in the database).
#include "configdefaults.h"
#include "simcore.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace tavusim {
namespace {

const qint64 kLogInterval = 17 * 60; // seconds between two entries of one device
const int kPageSize = 100;
// Longest span a query walks through (about 20 years of entries).
const qint64 kMaxSpan = 20LL * 366 * 24 * 3600;

// One step of the fixed rotation. The main type is what the nType filter of a query compares with;
// makeEntry copies the other fields unchanged into the reported entry.
struct LogKind {
    int nMainType; // 1 system, 2 configuration, 3 storage, 4 alarm, 5 record, 6 user, 7 file access
    int nSubType;
    const char* szUser;
    const char* szInfo;
};

// The order of rows is the order in which a device's entries follow each other, so inserting or
// moving a row changes the kind of past entries too. Ten rows at 17 minutes repeat after 170
// minutes; a type with one row, such as 5, therefore shows up once in 170 minutes, and type 4 with
// two rows twice.
const LogKind kLogKinds[] = {
    {1, 1, "System", "TimeChanged"}, {2, 0, "admin", "Record"},        {4, 2, "System", ""},
    {5, 0, "System", ""},            {6, 0, "admin", "admin"},         {1, 4, "System", "ServerError"},
    {3, 0, "System", ""},            {4, 15 + 2, "System", ""},        {7, 0, "admin", ""},
    {2, 0, "admin", "General"},
};
const int kLogKindCount = static_cast<int>(sizeof kLogKinds / sizeof kLogKinds[0]);

// The last query of each device name, for "previous" and "next" page.
struct Query {
    long lDeviceID = 0;
    int nType = 0;
    time_t tFrom = 0;
    time_t tTo = 0;
    int nPage = 0;
};
std::mutex g_queryMutex;
// Keyed by the name exactly as the caller passed it, and guarded by g_queryMutex.
std::map<QString, Query> g_queries;

void devLogsStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    // The table survives restarts, so earlier clears stay in force. The primary key on device lets
    // INSERT OR REPLACE keep a single row per device.
    Statement(core.db(), "CREATE TABLE IF NOT EXISTS device_log_cleared(device INTEGER PRIMARY KEY, cleared INTEGER)")
        .exec();
}

void devLogsStop()
{
    std::lock_guard<std::mutex> lock(g_queryMutex);
    g_queries.clear();
}

TAVU_FAMILY("device logs", devLogsStart, devLogsStop)

qint64 clearedAt(long lDeviceID)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT cleared FROM device_log_cleared WHERE device = ?");
    q.bind(1, lDeviceID);
    // With no row the result is -1, so that entryTimes, which adds 1, gets a lower bound of 0 and
    // hides nothing.
    return q.step() ? q.integer(0) : -1;
}

// The device of a name; 0 when no device has it.
long deviceByName(const QString& strName, DeviceState* state)
{
    const QByteArray name = strName.toLocal8Bit();
    for (long id : deviceIds()) {
        DeviceState s;
        // The state is written only on a match; callers must test the id before they read it.
        if (lookupDevice(id, &s) && s.name == name) {
            *state = s;
            return id;
        }
    }
    return 0;
}

qint64 deviceOffset(long lDeviceID)
{
    // Shifts each device's schedule within the interval so that devices don't all log at the same
    // second. Device 5 gets 485 and device 11 gets 1067 % 1020 = 47. The product is widened first
    // because long may have 32 bits.
    return (static_cast<qint64>(lDeviceID) * 97) % kLogInterval;
}

const LogKind& kindAt(long lDeviceID, qint64 t)
{
    // Expects a time on the device's own schedule, as entryTimes produces. For device 5 at t =
    // 1505 the slot is (1505 - 485) / 1020 = 1, and (1 + 5) % 10 picks row 6, a storage entry.
    qint64 slot = (t - deviceOffset(lDeviceID)) / kLogInterval;
    return kLogKinds[(slot + lDeviceID) % kLogKindCount];
}

// Times of the device's entries of type nType (0: all) in [from, to], up to the clock and after the
// last clear, in time order.
std::vector<qint64> entryTimes(long lDeviceID, int nType, qint64 from, qint64 to)
{
    std::vector<qint64> out;
    const qint64 now = static_cast<qint64>(Core::instance().now());
    to = std::min(to, now);
    // An entry in the very second of the clear is hidden as well, hence the + 1.
    from = std::max<qint64>(from, clearedAt(lDeviceID) + 1);
    from = std::max<qint64>(from, 0);
    if (to < from)
        return out;
    // A longer span loses its oldest part and keeps the newest entries, which bounds the loop to
    // about 620,000 steps.
    if (to - from > kMaxSpan)
        from = to - kMaxSpan;
    const qint64 offset = deviceOffset(lDeviceID);
    qint64 first = from - offset;
    // Rounds up to the first scheduled time not before from. Device 5 with from = 1000 gives 515,
    // rounded up to 1020, plus 485 is 1505. With from = 0 the negative -485 rounds to 0 and gives
    // 485.
    first = (first + kLogInterval - 1) / kLogInterval * kLogInterval + offset;
    if (first < from)
        first += kLogInterval;
    for (qint64 t = first; t <= to; t += kLogInterval)
        if (nType == 0 || kindAt(lDeviceID, t).nMainType == nType)
            out.push_back(t);
    return out;
}

tagTavu_LogInfo makeEntry(long lDeviceID, qint64 t)
{
    tagTavu_LogInfo info;
    // The record is sent to the client as raw bytes, so unset fields and padding must be zero.
    std::memset(&info, 0, sizeof info);
    const LogKind& kind = kindAt(lDeviceID, t);
    // The calendar fields are in the local time zone of this machine, while the schedule itself
    // runs in seconds since the epoch.
    const QDateTime when = QDateTime::fromSecsSinceEpoch(t);
    info.nLogType = 0;
    // The main type goes into nSubLogType and the subtype into nAlarmState; nLogType stays 0.
    info.nSubLogType = kind.nMainType;
    info.nAlarmState = kind.nSubType;
    info.nYear = when.date().year();
    info.nMonth = when.date().month();
    info.nDay = when.date().day();
    info.nHour = when.time().hour();
    info.nMinute = when.time().minute();
    info.nSecond = when.time().second();
    info.lDeviceID = lDeviceID;
    // Only alarm entries name a channel, 0 to 3, derived from the time so that repeated queries
    // give the same one; other kinds carry -1.
    info.nChannel = kind.nMainType == 4 ? static_cast<int>((t / kLogInterval) % 4) : -1;
    info.nReserved = -1;
    configCopyText(info.szUserName, sizeof info.szUserName, kind.szUser);
    configCopyText(info.szInfo, sizeof info.szInfo, kind.szInfo);
    return info;
}

// Resolves the device of a log call: its id, or -2 unknown, -3 offline.
long logDevice(const QString& strDevice)
{
    DeviceState state;
    long id = deviceByName(strDevice, &state);
    if (id <= 0)
        return Tavu_Result_DeviceNotExist;
    return state.online ? id : static_cast<long>(Tavu_Result_Offline);
}

} // namespace
} // namespace tavusim

using namespace tavusim;

int Tavu_Client_QueryDeviceLogInfo(const QString& strDevice, int nValue, int nType, time_t tFrom, time_t tTo,
                                   int nPage)
{
    TAVU_BEGIN(strDevice, nValue, nType, static_cast<long>(tFrom), static_cast<long>(tTo), nPage);
    // nPage is a direction, not a page number: 0 starts a new query, 1 goes back and 2 goes
    // forward.
    if (nPage < 0 || nPage > 2 || nType < 0 || nType > 7)
        return Tavu_Result_InvalidParam;
    const long id = logDevice(strDevice);
    if (id <= 0)
        return static_cast<int>(id);

    Query query;
    {
        std::lock_guard<std::mutex> lock(g_queryMutex);
        auto it = g_queries.find(strDevice);
        // Going back or forward reuses the stored type and span and ignores those passed in.
        // Without a stored query, either direction starts at the first page with the passed
        // values.
        if (nPage == 0 || it == g_queries.end()) {
            query.lDeviceID = id;
            query.nType = nType;
            query.tFrom = tFrom;
            query.tTo = tTo;
            query.nPage = 0;
        } else {
            query = it->second;
            query.nPage = nPage == 1 ? std::max(0, query.nPage - 1) : query.nPage + 1;
        }
    }
    // Runs without g_queryMutex, since it reads the database under the store mutex. The times are
    // computed anew for each page, so new entries or a clear can change the page count between
    // calls.
    const std::vector<qint64> times = entryTimes(id, query.nType, query.tFrom, query.tTo);
    const int pages = static_cast<int>((times.size() + kPageSize - 1) / kPageSize);
    // Going past the end repeats the last page: 250 entries make 3 pages, and page index 3 is cut
    // back to 2. An empty result gives index 0.
    query.nPage = std::min(query.nPage, std::max(0, pages - 1));
    {
        std::lock_guard<std::mutex> lock(g_queryMutex);
        g_queries[strDevice] = query;
    }

    // An empty result still sends one zeroed record, with 0 instead of 1 as the last number, so
    // the receiver can tell it from a real entry.
    if (times.empty()) {
        tagTavu_LogInfo none;
        std::memset(&none, 0, sizeof none);
        core.message(Tavu_Msg_Device, Tavu_DevMsg_LogEntry, id, 0, 0,
                     QByteArray(reinterpret_cast<const char*>(&none), sizeof none));
    } else {
        const size_t begin = static_cast<size_t>(query.nPage) * kPageSize;
        const size_t end = std::min(times.size(), begin + kPageSize);
        for (size_t i = begin; i < end; ++i) {
            tagTavu_LogInfo info = makeEntry(id, times[i]);
            core.message(Tavu_Msg_Device, Tavu_DevMsg_LogEntry, id, 0, 1,
                         QByteArray(reinterpret_cast<const char*>(&info), sizeof info));
        }
    }
    // Sent after the entries of the page; the two flags tell whether a previous and a next page
    // exist.
    core.message(Tavu_Msg_Device, Tavu_DevMsg_LogPages, id, query.nPage > 0 ? 1 : 0,
                 query.nPage + 1 < pages ? 1 : 0);
    return Tavu_Result_Success;
}

int Tavu_Client_ExportDeviceLogInfo(const QString& strDevice, int nValue, int nType, time_t tFrom, time_t tTo,
                                    fTavuDevLogExportCallBack fn, void* pUser)
{
    TAVU_BEGIN(strDevice, nValue, nType, static_cast<long>(tFrom), static_cast<long>(tTo), pUser);
    if (!fn || nType < 0 || nType > 7)
        return Tavu_Result_InvalidParam;
    const long id = logDevice(strDevice);
    if (id <= 0)
        return static_cast<int>(id);
    // The entries go to the caller's function one by one on the library's thread.
    core.post([id, nType, tFrom, tTo, fn, pUser] {
        const std::vector<qint64> times = entryTimes(id, nType, tFrom, tTo);
        for (qint64 t : times) {
            tagTavu_LogInfo info = makeEntry(id, t);
            // The record lives only for this call; the callback must copy what it wants to keep.
            fn(&info, Tavu_LogExport_Entry, pUser);
        }
        // A null record marks the end, and its code tells an empty export from a finished one.
        fn(nullptr, times.empty() ? Tavu_LogExport_NoRecord : Tavu_LogExport_Finished, pUser);
    });
    return Tavu_Result_Success;
}

int Tavu_Client_ClearDevLog(const QString& strDevice)
{
    Core& core = Core::instance();
    core.logCall(__func__, argList(strDevice));
    int fixed = 0;
    const bool hasFixed = core.takeFixedResult(__func__, &fixed);
    DeviceState state;
    // Kept apart from id, which holds an error code for an offline device. If device 5 is offline,
    // known is 5 and id is -3, so the message can still name the device; for an unknown name it is
    // 0.
    const long known = deviceByName(strDevice, &state);
    const long id = logDevice(strDevice);
    // A refused clear is answered too, so that the operator learns why.
    int refused = id <= 0 ? static_cast<int>(id) : static_cast<int>(Tavu_Result_Success);
    // A fixed result of 0 or less replaces even the device's own error and leaves the log
    // untouched. A positive one doesn't override a missing or offline device; it only becomes the
    // result of a clear that is carried out.
    if (hasFixed && fixed <= 0)
        refused = fixed;
    if (refused <= 0) {
        core.message(Tavu_Msg_Device, Tavu_DevMsg_ClearLog, known, 0, refused);
        return refused;
    }
    storeDeviceNumber("INSERT OR REPLACE INTO device_log_cleared(device, cleared) VALUES(?, ?)", id,
                      static_cast<long long>(core.now()));
    {
        std::lock_guard<std::mutex> lock(g_queryMutex);
        // The stored page position refers to entries now hidden, so the next call starts again at
        // the first page.
        g_queries.erase(strDevice);
    }
    const int result = hasFixed ? fixed : Tavu_Result_Success;
    core.message(Tavu_Msg_Device, Tavu_DevMsg_ClearLog, id, 0, result);
    return result;
}
