// The alarms of the simulated site as the devices raise them and their alarm outputs follow them
// (alarms.cpp), and the manual alarm output (command 343).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

class StoreChange;

// Fills the state of each output into an alarm output record (command 51) read from the store: on
// while held on by hand (mode 1 "Manual"), off while closed (mode 2), and in automatic mode (0) on
// while an alarm whose linkage switches the output lasts (and for its delay after), or while the
// manual alarm output is on.
void fillAlarmOutputStatus(const DeviceState& device, QByteArray* record);

// The manual alarm output (command 343): the value at byte 12 of the request switches it on
// (non-zero) or off (0). Adds keeping it, and the device's log entry of it, to a change; false when
// the request is too short to be one (nothing added).
bool keepManualAlarmOutput(StoreChange& change, const DeviceState& device, const QByteArray& request);
// The same kept at once; false when it was not kept (nothing changed).
bool manualAlarmOutput(const DeviceState& device, const QByteArray& request);
// The device starts again: its manual alarm output is off (as part of the change its start makes).
void endManualAlarmOutput(StoreChange& change, const DeviceState& device);

// Takes over an old store's manual alarm outputs, kept by the client's entry, to their devices'
// keys (temp.entry_keys); of two entries of one device the one added last wins. False when a step
// failed.
bool takeOverAlarmOutputs(sqlite3* db);

} // namespace tavusim
