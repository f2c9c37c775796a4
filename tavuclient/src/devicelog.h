// The log a device keeps of what happened on it: logins, saves of its settings by kind, reboots,
// restores, imports, formats, time changes and its alarms, each at the device's clock. The newest
// entries of each device are kept in the state database, filed under the device's key, and answer
// the client's log queries by time span and main type, a page at a time.
#pragma once

#include "simcore.h"

#include <QByteArray>

#include <ctime>
#include <vector>

namespace tavusim {

class StoreChange;

// Main types of an entry, as the device's log names them.
enum DeviceLogType {
    DeviceLog_System = 1,
    DeviceLog_Config = 2,
    DeviceLog_Storage = 3,
    DeviceLog_Alarm = 4,
    DeviceLog_Record = 5,
    DeviceLog_User = 6,
    DeviceLog_File = 7,
};

// One entry. Its time is the device's when it is kept.
struct DeviceLogEntry {
    int nMainType = 0;
    int nSubType = 0;    // by main type; for alarms 15 × phase (0 start, 1 stop) + the alarm's kind
    int nChannel = -1;   // -1: none
    QByteArray user;     // the device account; "System" for what the device does of itself
    QByteArray info;     // the content
};

// Keeps an entry of the device as a step of a change (the save or action it tells of).
void keepDeviceLog(StoreChange& change, const DeviceState& device, const DeviceLogEntry& entry);
// Keeps an entry at once, for what happens outside a save (a login, an alarm, a reboot); false
// when the store could not keep it.
bool writeDeviceLog(const DeviceState& device, const DeviceLogEntry& entry);

// The entries of what happens on a device.
DeviceLogEntry loginLog(const DeviceState& device);
DeviceLogEntry rebootLog(const DeviceState& device);
// A save of the settings of a command on a channel (-1 the device entry), named as the device names
// that configuration; an account operation (commands 55 to 61) as the user entry it is, naming the
// account of its request.
DeviceLogEntry savedConfigLog(const DeviceState& device, int nCommand, int nChannel,
                              const QByteArray& request = QByteArray());
// A restore of default settings, the categories named in `categories` (for instance "General,
// Encode"), or all of them when it is empty.
DeviceLogEntry restoreLog(const DeviceState& device, const QByteArray& categories);
// A configuration file taken up.
DeviceLogEntry importLog(const DeviceState& device);
// A disk formatted (its number on the device, from 0).
DeviceLogEntry formatLog(const DeviceState& device, int nDisk);
// The device's time set by hand to tNew, or synchronised from the computer.
DeviceLogEntry clockSetLog(const DeviceState& device, time_t tNew);
DeviceLogEntry clockSyncLog(const DeviceState& device);
// An alarm of a kind (Tavu_Alarm_*) on a channel or input starting or stopping.
DeviceLogEntry alarmLog(int nAlarmKind, int nChannel, bool bStart);
// The manual alarm output switched on or off.
DeviceLogEntry manualAlarmLog(const DeviceState& device, bool bOn);

// Takes over an old store's log marks (kept by the client's entry). False when a step failed.
bool takeOverDeviceLog(sqlite3* db);

} // namespace tavusim
