#include "configstore.h"

#include "TavuTestControl.h"
#include "zeroruns.h"

#include <QScopeGuard>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>

namespace tavusim {

namespace {

Core& simCore()
{
    return Core::instance();
}

// Set for a run whose start could not take over the records an older library kept under the client's
// entries (another writer held the store): they are read where the device keeps nothing yet.
std::atomic<bool> g_oldRecordsLeft{false};

// The record an older library kept for a device, the newest under any entry of the device and any
// channel its kind reads for the one asked (every channel for the device's part).
QByteArray oldRecord(sqlite3* db, DeviceKey key, int nCommand, int nChannel, bool bAnyChannel, int nSize)
{
    QByteArray best;
    long long bestRow = -1;
    for (long entry : deviceEntriesOf(key)) {
        Statement q(db, bAnyChannel ? "SELECT rowid, data FROM config_records WHERE device = ?1 AND command = ?2 "
                                      "ORDER BY rowid DESC LIMIT 1"
                                    : "SELECT rowid, data FROM config_records WHERE device = ?1 AND command = ?2 "
                                      "AND channel IN (?3, -1) ORDER BY rowid DESC LIMIT 1");
        q.bind(1, entry).bind(2, nCommand);
        if (!bAnyChannel)
            q.bind(3, nChannel);
        if (q.step() && q.integer(0) > bestRow && q.blob(1).size() == nSize) {
            bestRow = q.integer(0);
            best = q.blob(1);
        }
    }
    return best;
}

void storeStart()
{
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    execSql(simCore().db(), "CREATE TABLE IF NOT EXISTS device_records(device INTEGER, command INTEGER, scope INTEGER, "
                            "data BLOB, PRIMARY KEY(device, command, scope))");
}

TAVU_FAMILY("configuration records", storeStart, nullptr)

// The rows a read of a channel needs: the channel's own, every channel's and the device's.
struct KeptRows {
    QByteArray device;
    QByteArray every;
    QByteArray own;
};

KeptRows keptRows(sqlite3* db, DeviceKey key, int nCommand, int nChannel, int nSize)
{
    KeptRows rows;
    if (g_oldRecordsLeft.load()) {
        Statement kept(db, "SELECT 1 FROM device_records WHERE device = ?1 AND command = ?2 LIMIT 1");
        kept.bind(1, key).bind(2, nCommand);
        if (!kept.step()) {
            rows.device = oldRecord(db, key, nCommand, nChannel, true, nSize);
            rows.own = oldRecord(db, key, nCommand, nChannel, false, nSize);
            return rows;
        }
    }
    Statement q(db, "SELECT scope, data FROM device_records WHERE device = ?1 AND command = ?2 AND scope IN (-1, -2, ?3)");
    q.bind(1, key).bind(2, nCommand).bind(3, nChannel);
    while (q.step()) {
        const QByteArray data = unpackZeroRuns(q.blob(1));
        if (data.size() != nSize)
            continue; // a record of another size (or torn) is none of this command's
        switch (q.integer(0)) {
        case kScopeDevice: rows.device = data; break;
        case kScopeEveryChannel: rows.every = data; break;
        default: rows.own = data; break;
        }
    }
    return rows;
}

bool putRow(sqlite3* db, DeviceKey key, int nCommand, int nScope, const QByteArray& data)
{
    const QByteArray packed = packZeroRuns(data);
    return Statement(db, "INSERT OR REPLACE INTO device_records(device, command, scope, data) VALUES(?1, ?2, ?3, ?4)")
        .bind(1, key)
        .bind(2, nCommand)
        .bind(3, nScope)
        .bindBlob(4, packed.constData(), packed.size())
        .exec();
}

bool removeChannelRows(sqlite3* db, DeviceKey key, int nCommand)
{
    return Statement(db, "DELETE FROM device_records WHERE device = ?1 AND command = ?2 AND scope >= 0")
        .bind(1, key)
        .bind(2, nCommand)
        .exec();
}

// The entry of each table a channel of a record owns, from `from` into `into`.
void copyChannelEntries(const CommandRow& row, int nChannel, const QByteArray& from, QByteArray* into)
{
    for (const ChannelTable& t : row.tables) {
        if (!t.valid() || nChannel < 0 || nChannel >= t.nCount)
            continue;
        const int at = t.nOffset + nChannel * t.nStride;
        into->replace(at, t.nStride, from.constData() + at, t.nStride);
    }
}

// Every table of a record from `from` into `into`.
void copyTables(const CommandRow& row, const QByteArray& from, QByteArray* into)
{
    for (const ChannelTable& t : row.tables)
        if (t.valid())
            into->replace(t.nOffset, t.nStride * t.nCount, from.constData() + t.nOffset, t.nStride * t.nCount);
}

QByteArray loadFrom(sqlite3* db, const DeviceState& device, int nChannel, const CommandRow& row, bool* pKept = nullptr)
{
    bool kept = true;
    const auto keptFlag = qScopeGuard([&kept, pKept] {
        if (pKept)
            *pKept = kept;
    });
    const int command = row.nStoredAs;
    const int size = row.nSize;
    const int channel = std::max(0, nChannel);
    switch (row.kind) {
    case RecordKind::Device:
    case RecordKind::AllChannels: {
        const KeptRows rows = keptRows(db, device.nKey, command, kScopeDevice, size);
        kept = !rows.device.isNull();
        return kept ? rows.device : deviceDefaultRecord(device, -1, row);
    }
    case RecordKind::Channel: {
        const KeptRows rows = keptRows(db, device.nKey, command, channel, size);
        kept = !rows.own.isNull() || !rows.every.isNull() || !rows.device.isNull();
        QByteArray record = !rows.own.isNull()     ? rows.own
                            : !rows.every.isNull() ? rows.every
                                                   : deviceDefaultRecord(device, channel, row);
        if (row.hasTables() && !rows.device.isNull())
            copyTables(row, rows.device, &record);
        return record;
    }
    case RecordKind::ChannelEntry: {
        const KeptRows rows = keptRows(db, device.nKey, command, channel, size);
        const bool keptEntry = !rows.own.isNull() || !rows.every.isNull();
        kept = !rows.device.isNull() || keptEntry;
        if (!kept)
            return deviceDefaultRecord(device, channel, row);
        QByteArray record = rows.device.isNull() ? deviceDefaultRecord(device, channel, row) : rows.device;
        const QByteArray entry = !rows.own.isNull()     ? rows.own
                                 : !rows.every.isNull() ? rows.every
                                                        : deviceDefaultRecord(device, channel, row);
        record.replace(row.entry.nOffset, row.entry.nSize, entry.constData() + row.entry.nOffset, row.entry.nSize);
        return record;
    }
    }
    return QByteArray();
}

// The rows a save of a record keeps, in the database given (the store's lock held): a save on the
// device entry is every channel's, a save on a channel its own.
bool keepRows(sqlite3* db, const DeviceState& device, int nChannel, const CommandRow& row, const QByteArray& data)
{
    const DeviceKey key = device.nKey;
    const int command = row.nStoredAs;
    switch (row.kind) {
    case RecordKind::Device:
    case RecordKind::AllChannels:
        return putRow(db, key, command, kScopeDevice, data);
    case RecordKind::Channel:
        if (nChannel < 0) {
            // Every channel's record, and each channel's entry of the device's tables.
            return removeChannelRows(db, key, command) && putRow(db, key, command, kScopeEveryChannel, data)
                   && (!row.hasTables() || putRow(db, key, command, kScopeDevice, data));
        }
        if (row.hasTables()) {
            // The channel's own entry of the device's tables; the other channels' entries stay.
            QByteArray tables = loadFrom(db, device, nChannel, row);
            copyChannelEntries(row, nChannel, data, &tables);
            if (!putRow(db, key, command, kScopeDevice, tables))
                return false;
        }
        return putRow(db, key, command, nChannel, data);
    case RecordKind::ChannelEntry:
        if (!putRow(db, key, command, kScopeDevice, data))
            return false;
        if (nChannel < 0)
            return removeChannelRows(db, key, command) && putRow(db, key, command, kScopeEveryChannel, data);
        return putRow(db, key, command, nChannel, data);
    }
    return false;
}

// The entries (device, channel, command, data) a store kept under the client's entries, in the order
// written.
struct OldRow {
    long long entry;
    int channel;
    int command;
    QByteArray data;
};

} // namespace

QByteArray storeLoad(const DeviceState& device, int nChannel, const CommandRow& row, bool* pKept)
{
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    return loadFrom(simCore().db(), device, nChannel, row, pKept);
}

void keepStored(StoreChange& change, const DeviceState& device, int nChannel, const CommandRow& row,
                const QByteArray& data)
{
    // A save on the device entry stays every channel's only where the row says so, the first
    // channel's entry of each table inside the record then every channel's; else it is the first
    // channel's.
    const int channel = savedChannel(row, nChannel);
    QByteArray kept = data;
    if (channel < 0 && row.hasTables())
        fanOutTables(device, row, &kept);
    change.keep([device, channel, &row, kept](sqlite3* db) { return keepRows(db, device, channel, row, kept); });
}

bool storeLoadInto(const DeviceState& device, const CommandRow& row, char* pOut, bool* pKept)
{
    if (row.kind != RecordKind::Device && row.kind != RecordKind::AllChannels)
        return false;
    QByteArray packed;
    {
        std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
        if (g_oldRecordsLeft.load())
            return false;
        Statement q(simCore().db(), "SELECT data FROM device_records WHERE device = ?1 AND command = ?2 AND scope = -1");
        q.bind(1, device.nKey).bind(2, row.nStoredAs);
        if (q.step())
            packed = q.blob(0);
        else if (!q.finished())
            return false;
    }
    *pKept = !packed.isNull() && unpackZeroRunsInto(packed, pOut, row.nSize);
    if (!*pKept)
        deviceDefaultRecordInto(device, -1, row, pOut);
    return true;
}

bool storeHas(DeviceKey key, int nCommand)
{
    const CommandRow* row = commandRow(nCommand);
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    Statement q(simCore().db(), "SELECT 1 FROM device_records WHERE device = ?1 AND command = ?2 LIMIT 1");
    q.bind(1, key).bind(2, row ? row->nStoredAs : nCommand);
    return q.step();
}

void forgetStored(StoreChange& change, DeviceKey key, int nCommand)
{
    const CommandRow* row = commandRow(nCommand);
    const int command = row ? row->nStoredAs : nCommand;
    change.keep([key, command](sqlite3* db) {
        return Statement(db, "DELETE FROM device_records WHERE device = ?1 AND command = ?2").bind(1, key).bind(2, command).exec();
    });
}

void forgetStoredDevice(StoreChange& change, DeviceKey key)
{
    change.keep([key](sqlite3* db) { return Statement(db, "DELETE FROM device_records WHERE device = ?1").bind(1, key).exec(); });
}

std::vector<StoredRecord> storeRecordsOf(DeviceKey key)
{
    std::vector<StoredRecord> out;
    std::lock_guard<std::recursive_mutex> lock(simCore().storeMutex());
    Statement q(simCore().db(), "SELECT scope, command, data FROM device_records WHERE device = ?1 ORDER BY rowid");
    q.bind(1, key);
    while (q.step())
        out.push_back({int(q.integer(0)), int(q.integer(1)), unpackZeroRuns(q.blob(2))});
    return out;
}

void keepReplaced(StoreChange& change, DeviceKey key, const std::function<bool(int nCommand)>& replaced,
                  const std::vector<StoredRecord>& records)
{
    change.keep([key, replaced, records](sqlite3* db) {
        std::vector<int> commands;
        {
            Statement q(db, "SELECT DISTINCT command FROM device_records WHERE device = ?1");
            q.bind(1, key);
            while (q.step())
                commands.push_back(int(q.integer(0)));
            if (!q.finished())
                return false;
        }
        for (int command : commands)
            if (replaced(command)
                && !Statement(db, "DELETE FROM device_records WHERE device = ?1 AND command = ?2").bind(1, key).bind(2, command).exec())
                return false;
        for (const StoredRecord& r : records)
            if (!putRow(db, key, r.nCommand, r.nChannel, r.data))
                return false;
        return true;
    });
}

bool keepChannelEntriesDefault(sqlite3* db, const DeviceState& device, const std::vector<int>& channels)
{
    struct Kept {
        const CommandRow* row;
        int scope;
        QByteArray data;
    };
    std::vector<Kept> kept;
    {
        Statement q(db, "SELECT command, scope, data FROM device_records WHERE device = ?1 ORDER BY rowid");
        q.bind(1, device.nKey);
        while (q.step()) {
            const CommandRow* row = commandRow(int(q.integer(0)));
            if (row && row->isSetting() && row->nStoredAs == row->nCommand)
                kept.push_back({row, int(q.integer(1)), q.blob(2)});
        }
        if (!q.finished())
            return false;
    }
    const auto removeRow = [db, &device](int command, int scope) {
        return Statement(db, "DELETE FROM device_records WHERE device = ?1 AND command = ?2 AND scope = ?3")
            .bind(1, device.nKey)
            .bind(2, command)
            .bind(3, scope)
            .exec();
    };
    std::vector<const CommandRow*> everyChannel;
    for (const Kept& k : kept) {
        const CommandRow& row = *k.row;
        if (k.scope >= 0) {
            if (std::find(channels.begin(), channels.end(), k.scope) != channels.end()
                && !removeRow(row.nCommand, k.scope))
                return false;
            continue;
        }
        if (k.scope == kScopeEveryChannel) {
            everyChannel.push_back(&row);
            continue;
        }
        if (!row.hasTables())
            continue;
        QByteArray data = unpackZeroRuns(k.data);
        if (data.size() != row.nSize)
            continue;
        // A record of the device or of all its channels has one default for every channel: made once.
        const bool perChannel = row.kind == RecordKind::Channel;
        const QByteArray shared = perChannel ? QByteArray() : deviceDefaultRecord(device, -1, row);
        for (int c : channels) {
            const QByteArray fresh = perChannel ? deviceDefaultRecord(device, c, row) : shared;
            for (const ChannelTable& t : row.tables) {
                const int entry = t.valid() ? t.entryOf(device, c) : -1;
                const int at = t.nOffset + entry * t.nStride;
                if (entry >= 0)
                    data.replace(at, t.entrySize(), fresh.constData() + at, t.entrySize());
            }
        }
        if (!putRow(db, device.nKey, row.nCommand, k.scope, data))
            return false;
    }
    for (const CommandRow* row : everyChannel)
        for (int c : channels)
            if (!putRow(db, device.nKey, row->nCommand, c, deviceDefaultRecord(device, c, *row)))
                return false;
    return true;
}

bool scopeOfKind(const CommandRow& row, int nScope, int nChannels)
{
    const bool channel = nScope >= 0 && nScope < nChannels;
    switch (row.kind) {
    case RecordKind::Device:
    case RecordKind::AllChannels:
        return nScope == kScopeDevice;
    case RecordKind::Channel:
        return channel || nScope == kScopeEveryChannel || (nScope == kScopeDevice && row.hasTables());
    case RecordKind::ChannelEntry:
        return channel || nScope == kScopeEveryChannel || nScope == kScopeDevice;
    }
    return false;
}

bool takeOverConfigRecords(sqlite3* db)
{
    if (!execSql(db, "CREATE TABLE IF NOT EXISTS device_records(device INTEGER, command INTEGER, scope INTEGER, "
                     "data BLOB, PRIMARY KEY(device, command, scope))"))
        return false;
    switch (storeTable(db, "config_records")) {
    case 0: return true;
    case -1: return false;
    default: break;
    }
    std::vector<OldRow> rows;
    {
        Statement q(db, "SELECT device, channel, command, data FROM config_records ORDER BY rowid");
        while (q.step())
            rows.push_back({q.integer(0), int(q.integer(1)), int(q.integer(2)), q.blob(3)});
        if (!q.finished())
            return false;
    }
    // What a run that could not take the store over saved under the devices' keys came after the old
    // rows: it is set aside and saved again after them.
    struct RunRow {
        DeviceKey key;
        int command;
        int scope;
        QByteArray data;
    };
    std::vector<RunRow> run;
    {
        Statement q(db, "SELECT device, command, scope, data FROM device_records ORDER BY rowid");
        while (q.step())
            run.push_back({q.integer(0), int(q.integer(1)), int(q.integer(2)), unpackZeroRuns(q.blob(3))});
        if (!q.finished() || !execSql(db, "DELETE FROM device_records"))
            return false;
    }
    std::map<long long, DeviceState> devices;
    for (const OldRow& old : rows) {
        auto it = devices.find(old.entry);
        if (it == devices.end()) {
            DeviceState state;
            // The rows of an entry the client removed reach no device any more.
            if (!lookupDevice(long(old.entry), &state))
                state.nKey = 0;
            it = devices.emplace(old.entry, state).first;
        }
        const CommandRow* row = commandRow(old.command);
        // Kept as they were saved: what the device reports of itself, the requests it carried out and
        // records of another size were never settings; the accounts are the site device's already.
        if (it->second.nKey == 0 || !row || !row->isSetting() || row->nStoredAs != old.command
            || old.data.size() != row->nSize || old.command == Tavu_Cfg_UserManager || old.command == Tavu_Cfg_Storage)
            continue;
        if (!keepRows(db, it->second, std::max(-1, old.channel), *row, old.data))
            return false;
    }
    for (const RunRow& r : run) {
        // A row of every channel was a save on the device entry: the channels' own rows before it go.
        if (r.scope == kScopeEveryChannel && !removeChannelRows(db, r.key, r.command))
            return false;
        if (!putRow(db, r.key, r.command, r.scope, r.data))
            return false;
    }
    g_oldRecordsLeft.store(false);
    return execSql(db, "DROP TABLE config_records");
}

} // namespace tavusim

namespace tavusim {

void setOldRecordsLeft(bool bLeft)
{
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    g_oldRecordsLeft.store(bLeft && storeTable(Core::instance().db(), "config_records") == 1);
}

} // namespace tavusim

long long TavuTest_DeviceKey(long lDeviceID)
{
    return tavusim::deviceKeyOf(lDeviceID);
}
