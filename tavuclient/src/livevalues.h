// What a device reports as it stands at the moment of a read rather than as last saved: its clock,
// its disks, the state of its alarm outputs, what its dial-ups and UPnP hold while switched off, the
// addresses of the cameras on its channels.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// Puts the device's current values into a record of a command read from its store.
void fillLiveValues(const DeviceState& device, int nCommand, QByteArray* record);
} // namespace tavusim
