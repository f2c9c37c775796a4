// The device's configuration as a file: an export writes what the device keeps of its settings
// (its configuration records, named configurations and plate camera settings; not its accounts,
// disks or pending requests) in a format of the library's own; an import checks a file whole and
// keeps it until the device starts again, which then takes it up in place of those settings.
//
// The file: a 64-byte header (all numbers little-endian) followed by the zlib-compressed body.
//   0  "TAVUCFG" and a zero byte    8  format version (1)      12 device type
//  16  analog channels             20  digital channels        24 body size
//  28  compressed size             32  SHA-256 of bytes 0 to 31 and the compressed body
// The body: the number of entries, then each entry as a kind byte (1 a configuration record, 2 a
// named configuration, 3 a setting by function), its command or function, its channel, the size and
// bytes of its name (named configurations only) and the size and bytes of its data.
#pragma once

#include "simcore.h"
#include "storechange.h"

#include <QByteArray>

namespace tavusim {

// Commands 359 and 69 read: the file written to the path of an export request, or given in the
// answer block (with the device's name). The read's result: 1, or a failure (nothing written).
int exportConfigToPath(const DeviceState& device, const char* pBuffer, int nSize);
int exportConfigToBlock(const DeviceState& device, char* pBuffer, int nSize);
// Commands 360 and 69 saved: the file named by an import request, or given in its block, kept for
// the device's next start when it is one of this device's kind. 1, or a failure (nothing kept).
int importConfigFromPath(long lDeviceID, const QByteArray& request);
int importConfigFromBlock(long lDeviceID, const QByteArray& request);

// The device starts again: an imported file takes the place of its settings, as part of the change
// its start makes (a file that is no longer one of this device's is dropped).
void keepImportedConfig(StoreChange& change, const DeviceState& device);

// The file of a device's settings as they stand, without the secrets its user may not read (the
// command table's); empty when they exceed what a file may hold.
QByteArray configFileOf(const DeviceState& device);

} // namespace tavusim
