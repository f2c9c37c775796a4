// The clock of each device: the library's clock moved by what the device's last setting of its time
// left (a save of its general settings, or a synchronisation from the computer). A device that was
// never set runs on the library's clock. The difference is kept in the state database, so that a
// device's clock runs on across restarts of the library.
#pragma once

#include "simcore.h"

#include <QByteArray>
#include <QDateTime>

#include <ctime>

namespace tavusim {

// The device's time now, in seconds since 1970.
time_t deviceNow(long lDeviceID);
// The same as the device shows it: a date and a time of day.
QDateTime deviceDateTime(long lDeviceID);
// The device's clock shows tNow from now on.
void setDeviceClock(long lDeviceID, time_t tNow);
// The device's clock is set from the computer's.
void syncDeviceClock(long lDeviceID);

// A save of the general settings (command 39) sets the clock from its date and time fields, unless
// they name a time within a few seconds of the device's own (the page sends back the running time
// it shows) or no valid time at all.
void generalSettingsSaved(long lDeviceID, const QByteArray& record);
// Fills the device's current time into a record read from its store: the date and time of the
// general settings (command 39), and the clock and time formats of the overlay record (command 42),
// its formats being those of the general settings.
void fillDeviceTime(const DeviceState& device, int nCommand, QByteArray* record);

} // namespace tavusim
