// Records a device starts with that belong to no family of their own, and helpers the families share
// to fill records.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// The records of the device's abilities, system, alarm outputs, picture colours, record and snapshot
// settings, timed snapshots and log storage as a device starts with them (rows of the command
// table, commands.cpp).
void abilityDefault(const DeviceState& device, int nChannel, QByteArray* record);
void systemInfoDefault(const DeviceState& device, int nChannel, QByteArray* record);
void alarmOutDefault(const DeviceState& device, int nChannel, QByteArray* record);
void videoColorDefault(const DeviceState& device, int nChannel, QByteArray* record);
void recordConfigDefault(const DeviceState& device, int nChannel, QByteArray* record);
void snapConfigDefault(const DeviceState& device, int nChannel, QByteArray* record);
void snapScheduleDefault(const DeviceState& device, int nChannel, QByteArray* record);
void logStorageDefault(const DeviceState& device, int nChannel, QByteArray* record);

// Copies text into a fixed char array, cut to width - 1 bytes and zero-terminated.
void configCopyText(char* dst, int width, const QByteArray& text);

// The channels a device lists in its configuration records: a camera its one channel; a recorder,
// decoder or AI box its own analogue channels (none when it has none) followed by its digital
// ones. The two together stay within the records' nCapacity channels, analogue ones first.
struct RecordChannels {
    int nAnalog = 0;
    int nDigital = 0;
    int total() const { return nAnalog + nDigital; }
};
RecordChannels recordChannels(const DeviceState& device, int nCapacity = 64);

} // namespace tavusim
