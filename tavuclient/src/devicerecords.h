// The one read path and the one save path of a device's configuration records (config.cpp): a read
// answers what the device keeps (or its default), then its own bytes, then its live values; a save
// is checked, kept in one change with everything it makes the device keep, and only then acted on.
#pragma once

#include "simcore.h"
#include "storechange.h"

#include <QByteArray>

namespace tavusim {

// The record of a command as the device answers a read of it now (a zero-filled record of nSize for
// a command the device has no such record of).
QByteArray configLoadRecord(const DeviceState& device, int nChannel, int nCommand, int nSize);
// The same into a buffer of nSize bytes (a megabyte record copied once); false, the buffer untouched,
// for a command the device has no record of that size.
bool configLoadRecordInto(const DeviceState& device, int nChannel, int nCommand, char* pOut, int nSize);
// The same without the values that move on the device (its clock, its disks, its outputs): the
// record as the device keeps it, with its own bytes. For the families that make those values.
QByteArray configKeptRecord(const DeviceState& device, int nChannel, int nCommand, int nSize);
// Adds to a change what a save of a record makes the device keep, and what it then does (the
// device's own report is not kept: false, nothing added).
bool keepConfigRecord(StoreChange& change, const DeviceState& device, int nChannel, int nCommand,
                      const QByteArray& data);
// The same as a change of its own: false when it was not kept.
bool configStoreRecord(long lDeviceID, int nChannel, int nCommand, const QByteArray& data);
// What the device makes of its records is made again after they changed other than by a save
// (forgotten or taken from a file): its pictures' look and size, its streams whose digital channel
// lost its source. Every client entry of the device is told.
void configRecordsChanged(DeviceKey key);

} // namespace tavusim
