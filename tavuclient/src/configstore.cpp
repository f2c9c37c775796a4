#include "configstore.h"

#include "configdefaults.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>

namespace tavusim {

namespace {

// The kind of every command the devices keep a record of. A command missing here is kept per
// channel, as a record of one channel.
const RecordKindInfo kRecordKinds[] = {
    // The device as a whole: its identity and abilities, network services, disks, general
    // settings, exceptions, alarm outputs, accounts, serial port, maintenance, channel modes.
    {Tavu_Cfg_Ability, RecordKind::Device, 0, 0},
    {Tavu_Cfg_SystemInfo, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetCommon, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetDAS, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetCloud, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetEmail, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetFtp, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetDDNS, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetDDNSStatus, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetPPPoE, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetIPFilter, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetNTP, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetARSP, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetMobileData, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetMobileMonitor, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetUPnP, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetWifi, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetAlarmCenter, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetPMS, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetPhone, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetPhoneMultiMsg, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetDomainServer, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetFarsight, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetKeyBoard, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetLocalSDKPlatform, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetSPVMN, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetVPN, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetIPv6, RecordKind::Device, 0, 0},
    {Tavu_Cfg_NetSerialTrans, RecordKind::Device, 0, 0},
    {Tavu_Cfg_Storage, RecordKind::Device, 0, 0},
    {Tavu_Cfg_SystemGeneral, RecordKind::Device, 0, 0},
    {Tavu_Cfg_RestoreDefault, RecordKind::Device, 0, 0},
    {Tavu_Cfg_Exception, RecordKind::Device, 0, 0},
    {Tavu_Cfg_AlarmOutput, RecordKind::Device, 0, 0},
    {Tavu_Cfg_UserManager, RecordKind::Device, 0, 0},
    {Tavu_Cfg_RemoteChannelAbility, RecordKind::Device, 0, 0},
    {Tavu_Cfg_UART, RecordKind::Device, 0, 0},
    {Tavu_Cfg_AutoMaintain, RecordKind::Device, 0, 0},
    {Tavu_Cfg_ExportImportConfig, RecordKind::Device, 0, 0},
    {Tavu_Cfg_ChannelMode, RecordKind::Device, 0, 0},
    {Tavu_Cfg_UserGroup, RecordKind::Device, 0, 0},
    {Tavu_Cfg_LogStorage, RecordKind::Device, 0, 0},
    {Tavu_Cfg_PingAddress, RecordKind::Device, 0, 0},
    // One record with an entry for every channel.
    {Tavu_Cfg_Encode, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_ChannelTitle, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_EncodeSnap, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_PTZ, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_CameraParam, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_DigitalChannels, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_DigitalChannelStatus, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_SnapSchedule, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_SmartAlert, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_CarParking, RecordKind::AllChannels, 0, 0},
    {Tavu_Cfg_LostConnectLog, RecordKind::AllChannels, 0, 0},
    // One record per channel.
    {Tavu_Cfg_Record, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_Snap, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_MotionDetect, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_BlindDetect, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_VideoLoss, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_PlateDetect, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_BlurDetect, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_FaceAlarm, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_VideoAnalyse, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_FaceDetect, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_ExportIpcLog, RecordKind::Channel, 0, 0},
    {Tavu_Cfg_VideoColor, RecordKind::Channel, 0, 0},
    // The camera alarms of every digital channel are the device's; the local input is the channel's.
    {Tavu_Cfg_AlarmInput, RecordKind::ChannelEntry, int(offsetof(tagTavu_AlarmInConfig, stLocalAlarmIn)),
     int(sizeof(tagTavu_AlarmInEntry))},
};

// The mark of a store whose records are kept by kind: set once the records kept before under keys
// the kinds no longer read were taken over.
const char kKindsMark[] = "config records by kind";

Core& simCore()
{
    return Core::instance();
}

QByteArray newestOf(Statement& q)
{
    return q.step() ? q.blob(0) : QByteArray();
}

// The newest record of a command of the device under any channel.
QByteArray newestAnyChannel(long lDeviceID, int nCommand)
{
    Statement q(simCore().db(),
                "SELECT data FROM config_records WHERE device = ?1 AND command = ?2 ORDER BY rowid DESC LIMIT 1");
    q.bind(1, lDeviceID).bind(2, nCommand);
    return newestOf(q);
}

// The newest record of a channel, a record kept for the device entry counting for every channel.
QByteArray newestOfChannel(long lDeviceID, int nChannel, int nCommand, bool bDeviceEntry)
{
    Statement q(simCore().db(), bDeviceEntry ? "SELECT data FROM config_records WHERE device = ?1 AND command = ?2 "
                                            "AND (channel = ?3 OR channel < 0) ORDER BY rowid DESC LIMIT 1"
                                          : "SELECT data FROM config_records WHERE device = ?1 AND command = ?2 "
                                            "AND channel = ?3");
    q.bind(1, lDeviceID).bind(2, nCommand).bind(3, nChannel);
    return newestOf(q);
}

bool putRow(long lDeviceID, int nChannel, int nCommand, const QByteArray& data)
{
    Statement q(simCore().db(), "INSERT OR REPLACE INTO config_records(device, channel, command, data) VALUES(?, ?, ?, ?)");
    return q.bind(1, lDeviceID).bind(2, nChannel).bind(3, nCommand).bindBlob(4, data.constData(), data.size()).exec();
}

// The channels of a stored device as the device list keeps them; 0 when the device is not listed.
int storedChannelCount(sqlite3* db, long long lDeviceID, bool* ok)
{
    Statement q(db, "SELECT channels, ext_channels FROM devices WHERE id = ?1");
    q.bind(1, lDeviceID);
    if (q.step())
        return int(std::max(0LL, std::min(q.integer(0), 64LL)) + std::max(0LL, std::min(q.integer(1), 64LL)));
    *ok = q.finished();
    return 0;
}

// One command of one device taken over: its records kept under the keys its kind reads, the one
// written last winning. False as soon as a step fails.
bool takeOverCommand(sqlite3* db, long long lDeviceID, int nCommand)
{
    struct Row {
        long long rowid;
        int channel;
        QByteArray data;
    };
    std::vector<Row> rows; // oldest first
    {
        Statement q(db, "SELECT rowid, channel, data FROM config_records WHERE device = ?1 AND command = ?2 "
                        "ORDER BY rowid");
        q.bind(1, lDeviceID).bind(2, nCommand);
        while (q.step())
            rows.push_back({q.integer(0), int(q.integer(1)), q.blob(2)});
        if (!q.finished())
            return false;
    }
    if (rows.empty())
        return true;
    auto removeWhere = [&](const char* condition) {
        const QByteArray sql = QByteArray("DELETE FROM config_records WHERE device = ?1 AND command = ?2 AND ")
                               + condition;
        return Statement(db, sql.constData()).bind(1, lDeviceID).bind(2, nCommand).exec();
    };
    const RecordKindInfo info = recordKindOf(nCommand);
    const Row& newest = rows.back();
    switch (info.kind) {
    case RecordKind::Device:
    case RecordKind::AllChannels:
        if (rows.size() == 1 && newest.channel == -1)
            return true;
        return removeWhere("channel != -1") && putRow(lDeviceID, -1, nCommand, newest.data);
    case RecordKind::ChannelEntry:
        // The device's part is the one saved last; each input keeps the entry saved for it.
        if (newest.channel == -1 && std::none_of(rows.begin(), rows.end(), [](const Row& r) { return r.channel < -1; }))
            return true;
        return removeWhere("channel < 0") && putRow(lDeviceID, -1, nCommand, newest.data);
    case RecordKind::Channel: {
        // A record kept for the device entry was saved for every channel: each channel saved
        // before it takes it.
        const Row* entry = nullptr;
        for (const Row& r : rows)
            if (r.channel < 0)
                entry = &r;
        if (!entry)
            return true;
        bool ok = true;
        int channels = storedChannelCount(db, lDeviceID, &ok);
        if (!ok)
            return false;
        for (const Row& r : rows)
            channels = std::max(channels, r.channel + 1);
        channels = std::max(1, std::min(channels, 64));
        const Row deviceEntry = *entry;
        if (!removeWhere("channel < 0"))
            return false;
        for (int c = 0; c < channels; ++c) {
            const bool newer = std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
                return r.channel == c && r.rowid > deviceEntry.rowid;
            });
            if (!newer && !putRow(lDeviceID, c, nCommand, deviceEntry.data))
                return false;
        }
        return true;
    }
    }
    return true;
}

// Every device's records taken over and the store marked, inside the caller's transaction.
bool takeOverRecords(sqlite3* db)
{
    std::vector<std::pair<long long, int>> keys;
    {
        Statement q(db, "SELECT DISTINCT device, command FROM config_records");
        while (q.step())
            keys.emplace_back(q.integer(0), int(q.integer(1)));
        if (!q.finished())
            return false;
    }
    for (const auto& key : keys)
        if (!takeOverCommand(db, key.first, key.second))
            return false;
    return Statement(db, "INSERT INTO store_marks(name) VALUES(?1)").bind(1, QByteArray(kKindsMark)).exec();
}

bool markedByKind(sqlite3* db, bool* ok)
{
    Statement q(db, "SELECT 1 FROM store_marks WHERE name = ?1");
    q.bind(1, QByteArray(kKindsMark));
    const bool marked = q.step();
    *ok = marked || q.finished();
    return marked;
}

// Records kept by a store written before the kinds (under the channel each was asked for) are taken
// over once, in one transaction: each step is checked, and one that fails (another writer holds the
// store past the busy timeout, a row that cannot be written) rolls the whole takeover back, so that
// the store stays unmarked and the next start tries again. Until then the store reads the same: a
// read takes the record saved last under any key its kind reads.
void takeOverOldKeys()
{
    sqlite3* db = simCore().db();
    inWriteTransaction(db, "the configuration records stay under their old keys", [db] {
        bool ok = execSql(db, "CREATE TABLE IF NOT EXISTS store_marks(name TEXT PRIMARY KEY)");
        if (ok && !markedByKind(db, &ok) && ok)
            ok = takeOverRecords(db);
        return ok;
    });
}

void storeStart()
{
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    Statement(simCore().db(),
              "CREATE TABLE IF NOT EXISTS config_records(device INTEGER, channel INTEGER, command INTEGER, "
              "data BLOB, PRIMARY KEY(device, channel, command))")
        .exec();
    takeOverOldKeys();
}

// After the devices (their channel counts), before the families that read records at their start.
TAVU_FAMILY("configuration records", storeStart, nullptr)

} // namespace

RecordKindInfo recordKindOf(int nCommand)
{
    for (const RecordKindInfo& info : kRecordKinds)
        if (info.nCommand == nCommand)
            return info;
    return {nCommand, RecordKind::Channel, 0, 0};
}

int storedCommandOf(int nCommand)
{
    switch (nCommand) {
    case Tavu_Cfg_NetRTSP: return Tavu_Cfg_NetCommon;
    case Tavu_Cfg_UserInfo: return Tavu_Cfg_UserManager;
    default: return nCommand;
    }
}

int deviceChannelCount(const DeviceState& device)
{
    const int channels = std::max(0, device.nChannelNum) + std::max(0, device.nExtChannelNum);
    return std::max(1, std::min(channels, 64));
}

QByteArray storeLoad(const DeviceState& device, int nChannel, int nCommand, int nSize)
{
    nCommand = storedCommandOf(nCommand);
    const RecordKindInfo info = recordKindOf(nCommand);
    const long id = device.lDeviceID;
    const int channel = std::max(0, nChannel);
    QByteArray record;
    QByteArray entry;
    {
        std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
        switch (info.kind) {
        case RecordKind::Device:
        case RecordKind::AllChannels:
            record = newestAnyChannel(id, nCommand);
            break;
        case RecordKind::Channel:
            record = newestOfChannel(id, channel, nCommand, true);
            break;
        case RecordKind::ChannelEntry:
            record = newestAnyChannel(id, nCommand);
            entry = newestOfChannel(id, channel, nCommand, false);
            break;
        }
    }
    const int defaultChannel = info.kind == RecordKind::Channel || info.kind == RecordKind::ChannelEntry ? channel : -1;
    if (record.size() != nSize)
        record = configDefaultRecord(device, defaultChannel, nCommand, nSize);
    if (info.kind == RecordKind::ChannelEntry && info.nEntryOffset + info.nEntrySize <= nSize) {
        if (entry.size() != nSize)
            entry = configDefaultRecord(device, channel, nCommand, nSize);
        record.replace(info.nEntryOffset, info.nEntrySize, entry.constData() + info.nEntryOffset, info.nEntrySize);
    }
    return record;
}

bool storeSave(const DeviceState& device, int nChannel, int nCommand, const QByteArray& data)
{
    nCommand = storedCommandOf(nCommand);
    const RecordKindInfo info = recordKindOf(nCommand);
    const long id = device.lDeviceID;
    sqlite3* db = simCore().db();
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    if (info.kind == RecordKind::Device || info.kind == RecordKind::AllChannels)
        return putRow(id, -1, nCommand, data);
    // The channels written together, or none of them.
    const bool saved = execSql(db, "SAVEPOINT channel_save");
    bool ok = info.kind != RecordKind::ChannelEntry || putRow(id, -1, nCommand, data);
    if (nChannel >= 0) {
        ok = ok && putRow(id, nChannel, nCommand, data);
    } else {
        for (int c = 0; ok && c < deviceChannelCount(device); ++c)
            ok = putRow(id, c, nCommand, data);
    }
    if (saved) {
        if (!ok)
            execSql(db, "ROLLBACK TO channel_save");
        execSql(db, "RELEASE channel_save");
    }
    return ok;
}

bool storeHas(long lDeviceID, int nCommand)
{
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    return !newestAnyChannel(lDeviceID, storedCommandOf(nCommand)).isNull();
}

void storeForget(long lDeviceID, int nCommand)
{
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    Statement(simCore().db(), "DELETE FROM config_records WHERE device = ?1 AND command = ?2")
        .bind(1, lDeviceID)
        .bind(2, storedCommandOf(nCommand))
        .exec();
}

std::vector<StoredRecord> storeRecordsOf(long lDeviceID)
{
    std::vector<StoredRecord> out;
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    Statement q(simCore().db(), "SELECT channel, command, data FROM config_records WHERE device = ?1 ORDER BY rowid");
    q.bind(1, lDeviceID);
    while (q.step())
        out.push_back({int(q.integer(0)), int(q.integer(1)), q.blob(2)});
    return out;
}

void storeForgetDevice(long lDeviceID)
{
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    Statement(simCore().db(), "DELETE FROM config_records WHERE device = ?1").bind(1, lDeviceID).exec();
}

bool storeReplace(long lDeviceID, const std::function<bool(int nCommand)>& replaced,
                  const std::vector<StoredRecord>& records)
{
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    sqlite3* db = simCore().db();
    if (!execSql(db, "SAVEPOINT store_replace"))
        return false;
    bool ok = true;
    std::vector<int> commands;
    {
        Statement q(db, "SELECT DISTINCT command FROM config_records WHERE device = ?1");
        q.bind(1, lDeviceID);
        while (q.step())
            commands.push_back(int(q.integer(0)));
        ok = q.finished();
    }
    for (int command : commands) {
        if (ok && replaced(command))
            ok = Statement(db, "DELETE FROM config_records WHERE device = ?1 AND command = ?2")
                     .bind(1, lDeviceID)
                     .bind(2, command)
                     .exec();
    }
    for (const StoredRecord& r : records) {
        if (ok)
            ok = putRow(lDeviceID, r.nChannel, r.nCommand, r.data);
    }
    if (!ok)
        execSql(db, "ROLLBACK TO store_replace");
    execSql(db, "RELEASE store_replace");
    return ok;
}

} // namespace tavusim
