// Defaults of the device system records: general settings (command 39), the restore-defaults
// flags (command 40), PTZ lines (command 44), the serial port (command 67), automatic maintenance
// (command 68) and camera log archives (command 355).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void systemGeneralDefault(const DeviceState& device, int nChannel, QByteArray* record);
void resumeDefaultDefault(const DeviceState& device, int nChannel, QByteArray* record);
void ptzConfigDefault(const DeviceState& device, int nChannel, QByteArray* record);
void uartConfigDefault(const DeviceState& device, int nChannel, QByteArray* record);
void autoMaintainDefault(const DeviceState& device, int nChannel, QByteArray* record);
void cameraLogDefault(const DeviceState& device, int nChannel, QByteArray* record);

// The video standard of the device's general settings as the encode records carry it: 0 the 25-frame
// standard, 1 the 30-frame standard.
int deviceVideoStandard(const DeviceState& device);

} // namespace tavusim
