// The library's knowledge of configuration commands: the record size of each command, the record a
// device starts with before anything was saved, and the result a save answers with. Pages that add
// a configuration record add its row to the table in configdefaults.cpp.
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

// Fills a fresh, zero-filled record of a command from the device's state.
using ConfigDefaultFn = void (*)(const DeviceState& device, int nChannel, QByteArray* record);

struct ConfigCommandInfo {
    int nCommand;
    int nSize;                 // fixed record size; 0 when the first caller fixes it
    ConfigDefaultFn fnDefault; // null: the record starts zero-filled
    int nSaveResult;           // result of a successful save: 1, or -100 (takes effect after a reboot)
};

// The row of a command, or null when the library gives the command no meaning of its own.
const ConfigCommandInfo* configCommandInfo(int nCommand);
// Record size the library knows for a command, 0 when unknown.
int configKnownSize(int nCommand);
// The record a device starts with: the command's default filler on a zero-filled record of nSize.
QByteArray configDefaultRecord(const DeviceState& device, int nChannel, int nCommand, int nSize);
// Result of a successful save of a command (1 or -100).
int configSaveResult(int nCommand);
// Commands whose buffer is a request or a search answer of variable size, not a stored record.
bool configIsVariableSize(int nCommand);

// Fixed record sizes of the by-function requests; 0 when the function carries no record.
int functionRecordSize(int nFunction);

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
