// The store of a device's configuration records and the rule by which a device keeps them: each
// command's record is a record of one channel, of all channels, or of the device as a whole, and
// channel -1 is the device entry. The table of kinds lives beside the store (configstore.cpp).
#pragma once

#include "simcore.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace tavusim {

enum class RecordKind {
    // A record of one channel: each channel keeps its own; a save on the device entry (-1) writes
    // every channel, a read on it answers the first channel's.
    Channel,
    // A record whose entries cover every channel: one per device, whatever channel is asked.
    AllChannels,
    // A record of the device as a whole: one per device, whatever channel is asked.
    Device,
    // A record of the device whose one entry belongs to the channel asked (the alarm input record:
    // its camera alarms are the device's, its local input the channel's).
    ChannelEntry,
};

// The kind of a command's record and, for ChannelEntry, where the channel's own entry lies.
struct RecordKindInfo {
    int nCommand;
    RecordKind kind;
    int nEntryOffset;
    int nEntrySize;
};
RecordKindInfo recordKindOf(int nCommand);

// The command a record is kept under: commands that read or write the record of another (the RTSP
// fields of the TCP/IP record, the accounts read on refresh) share its key.
int storedCommandOf(int nCommand);

// The channels a save on the device entry writes for a record of one channel: the device's analogue
// and digital channels (one at least).
int deviceChannelCount(const DeviceState& device);

// The record of a command as the device holds it for a channel: the one saved last under the
// kind's rule, or the device's default when nothing of this size was saved.
QByteArray storeLoad(const DeviceState& device, int nChannel, int nCommand, int nSize);
// Keeps a record saved for a channel under the kind's rule: every row it writes, or none (false).
bool storeSave(const DeviceState& device, int nChannel, int nCommand, const QByteArray& data);
// Whether anything was saved for the command of the device (under any channel).
bool storeHas(long lDeviceID, int nCommand);
// Forgets every saved record of a command of the device: it answers its default again.
void storeForget(long lDeviceID, int nCommand);

// One saved record of a device, as kept.
struct StoredRecord {
    int nChannel;
    int nCommand;
    QByteArray data;
};
// Every record saved for a device, oldest save first.
std::vector<StoredRecord> storeRecordsOf(long lDeviceID);
// Forgets every saved record of a device.
void storeForgetDevice(long lDeviceID);
// Puts records back as storeRecordsOf gave them (each under its own channel, in the order given)
// in place of every record the device keeps of a command that `replaced` names, as one change;
// false when it could not be made (nothing changed then).
bool storeReplace(long lDeviceID, const std::function<bool(int nCommand)>& replaced,
                  const std::vector<StoredRecord>& records);

} // namespace tavusim
