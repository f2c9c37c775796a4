// What a device's settings arm: for each alarm kind the channels (for alarm inputs, the inputs the
// device has) whose detection is switched on and armed by its week plan at the device's time and by
// the client's arming record where one covers the kind; the disk alarms while a disk is full or
// failing and their exception is switched on; and the alarm outputs each alarm's linkage drives.
#pragma once

#include "simcore.h"

#include <vector>

namespace tavusim {

// An alarm the device raises now: its channel (or input) and what its linkage does with the alarm
// outputs.
struct ArmedAlarm {
    int nChannel = 0;
    std::vector<int> outputs; // alarm outputs switched on while the alarm lasts
    int nOutputDelaySeconds = 0; // how long they stay on after it
};

// How many channels or inputs an alarm kind can come from on the device (1 for the disk alarms).
int alarmSourceCount(const DeviceState& device, int nKind);
// Whether the device raises an alarm of the kind on the channel now; its linkage's outputs in *alarm.
bool alarmArmed(const DeviceState& device, int nKind, int nChannel, ArmedAlarm* alarm);

} // namespace tavusim
