// The client's alarm linkage per device channel, the arming records of device channels and the
// alarm recording switches. Linkage and arming are kept in the state database.
#include "alarmsettings.h"
#include "simcore.h"

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

namespace tavusim {
namespace {

// Alarm recordings that run now, by device, channel and kind.
std::mutex g_recordMutex;
// A key being present is what marks a running recording: the stored value is true in each entry,
// and a stop erases the key instead of storing false. The last number of the key is 1 for the
// StartDevAlarmRecord pair and 0 for the StartAlarmRecord pair, so stopping one leaves the other
// running on the same channel.
std::map<std::tuple<long, int, int, int>, bool> g_alarmRecords;

// Rows of an earlier run stay, as the tables are created only when missing. The primary keys carry
// the "one record per place" rule: INSERT OR REPLACE below needs them to replace a row rather than
// add a second one.
void alarmSettingsStart()
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS alarm_settings(device INTEGER, channel INTEGER, record BLOB, "
              "PRIMARY KEY(device, channel))")
        .exec();
    Statement(core.db(),
              "CREATE TABLE IF NOT EXISTS alarm_arming(device INTEGER, a INTEGER, b INTEGER, record BLOB, "
              "PRIMARY KEY(device, a, b))")
        .exec();
}

// Clears only the running recordings, which live in memory. Linkage and arming rows stay in the
// database and are found again after the next start.
void alarmSettingsStop()
{
    std::lock_guard<std::mutex> lock(g_recordMutex);
    g_alarmRecords.clear();
}

TAVU_FAMILY("alarm settings", alarmSettingsStart, alarmSettingsStop)

int storeSettings(long lDeviceID, int nChannel, const AlarmSettings* pSettings)
{
    if (!pSettings)
        return Tavu_Result_InvalidParam;
    // The terminators are written into a copy, so the caller's structure stays as it was passed.
    AlarmSettings record;
    std::memcpy(&record, pSettings, sizeof record);
    // A path that fills its whole array loses its last character here, in exchange for each stored
    // path being a terminated string when it is read back.
    for (AlarmSettingItem& item : record.stItem)
        item.szSoundPath[sizeof item.szSoundPath - 1] = '\0';
    Core& core = Core::instance();
    // Held until the statement has run, because the connection is shared. The mutex is recursive,
    // so a caller that already holds it can come through here.
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "INSERT OR REPLACE INTO alarm_settings(device, channel, record) VALUES(?, ?, ?)");
    q.bind(1, lDeviceID).bind(2, nChannel).bindBlob(3, &record, sizeof record);
    return q.exec() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

// Only the success of the lookup matters, the state read is dropped. alarmRecord goes by the sign
// of the result: zero or less ends the call.
int deviceKnown(long lDeviceID)
{
    DeviceState state;
    if (!lookupDevice(lDeviceID, &state))
        return Tavu_Result_DeviceNotExist;
    return Tavu_Result_Success;
}

// A video channel (kind 0) below the device's channel count or an alarm input (kind 1) below its
// input count.
bool armRowExists(const DeviceState& device, int nChannel, int nKind)
{
    if (nChannel < 0)
        return false;
    // With nChannelNum 4 and nExtChannelNum 2, channels 0 to 5 have a row and 6 has none.
    if (nKind == 0)
        return nChannel < device.nChannelNum + device.nExtChannelNum;
    if (nKind == 1)
        return nChannel < device.nAlarmInNum;
    // Any other kind has no row, which the arming calls answer with InvalidParam and clientArmed
    // with false.
    return false;
}

// The arming a device reports before anyone changed it: motion detection and video loss armed on
// every video channel, motion linked to the channel's own video in the first window for 20 s; every
// alarm input armed without links.
void defaultArming(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig)
{
    // Entries not set below stay unarmed and without links. For a video channel that includes
    // entry 1, so blind detection raises nothing until the client arms it.
    std::memset(pConfig, 0, sizeof *pConfig);
    if (nKind == 1) {
        // Entry 0 is the one the alarm inputs are checked by in clientArmed's caller.
        pConfig->stArmConfig[0].bArmed = 1;
        return;
    }
    Tavu_ArmConfig& motion = pConfig->stArmConfig[0];
    motion.bArmed = 1;
    motion.nLinkNum = 1;
    motion.stLinkVideo[0].lDeviceID = lDeviceID;
    motion.stLinkVideo[0].nChannel = nChannel;
    motion.stLinkVideo[0].nWindow = 0;
    motion.stLinkVideo[0].nPreset = -1;
    motion.stLinkVideo[0].nStayTime = 20;
    pConfig->stArmConfig[2].bArmed = 1;
}

// Repeating a call is harmless to the result: starting a running recording sets the same key
// again, and stopping one that does not run erases nothing, both with success. The device is
// looked up before g_recordMutex is taken, so that lock covers the map alone.
int alarmRecord(long lDeviceID, int nChannel, int nValue, int nFlag, bool bOn)
{
    int r = deviceKnown(lDeviceID);
    if (r <= 0)
        return r;
    std::lock_guard<std::mutex> lock(g_recordMutex);
    auto key = std::make_tuple(lDeviceID, nChannel, nValue, nFlag);
    if (bOn)
        g_alarmRecords[key] = true;
    else
        g_alarmRecords.erase(key);
    return Tavu_Result_Success;
}

// The arming record of a channel or input as the client last set it, else the device's default.
void armingOf(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig)
{
    Core& core = Core::instance();
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM alarm_arming WHERE device = ? AND a = ? AND b = ?");
    q.bind(1, lDeviceID).bind(2, nChannel).bind(3, nKind);
    if (q.step()) {
        QByteArray record = q.blob(0);
        // The bytes are copied over the structure, so their size must match exactly. A row of
        // another size counts as not set and the default is given instead.
        if (record.size() == static_cast<int>(sizeof *pConfig)) {
            std::memcpy(pConfig, record.constData(), sizeof *pConfig);
            return;
        }
    }
    defaultArming(lDeviceID, nChannel, nKind, pConfig);
}

} // namespace

// The range checks come before the array is indexed, as the record is read up to entry 4. Only bit
// 0 of the switch counts: 3 is armed, 2 is not. The caller's device state is used as it is,
// without a new lookup.
bool clientArmed(const DeviceState& device, int nChannel, int nRowKind, int nEntry)
{
    if (!armRowExists(device, nChannel, nRowKind) || nEntry < 0 || nEntry >= 5)
        return false;
    Tavu_AlarmArmConfig config;
    armingOf(device.lDeviceID, nChannel, nRowKind, &config);
    return (config.stArmConfig[nEntry].bArmed & 1) != 0;
}

} // namespace tavusim

using namespace tavusim;

extern "C" {

// The device is not looked up, so a device or channel without a stored row gets default settings
// and success, not an error.
int Tavu_Client_GetDeviceAlarmSettingConfig(long lDeviceID, int nChannel, AlarmSettings* pSettings)
{
    // The name core used below is not declared in this function; it comes with this macro, which
    // therefore has to stand first.
    TAVU_BEGIN(lDeviceID, nChannel, pSettings);
    if (!pSettings)
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "SELECT record FROM alarm_settings WHERE device = ? AND channel = ?");
    q.bind(1, lDeviceID).bind(2, nChannel);
    if (q.step()) {
        QByteArray record = q.blob(0);
        if (record.size() == static_cast<int>(sizeof *pSettings)) {
            std::memcpy(pSettings, record.constData(), sizeof *pSettings);
            return Tavu_Result_Success;
        }
    }
    *pSettings = AlarmSettings();
    return Tavu_Result_Success;
}

int Tavu_Client_SetDeviceAlarmSettingConfig(long lDeviceID, int nChannel, AlarmSettings* pSettings)
{
    TAVU_BEGIN(lDeviceID, nChannel, pSettings);
    return storeSettings(lDeviceID, nChannel, pSettings);
}

// Linkage that applies to a channel number of every device (device -1).
int Tavu_Client_SetAlarmSettings(int nValue, AlarmSettings* pSettings)
{
    TAVU_BEGIN(nValue, pSettings);
    // Goes into the same table as the settings of single devices, under device -1: setting channel
    // 3 twice leaves one row (-1, 3).
    return storeSettings(-1, nValue, pSettings);
}

int Tavu_Client_GetAlarmArmConfig(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig)
{
    TAVU_BEGIN(lDeviceID, nChannel, nKind, pConfig);
    if (!pConfig)
        return Tavu_Result_InvalidParam;
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    // Needs the device's counts, so it follows the lookup. A refused call leaves the caller's
    // record untouched.
    if (!armRowExists(device, nChannel, nKind))
        return Tavu_Result_InvalidParam;
    armingOf(lDeviceID, nChannel, nKind, pConfig);
    return Tavu_Result_Success;
}

int Tavu_Client_SetAlarmArmConfig(long lDeviceID, int nChannel, int nKind, Tavu_AlarmArmConfig* pConfig)
{
    TAVU_BEGIN(lDeviceID, nChannel, nKind, pConfig);
    if (!pConfig)
        return Tavu_Result_InvalidParam;
    DeviceState device;
    if (!lookupDevice(lDeviceID, &device))
        return Tavu_Result_DeviceNotExist;
    // Checked before writing, so no row is added for a channel or input beyond the device's
    // counts.
    if (!armRowExists(device, nChannel, nKind))
        return Tavu_Result_InvalidParam;
    std::lock_guard<std::recursive_mutex> lock(core.storeMutex());
    Statement q(core.db(), "INSERT OR REPLACE INTO alarm_arming(device, a, b, record) VALUES(?, ?, ?, ?)");
    // The record is stored whole and replaces the default as a whole: one of all zeros disarms
    // motion and video loss too.
    q.bind(1, lDeviceID).bind(2, nChannel).bind(3, nKind).bindBlob(4, pConfig, sizeof *pConfig);
    return q.exec() ? Tavu_Result_Success : Tavu_Result_Unknown;
}

int Tavu_Client_StartDevAlarmRecord(long lDeviceID, int nChannel, int nValue, time_t tBegin, time_t tEnd, int nFlag)
{
    TAVU_BEGIN(lDeviceID, nChannel, nValue, static_cast<long>(tBegin), static_cast<long>(tEnd), nFlag);
    // An end equal to the start passes; an earlier one is refused before the device is looked up.
    if (tEnd < tBegin)
        return Tavu_Result_InvalidParam;
    return alarmRecord(lDeviceID, nChannel, nValue, 1, true);
}

int Tavu_Client_StopDevAlarmRecord(long lDeviceID, int nChannel, int nValue, int nFlag)
{
    TAVU_BEGIN(lDeviceID, nChannel, nValue, nFlag);
    return alarmRecord(lDeviceID, nChannel, nValue, 1, false);
}

int Tavu_Client_StartAlarmRecord(long lDeviceID, int nChannel, int nValue, time_t tBegin, time_t tEnd)
{
    TAVU_BEGIN(lDeviceID, nChannel, nValue, static_cast<long>(tBegin), static_cast<long>(tEnd));
    if (tEnd < tBegin)
        return Tavu_Result_InvalidParam;
    return alarmRecord(lDeviceID, nChannel, nValue, 0, true);
}

int Tavu_Client_StopAlarmRecord(long lDeviceID, int nChannel, int nValue)
{
    TAVU_BEGIN(lDeviceID, nChannel, nValue);
    return alarmRecord(lDeviceID, nChannel, nValue, 0, false);
}

} // extern "C"
