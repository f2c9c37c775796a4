// The disks of a device as they stand now. The disk record (command 36) that a save left, or the
// device's first disks before any save, holds from the device's time of that save (or of the first
// look at the disks) on; from then the device records onto its read/write partitions one after the
// other while its channels record by their settings, and takes snapshots onto its snapshot
// partitions: their free space shrinks and their last recording follows the clock. Once every
// read/write partition is full, a device set to overwrite (general settings, command 39) goes on
// over its oldest recordings, one that stops recording keeps what it has.
#pragma once

#include "recordhistory.h"
#include "simcore.h"

#include <QByteArray>

#include <ctime>
#include <vector>

namespace tavusim {

// The device's time from which its kept disk record holds.
time_t disksSince(long lDeviceID);
// The disk record as the device reports it now.
QByteArray liveDisks(const DeviceState& device);
// A save of the disk record: the disk operation it asks for is carried out on the disks it
// describes, which the device keeps from now on (the operation itself is not kept).
void saveDisks(const DeviceState& device, int nChannel, const QByteArray& record);
// The spans of device time whose recordings (bPictures: whose snapshots) the disks hold now, in time
// order.
std::vector<TimeSpan> heldSpans(const DeviceState& device, bool bPictures);
// Whether every read/write partition of the device is full (false when it has none).
bool recordDisksFull(const DeviceState& device);
// Whether a partition of the device reports an error.
bool diskError(const DeviceState& device);

} // namespace tavusim
