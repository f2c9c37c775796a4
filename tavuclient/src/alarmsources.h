// What a device's settings arm: for each alarm kind the channels (for alarm inputs, the inputs the
// device has, then the camera alarm inputs of its digital channels) whose detection is switched on
// and armed by its week plan at the device's time and by the client's arming record where one covers
// the kind; the disk alarms while a disk is full or failing and their exception is switched on; and
// what each alarm's linkage does. An alarm that watches the picture, or a camera's alarm input, comes
// only from a channel that sends one; video loss only from a channel that sends none.
#pragma once

#include "simcore.h"

#include <QList>

#include <vector>

namespace tavusim {

// An alarm the device raises now: its kind, its channel (or input) and what its linkage does.
struct ArmedAlarm {
    int nKind = 0;
    int nChannel = 0;
    std::vector<int> outputs;      // alarm outputs switched on while the alarm lasts
    int nOutputDelaySeconds = 0;   // how long they stay on after it
    std::vector<int> snapChannels; // channels whose picture the device takes when the alarm starts
};

// The first alarm that the device's settings arm now after a place (the position of its kind in
// `kinds`, its channel or input; -1, -1 for the first of all), going kind by kind in the order given,
// each kind's channels (inputs) in their order; false when none comes after it. Only the records of
// the places looked at are read.
bool nextArmedAlarm(const DeviceState& device, const QList<int>& kinds, int nAfterKind, int nAfterChannel,
                    ArmedAlarm* alarm);

} // namespace tavusim
