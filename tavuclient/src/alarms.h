// The alarms of the simulated site as the devices' alarm outputs follow them (alarms.cpp).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// Fills the state of each output into an alarm output record (command 51) read from the store: on
// while held on by hand (mode 1 "Manual"), off while closed (mode 2), and in automatic mode (0) on
// while an alarm whose linkage switches the output lasts (and for its delay after), or while a manual
// alarm is on.
void fillAlarmOutputStatus(const DeviceState& device, QByteArray* record);
// A manual alarm (command 343): the value at byte 12 switches it on (non-zero) or off (0).
void manualAlarmOutput(long lDeviceID, const QByteArray& request);

} // namespace tavusim
