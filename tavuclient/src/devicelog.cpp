// Device logs: each entry a row of the state database under the device's key, at the device's time,
// the newest kKeptEntries of a device kept. A clear hides every entry written up to it and is kept in
// the database too.
#include "devicelog.h"

#include "configdefaults.h"
#include "deviceclock.h"
#include "devicerights.h"
#include "storechange.h"

#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace tavusim {
namespace {

const int kPageSize = 100;
// Entries a device keeps; older ones make room for new ones once kRoomBatch more were written.
const int kKeptEntries = 4096;
const int kRoomBatch = 64;
const char kSystemUser[] = "System";

// Sub types of the configuration, storage, user and system entries this device writes.
enum {
    kSaveConfig = 0,
    kClearDriver = 1,
    kTimeChanged = 1,
    kModifyTime = 2,
    kReboot = 6,
    kLogin = 0,
    kRestore = 2,
    kAddUser = 3,
    kModifyUser = 4,
    kDeleteUser = 5,
    kModifyPassword = 6,
    kAddGroup = 7,
    kDeleteGroup = 8,
    kModifyGroup = 9,
};

// The configuration each command saves, as the device's log names it; a command whose settings
// have no name of their own is logged as "ParameterEx".
struct ConfigName {
    int nCommand;
    const char* szName;
};
const ConfigName kConfigNames[] = {
    {Tavu_Cfg_NetCommon, "NetCommon"},
    {Tavu_Cfg_NetDAS, "NetDAS"},
    {Tavu_Cfg_NetCloud, "NetCloud"},
    {Tavu_Cfg_NetEmail, "NetEmail"},
    {Tavu_Cfg_NetFtp, "NetFtp"},
    {Tavu_Cfg_NetDDNS, "NetDDNS"},
    {Tavu_Cfg_NetPPPoE, "NetPPPoE"},
    {Tavu_Cfg_NetRTSP, "NetCommon"},
    {Tavu_Cfg_NetIPFilter, "NetIPFilter"},
    {Tavu_Cfg_NetNTP, "NetNTP"},
    {Tavu_Cfg_NetARSP, "NetARSP"},
    {Tavu_Cfg_NetMobileData, "Net3G"},
    {Tavu_Cfg_NetMobileMonitor, "NetMobileMonitor"},
    {Tavu_Cfg_NetUPnP, "NetUPnP"},
    {Tavu_Cfg_NetWifi, "Wifi"},
    {Tavu_Cfg_NetAlarmCenter, "NetAlarm"},
    {Tavu_Cfg_NetPMS, "NetPMS"},
    {Tavu_Cfg_NetPhone, "NetPhone"},
    {Tavu_Cfg_NetPhoneMultiMsg, "NetPhoneMultiMsg"},
    {Tavu_Cfg_NetDomainServer, "NetDNS"},
    {Tavu_Cfg_NetFarsight, "NetFarsight"},
    {Tavu_Cfg_NetKeyBoard, "NetKeyBoard"},
    {Tavu_Cfg_NetLocalSDKPlatform, "NetLocalSDKPlatform"},
    {Tavu_Cfg_NetSPVMN, "NetSPVMN"},
    {Tavu_Cfg_NetVPN, "NetVPN"},
    {Tavu_Cfg_NetIPv6, "NetIPv6"},
    {Tavu_Cfg_Record, "Record"},
    {Tavu_Cfg_Snap, "Snapshot"},
    {Tavu_Cfg_SystemGeneral, "General"},
    {Tavu_Cfg_Encode, "Encode"},
    {Tavu_Cfg_ChannelTitle, "OSDInfo"},
    {Tavu_Cfg_EncodeSnap, "EncodeStaticParam"},
    {Tavu_Cfg_PTZ, "PTZAlarmProtocol"},
    {Tavu_Cfg_CameraParam, "Param"},
    {Tavu_Cfg_Exception, "StorageNotExist"}, // the first of the exceptions the record holds
    {Tavu_Cfg_MotionDetect, "MotionDetect"},
    {Tavu_Cfg_BlindDetect, "BlindDetect"},
    {Tavu_Cfg_VideoLoss, "LossDetect"},
    {Tavu_Cfg_AlarmInput, "LocalAlarm"},
    {Tavu_Cfg_AlarmOutput, "AlarmOut"},
    {Tavu_Cfg_UserManager, "AccountManual"},
    {Tavu_Cfg_DigitalChannels, "RemoteDeviceV3"},
    {Tavu_Cfg_UART, "RS485"},
    {Tavu_Cfg_AutoMaintain, "Guide"},
    {Tavu_Cfg_ChannelMode, "VideoOut"},
    {Tavu_Cfg_PlateDetect, "CarPlate"},
    {Tavu_Cfg_BlurDetect, "Analyze"},
    {Tavu_Cfg_FaceAlarm, "Analyze"},
    {Tavu_Cfg_UserGroup, "AccountManual"},
    {Tavu_Cfg_VideoAnalyse, "Analyze"},
    {Tavu_Cfg_NetSerialTrans, "TranCommData"},
    {Tavu_Cfg_SnapSchedule, "FtpAutoUpload"},
    {Tavu_Cfg_SmartAlert, "Analyze"},
    {Tavu_Cfg_HumanDetect, "Analyze"},
    {Tavu_Cfg_LogStorage, "ParamEx"},
    {Tavu_Cfg_FaceDetect, "Analyze"},
    {Tavu_Cfg_CarParking, "CarPlate"},
    {Tavu_Cfg_VideoColor, "VideoColor"},
};

QByteArray configName(int nCommand)
{
    for (const ConfigName& n : kConfigNames)
        if (n.nCommand == nCommand)
            return n.szName;
    return "ParameterEx";
}

// The kind of an alarm as the device's log numbers it.
int loggedKind(int nAlarmKind)
{
    switch (nAlarmKind) {
    case Tavu_Alarm_VideoLoss: return 4;   // "Loss Detect"
    case Tavu_Alarm_Input: return 0;       // "Local Alarm"
    case Tavu_Alarm_Motion: return 3;      // "Motion Detect"
    case Tavu_Alarm_VideoAnalyse: return 12;
    case Tavu_Alarm_Blind: return 5;       // "Camera Masking"
    case Tavu_Alarm_DiskFull: return 8;    // "Storage Low Space"
    case Tavu_Alarm_DiskError: return 7;   // "Storage Failure"
    case Tavu_Alarm_BlurCheck: return 12;  // a diagnosis of the picture: "Video Analyze"
    case Tavu_Alarm_Human: return 13;
    case Tavu_Alarm_Face: return 14;
    default: return -1;
    }
}
const int kManualAlarmKind = 2; // "Alarm Manual"

// The text of a fixed field of a request, or empty when the request is shorter.
QByteArray fieldOf(const QByteArray& request, std::size_t offset, int width)
{
    if (request.size() < int(offset) + width)
        return QByteArray();
    const char* p = request.constData() + offset;
    return QByteArray(p, int(qstrnlen(p, uint(width))));
}

// An account operation (commands 55 to 61): the user entry's sub type and the account it names.
bool accountEntry(int nCommand, const QByteArray& request, int* pSubType, QByteArray* pName)
{
    switch (nCommand) {
    case 55: *pSubType = kAddUser; *pName = fieldOf(request, offsetof(tagTavu_UserAccountInfo, szName), 32); return true;
    case 56: *pSubType = kAddGroup; *pName = fieldOf(request, offsetof(tagTavu_UserGroupInfo, szName), 32); return true;
    case 57: *pSubType = kModifyUser; *pName = fieldOf(request, offsetof(tagTavu_ModifyUserInfo, szOldName), 32); return true;
    case 58: *pSubType = kModifyGroup; *pName = fieldOf(request, offsetof(tagTavu_ModifyGroupInfo, szOldName), 32); return true;
    case 59: *pSubType = kModifyPassword; *pName = fieldOf(request, offsetof(tagTavu_ModifyPasswordInfo, szUserName), 32); return true;
    case 60: *pSubType = kDeleteUser; *pName = fieldOf(request, offsetof(tagTavu_UserAccountInfo, szName), 32); return true;
    case 61: *pSubType = kDeleteGroup; *pName = fieldOf(request, offsetof(tagTavu_UserGroupInfo, szName), 32); return true;
    default: return false;
    }
}

QByteArray userOf(const DeviceState& device)
{
    return device.loginUser.isEmpty() ? QByteArray("admin") : device.loginUser;
}

DeviceLogEntry entryOf(int nMainType, int nSubType, const QByteArray& user, const QByteArray& info = QByteArray())
{
    DeviceLogEntry e;
    e.nMainType = nMainType;
    e.nSubType = nSubType;
    e.user = user;
    e.info = info;
    return e;
}

// The last query of each device name, for "previous" and "next" page.
struct Query {
    DeviceKey key = 0;
    int nType = 0;
    time_t tFrom = 0;
    time_t tTo = 0;
    int nPage = 0;
};
std::mutex g_queryMutex;
std::map<QString, Query> g_queries;

void devLogsStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    execSql(core.db(),
            "CREATE TABLE IF NOT EXISTS device_log(id INTEGER PRIMARY KEY, key INTEGER NOT NULL, at INTEGER NOT NULL, "
            "main INTEGER, sub INTEGER, channel INTEGER, user TEXT, info TEXT);"
            "CREATE INDEX IF NOT EXISTS device_log_by_time ON device_log(key, at);"
            "CREATE INDEX IF NOT EXISTS device_log_by_key ON device_log(key);"
            "CREATE TABLE IF NOT EXISTS device_log_clear(key INTEGER PRIMARY KEY, up_to INTEGER);"
            "CREATE TABLE IF NOT EXISTS device_log_count(key INTEGER PRIMARY KEY, count INTEGER)");
}

void devLogsStop()
{
    std::lock_guard<std::mutex> lock(g_queryMutex);
    g_queries.clear();
}

TAVU_FAMILY("device logs", devLogsStart, devLogsStop)

// The last entry the device no longer shows: the last a clear hid, or the newest beyond the
// kKeptEntries it keeps (older entries are removed a batch at a time, and wait until then); 0 when
// it shows all it holds. Store lock held.
long long clearedUpTo(DeviceKey key)
{
    sqlite3* db = Core::instance().db();
    Statement cleared(db, "SELECT up_to FROM device_log_clear WHERE key = ?1");
    cleared.bind(1, key);
    const long long upTo = cleared.step() ? cleared.integer(0) : 0;
    Statement beyond(db, "SELECT id FROM device_log WHERE key = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2");
    beyond.bind(1, key).bind(2, kKeptEntries);
    return beyond.step() ? std::max(upTo, beyond.integer(0)) : upTo;
}

// The device of a name; false when no device has it.
bool deviceByName(const QString& strName, DeviceState* state)
{
    const QByteArray name = strName.toLocal8Bit();
    for (long id : deviceIds()) {
        DeviceState s;
        if (lookupDevice(id, &s) && s.name == name) {
            *state = s;
            return true;
        }
    }
    return false;
}

// Resolves the device of a log call: Tavu_Result_Success, or unknown, or offline.
int logDevice(const QString& strDevice, DeviceState* state)
{
    if (!deviceByName(strDevice, state))
        return Tavu_Result_DeviceNotExist;
    return state->online ? int(Tavu_Result_Success) : int(Tavu_Result_Offline);
}

// The entries of the device's log of a main type (0: all) within [from, to] that a clear did not
// hide, in time order; a page of them (page < 0: all of them).
const char kEntriesWhere[] = "FROM device_log WHERE key = ?1 AND id > ?2 AND at >= ?3 AND at <= ?4 "
                             "AND (?5 = 0 OR main = ?5)";

int entryCount(DeviceKey key, int nType, time_t from, time_t to)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), (QByteArray("SELECT COUNT(*) ") + kEntriesWhere).constData());
    q.bind(1, key).bind(2, clearedUpTo(key)).bind(3, qint64(from)).bind(4, qint64(to)).bind(5, nType);
    return q.step() ? int(q.integer(0)) : 0;
}

std::vector<tagTavu_LogInfo> entries(long lDeviceID, DeviceKey key, int nType, time_t from, time_t to, int nPage)
{
    std::vector<tagTavu_LogInfo> out;
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), (QByteArray("SELECT at, main, sub, channel, user, info ") + kEntriesWhere
                            + " ORDER BY at, id LIMIT ?6 OFFSET ?7")
                               .constData());
    q.bind(1, key).bind(2, clearedUpTo(key)).bind(3, qint64(from)).bind(4, qint64(to)).bind(5, nType);
    q.bind(6, nPage < 0 ? -1 : kPageSize).bind(7, nPage < 0 ? 0 : nPage * kPageSize);
    while (q.step()) {
        tagTavu_LogInfo info;
        std::memset(&info, 0, sizeof info);
        const QDateTime when = QDateTime::fromSecsSinceEpoch(q.integer(0));
        info.nLogType = 0;
        info.nSubLogType = int(q.integer(1));
        info.nAlarmState = int(q.integer(2));
        info.nYear = when.date().year();
        info.nMonth = when.date().month();
        info.nDay = when.date().day();
        info.nHour = when.time().hour();
        info.nMinute = when.time().minute();
        info.nSecond = when.time().second();
        info.lDeviceID = lDeviceID;
        info.nChannel = int(q.integer(3));
        info.nReserved = -1;
        configCopyText(info.szUserName, sizeof info.szUserName, q.text(4));
        configCopyText(info.szInfo, sizeof info.szInfo, q.text(5));
        out.push_back(info);
    }
    return out;
}

} // namespace

void keepDeviceLog(StoreChange& change, const DeviceState& device, const DeviceLogEntry& entry)
{
    const DeviceKey key = device.nKey;
    const qint64 at = qint64(deviceNow(device.lDeviceID));
    change.keep([key, at, entry](sqlite3* db) {
        Statement insert(db, "INSERT INTO device_log(key, at, main, sub, channel, user, info) "
                             "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        insert.bind(1, key).bind(2, at).bind(3, entry.nMainType).bind(4, entry.nSubType).bind(5, entry.nChannel);
        insert.bind(6, entry.user).bind(7, entry.info);
        if (!insert.exec())
            return false;
        // The oldest entries beyond what the device keeps make room, a batch at a time (the device's
        // count of entries kept beside them): walking the kept entries at every write would cost
        // every save as much again.
        long long count = 0;
        {
            Statement q(db, "SELECT count FROM device_log_count WHERE key = ?1");
            q.bind(1, key);
            if (q.step())
                count = q.integer(0);
            else if (!q.finished())
                return false;
            else
                count = -1; // not counted yet: counted now
        }
        if (count < 0) {
            Statement q(db, "SELECT count(*) FROM device_log WHERE key = ?1");
            q.bind(1, key);
            if (!q.step())
                return false;
            count = q.integer(0);
        } else {
            ++count;
        }
        if (count > kKeptEntries + kRoomBatch) {
            if (!Statement(db, "DELETE FROM device_log WHERE key = ?1 AND id <= "
                               "(SELECT id FROM device_log WHERE key = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)")
                     .bind(1, key)
                     .bind(2, kKeptEntries)
                     .exec())
                return false;
            count = kKeptEntries;
        }
        return Statement(db, "INSERT OR REPLACE INTO device_log_count(key, count) VALUES(?1, ?2)")
            .bind(1, key)
            .bind(2, count)
            .exec();
    });
}

bool writeDeviceLog(const DeviceState& device, const DeviceLogEntry& entry)
{
    StoreChange change;
    keepDeviceLog(change, device, entry);
    return change.commit();
}

DeviceLogEntry loginLog(const DeviceState& device)
{
    return entryOf(DeviceLog_User, kLogin, userOf(device));
}

DeviceLogEntry rebootLog(const DeviceState& device)
{
    return entryOf(DeviceLog_System, kReboot, userOf(device));
}

DeviceLogEntry savedConfigLog(const DeviceState& device, int nCommand, int nChannel, const QByteArray& request)
{
    int sub = 0;
    QByteArray account;
    DeviceLogEntry e = accountEntry(nCommand, request, &sub, &account)
                           ? entryOf(DeviceLog_User, sub, userOf(device), account)
                           : entryOf(DeviceLog_Config, kSaveConfig, userOf(device), configName(nCommand));
    e.nChannel = nChannel;
    return e;
}

DeviceLogEntry restoreLog(const DeviceState& device, const QByteArray& categories)
{
    return entryOf(DeviceLog_User, kRestore, userOf(device), categories);
}

DeviceLogEntry importLog(const DeviceState& device)
{
    return entryOf(DeviceLog_Config, kSaveConfig, userOf(device), "ConfigFile");
}

DeviceLogEntry formatLog(const DeviceState& device, int nDisk)
{
    return entryOf(DeviceLog_Storage, kClearDriver, userOf(device), QByteArray::number(nDisk + 1));
}

DeviceLogEntry clockSetLog(const DeviceState& device, time_t tNew)
{
    const QByteArray when =
        QDateTime::fromSecsSinceEpoch(qint64(tNew)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
    return entryOf(DeviceLog_System, kModifyTime, userOf(device), when);
}

DeviceLogEntry clockSyncLog(const DeviceState& device)
{
    return entryOf(DeviceLog_System, kTimeChanged, userOf(device), "TimeChanged");
}

DeviceLogEntry alarmLog(int nAlarmKind, int nChannel, bool bStart)
{
    const int kind = loggedKind(nAlarmKind);
    const bool disk = nAlarmKind == Tavu_Alarm_DiskFull || nAlarmKind == Tavu_Alarm_DiskError;
    DeviceLogEntry e = entryOf(DeviceLog_Alarm, (bStart ? 0 : 15) + std::max(0, kind), kSystemUser,
                               disk ? QByteArray() : QByteArray::number(nChannel + 1));
    e.nChannel = disk ? -1 : nChannel;
    return e;
}

DeviceLogEntry manualAlarmLog(const DeviceState& device, bool bOn)
{
    return entryOf(DeviceLog_Alarm, (bOn ? 0 : 15) + kManualAlarmKind, userOf(device), "1");
}

bool takeOverDeviceLog(sqlite3* db)
{
    // The old log was drawn from the clock, not kept: its clear marks hid nothing that is kept.
    return execSql(db, "DROP TABLE IF EXISTS device_log_cleared");
}

} // namespace tavusim

using namespace tavusim;

int Tavu_Client_QueryDeviceLogInfo(const QString& strDevice, int nValue, int nType, time_t tFrom, time_t tTo,
                                   int nPage)
{
    TAVU_BEGIN(strDevice, nValue, nType, static_cast<long>(tFrom), static_cast<long>(tTo), nPage);
    if (nPage < 0 || nPage > 2 || nType < 0 || nType > 7)
        return Tavu_Result_InvalidParam;
    DeviceState device;
    const int known = logDevice(strDevice, &device);
    if (known <= 0)
        return known;
    // A user without the right to read the log is refused, and nothing is answered.
    const int right = deviceRightResult(device, kQueryLogRight);
    if (right <= 0)
        return right;

    Query query;
    {
        std::lock_guard<std::mutex> lock(g_queryMutex);
        auto it = g_queries.find(strDevice);
        if (nPage == 0 || it == g_queries.end() || it->second.key != device.nKey) {
            query.key = device.nKey;
            query.nType = nType;
            query.tFrom = tFrom;
            query.tTo = tTo;
            query.nPage = 0;
        } else {
            query = it->second;
            query.nPage = nPage == 1 ? std::max(0, query.nPage - 1) : query.nPage + 1;
        }
    }
    const int total = entryCount(query.key, query.nType, query.tFrom, query.tTo);
    const int pages = (total + kPageSize - 1) / kPageSize;
    query.nPage = std::min(query.nPage, std::max(0, pages - 1));
    {
        std::lock_guard<std::mutex> lock(g_queryMutex);
        g_queries[strDevice] = query;
    }

    const long id = device.lDeviceID;
    const std::vector<tagTavu_LogInfo> page = entries(id, query.key, query.nType, query.tFrom, query.tTo, query.nPage);
    if (page.empty()) {
        tagTavu_LogInfo none;
        std::memset(&none, 0, sizeof none);
        core.message(Tavu_Msg_Device, Tavu_DevMsg_LogEntry, id, 0, 0,
                     QByteArray(reinterpret_cast<const char*>(&none), sizeof none));
    } else {
        for (const tagTavu_LogInfo& info : page)
            core.message(Tavu_Msg_Device, Tavu_DevMsg_LogEntry, id, 0, 1,
                         QByteArray(reinterpret_cast<const char*>(&info), sizeof info));
    }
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
    DeviceState device;
    const int known = logDevice(strDevice, &device);
    if (known <= 0)
        return known;
    // A user without the right to read the log is refused, and nothing is answered.
    const int right = deviceRightResult(device, kQueryLogRight);
    if (right <= 0)
        return right;
    const long id = device.lDeviceID;
    const DeviceKey key = device.nKey;
    // The entries go to the caller's function one by one on the library's thread.
    core.post([id, key, nType, tFrom, tTo, fn, pUser] {
        std::vector<tagTavu_LogInfo> all = entries(id, key, nType, tFrom, tTo, -1);
        for (tagTavu_LogInfo& info : all)
            fn(&info, Tavu_LogExport_Entry, pUser);
        fn(nullptr, all.empty() ? Tavu_LogExport_NoRecord : Tavu_LogExport_Finished, pUser);
    });
    return Tavu_Result_Success;
}

int Tavu_Client_ClearDevLog(const QString& strDevice)
{
    Core& core = Core::instance();
    core.logCall(__func__, argList(strDevice));
    int fixed = 0;
    const bool hasFixed = core.takeFixedResult(__func__, &fixed);
    DeviceState device;
    const int known = logDevice(strDevice, &device);
    const long id = known == Tavu_Result_DeviceNotExist ? 0 : device.lDeviceID;
    // A refused clear is answered too, so that the operator learns why.
    int refused = known > 0 ? deviceRightResult(device, kDelLogRight) : known;
    if (hasFixed && fixed <= 0)
        refused = fixed;
    if (refused <= 0) {
        core.message(Tavu_Msg_Device, Tavu_DevMsg_ClearLog, id, 0, refused);
        return refused;
    }
    const DeviceKey key = device.nKey;
    StoreChange change;
    change.keep([key](sqlite3* db) {
        return Statement(db, "INSERT OR REPLACE INTO device_log_clear(key, up_to) "
                             "SELECT ?1, COALESCE(MAX(id), 0) FROM device_log WHERE key = ?1")
            .bind(1, key)
            .exec();
    });
    change.then([strDevice] {
        std::lock_guard<std::mutex> lock(g_queryMutex);
        g_queries.erase(strDevice);
    });
    const int result = !change.commit() ? int(Tavu_Result_Unknown) : hasFixed ? fixed : int(Tavu_Result_Success);
    core.message(Tavu_Msg_Device, Tavu_DevMsg_ClearLog, id, 0, result);
    return result;
}
