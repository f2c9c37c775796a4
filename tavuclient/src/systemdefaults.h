// Defaults of the device system records: general settings (command 39), the restore-defaults
// flags (command 40), PTZ lines (command 44), the serial port (command 67), automatic maintenance
// (command 68), the configuration file (command 69) and camera log archives (command 355).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void systemGeneralDefault(const DeviceState& device, int nChannel, QByteArray* record);
void resumeDefaultDefault(const DeviceState& device, int nChannel, QByteArray* record);
void ptzConfigDefault(const DeviceState& device, int nChannel, QByteArray* record);
void uartConfigDefault(const DeviceState& device, int nChannel, QByteArray* record);
void autoMaintainDefault(const DeviceState& device, int nChannel, QByteArray* record);
void configFileDefault(const DeviceState& device, int nChannel, QByteArray* record);
void cameraLogDefault(const DeviceState& device, int nChannel, QByteArray* record);

// Configuration files by path (commands 359 and 360): the library writes the device's configuration
// file to the path in an export request, and reads the file named in an import. Result 1, or
// Tavu_Result_InvalidParam when the file cannot be written or read.
int exportConfigToPath(const DeviceState& device, const char* pBuffer, int nSize);
int importConfigFromPath(const QByteArray& request);

} // namespace tavusim
