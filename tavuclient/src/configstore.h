// The store of the configuration records a device keeps, by the rule of each command's kind
// (commands.h), under the device's key (simcore.h DeviceKey): one row per device, command and scope.
// The scope is -1 for what the device holds as a whole (a record of the device or of all channels,
// the device's part of a record with a channel entry, the table of every channel inside a record of
// one channel), -2 for what every channel holds after a save on the device entry where it stands for
// every channel, and a channel number for what that channel holds since a save on it.
#pragma once

#include "commands.h"
#include "simcore.h"
#include "storechange.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace tavusim {

constexpr int kScopeDevice = -1;
constexpr int kScopeEveryChannel = -2;

// The record of a command as the device keeps it for a channel (-1: the first channel), put together
// by its kind from what was kept and, where nothing was, the device's default. Without the device's
// own bytes and live values (configLoadRecord adds them). *pKept tells whether anything of it was
// kept (else it is the device's default, own bytes and all).
QByteArray storeLoad(const DeviceState& device, int nChannel, const CommandRow& row, bool* pKept = nullptr);
// The same straight into a buffer of the record's size, for a record of the device or of all its
// channels (megabytes, which a read copies once); false for another kind or when it could not be read.
bool storeLoadInto(const DeviceState& device, const CommandRow& row, char* pOut, bool* pKept);
// Keeps a record saved for a channel (-1: the device entry) under its kind's rule, as part of a change:
// a save on the device entry stands for every channel where the command's row says so (its page shows
// "ALL"), else it is kept as sent, a record of one channel as the first channel's.
void keepStored(StoreChange& change, const DeviceState& device, int nChannel, const CommandRow& row,
                const QByteArray& data);
// Whether the device keeps anything of a command.
bool storeHas(DeviceKey key, int nCommand);
// Forgets what the device keeps of a command, or of every command (as part of a change).
void forgetStored(StoreChange& change, DeviceKey key, int nCommand);
void forgetStoredDevice(StoreChange& change, DeviceKey key);

// One kept row of a device, as kept.
struct StoredRecord {
    int nChannel; // the scope
    int nCommand;
    QByteArray data;
};
// Every row a device keeps, oldest write first.
std::vector<StoredRecord> storeRecordsOf(DeviceKey key);
// Puts rows back as storeRecordsOf gave them in place of every row of a command that `replaced` names
// (as part of a change).
void keepReplaced(StoreChange& change, DeviceKey key, const std::function<bool(int nCommand)>& replaced,
                  const std::vector<StoredRecord>& records);
// Whether a scope is one a command's kind keeps rows under, on a device of that many channels.
bool scopeOfKind(const CommandRow& row, int nScope, int nChannels);

// What a device keeps of the channels given (ones that came into being) made their defaults on the
// device as it now is: a channel's own rows go, a channel that a save on the device entry would
// otherwise reach keeps its default as its own, and every kept table's entries of the channels are
// their defaults. In the database given (the store's lock held, inside the caller's change).
bool keepChannelEntriesDefault(sqlite3* db, const DeviceState& device, const std::vector<int>& channels);

// The records a store kept under the client's entries (config_records) taken over by the devices
// they reach (temp.entry_keys), replayed in the order they were written as the saves they were; the
// old table is dropped. Inside the caller's transaction; false as soon as a step fails.
bool takeOverConfigRecords(sqlite3* db);
// Whether this run reads the records of an older library that its start could not take over.
void setOldRecordsLeft(bool bLeft);

} // namespace tavusim
