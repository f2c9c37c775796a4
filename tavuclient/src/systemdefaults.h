// Defaults of the device system records: general settings (command 39), the restore-defaults
// flags (command 40), PTZ lines (command 44) and the serial port (command 67).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void systemGeneralDefault(const DeviceState& device, int nChannel, QByteArray* record);
void resumeDefaultDefault(const DeviceState& device, int nChannel, QByteArray* record);
void ptzConfigDefault(const DeviceState& device, int nChannel, QByteArray* record);
void uartConfigDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
