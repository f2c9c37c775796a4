// What a device reports as it stands at the moment of a read rather than as last saved: its clock,
// its disks, the state of its alarm outputs; and the saves and actions that move them.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// Puts the device's current values into a record of a command read from its store.
void fillLiveValues(const DeviceState& device, int nCommand, QByteArray* record);
// What became of a save of a command that moves something on the device.
enum class LiveSave {
    NotMine, // the record is to be kept as usual
    Kept,    // kept with what it moves: nothing else is to be kept
    NotKept, // the store could not keep it: nothing moved, the save answers a failure
};
// Lets an action set what moves on the device (the manual alarm output).
LiveSave saveLiveValues(long lDeviceID, int nChannel, int nCommand, const QByteArray& record);

} // namespace tavusim
