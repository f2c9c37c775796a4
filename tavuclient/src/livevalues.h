// What a device reports as it stands at the moment of a read rather than as last saved: its clock,
// its disks, the state of its alarm outputs; and the saves and actions that move them.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// Puts the device's current values into a record of a command read from its store.
void fillLiveValues(const DeviceState& device, int nCommand, QByteArray* record);
// Lets a save or an action of a command set what moves on the device. True when the save is done
// with that (nothing else is to be kept), false when the record is to be kept as usual.
bool saveLiveValues(long lDeviceID, int nChannel, int nCommand, const QByteArray& record);

} // namespace tavusim
