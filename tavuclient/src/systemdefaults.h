// Defaults of the device system records: general settings (command 39) and the restore-defaults
// flags (command 40).
#pragma once

#include "simcore.h"

#include <QByteArray>

namespace tavusim {

void systemGeneralDefault(const DeviceState& device, int nChannel, QByteArray* record);
void resumeDefaultDefault(const DeviceState& device, int nChannel, QByteArray* record);

} // namespace tavusim
