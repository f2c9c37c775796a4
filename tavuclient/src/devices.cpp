// Devices and groups of the library: the added devices with their simulated logins, groups, device
// commands (reboot, time sync, login/logout), OEM status blocks, channel names, decoder channel
// status, address queries and firmware upgrades. Devices and groups persist in the state database.
#include "netdiag.h"
#include "deviceclock.h"
#include "devicelog.h"
#include "simcore.h"
#include "channelnames.h"
#include "digitalchannels.h"
#include "deviceaccounts.h"
#include "devicerestart.h"
#include "devicerights.h"
#include "recordbytes.h"
#include "channelmodes.h"
#include "site.h"
#include "storechange.h"

#include "TavuTestControl.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>

namespace tavusim {
namespace {

// How long a device takes to answer a login (the tests shorten it).
constexpr int kLoginDelayMs = 300;
std::atomic<int> g_loginDelayMs{kLoginDelayMs};
// The n-th device logging in at a start: spread a little like a real start (200 to 500 ms).
int startLoginDelay(int n)
{
    return g_loginDelayMs.load() * (2 + n % 4) / 3;
}
// How long a device takes to start again after a reboot or an upgrade; a test may shorten it.
std::atomic<int> g_restartMs{2000};
// How long the library waits before it tries again to reach a device that dropped or did not
// answer its login; a test may shorten it.
std::atomic<int> g_reconnectMs{10000};
constexpr int kUpgradeStepMs = 120;
constexpr long kMaxDeviceId = (1L << 24) - 1;
constexpr int kDeviceMaxChannels = 64;
// Answer buffer of the channel names: 64 names of 64 bytes.
constexpr int kNameWidth = 64;
// Firmware upgrade steps and results as the client reads them.
constexpr int kUpgradeFailed = 0;
constexpr int kUpgradeDone = 1;
constexpr int kUpgradeDownloading = 3;
constexpr int kUpgradeSending = 4;
constexpr int kUpgradeFlashing = 5;
constexpr int kUpgradeNotConnected = -1;
constexpr int kUpgradeNoDevice = -2;
constexpr int kUpgradeOpenFile = -10008;
constexpr int kUpgradeInvalidFormat = -11805;

struct Device {
    long id = 0;
    long group = 0;
    QByteArray name;
    QByteArray ip;
    QByteArray user;
    QByteArray password;
    QByteArray searchId;
    QByteArray serial;
    int port = 34567;
    int loginType = 0;
    int netConnType = 1;
    int channels = 1;
    int ext = 0;
    int alarmIn = 0;
    int alarmOut = 0;
    int devType = 2;
    int vendor = 0;
    int mode = 0;
    // Run-time state, not stored.
    bool online = false;
    int lastError = 0;
    // The library keeps the device connected (retries after a drop) until the client logs it out.
    bool keepConnected = true;
    std::uint64_t seq = 0; // changes with every login state change; stale login tasks compare it
};

std::mutex g_mutex; // leaf lock; taken after the store mutex where both are needed
std::map<long, Device> g_devices;
std::map<long, QByteArray> g_groups;
// OEM status blocks by device id. Blocks are never freed while the library is loaded: copies of
// device records handed to the client keep pointing at them.
std::map<long, std::unique_ptr<Tavu_OemStatus>> g_oem;
std::atomic<int> g_upgradeSeq{0};

bool byAddress(int loginType)
{
    return loginType == 0 || loginType == 5 || loginType == -1;
}

bool sameAddress(const Device& a, const Device& b)
{
    if (byAddress(a.loginType) && byAddress(b.loginType) && a.ip == b.ip && a.port == b.port)
        return true;
    return !a.serial.isEmpty() && a.serial == b.serial;
}

bool siteFor(const Device& d, SiteDevice* s)
{
    if (byAddress(d.loginType))
        return Site::instance().findByAddress(d.ip, d.port, s);
    return Site::instance().findBySerial(d.serial, s);
}

Tavu_OemStatus* oemBlock(long id) // g_mutex held
{
    std::unique_ptr<Tavu_OemStatus>& block = g_oem[id];
    if (!block) {
        block.reset(new Tavu_OemStatus);
        std::memset(block.get(), 0, sizeof(Tavu_OemStatus));
    }
    return block.get();
}

void fillDeviceInfo(const Device& d, Tavu_DeviceInfo* p) // g_mutex held
{
    p->lDeviceID = d.id;
    p->lGroupID = d.group;
    putText(p->szDevName, sizeof p->szDevName, d.name);
    putText(p->szIP, sizeof p->szIP, d.ip);
    putText(p->szUserName, sizeof p->szUserName, d.user);
    putText(p->szPassword, sizeof p->szPassword, d.password);
    putText(p->szSearchID, sizeof p->szSearchID, d.searchId);
    putText(p->szSerialNo, sizeof p->szSerialNo, d.serial);
    p->nNetConnType = d.netConnType;
    p->nPort = d.port;
    p->nChannelNum = d.channels;
    p->nExtChannelNum = d.ext;
    p->nAlarmInNum = d.alarmIn;
    p->nAlarmOutNum = d.alarmOut;
    p->nLastError = d.lastError;
    p->nLoginType = d.loginType;
    p->lOnline = d.online ? 1 : 0;
    p->nDevType = d.devType;
    p->nVendor = d.vendor;
    std::memset(p->reserved416, 0, sizeof p->reserved416);
    p->bNetDetect = (d.vendor == 0 || d.vendor >= 8) ? 1 : 0;
    p->pOemStatus = oemBlock(d.id);
    std::memset(p->reserved464, 0, sizeof p->reserved464);
    p->nReserved528 = 1;
}

void store(const Device& d) // store mutex held
{
    Statement st(Core::instance().db(),
                 "INSERT OR REPLACE INTO devices (id, group_id, name, ip, port, user, password, search_id, serial, "
                 "login_type, net_conn_type, channels, ext_channels, alarm_in, alarm_out, dev_type, vendor, mode) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, d.id).bind(2, d.group).bind(3, d.name).bind(4, d.ip).bind(5, d.port).bind(6, d.user);
    st.bind(7, d.password).bind(8, d.searchId).bind(9, d.serial).bind(10, d.loginType).bind(11, d.netConnType);
    st.bind(12, d.channels).bind(13, d.ext).bind(14, d.alarmIn).bind(15, d.alarmOut);
    st.bind(16, devTypeToStore(d.devType));
    st.bind(17, d.vendor).bind(18, d.mode);
    st.exec();
}

// Sends the offline message and tells the video family, from the callback thread.
void postOffline(long id, int delayMs = 0)
{
    Core::instance().post(
        [id] {
            Core::instance().deliver(Tavu_Msg_Device, Tavu_DevMsg_Offline, id, 0, 0, nullptr, nullptr, 0);
            devicesWentOffline(id);
        },
        delayMs);
}

void runLogin(long id, std::uint64_t seq);

// Tries the device again after the reconnect delay, unless its login state changes before (g_mutex
// held).
void scheduleReconnect(const Device& d)
{
    const long id = d.id;
    const std::uint64_t seq = d.seq;
    Core::instance().post([id, seq] { runLogin(id, seq); }, g_reconnectMs.load());
}

void runLogin(long id, std::uint64_t seq)
{
    Core& core = Core::instance();
    int result = Tavu_Result_Timeout;
    {
        std::lock_guard<std::recursive_mutex> storeLock(core.storeMutex());
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = g_devices.find(id);
        if (it == g_devices.end() || it->second.seq != seq)
            return;
        Device& d = it->second;
        SiteDevice s;
        if (!siteFor(d, &s) || !s.reachable) {
            result = Tavu_Result_Timeout;
        } else if (!siteAccountAccepted(s, d.user, d.password)) {
            result = Tavu_Result_InvalidPassword;
        } else {
            result = Tavu_Result_Success;
            // The channels the device has in the mode it started in.
            int analog = 0;
            int digital = 0;
            siteChannelCounts(s, &analog, &digital);
            bool changed = d.channels != analog || d.ext != digital || d.alarmIn != s.alarmIn
                           || d.alarmOut != s.alarmOut || d.devType != s.devType || d.serial.isEmpty();
            if (changed) {
                d.channels = analog;
                d.ext = digital;
                d.alarmIn = s.alarmIn;
                d.alarmOut = s.alarmOut;
                d.devType = s.devType;
                if (d.serial.isEmpty())
                    d.serial = s.serial;
                store(d);
            }
        }
        d.online = result > 0;
        d.lastError = result > 0 ? 0 : result;
        // A device that did not answer is tried again; a refused password is not (it would only
        // lock the account on the device).
        if (result == Tavu_Result_Timeout && d.keepConnected)
            scheduleReconnect(d);
    }
    // The device logs the login.
    DeviceState logged;
    if (result > 0 && lookupDevice(id, &logged))
        writeDeviceLog(logged, loginLog(logged));
    core.deliver(Tavu_Msg_Device, Tavu_DevMsg_Status, id, 0, result, nullptr, nullptr, 0);
}

// Starts a fresh login of a device (g_mutex held). A device that is online goes offline first.
void startLogin(Device& d, int delayMs)
{
    d.keepConnected = true;
    if (d.online) {
        d.online = false;
        postOffline(d.id);
    }
    std::uint64_t seq = ++d.seq;
    long id = d.id;
    Core::instance().post([id, seq] { runLogin(id, seq); }, delayMs);
}

// Stores written while hybrid recorders were numbered 3 and decoders 4 carry user_version 0; their
// devices, and the copies the record plan keeps of them, take today's numbers once (a decoder is
// 3). A store made now starts empty and is marked at once, so it is never renumbered.
constexpr int kStoreVersion = 1;
// The device list export: version 2 carries today's device type numbers.
constexpr int kDeviceListVersion = 2;

// Whether the state store still holds the old numbers at this run (its renumbering failed).
std::atomic<bool> g_oldTypesInStore{false};

int renumberedDevType(int nOld)
{
    if (nOld == 3)
        return Tavu_DevType_HVR;
    if (nOld == 4)
        return Tavu_DevType_Decoder;
    return nOld;
}

bool readStoreVersion(sqlite3* db, int* pVersion)
{
    Statement version(db, "PRAGMA user_version");
    if (!version.step())
        return false;
    *pVersion = int(version.integer(0));
    return true;
}

// The devices and the record plan's copies of them renumbered; false as soon as a step fails.
bool renumberStoredRows(sqlite3* db)
{
    if (!Statement(db, "UPDATE devices SET dev_type = CASE dev_type WHEN ?1 THEN ?2 WHEN ?3 THEN ?4 ELSE dev_type END")
             .bind(1, 3)
             .bind(2, int(Tavu_DevType_HVR))
             .bind(3, 4)
             .bind(4, int(Tavu_DevType_Decoder))
             .exec())
        return false;
    {
        Statement table(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
        table.bind(1, QByteArray("record_plan_devices"));
        if (!table.step())
            return table.finished(); // no record plan kept yet: nothing more to renumber
    }
    std::vector<std::pair<long long, QByteArray>> plans;
    {
        Statement rows(db, "SELECT slot, record FROM record_plan_devices");
        while (rows.step())
            plans.emplace_back(rows.integer(0), rows.blob(1));
        if (!rows.finished())
            return false;
    }
    for (auto& plan : plans) {
        QByteArray& record = plan.second;
        if (record.size() != int(sizeof(tagTavu_RecordPlanDevice)))
            continue;
        {
            RecordEdit<tagTavu_RecordPlanDevice> device(&record);
            const int renumbered = renumberedDevType(device->nDevType);
            if (renumbered == device->nDevType)
                continue;
            device->nDevType = renumbered;
        }
        if (!Statement(db, "UPDATE record_plan_devices SET record = ?1 WHERE slot = ?2")
                 .bindBlob(1, record.constData(), record.size())
                 .bind(2, plan.first)
                 .exec())
            return false;
    }
    return true;
}

// The renumbering's steps inside its transaction, the mark last; false as soon as one fails.
bool renumberStoredTypes(sqlite3* db)
{
    const QByteArray mark = "PRAGMA user_version = " + QByteArray::number(kStoreVersion);
    return renumberStoredRows(db) && execSql(db, mark.constData());
}

// Renumbers an unmarked store in one transaction, marked in the same (inWriteTransaction): a step
// that fails leaves the store unmarked, and the next start tries again. Returns whether the store
// still holds the old numbers.
bool renumberOldDeviceTypes(sqlite3* db)
{
    int version = 0;
    if (!readStoreVersion(db, &version)) {
        // Nothing can be read of the store, its devices neither: they are taken as they stand.
        qWarning("tavuclient: cannot read the state store's version: %s", sqlite3_errmsg(db));
        return false;
    }
    if (version >= kStoreVersion)
        return false;
    bool marked = false;
    const bool committed = inWriteTransaction(db, "the state store's device types stay unrenumbered", [&] {
        // Another client on the same store may have renumbered it since the version was read: read
        // again under the write lock, a store marked meanwhile is not renumbered twice.
        if (!readStoreVersion(db, &version))
            return false;
        marked = version >= kStoreVersion;
        return marked || renumberStoredTypes(db);
    });
    return !committed && !marked;
}

} // namespace

int devTypeFromStore(int nStored)
{
    return g_oldTypesInStore.load() ? renumberedDevType(nStored) : nStored;
}

int devTypeToStore(int nDevType)
{
    // The two numberings swap 3 and 4: the same step goes either way.
    return g_oldTypesInStore.load() ? renumberedDevType(nDevType) : nDevType;
}

namespace {

void devicesStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> storeLock(core.storeMutex());
    sqlite3* db = core.db();
    sqlite3_exec(db,
                 "CREATE TABLE IF NOT EXISTS device_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE);"
                 "CREATE TABLE IF NOT EXISTS devices (id INTEGER PRIMARY KEY AUTOINCREMENT, group_id INTEGER, "
                 "name TEXT, ip TEXT, port INTEGER, user TEXT, password TEXT, search_id TEXT, serial TEXT, "
                 "login_type INTEGER, net_conn_type INTEGER, channels INTEGER, ext_channels INTEGER, "
                 "alarm_in INTEGER, alarm_out INTEGER, dev_type INTEGER, vendor INTEGER, mode INTEGER);",
                 nullptr, nullptr, nullptr);
    g_oldTypesInStore = renumberOldDeviceTypes(db);
    sqlite3_exec(db,
                 "INSERT OR IGNORE INTO device_groups (id, name) VALUES (0, 'Default Group');"
                 // Devices whose group was removed but not the devices themselves join the default group.
                 "UPDATE devices SET group_id = 0 WHERE group_id NOT IN (SELECT id FROM device_groups);",
                 nullptr, nullptr, nullptr);

    std::lock_guard<std::mutex> lock(g_mutex);
    g_devices.clear();
    g_groups.clear();
    {
        Statement st(db, "SELECT id, name FROM device_groups ORDER BY id");
        while (st.step())
            g_groups[static_cast<long>(st.integer(0))] = st.text(1);
    }
    Statement st(db, "SELECT id, group_id, name, ip, port, user, password, search_id, serial, login_type, "
                     "net_conn_type, channels, ext_channels, alarm_in, alarm_out, dev_type, vendor, mode FROM devices");
    int n = 0;
    while (st.step()) {
        Device d;
        d.id = static_cast<long>(st.integer(0));
        d.group = static_cast<long>(st.integer(1));
        d.name = st.text(2);
        d.ip = st.text(3);
        d.port = static_cast<int>(st.integer(4));
        d.user = st.text(5);
        d.password = st.text(6);
        d.searchId = st.text(7);
        d.serial = st.text(8);
        d.loginType = static_cast<int>(st.integer(9));
        d.netConnType = static_cast<int>(st.integer(10));
        d.channels = static_cast<int>(st.integer(11));
        d.ext = static_cast<int>(st.integer(12));
        d.alarmIn = static_cast<int>(st.integer(13));
        d.alarmOut = static_cast<int>(st.integer(14));
        d.devType = devTypeFromStore(static_cast<int>(st.integer(15)));
        d.vendor = static_cast<int>(st.integer(16));
        d.mode = static_cast<int>(st.integer(17));
        if (d.id <= 0 || d.id > kMaxDeviceId)
            continue;
        Device& stored = g_devices[d.id];
        stored = d;
        // Every stored device logs in again, spread a little like a real start.
        startLogin(stored, startLoginDelay(n++));
    }
}

void devicesStop()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_devices.clear();
    g_groups.clear();
}

TAVU_FAMILY("devices", devicesStart, devicesStop)

int addDevice(Device d)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> storeLock(core.storeMutex());
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!core.initialised())
        return Tavu_Result_Unknown;
    if (g_groups.find(d.group) == g_groups.end())
        return Tavu_Result_GroupNotExist;
    for (const auto& e : g_devices)
        if (e.second.name == d.name)
            return Tavu_Result_DeviceNameExist;
    for (const auto& e : g_devices)
        if (sameAddress(e.second, d))
            return Tavu_Result_DeviceIPExist;

    d.id = 0;
    Statement st(core.db(), "INSERT INTO devices (name) VALUES (?)");
    st.bind(1, d.name);
    if (!st.exec())
        return Tavu_Result_Unknown;
    long id = static_cast<long>(sqlite3_last_insert_rowid(core.db()));
    if (id <= 0 || id > kMaxDeviceId) {
        Statement del(core.db(), "DELETE FROM devices WHERE id = ?");
        del.bind(1, id).exec();
        return Tavu_Result_Unknown;
    }
    d.id = id;
    store(d);
    std::memset(oemBlock(id), 0, sizeof(Tavu_OemStatus));
    Device& added = g_devices[id];
    added = d;
    startLogin(added, g_loginDelayMs.load());
    return static_cast<int>(id);
}

// Fills the fields of a new device from the site device it is (when the site knows it).
void takeSite(Device& d, const SiteDevice& s, bool fromSearch)
{
    d.channels = s.channels;
    d.ext = s.extChannels;
    d.alarmIn = s.alarmIn;
    d.alarmOut = s.alarmOut;
    d.devType = s.devType;
    d.serial = s.serial;
    if (d.ip.isEmpty()) {
        d.ip = s.ip;
        d.port = s.port;
    }
    if (fromSearch)
        d.searchId = s.searchId;
}

// Looks a device up (g_mutex held); nullptr when unknown.
Device* findDevice(long id)
{
    auto it = g_devices.find(id);
    return it == g_devices.end() ? nullptr : &it->second;
}

// Checks that a device exists and is online; a result code.
int checkOnline(long id)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Device* d = findDevice(id);
    if (!d)
        return Tavu_Result_DeviceNotExist;
    return d->online ? Tavu_Result_Success : Tavu_Result_Offline;
}

// One upgrade progress series of one device: a = 2 for a batch, b progress, text the step, data the
// result, n the upgrade id.
void postUpgradeSeries(long id, int upgradeId, bool batch, bool online, bool exists, bool download, bool valid)
{
    Core& core = Core::instance();
    const int a = batch ? 2 : 0;
    const unsigned long n = static_cast<unsigned long>(upgradeId);
    int delay = 50;
    if (!exists || !online) {
        core.messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id, a, 0, kUpgradeFailed,
                           exists ? kUpgradeNotConnected : kUpgradeNoDevice, n, delay);
        return;
    }
    const int power = deviceActionRight(id, kUpgradeRight); // device rights: a user without the right is answered -15
    if (power <= 0) {
        core.messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id, a, 0, kUpgradeFailed, power, n, delay);
        return;
    }
    std::vector<int> steps;
    if (download)
        steps.push_back(kUpgradeDownloading);
    steps.push_back(kUpgradeSending);
    for (int step : steps) {
        for (int p = 0; p <= 100; p += 25) {
            core.messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id, a, p, step, 1, n, delay);
            delay += kUpgradeStepMs;
        }
    }
    if (!valid) {
        core.messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id, a, 0, kUpgradeFailed, kUpgradeInvalidFormat, n,
                           delay);
        return;
    }
    for (int p = 1; p <= 99; p += 49) {
        core.messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id, a, p, kUpgradeFlashing, 1, n, delay);
        delay += kUpgradeStepMs;
    }
    core.messageValues(Tavu_Msg_Config, Tavu_CfgMsg_Upgrade, id, a, 100, kUpgradeDone, 1, n, delay);
    // The device restarts with its new firmware.
    core.post(
        [id] {
            std::uint64_t seq = 0;
            {
                std::lock_guard<std::mutex> lock(g_mutex);
                Device* d = findDevice(id);
                if (!d || !d->online)
                    return;
                d->online = false;
                seq = ++d->seq;
            }
            Core::instance().deliver(Tavu_Msg_Device, Tavu_DevMsg_Offline, id, 0, 0, nullptr, nullptr, 0);
            devicesWentOffline(id);
            deviceRestarting(id);
            Core::instance().post([id, seq] { runLogin(id, seq); }, g_restartMs.load());
        },
        delay + 100);
}

// Reads an upgrade file path argument; empty when it is missing.
QString upgradeFile(const char* data, int length)
{
    if (!data || length <= 0)
        return QString();
    return QFile::decodeName(QByteArray(data, static_cast<int>(qstrnlen(data, static_cast<uint>(length)))));
}

// Adds a device known by its UUID (login type 4) or cloud ID (login type 2).
int addDeviceBySerial(const char* szSerial, const char* szUser, const char* szPassword, int nVendor,
                      const char* szName, long lGroupID, int nLoginType)
{
    QByteArray serial = textArg(szSerial).trimmed();
    if (serial.isEmpty() || serial.size() > 63)
        return Tavu_Result_InvalidParam;
    Device d;
    d.serial = serial;
    d.user = textArg(szUser);
    d.password = textArg(szPassword);
    d.vendor = nVendor;
    d.name = textArg(szName).trimmed();
    if (d.name.isEmpty())
        d.name = serial;
    d.group = lGroupID;
    d.loginType = nLoginType;
    d.netConnType = nLoginType == 2 ? 0 : 1; // a cloud ID connects through the cloud relay
    SiteDevice s;
    if (Site::instance().findBySerial(serial, &s))
        takeSite(d, s, false);
    return addDevice(d);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Hooks for the other call families
// ---------------------------------------------------------------------------------------------
bool lookupDevice(long lDeviceID, DeviceState* out)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Device* d = findDevice(lDeviceID);
    if (!d)
        return false;
    if (out) {
        out->lDeviceID = d->id;
        out->loginUser = d->user;
        out->name = d->name;
        out->ip = d->ip;
        out->nChannelNum = d->channels;
        out->nExtChannelNum = d->ext;
        out->nAlarmInNum = d->alarmIn;
        out->nAlarmOutNum = d->alarmOut;
        out->nDevType = d->devType;
        out->online = d->online;
        SiteDevice site;
        const bool known = siteFor(*d, &site);
        out->nKey = known ? site.key : -DeviceKey(d->id);
        out->serial = d->serial;
        out->version = known ? site.version : QByteArray();
        out->channelNames.clear();
        for (int j = 0; j < qMin(d->channels + d->ext, kDeviceMaxChannels); ++j)
            out->channelNames << siteChannelName(known ? &site : nullptr, d->channels, j);
    }
    return true;
}

DeviceKey deviceKeyOf(long lDeviceID)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Device* d = findDevice(lDeviceID);
    if (!d)
        return 0;
    SiteDevice site;
    return siteFor(*d, &site) ? site.key : -DeviceKey(d->id);
}

std::vector<long> deviceEntriesOf(DeviceKey key)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<long> ids;
    for (const auto& e : g_devices) {
        SiteDevice site;
        if ((siteFor(e.second, &site) ? site.key : -DeviceKey(e.first)) == key)
            ids.push_back(e.first);
    }
    return ids;
}

bool isSiteDeviceAdded(const SiteDevice& device)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& e : g_devices) {
        const Device& d = e.second;
        if ((byAddress(d.loginType) && d.ip == device.ip && d.port == device.port)
            || (!d.serial.isEmpty() && d.serial == device.serial)
            || (!d.searchId.isEmpty() && d.searchId == device.searchId))
            return true;
    }
    return false;
}

bool siteDeviceOf(long lDeviceID, SiteDevice* out)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Device* d = findDevice(lDeviceID);
    return d && siteFor(*d, out);
}

void siteAddressChanged(const QByteArray& oldIp, int oldPort)
{
    // A channel bound to the device's old address no longer finds it there.
    forgetDigitalStates();
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto& e : g_devices) {
        Device& d = e.second;
        if (byAddress(d.loginType) && d.ip == oldIp && d.port == oldPort)
            startLogin(d, g_loginDelayMs.load());
    }
}

void devicesUserLoggedIn()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    int n = 0;
    for (auto& entry : g_devices) {
        Device& d = entry.second;
        if (d.online) {
            // Already connected: its state is told again, so a client that starts now sees it.
            const long id = d.id;
            Core::instance().post(
                [id] {
                    Core::instance().deliver(Tavu_Msg_Device, Tavu_DevMsg_Status, id, 0, Tavu_Result_Success,
                                             nullptr, nullptr, 0);
                },
                100);
        } else {
            startLogin(d, startLoginDelay(n++));
        }
    }
}

std::vector<long> deviceIds()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<long> ids;
    for (const auto& e : g_devices)
        ids.push_back(e.first);
    return ids;
}

// The added device starts again (its reboot, its automatic maintenance): it goes offline,
// takes up what it was asked to at its start (defaults, an imported file) and logs in again after
// its restart time. On the callback thread.
void restartDevice(long lDeviceID)
{
    Core& c = Core::instance();
    DeviceState rebooted;
    if (lookupDevice(lDeviceID, &rebooted))
        writeDeviceLog(rebooted, rebootLog(rebooted));
    std::uint64_t seq = 0;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        Device* d = findDevice(lDeviceID);
        if (!d)
            return;
        d->online = false;
        seq = ++d->seq;
    }
    c.deliver(Tavu_Msg_Device, Tavu_DevMsg_Offline, lDeviceID, 0, 0, nullptr, nullptr, 0);
    devicesWentOffline(lDeviceID);
    deviceRestarting(lDeviceID);
    c.post([lDeviceID, seq] { runLogin(lDeviceID, seq); }, g_restartMs.load());
}

} // namespace tavusim

using namespace tavusim;

extern "C" {

// ---------------------------------------------------------------------------------------------
// Devices
// ---------------------------------------------------------------------------------------------
int Tavu_Client_AddDeviceByIP(const char* szIP, int nPort, const char* szUser, const char* szPassword, int nVendor,
                              const char* szName, long lGroupID, int nChannelNum, int nDevType, int nMode)
{
    TAVU_BEGIN(szIP, nPort, szUser, nVendor, szName, lGroupID, nChannelNum, nDevType, nMode);
    QByteArray ip = textArg(szIP).trimmed();
    if (ip.isEmpty() || ip.size() > 63 || nPort <= 0 || nPort > 65535)
        return Tavu_Result_InvalidParam;
    Device d;
    d.ip = ip;
    d.port = nPort;
    d.user = textArg(szUser);
    d.password = textArg(szPassword);
    d.vendor = nVendor;
    d.name = textArg(szName).trimmed();
    if (d.name.isEmpty())
        d.name = ip;
    d.group = lGroupID;
    d.loginType = 0;
    d.netConnType = 1;
    d.mode = nMode;
    d.channels = qBound(1, nChannelNum, kDeviceMaxChannels);
    d.devType = (nDevType >= 0 && nDevType <= 5) ? nDevType : 2;
    SiteDevice s;
    if (Site::instance().findByAddress(ip, nPort, &s))
        takeSite(d, s, nMode == 1);
    return addDevice(d);
}

int Tavu_Client_AddDeviceByUUID(const char* szSerial, const char* szUser, const char* szPassword, int nVendor,
                                const char* szName, long lGroupID)
{
    TAVU_BEGIN(szSerial, szUser, nVendor, szName, lGroupID);
    return addDeviceBySerial(szSerial, szUser, szPassword, nVendor, szName, lGroupID, 4);
}

int Tavu_Client_AddDeviceByID(const char* szSerial, const char* szUser, const char* szPassword, int nVendor,
                              const char* szName, long lGroupID)
{
    TAVU_BEGIN(szSerial, szUser, nVendor, szName, lGroupID);
    return addDeviceBySerial(szSerial, szUser, szPassword, nVendor, szName, lGroupID, 2);
}

int Tavu_Client_EditDevice(long lDeviceID, Tavu_DeviceInfo* pInfo)
{
    TAVU_BEGIN(lDeviceID, pInfo);
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    QByteArray name = getText(pInfo->szDevName, sizeof pInfo->szDevName).trimmed();
    QByteArray ip = getText(pInfo->szIP, sizeof pInfo->szIP).trimmed();
    if (name.isEmpty() || pInfo->nPort <= 0 || pInfo->nPort > 65535)
        return Tavu_Result_InvalidParam;
    bool changedRecord = false;
    {
        std::lock_guard<std::recursive_mutex> storeLock(core.storeMutex());
        std::lock_guard<std::mutex> lock(g_mutex);
        Device* d = findDevice(lDeviceID);
        if (!d)
            return Tavu_Result_DeviceNotExist;
        Device edited = *d;
        edited.name = name;
        edited.ip = ip;
        edited.port = pInfo->nPort;
        edited.user = getText(pInfo->szUserName, sizeof pInfo->szUserName);
        edited.password = getText(pInfo->szPassword, sizeof pInfo->szPassword);
        edited.serial = getText(pInfo->szSerialNo, sizeof pInfo->szSerialNo);
        edited.group = pInfo->lGroupID;
        if (byAddress(edited.loginType) && ip.isEmpty())
            return Tavu_Result_InvalidParam;
        if (g_groups.find(edited.group) == g_groups.end())
            return Tavu_Result_GroupNotExist;
        for (const auto& e : g_devices)
            if (e.first != lDeviceID && e.second.name == edited.name)
                return Tavu_Result_DeviceNameExist;
        for (const auto& e : g_devices)
            if (e.first != lDeviceID && sameAddress(e.second, edited))
                return Tavu_Result_DeviceIPExist;
        bool relogin = edited.ip != d->ip || edited.port != d->port || edited.user != d->user
                       || edited.password != d->password || edited.serial != d->serial;
        changedRecord = relogin || edited.name != d->name || edited.group != d->group;
        edited.online = d->online;
        *d = edited;
        store(*d);
        if (relogin)
            startLogin(*d, g_loginDelayMs.load());
    }
    if (changedRecord)
        core.message(Tavu_Msg_Device, Tavu_DevMsg_Info, lDeviceID, 0, 0);
    return Tavu_Result_Success;
}

int Tavu_Client_RemoveDevice(long lDeviceID)
{
    TAVU_BEGIN(lDeviceID);
    bool wasOnline = false;
    {
        std::lock_guard<std::recursive_mutex> storeLock(core.storeMutex());
        std::lock_guard<std::mutex> lock(g_mutex);
        Device* d = findDevice(lDeviceID);
        if (!d)
            return Tavu_Result_DeviceNotExist;
        wasOnline = d->online;
        g_devices.erase(lDeviceID);
        Statement del(core.db(), "DELETE FROM devices WHERE id = ?");
        del.bind(1, lDeviceID).exec();
        Statement rights(core.db(), "DELETE FROM user_devices WHERE device_id = ?");
        rights.bind(1, lDeviceID).exec();
    }
    if (wasOnline)
        core.post([lDeviceID] { devicesWentOffline(lDeviceID); });
    return Tavu_Result_Success;
}

int Tavu_Client_GetDeviceInfo(long lDeviceID, Tavu_DeviceInfo* pInfo)
{
    TAVU_BEGIN(lDeviceID, pInfo);
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::mutex> lock(g_mutex);
    Device* d = findDevice(lDeviceID);
    if (!d)
        return Tavu_Result_DeviceNotExist;
    fillDeviceInfo(*d, pInfo);
    return Tavu_Result_Success;
}

// Iteration over the devices of a group by ascending id: the next call continues after the id in the
// record. Every end or failure gives 0, as callers loop while the result is not 0.
int Tavu_Client_GetFirstDevice(Tavu_DeviceInfo* pInfo, long lGroupID)
{
    TAVU_BEGIN(pInfo, lGroupID);
    if (!pInfo)
        return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& e : g_devices) {
        if (e.second.group == lGroupID) {
            fillDeviceInfo(e.second, pInfo);
            return Tavu_Result_Success;
        }
    }
    return 0;
}

int Tavu_Client_GetNextDevice(Tavu_DeviceInfo* pInfo, long lGroupID)
{
    TAVU_BEGIN(pInfo, lGroupID);
    if (!pInfo)
        return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto it = g_devices.upper_bound(pInfo->lDeviceID); it != g_devices.end(); ++it) {
        if (it->second.group == lGroupID) {
            fillDeviceInfo(it->second, pInfo);
            return Tavu_Result_Success;
        }
    }
    return 0;
}

int Tavu_Client_GetLocalDeviceList(long lGroupID, Tavu_DeviceInfo* pArray, int* pCount)
{
    TAVU_BEGIN(lGroupID, pArray, pCount);
    if (!pCount)
        return Tavu_Result_InvalidParam;
    int capacity = *pCount;
    *pCount = 0;
    if (capacity < 0 || (capacity > 0 && !pArray))
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::mutex> lock(g_mutex);
    bool any = false;
    int n = 0;
    // Devices of a group that was just removed are still listed, so that the client can remove them.
    // The count returned is the group's whole number of devices: more than the capacity tells the
    // caller that the array was too small, and only as many as fit are written.
    for (const auto& e : g_devices) {
        if (e.second.group != lGroupID)
            continue;
        any = true;
        if (n < capacity)
            fillDeviceInfo(e.second, &pArray[n]);
        ++n;
    }
    *pCount = n;
    if (!any && g_groups.find(lGroupID) == g_groups.end())
        return Tavu_Result_GroupNotExist;
    return Tavu_Result_Success;
}

int Tavu_Client_GetDeviceByID(const char* szKey, Tavu_DeviceInfo* pInfo)
{
    TAVU_BEGIN(szKey, pInfo);
    QByteArray key = textArg(szKey);
    if (!pInfo || key.isEmpty())
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& e : g_devices) {
        const Device& d = e.second;
        if (d.serial == key || d.searchId == key) {
            fillDeviceInfo(d, pInfo);
            return Tavu_Result_Success;
        }
    }
    return Tavu_Result_DeviceNotExist;
}

int Tavu_Client_GetDeviceByIP(const char* szIP, Tavu_DeviceInfo* pInfo)
{
    TAVU_BEGIN(szIP, pInfo);
    QByteArray ip = textArg(szIP).trimmed();
    if (!pInfo || ip.isEmpty())
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& e : g_devices) {
        if (e.second.ip == ip) {
            fillDeviceInfo(e.second, pInfo);
            return Tavu_Result_Success;
        }
    }
    return Tavu_Result_DeviceNotExist;
}

int Tavu_Client_GetDeviceByCloudID(const char* szCloudID, Tavu_DeviceInfo* pInfo)
{
    TAVU_BEGIN(szCloudID, pInfo);
    QByteArray key = textArg(szCloudID).trimmed();
    if (!pInfo || key.isEmpty())
        return Tavu_Result_InvalidParam;
    QByteArray head = key.left(key.indexOf('_') >= 0 ? key.indexOf('_') : key.size());
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& e : g_devices) {
        const Device& d = e.second;
        QByteArray own = d.serial.left(d.serial.indexOf('_') >= 0 ? d.serial.indexOf('_') : d.serial.size());
        if (!d.serial.isEmpty() && (d.serial == key || own == head)) {
            fillDeviceInfo(d, pInfo);
            return Tavu_Result_Success;
        }
    }
    return Tavu_Result_DeviceNotExist;
}

int Tavu_Client_DeviceLoginOrLogout(long lDeviceID, int bLogin)
{
    TAVU_BEGIN(lDeviceID, bLogin);
    std::lock_guard<std::mutex> lock(g_mutex);
    Device* d = findDevice(lDeviceID);
    if (!d)
        return Tavu_Result_DeviceNotExist;
    if (bLogin) {
        startLogin(*d, g_loginDelayMs.load());
    } else {
        ++d->seq; // a login under way is dropped
        d->keepConnected = false;
        if (d->online) {
            d->online = false;
            postOffline(lDeviceID);
        }
    }
    return Tavu_Result_Success;
}

int Tavu_Client_RebootDevice(long lDeviceID)
{
    Core& core = Core::instance();
    core.logCall(__func__, argList(lDeviceID));
    int fixed = 0;
    bool hasFixed = core.takeFixedResult(__func__, &fixed);
    int r = checkOnline(lDeviceID);
    if (r <= 0 && !hasFixed)
        return r;
    if (hasFixed) {
        // A fixed result is both the call's result and the device's answer; the device stays up.
        core.message(Tavu_Msg_Device, Tavu_DevMsg_Reboot, lDeviceID, 0, fixed);
        return fixed;
    }
    r = deviceActionRight(lDeviceID, kRebootRight); // device rights: a user without the right is answered -15
    if (r <= 0) {
        // The device answers the request it got and stays up.
        core.message(Tavu_Msg_Device, Tavu_DevMsg_Reboot, lDeviceID, 0, r);
        return Tavu_Result_Success;
    }
    core.post(
        [lDeviceID] {
            Core::instance().deliver(Tavu_Msg_Device, Tavu_DevMsg_Reboot, lDeviceID, 0, Tavu_Result_Success, nullptr,
                                     nullptr, 0);
            restartDevice(lDeviceID);
        },
        100);
    return Tavu_Result_Success;
}

int Tavu_Client_SycDeviceTime(long lDeviceID)
{
    TAVU_BEGIN(lDeviceID);
    const int r = checkOnline(lDeviceID);
    // The clock moves once its setting is kept (with the entry of the device's log that tells of it);
    // one not kept answers a failure.
    DeviceState device;
    if (r <= 0 || !lookupDevice(lDeviceID, &device))
        return r;
    // Setting the clock asks what a save of the general settings, which carry the time, asks.
    const int right = deviceRightResult(device, configSaveRight(device, Tavu_Cfg_SystemGeneral));
    if (right <= 0)
        return right;
    StoreChange change;
    keepClockSync(change, device);
    if (change.empty())
        return r;
    keepDeviceLog(change, device, clockSyncLog(device));
    return change.commit() ? r : Tavu_Result_Unknown;
}

int Tavu_Client_GetOemDeviceStatusInfo(long lDeviceID)
{
    TAVU_BEGIN(lDeviceID);
    int r = checkOnline(lDeviceID);
    if (r <= 0)
        return r;
    core.post([lDeviceID] {
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            Device* d = findDevice(lDeviceID);
            if (!d || !d->online)
                return;
            SiteDevice s;
            bool known = siteFor(*d, &s);
            Tavu_OemStatus* block = oemBlock(lDeviceID);
            block->nConnections = known ? s.connections : 1;
            putText(block->szVersion, sizeof block->szVersion, known ? s.version : QByteArray());
        }
        Core::instance().deliver(Tavu_Msg_Config, Tavu_CfgMsg_OemStatus, lDeviceID, 0, Tavu_Result_Success, nullptr,
                                 nullptr, 0);
    });
    return Tavu_Result_Success;
}

// Channel names: pBuffer holds 64 names of 64 bytes, entry j the zero-terminated name of channel j,
// as the device keeps them (saved with its channel titles, the site's until then).
// The buffer is the caller's until the answer (type 4 sub 4, b the number of names or the error);
// every accepted buffer is answered, also when the device is unknown or offline, so that the
// caller can release it.
int Tavu_Client_GetChannelName(long lDeviceID, char* pBuffer)
{
    TAVU_BEGIN(lDeviceID, pBuffer);
    if (!pBuffer)
        return Tavu_Result_InvalidParam;
    int r = checkOnline(lDeviceID);
    if (r <= 0) {
        core.post([lDeviceID, pBuffer, r] {
            Core::instance().deliver(Tavu_Msg_Config, Tavu_CfgMsg_ChannelNames, lDeviceID, 0, r, pBuffer, nullptr, 0);
        });
        return r;
    }
    core.post([lDeviceID, pBuffer] {
        // The names the device keeps (channelnames.cpp), read outside the device lock.
        int count = 0;
        DeviceState device;
        if (lookupDevice(lDeviceID, &device)) {
            const QList<QByteArray> names = reportedChannelNames(device);
            count = names.size();
            for (int j = 0; j < count; ++j)
                putText(pBuffer + j * kNameWidth, kNameWidth, names.at(j));
        }
        Core::instance().deliver(Tavu_Msg_Config, Tavu_CfgMsg_ChannelNames, lDeviceID, 0,
                                 count > 0 ? count : Tavu_Result_DeviceNotExist, pBuffer, nullptr, 0);
    });
    return Tavu_Result_Success;
}

// Digital channel sources: pBuffer holds the state of the device's digital channels as its
// channel status record (command 70) reports it, entry k for digital channel nChannelNum + k, its
// status text at byte 164 ("Connected" when the channel's source is connected). Answered like the
// channel names (type 4 sub 5, b the result).
int Tavu_Client_GetDecoderStatus(long lDeviceID, char* pBuffer)
{
    TAVU_BEGIN(lDeviceID, pBuffer);
    if (!pBuffer)
        return Tavu_Result_InvalidParam;
    int r = checkOnline(lDeviceID);
    if (r <= 0) {
        core.post([lDeviceID, pBuffer, r] {
            Core::instance().deliver(Tavu_Msg_Config, Tavu_CfgMsg_DecoderStatus, lDeviceID, 0, r, pBuffer, nullptr, 0);
        });
        return r;
    }
    core.post([lDeviceID, pBuffer] {
        int result = Tavu_Result_DeviceNotExist;
        DeviceState device;
        if (lookupDevice(lDeviceID, &device)) {
            const int size = int(sizeof(tagTavu_NetDecorderChnStatusAll));
            const QByteArray status = configLoadRecord(device, -1, Tavu_Cfg_DigitalChannelStatus, size);
            std::memcpy(pBuffer, status.constData(), size_t(std::min(size, status.size())));
            result = Tavu_Result_Success;
        }
        Core::instance().deliver(Tavu_Msg_Config, Tavu_CfgMsg_DecoderStatus, lDeviceID, 0, result, pBuffer, nullptr, 0);
    });
    return Tavu_Result_Success;
}

// ---------------------------------------------------------------------------------------------
// Groups
// ---------------------------------------------------------------------------------------------
int Tavu_Client_AddGroup(const char* szName)
{
    TAVU_BEGIN(szName);
    QByteArray name = textArg(szName).trimmed();
    if (name.isEmpty() || name.size() > 63)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> storeLock(core.storeMutex());
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& g : g_groups)
        if (g.second == name)
            return Tavu_Result_GroupExist;
    Statement st(core.db(), "INSERT INTO device_groups (name) VALUES (?)");
    st.bind(1, name);
    if (!st.exec())
        return Tavu_Result_Unknown;
    long id = static_cast<long>(sqlite3_last_insert_rowid(core.db()));
    g_groups[id] = name;
    return static_cast<int>(id);
}

// The default group (id 0) stays; removing another group leaves its devices listed under the old
// group id until the client removes them (they join the default group at the next start).
int Tavu_Client_RemoveGroup(long lGroupID)
{
    TAVU_BEGIN(lGroupID);
    if (lGroupID == 0)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> storeLock(core.storeMutex());
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_groups.erase(lGroupID) == 0)
        return Tavu_Result_GroupNotExist;
    Statement st(core.db(), "DELETE FROM device_groups WHERE id = ?");
    st.bind(1, lGroupID).exec();
    return Tavu_Result_Success;
}

int Tavu_Client_EditGroup(long lGroupID, char* szName)
{
    TAVU_BEGIN(lGroupID, szName);
    QByteArray name = textArg(szName).trimmed();
    if (name.isEmpty() || name.size() > 63 || lGroupID == 0)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> storeLock(core.storeMutex());
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_groups.find(lGroupID);
    if (it == g_groups.end())
        return Tavu_Result_GroupNotExist;
    for (const auto& g : g_groups)
        if (g.first != lGroupID && g.second == name)
            return Tavu_Result_GroupExist;
    it->second = name;
    Statement st(core.db(), "UPDATE device_groups SET name = ? WHERE id = ?");
    st.bind(1, name).bind(2, lGroupID).exec();
    return Tavu_Result_Success;
}

int Tavu_Client_GetGroupList(Tavu_DeviceGroupInfo* pArray, int* pCount)
{
    TAVU_BEGIN(pArray, pCount);
    if (!pCount)
        return Tavu_Result_InvalidParam;
    int capacity = *pCount;
    *pCount = 0;
    if (capacity < 0 || (capacity > 0 && !pArray))
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::mutex> lock(g_mutex);
    // As for devices: the count returned is the number of groups, written as far as they fit.
    int n = 0;
    for (const auto& g : g_groups) {
        if (n < capacity) {
            std::memset(&pArray[n], 0, sizeof(Tavu_DeviceGroupInfo));
            pArray[n].lGroupID = g.first;
            putText(pArray[n].szGroupName, sizeof pArray[n].szGroupName, g.second);
        }
        ++n;
    }
    *pCount = n;
    return Tavu_Result_Success;
}

int Tavu_Client_GetGroupInfo(long lGroupID, Tavu_DeviceGroupInfo* pInfo)
{
    TAVU_BEGIN(lGroupID, pInfo);
    if (!pInfo)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_groups.find(lGroupID);
    if (it == g_groups.end())
        return Tavu_Result_GroupNotExist;
    std::memset(pInfo, 0, sizeof(Tavu_DeviceGroupInfo));
    pInfo->lGroupID = it->first;
    putText(pInfo->szGroupName, sizeof pInfo->szGroupName, it->second);
    return Tavu_Result_Success;
}

int Tavu_Client_GetGroupInfoByName(const char* szName, Tavu_DeviceGroupInfo* pInfo)
{
    TAVU_BEGIN(szName, pInfo);
    QByteArray name = textArg(szName).trimmed();
    if (!pInfo || name.isEmpty())
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::mutex> lock(g_mutex);
    for (const auto& g : g_groups) {
        if (g.second == name) {
            std::memset(pInfo, 0, sizeof(Tavu_DeviceGroupInfo));
            pInfo->lGroupID = g.first;
            putText(pInfo->szGroupName, sizeof pInfo->szGroupName, g.second);
            return Tavu_Result_Success;
        }
    }
    return Tavu_Result_GroupNotExist;
}

// ---------------------------------------------------------------------------------------------
// Addressing of added devices and upgrades
// ---------------------------------------------------------------------------------------------
// The address record the caller passes is the device's; the simulated device reads nothing from it
// and only answers (type 1 sub 15, b the result).
int Tavu_Client_GetAutoGetAddress(long lDeviceID, char* pData)
{
    TAVU_BEGIN(lDeviceID, pData);
    int r = checkOnline(lDeviceID);
    if (r <= 0)
        return r;
    core.message(Tavu_Msg_Device, Tavu_DevMsg_AutoAddress, lDeviceID, 0, Tavu_Result_Success, QByteArray(),
                 QByteArray(), 0, 100);
    return Tavu_Result_Success;
}

int Tavu_Client_ModifyDeviceIP(long lDeviceID, char* pData)
{
    TAVU_BEGIN(lDeviceID, pData);
    if (!pData)
        return Tavu_Result_InvalidParam;
    int r = checkOnline(lDeviceID);
    if (r <= 0)
        return r;
    core.message(Tavu_Msg_Device, Tavu_DevMsg_ModifyIP, lDeviceID, 0, Tavu_Result_Success, QByteArray(),
                 QByteArray(), 0, 200);
    return Tavu_Result_Success;
}

// Upgrade progress arrives as type 4 sub 10: id the device, a 2 for a batch (0 otherwise), b the
// progress 0 to 100, text the step (3 downloading, 4 sending, 5 upgrading, 1 done, 0 failed),
// data the result (an upgrade result code when failed), n the upgrade id the call returned.
int Tavu_Client_StartDeviceUpgrade(long lDeviceID, char* pData, int nLength, int nMode)
{
    TAVU_BEGIN(lDeviceID, pData, nLength, nMode);
    if (!pData || nLength <= 0 || (nMode != 0 && nMode != 1))
        return Tavu_Result_InvalidParam;
    int r = checkOnline(lDeviceID);
    if (r <= 0)
        return r;
    bool valid = true;
    if (nMode == 0) {
        QFileInfo file(upgradeFile(pData, nLength));
        if (file.filePath().isEmpty() || !file.isFile() || !file.isReadable())
            return kUpgradeOpenFile;
        valid = file.size() > 0;
    }
    int upgradeId = ++g_upgradeSeq;
    postUpgradeSeries(lDeviceID, upgradeId, false, true, true, nMode == 1, valid);
    return upgradeId;
}

int Tavu_Client_StartDeviceBatchUpgrade(char* szPath, int nLength, long* pDevices, int nCount)
{
    TAVU_BEGIN(szPath, nLength, pDevices, nCount);
    if (!szPath || nLength <= 0 || !pDevices || nCount <= 0 || nCount > 4096)
        return Tavu_Result_InvalidParam;
    QFileInfo file(upgradeFile(szPath, nLength));
    if (file.filePath().isEmpty() || !file.isFile() || !file.isReadable())
        return kUpgradeOpenFile;
    bool valid = file.size() > 0;
    int upgradeId = ++g_upgradeSeq;
    for (int i = 0; i < nCount; ++i) {
        int state = checkOnline(pDevices[i]);
        postUpgradeSeries(pDevices[i], upgradeId, true, state > 0, state != Tavu_Result_DeviceNotExist, false, valid);
    }
    return upgradeId;
}

} // extern "C"

// ---------------------------------------------------------------------------------------------
// Device list export and import: a JSON file of the groups and added devices. Device passwords are
// not written; imported devices log in with an empty password until they are edited.
// ---------------------------------------------------------------------------------------------
int Tavu_Client_ExportDevicesDB(const QString& strPath)
{
    TAVU_BEGIN(strPath);
    if (strPath.isEmpty() || QFileInfo(strPath).isDir())
        return Tavu_Result_InvalidParam;
    QJsonArray groups;
    QJsonArray devices;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (const auto& g : g_groups) {
            QJsonObject o;
            o.insert(QStringLiteral("id"), static_cast<double>(g.first));
            o.insert(QStringLiteral("name"), QString::fromLocal8Bit(g.second));
            groups.append(o);
        }
        for (const auto& e : g_devices) {
            const Device& d = e.second;
            QJsonObject o;
            o.insert(QStringLiteral("name"), QString::fromLocal8Bit(d.name));
            o.insert(QStringLiteral("group"), static_cast<double>(d.group));
            o.insert(QStringLiteral("ip"), QString::fromLocal8Bit(d.ip));
            o.insert(QStringLiteral("port"), d.port);
            o.insert(QStringLiteral("user"), QString::fromLocal8Bit(d.user));
            o.insert(QStringLiteral("serial"), QString::fromLocal8Bit(d.serial));
            o.insert(QStringLiteral("searchId"), QString::fromLocal8Bit(d.searchId));
            o.insert(QStringLiteral("loginType"), d.loginType);
            o.insert(QStringLiteral("vendor"), d.vendor);
            o.insert(QStringLiteral("type"), d.devType);
            o.insert(QStringLiteral("channels"), d.channels);
            o.insert(QStringLiteral("extChannels"), d.ext);
            o.insert(QStringLiteral("alarmIn"), d.alarmIn);
            o.insert(QStringLiteral("alarmOut"), d.alarmOut);
            devices.append(o);
        }
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), QStringLiteral("tavuclient-devices"));
    root.insert(QStringLiteral("version"), kDeviceListVersion);
    root.insert(QStringLiteral("groups"), groups);
    root.insert(QStringLiteral("devices"), devices);
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return Tavu_Result_Unknown;
    file.write(QJsonDocument(root).toJson());
    return file.commit() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

// Returns the number of devices added from the file (0 when all were already there), or -1 for a
// file that is not a device list.
int Tavu_Client_ImportDevicesDB(const QString& strPath)
{
    TAVU_BEGIN(strPath);
    QFile file(strPath);
    if (strPath.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
        return Tavu_Result_InvalidParam;
    QJsonParseError error;
    QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return Tavu_Result_InvalidParam;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String("tavuclient-devices")
        || !root.value(QStringLiteral("devices")).isArray())
        return Tavu_Result_InvalidParam;
    // Lists of version 1 were written while hybrid recorders were numbered 3 and decoders 4.
    const bool oldTypes = root.value(QStringLiteral("version")).toInt(1) < kDeviceListVersion;

    // Groups are matched by name; missing ones are created.
    std::map<long, long> groupMap{{0, 0}};
    for (const QJsonValue& v : root.value(QStringLiteral("groups")).toArray()) {
        const QJsonObject o = v.toObject();
        long fileId = static_cast<long>(o.value(QStringLiteral("id")).toDouble(-1));
        QByteArray name = o.value(QStringLiteral("name")).toString().toLocal8Bit().trimmed();
        if (fileId <= 0 || name.isEmpty() || name.size() > 63)
            continue;
        Tavu_DeviceGroupInfo info;
        int r = Tavu_Client_GetGroupInfoByName(name.constData(), &info);
        long id = r > 0 ? info.lGroupID : Tavu_Client_AddGroup(name.constData());
        if (id > 0)
            groupMap[fileId] = id;
    }

    int added = 0;
    const QJsonArray list = root.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject o = list.at(i).toObject();
        Device d;
        d.name = o.value(QStringLiteral("name")).toString().toLocal8Bit().trimmed();
        d.ip = o.value(QStringLiteral("ip")).toString().toLocal8Bit().trimmed();
        d.port = o.value(QStringLiteral("port")).toInt(34567);
        d.user = o.value(QStringLiteral("user")).toString(QStringLiteral("admin")).toLocal8Bit();
        d.serial = o.value(QStringLiteral("serial")).toString().toLocal8Bit().trimmed();
        d.searchId = o.value(QStringLiteral("searchId")).toString().toLocal8Bit().trimmed();
        d.loginType = o.value(QStringLiteral("loginType")).toInt(0);
        d.netConnType = d.loginType == 2 ? 0 : 1;
        d.vendor = o.value(QStringLiteral("vendor")).toInt(0);
        d.devType = o.value(QStringLiteral("type")).toInt(2);
        if (oldTypes)
            d.devType = renumberedDevType(d.devType);
        d.channels = o.value(QStringLiteral("channels")).toInt(1);
        d.ext = o.value(QStringLiteral("extChannels")).toInt(0);
        d.alarmIn = o.value(QStringLiteral("alarmIn")).toInt(0);
        d.alarmOut = o.value(QStringLiteral("alarmOut")).toInt(0);
        auto g = groupMap.find(static_cast<long>(o.value(QStringLiteral("group")).toDouble(0)));
        d.group = g == groupMap.end() ? 0 : g->second;
        bool ok = !d.name.isEmpty() && d.name.size() < 64 && d.ip.size() < 64 && d.serial.size() < 64
                  && d.searchId.size() < 32 && d.user.size() < 64 && d.port > 0 && d.port <= 65535
                  && d.devType >= 0 && d.devType <= 5 && d.channels >= 0 && d.channels <= kDeviceMaxChannels
                  && d.ext >= 0 && d.ext <= kDeviceMaxChannels && d.channels + d.ext > 0 && d.alarmIn >= 0
                  && d.alarmIn <= kDeviceMaxChannels && d.alarmOut >= 0 && d.alarmOut <= kDeviceMaxChannels
                  && (byAddress(d.loginType) ? !d.ip.isEmpty() : !d.serial.isEmpty());
        if (!ok) {
            qWarning("tavuclient: device %d of the imported list is not valid; skipped", i);
            continue;
        }
        if (addDevice(d) > 0)
            ++added;
    }
    return added;
}

// ---------------------------------------------------------------------------------------------
// Test control
// ---------------------------------------------------------------------------------------------
void TavuTest_SetReconnectDelay(int nMs)
{
    g_reconnectMs.store(nMs > 0 ? nMs : 10000);
}

void TavuTest_SetLoginDelay(int nMs)
{
    tavusim::g_loginDelayMs.store(nMs > 0 ? nMs : tavusim::kLoginDelayMs);
}

void TavuTest_SetRestartTime(int nMs)
{
    g_restartMs.store(nMs > 0 ? nMs : 2000);
}

void TavuTest_SetDeviceOnline(long lDeviceID, bool bOnline)
{
    Core::instance().post([lDeviceID, bOnline] {
        bool changed = false;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            Device* d = findDevice(lDeviceID);
            if (!d)
                return;
            ++d->seq;
            changed = d->online != bOnline;
            d->online = bOnline;
            if (bOnline)
                d->lastError = 0;
            else if (d->keepConnected)
                scheduleReconnect(*d); // a dropped device is tried again, as after a network fault
        }
        Core& c = Core::instance();
        if (bOnline) {
            c.deliver(Tavu_Msg_Device, Tavu_DevMsg_Status, lDeviceID, 0, Tavu_Result_Success, nullptr, nullptr, 0);
        } else if (changed) {
            c.deliver(Tavu_Msg_Device, Tavu_DevMsg_Offline, lDeviceID, 0, 0, nullptr, nullptr, 0);
            devicesWentOffline(lDeviceID);
        }
    });
}
