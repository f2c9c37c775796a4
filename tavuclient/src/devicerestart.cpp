#include "devicerestart.h"

#include "alarms.h"
#include "channelmodes.h"
#include "commands.h"
#include "configfile.h"
#include "configstore.h"
#include "deviceaccounts.h"
#include "devicelog.h"
#include "devicerecords.h"
#include "pictures.h"
#include "recordhistory.h"
#include "simcore.h"
#include "site.h"
#include "storechange.h"

#include <QByteArrayList>

#include <vector>

namespace tavusim {

namespace {

// The restore record (command 40): bytes 0 to 2 say which categories the device can restore at
// all, bytes 3 to 12 ask for one category each, byte 13 for the factory state.
constexpr int kRestoreSize = int(sizeof(tagTavu_ResumeDefault));
constexpr int kFactoryByte = 13;

// What a category covers beside the records whose rows name its byte (commands.cpp): the named
// configurations (the AI box's), the settings by function, the device's accounts and the channel mode
// it is in where said.
enum RestoreExtra {
    NoExtra = 0,
    NamedConfigs = 1,
    PlateFunctions = 2,
    ScreenSplit = 4,
    DeviceAccounts = 8,
    ChannelMode = 16,
};

struct RestoreCategory {
    int nByte;    // the byte of the restore record that asks for it
    int nAbility; // the byte that says the device can restore it (-1: every device can)
    int extras;
    const char* szName; // as the device's log names it
};

// "General Config", "Encode Config", "Record Config", "Network Service", "Network Config", "Alarm
// Config" (with the plate camera's settings), "Common Config" (with the AI box's named
// configurations and the channel mode), "User Manager" (the accounts), "Display Config" (with a
// decoder's screen split), "Camera Parameter".
const RestoreCategory kRestoreCategories[] = {
    {3, -1, NoExtra, "General"},
    {4, 2, NoExtra, "Encode"},
    {5, -1, NoExtra, "Record"},
    {6, -1, NoExtra, "NetService"},
    {7, -1, NoExtra, "NetConfig"},
    {8, -1, PlateFunctions, "Alarm"},
    {9, 0, NamedConfigs | ChannelMode, "Common"},
    {10, -1, DeviceAccounts, "UserManager"},
    {11, -1, ScreenSplit, "Display"},
    {12, 1, NoExtra, "CameraParam"},
};

// The decoder's screen split among the settings by function; the others are a plate camera's.
constexpr int kScreenSplitFunction = 13;

bool restoreAsked(const QByteArray& record, int nByte)
{
    return nByte < record.size() && (record.at(nByte) & 1) != 0;
}

void forgetRows(StoreChange& change, const char* sql, DeviceKey key)
{
    change.keep([sql, key](sqlite3* db) { return Statement(db, sql).bind(1, key).exec(); });
}

void forgetFunctions(StoreChange& change, DeviceKey key, bool bScreenSplit)
{
    change.keep([key, bScreenSplit](sqlite3* db) {
        return Statement(db, bScreenSplit ? "DELETE FROM config_functions WHERE device = ?1 AND function = ?2"
                                          : "DELETE FROM config_functions WHERE device = ?1 AND function != ?2")
            .bind(1, key)
            .bind(2, kScreenSplitFunction)
            .exec();
    });
}

void forgetAccounts(StoreChange& change, const DeviceState& device)
{
    SiteDevice site;
    if (!siteDeviceOf(device.lDeviceID, &site))
        return;
    forgetSiteAccounts(change, site);
}

// The categories asked for answer their defaults; the factory state forgets every setting the device
// keeps (not what its disks hold). The request is done with then.
void keepAskedDefaults(StoreChange& change, const DeviceState& device)
{
    const DeviceKey key = device.nKey;
    if (!storeHas(key, Tavu_Cfg_RestoreDefault))
        return;
    const QByteArray request = configLoadRecord(device, -1, Tavu_Cfg_RestoreDefault, kRestoreSize);
    const QByteArray abilities = configDefaultRecord(device, -1, Tavu_Cfg_RestoreDefault, kRestoreSize);
    if (restoreAsked(request, kFactoryByte)) {
        keepDeviceLog(change, device, restoreLog(device, QByteArray()));
        forgetStoredDevice(change, key);
        forgetRows(change, "DELETE FROM config_json WHERE device = ?1", key);
        forgetRows(change, "DELETE FROM config_functions WHERE device = ?1", key);
        forgetRows(change, "DELETE FROM plate_lists WHERE device = ?1", key);
        forgetAccounts(change, device);
        forgetChannelMode(change, key);
        return;
    }
    QByteArrayList restored;
    for (const RestoreCategory& category : kRestoreCategories) {
        const bool able = category.nAbility < 0 || restoreAsked(abilities, category.nAbility);
        if (!able || !restoreAsked(request, category.nByte))
            continue;
        restored << category.szName;
        for (const CommandRow* row = commandRowsBegin(); row != commandRowsEnd(); ++row)
            if (row->nRestoreByte == category.nByte)
                forgetStored(change, key, row->nCommand);
        if (category.extras & NamedConfigs)
            forgetRows(change, "DELETE FROM config_json WHERE device = ?1", key);
        if (category.extras & PlateFunctions)
            forgetFunctions(change, key, false);
        if (category.extras & ScreenSplit)
            forgetFunctions(change, key, true);
        if (category.extras & DeviceAccounts)
            forgetAccounts(change, device);
        if (category.extras & ChannelMode)
            forgetChannelMode(change, key);
    }
    if (!restored.isEmpty())
        keepDeviceLog(change, device, restoreLog(device, restored.join(", ")));
    forgetStored(change, key, Tavu_Cfg_RestoreDefault);
}

} // namespace

void deviceRestarting(long lDeviceID)
{
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return;
    // The record settings in effect until now: a restore or an import that changes them starts a new
    // span of the channels' recording history.
    const int recordSize = int(sizeof(tagTavu_RecordConfig));
    std::vector<QByteArray> recordBefore;
    for (int c = 0; c < deviceChannelCount(device); ++c)
        recordBefore.push_back(configLoadRecord(device, c, Tavu_Cfg_Record, recordSize));
    // What the device takes up as it starts is one change: a store that cannot keep it leaves every
    // request waiting for the next start.
    StoreChange change;
    keepAskedDefaults(change, device);
    keepImportedConfig(change, device);
    keepRequestedChannelMode(change, device);
    keepPicturePlansInForce(change, device);
    keepNewChannelsDefault(change, device);
    // An alarm output held on by hand ends with the run of the device.
    endManualAlarmOutput(change, device);
    change.keep([device, recordBefore, recordSize](sqlite3*) {
        for (int c = 0; c < int(recordBefore.size()); ++c)
            noteReplacedRecordSettings(device, c, recordBefore[size_t(c)],
                                       configLoadRecord(device, c, Tavu_Cfg_Record, recordSize));
        return true;
    });
    const DeviceKey key = device.nKey;
    change.then([key] { configRecordsChanged(key); });
    if (!change.commit())
        qWarning("tavuclient: device %ld keeps what it was to take up at its start for the next one", lDeviceID);
}

} // namespace tavusim
