// A store written while a device's state was kept under the client's entries is taken over once by
// the devices those entries reach (DeviceKey), in one transaction at the start: each family's old
// rows are filed under their device's key, the one written last winning where two entries reach one
// device, and the store is marked. A step that fails (another writer holds the store past the busy
// timeout, a row that cannot be written) rolls the whole takeover back; the store stays unmarked and
// the next start tries again.
#include "alarms.h"
#include "configstore.h"
#include "deviceaccounts.h"
#include "deviceclock.h"
#include "devicelog.h"
#include "diskstate.h"
#include "recordhistory.h"
#include "sitecameras.h"
#include "simcore.h"

namespace tavusim {

namespace {

const char kKeyedMark[] = "device state by site device";

bool marked(sqlite3* db, bool* ok)
{
    Statement q(db, "SELECT 1 FROM store_marks WHERE name = ?1");
    q.bind(1, QByteArray(kKeyedMark));
    const bool found = q.step();
    *ok = found || q.finished();
    return found;
}

// Each stored entry and the key of the device it reaches (an entry reaching none keeps a key of its
// own, -id).
bool fillEntryKeys(sqlite3* db)
{
    if (!execSql(db, "CREATE TEMP TABLE IF NOT EXISTS entry_keys(entry INTEGER PRIMARY KEY, key INTEGER)")
        || !execSql(db, "DELETE FROM temp.entry_keys"))
        return false;
    for (long id : deviceIds()) {
        const DeviceKey key = deviceKeyOf(id);
        if (key != 0
            && !Statement(db, "INSERT OR REPLACE INTO temp.entry_keys(entry, key) VALUES(?1, ?2)").bind(1, id).bind(2, key).exec())
            return false;
    }
    return true;
}

// The tables of the device's state beside its configuration records, under the entry's column.
struct KeyedTable {
    const char* table;
    const char* column;
};
const KeyedTable kKeyedTables[] = {
    {"config_json", "device"},
    {"config_functions", "device"},
    {"plate_lists", "device"},
    {"config_imports", "device"},
};

bool takeOver(sqlite3* db)
{
    bool ok = execSql(db, "CREATE TABLE IF NOT EXISTS store_marks(name TEXT PRIMARY KEY)");
    if (!ok || marked(db, &ok) || !ok)
        return ok;
    ok = fillEntryKeys(db) && takeOverDeviceAccounts(db) && takeOverCameraPlaces(db);
    // The clocks first: their settings say the library's time of the disks' and history's times.
    ok = ok && takeOverClocks(db) && takeOverDisks(db) && takeOverRecordHistory(db);
    ok = ok && takeOverAlarmOutputs(db) && takeOverDeviceLog(db);
    for (const KeyedTable& t : kKeyedTables)
        ok = ok && rekeyTable(db, t.table, t.column);
    // The configuration records last: the accounts took theirs from them.
    ok = ok && takeOverConfigRecords(db) && execSql(db, "DROP TABLE IF EXISTS config_sizes");
    return ok && Statement(db, "INSERT INTO store_marks(name) VALUES(?1)").bind(1, QByteArray(kKeyedMark)).exec();
}

void takeOverStart()
{
    std::lock_guard<std::recursive_mutex> lock(Core::instance().storeMutex());
    sqlite3* db = Core::instance().db();
    const bool taken = inWriteTransaction(db, "the devices' state stays under the client's entries", [db] { return takeOver(db); });
    setOldRecordsLeft(!taken);
    execSql(db, "DROP TABLE IF EXISTS temp.entry_keys");
}

} // namespace

TAVU_FAMILY("device state takeover", takeOverStart, nullptr)

} // namespace tavusim
