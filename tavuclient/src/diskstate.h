// The disks of a device, the device's own state: kept in the state database under the device's key,
// apart from its configuration records, so that a restore of its settings leaves them as they are.
// The disks a device has when they are first looked at hold weeks of recordings; from the time of
// their last keeping on (that first look, a disk operation, an automatic deletion) the device
// records onto its read/write partitions one after the other while its channels record by their
// settings, and writes the pictures it takes onto its snapshot partitions (with the recordings where
// it has none): their free space shrinks by what was written and their last recording follows it.
// Once every partition of a kind is full, a device set to overwrite (general settings, command 39)
// goes on over its oldest recordings, one that stops recording keeps what it has. Recordings and
// pictures stay until overwritten, formatted or deleted by the device's automatic maintenance. Every
// change of the disks reads them inside the change that keeps it, so that no change writes back
// what another one kept meanwhile. Their times are the library's clock, which no setting of the
// device's clock moves; the disk record shows them in the device's time of their moment.
#pragma once

#include "deviceclock.h"
#include "recordhistory.h"
#include "simcore.h"

#include <QByteArray>

#include <vector>

namespace tavusim {

class StoreChange;

// The disk record (command 36) as the device reports it now.
QByteArray liveDisks(const DeviceState& device);
// A save of the disk record: the disk operation it names is carried out on the disks as the change
// finds them when it is kept. The rest of the record is the page's copy of what the device reported and
// changes nothing; a record that names no disk of the device asks for nothing.
void keepDiskOperation(StoreChange& change, const DeviceState& device, int nChannel, const QByteArray& record);
// The automatic deletion of the device's maintenance (nDeleteDays above 0): the recordings and
// pictures, oldest written first, whose time is more than that many days before the device's
// clock, in whole files of half an hour, carried out on the disks as the change finds them when it
// is kept. Disks kept longer than a day ago are kept as they are now as well. False when there is
// nothing to keep.
bool keepDiskMaintenance(StoreChange& change, const DeviceState& device, int nDeleteDays);
// Forgets what of the device's record history, clock settings and snapshot plans no recording or
// picture its disks hold can need: the families that add to them call it with every addition.
void keepUnneededHistoryForgotten(StoreChange& change, const DeviceState& device);

// What the disks hold now: the spans of library time whose recordings (bPictures: whose snapshots)
// they keep, in time order, the device's clock to show them in its time, and which of its channels
// have pictures to record (a digital channel without a camera that answers has none).
struct HeldRecordings {
    std::vector<TimeSpan> spans;
    ClockHistory clock;
    std::vector<bool> pictures;
};
HeldRecordings heldRecordings(const DeviceState& device, bool bPictures);
// Whether every read/write partition of the device is full (false when it has none).
bool recordDisksFull(const DeviceState& device);
// Whether a partition of the device reports an error.
bool diskError(const DeviceState& device);

// Takes over the disks a store kept per client entry (the disk record among the configuration
// records, the time it held from in disk_since, in the device's time) as the disks of the entries'
// devices (temp.entry_keys), of two entries of one device the one kept last. Runs after
// takeOverClocks, whose settings say the library's time of the device's. False when a step failed.
bool takeOverDisks(sqlite3* db);

} // namespace tavusim
